#pragma once

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"

/// A test in the real game, which starts at the start menu with a fresh save.
class GameTest : public testing::Test, public Driver {
protected:
    explicit GameTest(DriverOptions options = {.scene = "QuickStart"}) : Driver(std::move(options)) {
        if (Options().scene == "QuickStart") Do("until MainLobbyScene");
    }

    /// Runs driver commands, one a line or separated by ";", and gives the last answer. A failure ends the test.
    template <class... Args>
    std::string Do(fmt::format_string<Args...> format, Args&&... args) {
        const std::string script = fmt::format(format, std::forward<Args>(args)...);
        Answer answer;
        for (std::string_view line : Split(script, "\n;")) {
            answer = Execute(line);
            if (!answer.ok) throw std::runtime_error(answer.json);
        }
        return answer.json;
    }
};
