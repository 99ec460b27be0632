#pragma once

#include <string>
#include <string_view>

/// The numbers are stored in saves.
enum class SystemLanguage {
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Spanish = 34,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

enum class Reachability { NotReachable = 0, CarrierNetwork = 1, LocalNetwork = 2 };

/// What the game asks of the machine that it runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual SystemLanguage Language() const = 0;
    virtual Reachability NetworkReachability() const = 0;

    /// Opens an http or https address in the player's browser. Any other address, the empty one included, is
    /// refused with a notice on the screen.
    bool OpenUrl(const std::string& address);
    /// Copies the text to the clipboard and says so on the screen.
    bool Share(const std::string& text);

    /// The game's version, such as "1.0.0".
    static std::string_view ApplicationVersion();

protected:
    virtual bool OpenBrowser(const std::string& address) = 0;
    virtual bool CopyToClipboard(const std::string& text) = 0;
};
