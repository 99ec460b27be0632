#pragma once

#include "presentation/ui/game_ui_base.h"

/// Plays the logo movie and, on the first launch, the opening; then shows a bar while the street and the tables load.
class UIStartLoading : public GameUIBase {
public:
    void OnStart() override;
    void Initialize() override;
    void Dispose() override {}

    /// Slides the bar there. The first slide leads on to loading the street, a later one to closing this screen.
    void SetProgressValue(float targetValue);

private:
    void ShowLoading(bool shown);
    Routine PlayMovies();
    Routine AnimateLabel();
    Routine StartLoadingEvent();
    Routine SlideBar(float targetValue);
    Routine LoadGameScene();
    Routine StartLoadingCloseEvent();

    /// 1 once the opening has been shown.
    int playIntro = 0;
    int loadingStep = 0;
    RoutineHandle slide_;
};
