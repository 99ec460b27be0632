#pragma once

#include "drive/driver.h"
#include "engine/core/random.h"
#include "engine/ui/ui_system.h"

/// A hurried player, who taps any button on the screen whose path holds none of the avoided names.
class RandomTaps {
public:
    RandomTaps(Driver& driver, std::vector<std::string> avoided) : driver_(driver), avoided_(std::move(avoided)) {}

    /// False if no button has come on offer in far longer than any animation takes.
    bool Next() {
        std::vector<WidgetReport> buttons;
        for (int waits = 0; (buttons = Buttons()).empty(); ++waits) {
            if (waits == kMostWaits) return false;
            driver_.Wait(kWaitSeconds);
        }
        driver_.Tap(buttons[random_.Range(0, static_cast<int>(buttons.size()))].tapPoint);
        driver_.Wait(random_.Range(0.0f, kWaitSeconds));
        return true;
    }

private:
    static constexpr float kWaitSeconds = 0.4f;
    static constexpr int kMostWaits = 30;

    std::vector<WidgetReport> Buttons() const {
        auto widgets = UISystem::Get().VisibleWidgets();
        std::erase_if(widgets, [this](const WidgetReport& widget) {
            const auto named = [&](const std::string& name) { return widget.path.find(name) != std::string::npos; };
            // A cover takes touches too, but leads nowhere.
            return !widget.tappable || named("UIConnect") || std::ranges::any_of(avoided_, named);
        });
        return widgets;
    }

    Driver& driver_;
    std::vector<std::string> avoided_;
    RandomStream random_{1};
};
