#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "presentation/ui/game_ui_base.h"

/// Shows off a ball that the player has just obtained, and closes by itself after about three seconds.
class UIGetBall : public GameUIBase {
public:
    /// Opens the screen for that ball type.
    static void Reveal(const std::string& typeName);

    void Describe(Schema& schema) override;
    void Initialize() override;
    void Dispose() override;
    /// Counts the caption's time on show, and closes the screen after it.
    void OnFrame() override;

    /// The holder of the preview, which is what bounces in.
    Ref<Object> BaseballObject;
    /// The ball type to show at the next opening.
    std::string baseballName;
    Ref<Object> particle;

private:
    /// The steps of the reveal: the ball begins to grow, has grown, and the band behind it is in place.
    void OnBallStart();
    void OnBallEnd();
    void OnBackEnd();

    Ref<Object> ballObject;
    /// The ball's growth, which ends in the band's step.
    Tween growing;
    bool ballGrowing = false;
    float fUpdateDelayTime = 0;
    bool BallUpdate = false;
};
