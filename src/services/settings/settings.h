#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The game's configuration: the elements of `content/settings.xml`, of which a `settings.xml` in the data folder
/// may override any. A setting is an element with text, or a list: an element whose children carry attributes.
class Settings {
public:
    /// One child of a list setting: its attributes by name.
    using Row = std::map<std::string, std::string, std::less<>>;

    /// Throws StartupError, naming file and line, if either is malformed or `overrides` names an unknown setting.
    /// `overrides` need not exist.
    Settings(const std::filesystem::path& shipped, const std::filesystem::path& overrides);

    /// The setting's text without surrounding white space. An unknown name is logged as an error and reads as "".
    const std::string& Text(std::string_view name) const;
    const std::vector<Row>& List(std::string_view name) const;

    /// Overrides a setting for this run only. Throws StartupError for an unknown name.
    void Override(std::string_view name, std::string text);

private:
    struct Setting {
        std::string text;
        std::vector<Row> rows;
    };

    void Read(const std::filesystem::path& file, bool mayAddNames);
    const Setting& Find(std::string_view name) const;

    std::map<std::string, Setting, std::less<>> settings_;
};
