/*
 * Keeps at most one car and passes calls on to its controller. InitCarSetting subscribes to the
 * scene and game events, through which the car is removed at the lobby and its animation is frozen
 * during a pause.
 */
#include "stagerun/car_manager.h"

#include "data/tables/car_data_settings.h"
#include "engine/scene/schema.h"
#include "stagerun/car_controller.h"
#include "stagerun/pet_manager.h"

REGISTER_COMPONENT(CarManager);

void CarManager::InitCarSetting() {
    MainRoot::instance->ActiveSceneEventChanged.Add({this, &CarManager::OnSceneEventChanged});
    MainRoot::instance->ActiveMainGameEventChanged.Add({this, &CarManager::OnMainGameEventChanged});
}

void CarManager::OnSceneEventChanged(SceneReason reason) {
    if (reason != SceneReason::MainLobbyScene) return;
    PetManager::instance->DestroyPetObject();
    DestroyCar();
}

void CarManager::OnMainGameEventChanged(GameReason reason) {
    // Every reason but a pause sets normal speed, so whichever event follows a pause sets the car
    // moving again.
    if (currentCarController) currentCarController->AnimationSpeed(reason == GameReason::PauseGame ? 0 : 1);
}

void CarManager::CreateCar(Vec3 createPos) {
    // The earlier car goes first, which also clears both references; if the new one can't be made,
    // they stay empty.
    DestroyCar();
    currentCarObject = CarDataSettings::instance->DicCarData[CurrentCarID].CarObject.Instantiate(createPos);
    if (currentCarObject) currentCarController = currentCarObject->GetComponent<CarController>();
}

void CarManager::DestroyCar() {
    if (currentCarObject) currentCarObject->Destroy();
    currentCarObject = nullptr;
    // Both references are cleared together, because the forwarding calls test only the controller.
    currentCarController = nullptr;
}

void CarManager::SetSirenActiveSkill(float puaseDealySec) {
    if (currentCarController) currentCarController->SetSirenActiveSkill(puaseDealySec);
}

void CarManager::OnReactEvent(int value) {
    if (currentCarController) currentCarController->StartReact(value);
}
