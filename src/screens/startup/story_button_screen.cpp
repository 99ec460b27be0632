/*
 * Shrinks the "StoryMode" sprite to 0.9 on a press and bounces it back to 1 on release.
 */
#include "screens/startup/story_button_screen.h"

#include "engine/scene/schema.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget_tween.h"

namespace {

constexpr float kPressedScale = 0.9f, kPressSeconds = 0.3f;

}  // namespace

void StoryButtonScreen::Describe(Schema& schema) {
    DESCRIBE_METHOD(OnStoryModePress);
    DESCRIBE_METHOD(OnStoryModeRelease);
}

void StoryButtonScreen::OnStoryModePress() {
    ScaleStoryMode(kPressedScale);
}

void StoryButtonScreen::OnStoryModeRelease() {
    ScaleStoryMode(1);
}

// Takes the scale to end at, not a step, so a quick release still aims for full size.
void StoryButtonScreen::ScaleStoryMode(float scale) {
    TweenScale::Begin(GetSprite("StoryMode"), kPressSeconds, Vec3(scale)).SetEase(Ease::OutBounce);
}
