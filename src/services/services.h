#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

class AdvertService;
class AnalyticsService;
class CloudService;
class Device;
class HttpClient;
class Preferences;
class Settings;

struct ServiceOptions {
    /// Empty for the player's own: `$XDG_DATA_HOME/plonkfield`.
    std::filesystem::path dataFolder;
    /// For tests and the driver: a HeadlessDevice stands in for the machine, and the writes that wait for the disk are
    /// made at once, so that runs repeat.
    bool headless = false;
    /// Settings that hold over both settings files.
    std::map<std::string, std::string> settings;
    /// Headless, but with those writes on a thread of their own as in the real game.
    bool threadedDisk = false;
};

/// Everything the game needs from the world outside it. Make one after the Engine; it does its work at the end of
/// each tick: results are delivered, then the tick's preferences are committed.
class Services {
public:
    /// Throws StartupError for bad settings, or a data folder that is unusable or in use.
    explicit Services(const ServiceOptions& options);
    /// Shuts the engine down first, if that has not been done.
    ~Services();

    static bool Exists();

    static const std::filesystem::path& DataPath();
    static const Settings& Config();
    static Preferences& Prefs();
    static HttpClient& Http();
    static CloudService& Cloud();
    static AdvertService& Adverts();
    static AnalyticsService& Analytics();
    static Device& Machine();

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};
