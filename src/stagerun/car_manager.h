#pragma once

#include "data/main_root.h"
#include "engine/scene/component.h"

class CarController;

/// Makes and owns the car of a run; without one, the calls do nothing. At the lobby it removes the pet and the car.
class CarManager : public Singleton<CarManager> {
public:
    void InitCarSetting();

    /// The car brings the pet and the batter with it, both inactive.
    void CreateCar(Vec3 createPos);
    void SetSirenActiveSkill(float puaseDealySec);
    void OnReactEvent(int value);

    /// The car of this run, or none.
    Ref<CarController> CurrentCar() const { return currentCarController; }

    int CurrentCarID = 100;
    Ref<Object> currentCarObject;
    Ref<CarController> currentCarController;

private:
    void OnSceneEventChanged(SceneReason reason);
    void OnMainGameEventChanged(GameReason reason);
    void DestroyCar();
};
