#pragma once

#include "presentation/ui/game_ui_base.h"

/// What the start menu and the news panel share: a "StoryMode" button that gives under the finger.
class StoryButtonScreen : public GameUIBase {
public:
    void Describe(Schema& schema) override;
    void Dispose() override {}

    void OnStoryModePress();
    void OnStoryModeRelease();

private:
    void ScaleStoryMode(float scale);
};
