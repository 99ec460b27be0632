#pragma once

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "services/services.h"
#include "support/temp_folder.h"

/// 2026-01-01, at noon.
inline constexpr Clock::WallTime kNoon{std::chrono::seconds(1767268800)};

/// One launch of the engine and the services, with nothing in the scene.
struct BareRun {
    explicit BareRun(const TempFolder& folder, std::map<std::string, std::string> settings = {},
                     Clock::WallTime date = kNoon)
        : engine({.date = date}),
          services({.dataFolder = folder.Path(), .headless = true, .settings = std::move(settings)}) {}

    /// Adds the data managers, and a hub that waits for start-up screens which never come. The next tick loads the
    /// save.
    static Ref<Object> AddDataManagers() {
        Template::FromText("<Object><MainRoot CutScene='true'/></Object>").Instantiate();
        return Template("Managers/Data").Instantiate();
    }

    Engine engine;
    Services services;
};

/// A launch with the save loaded and the tables still empty.
struct DataRun : BareRun {
    explicit DataRun(const TempFolder& folder, std::map<std::string, std::string> settings = {},
                     Clock::WallTime date = kNoon)
        : BareRun(folder, std::move(settings), date) {
        AddDataManagers();
        engine.Tick();
    }
};

class DataTest : public testing::Test {
protected:
    TempFolder folder;
    DataRun run{folder};
};
