#pragma once

#include "screens/startup/story_button_screen.h"

/// The title screen, with the ways into the story, the news and the options.
class UIStartMenu : public StoryButtonScreen {
public:
    void Describe(Schema& schema) override;
    void Initialize() override;

    void OnStoryModeClick();
    void OnNewsClick();
    void OnOptionClick();

    /// Moves the bar of the table download on by one of its steps, and shows it.
    void SetProgressValue();

    static constexpr int kPatchSteps = 14;

private:
    int patchStep = 0;
};
