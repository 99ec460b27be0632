#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A place in a content file, for error messages.
struct Where {
    std::string_view file;
    int line = 0;

    /// Logs "file:line: problem".
    void Error(std::string_view problem) const;
};

/// An element of an XML content file that remembers where each of its parts was written.
struct Node {
    struct Attribute {
        std::string name;
        std::string value;
        Where where;
    };

    /// Reads a content file; a missing or malformed one is a logged error.
    static std::optional<Node> Load(std::string_view path);
    static std::optional<Node> FromText(std::string_view xml, std::string_view fileName = "(text)");

    const Attribute* Find(std::string_view name) const;
    std::string_view Get(std::string_view name, std::string_view otherwise = {}) const;
    /// Adds the attribute, or replaces the one of that name.
    void Set(Attribute attribute);
    /// Removes the attribute and gives its value.
    std::optional<std::string> Take(std::string_view name);

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Node> children;
    std::string text;
    Where where;
};
