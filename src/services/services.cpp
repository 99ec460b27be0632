/*
 * Builds the game's services from one set of options, keeps them in a single Parts object and
 * hands them out through static accessors. The accessors go through Parts::Get, so they are for
 * use while a Services is alive. Parts::EndTick is hooked to the engine's Settled; it delivers the
 * answers waiting in the shared queue, then lets the preferences commit.
 */
#include "services/services.h"

#include "engine/core/content.h"
#include "engine/engine.h"
#include "services/adverts/picture_adverts.h"
#include "services/analytics/log_analytics.h"
#include "services/cloud/folder_cloud.h"
#include "services/device/desktop_device.h"
#include "services/device/headless_device.h"
#include "services/http/http_client.h"
#include "services/preferences/preferences.h"
#include "services/result_queue.h"
#include "services/settings/settings.h"
#include "services/startup_error.h"
#include "services/storage/data_folder.h"

namespace {

// A relative folder is resolved against the working directory: `saves`, started in /tmp, gives
// /tmp/saves.
std::filesystem::path FolderOf(const ServiceOptions& options) {
    return options.dataFolder.empty() ? DataFolder::DefaultPath() : std::filesystem::absolute(options.dataFolder);
}

Settings ReadSettings(const ServiceOptions& options) {
    const auto shipped = Content::Locate("settings.xml");
    if (!shipped) throw StartupError("the game's content is missing: there is no settings.xml");
    Settings settings(*shipped, FolderOf(options) / "settings.xml");
    for (const auto& [name, text] : options.settings) settings.Override(name, text);

    const std::pair<const char*, const char*> kProviders[] = {
        {"CloudService", "folder"}, {"AdvertService", "picture"}, {"AnalyticsService", "log"}};
    // Checked after the overrides, since these too can name a provider: CloudService set to `none`
    // ends the launch here.
    for (const auto& [name, provider] : kProviders) {
        if (settings.Text(name) == provider) continue;
        throw StartupError(fmt::format("settings.xml: <{}> is '{}', but this build has only '{}'", name,
                                       settings.Text(name), provider));
    }
    return settings;
}

std::unique_ptr<Device> MakeDevice(bool headless) {
    if (headless) return std::make_unique<HeadlessDevice>();
    return std::make_unique<DesktopDevice>();
}

}  // namespace

/// In the order of making: the settings are checked, and the folder is ours alone (or, where it refuses writes, only
/// read), before a save is opened.
struct Services::Parts : Tracked, Current<Parts> {
    explicit Parts(const ServiceOptions& options)
        : settings(ReadSettings(options)),
          folder(FolderOf(options)),
          preferences(folder.Path(), [this] { return folder.TryToHold(); }),
          cloud(folder.Path() / settings.Text("CloudFolder"), settings, preferences, results,
                options.headless && !options.threadedDisk),
          device(MakeDevice(options.headless)) {}

    // The queue is emptied after the cloud's turn, so that what the cloud posts goes out in the
    // same tick, and before the preferences', so that what the delivered steps write is there for
    // this tick's commit.
    void EndTick() {
        http.EndTick();
        cloud.EndTick();
        results.Deliver();
        preferences.EndTick();
    }

    Settings settings;
    // Made before the preferences and so destroyed after them: the commit in their destructor
    // still asks this folder whether it may write.
    DataFolder folder;
    Preferences preferences;
    ResultQueue results;
    HttpClient http;
    FolderCloud cloud;
    PictureAdverts adverts{results};
    LogAnalytics analytics{results};
    std::unique_ptr<Device> device;
};

Services::Services(const ServiceOptions& options) : parts_(std::make_unique<Parts>(options)) {
    Engine::Get().Settled.Add({parts_.get(), &Parts::EndTick});
}

// The body runs before parts_ is destroyed, so components that go down here still find the
// preferences.
Services::~Services() {
    // Components save as they are destroyed, so they have to go first.
    if (Engine::Exists()) Engine::Get().Shutdown();
}

bool Services::Exists() {
    return Parts::Exists();
}

// Given whether the folder is held or only read, so having the path is no leave to write there.
const std::filesystem::path& Services::DataPath() {
    return Parts::Get().folder.Path();
}

const Settings& Services::Config() {
    return Parts::Get().settings;
}

Preferences& Services::Prefs() {
    return Parts::Get().preferences;
}

HttpClient& Services::Http() {
    return Parts::Get().http;
}

CloudService& Services::Cloud() {
    return Parts::Get().cloud;
}

AdvertService& Services::Adverts() {
    return Parts::Get().adverts;
}

AnalyticsService& Services::Analytics() {
    return Parts::Get().analytics;
}

Device& Services::Machine() {
    return *Parts::Get().device;
}
