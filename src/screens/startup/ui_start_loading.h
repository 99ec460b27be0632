#pragma once

#include "presentation/ui/game_ui_base.h"

/// Plays the logo movie and, on the first launch, the opening; then shows a bar while the street and the tables load.
/// The movies, the bar and the label's dots each run on their own clock, counted frame by frame.
class UIStartLoading : public GameUIBase {
public:
    void OnStart() override;
    void Initialize() override;
    void Dispose() override {}
    void OnFrame() override;

    /// Slides the bar there. The first slide leads on to loading the street, a later one to closing this screen.
    void SetProgressValue(float targetValue);

private:
    void ShowLoading(bool shown);
    void UpdateOpening();
    void UpdateSlider();
    void UpdateLoadingLabel();
    Routine StartLoadingEvent();
    Routine LoadGameScene();
    Routine StartLoadingCloseEvent();

    /// 1 once the opening has been shown.
    int playIntro = 0;

    /// The movies are playing.
    bool playOpeningMove = false;
    /// 0 before the first movie, 1 once the logo has played, 2 once the opening has; -1 when both are done.
    int playMoveStep = 0;
    /// Seconds since the last movie was played.
    float openingDelaySec = 0;

    /// The bar is sliding.
    bool updateSlider = false;
    /// Seconds that one slide of the bar takes.
    float sliderDuration = 0.2f;
    float sliderDelaySec = 0;
    /// Where the present slide started and where it ends, from 0 to 1.
    float currentSliderValue = 0;
    float targetSliderValue = 0;
    /// Slides finished.
    int loadingStep = 0;

    /// The label's dots are cycling.
    bool updateLoadingLabel = false;
    /// Seconds since the dots last changed.
    float loadingLabelDelaySec = 0;
    /// Dots shown next, from 0 to 3.
    int loadingLabelStep = 0;
};
