#pragma once

#include "presentation/ui/game_ui_base.h"

/// The way into a stage: an iris closes on the chosen spot of the map, the stage start runs in the dark, and the iris
/// opens again from the middle of the street.
class UILoading : public GameUIBase {
public:
    void Initialize() override;
    void Dispose() override;

    /// The iris has closed.
    void CloseEvent();
    /// Opens the iris, and then closes this screen.
    void OpenEvent();

private:
    void MoveIris(Vec3 centre, float fromSize, float toSize, Callback done);
    Routine ResizeIris(float fromSize, float toSize, Callback done);

    RoutineHandle iris_;
};
