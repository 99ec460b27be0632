/*
 * Finds the HUD and the running stage for the pick-ups, answering null or an empty position when
 * there is none.
 */
#include "presentation/effects/stage_links.h"

#include "presentation/ui/gui_manager.h"

namespace {

Ref<Component> stage;

}  // namespace

PickUpCounters* StageLinks::Hud() {
    if (!GUIManager::instance) return nullptr;
    return dynamic_cast<PickUpCounters*>(GUIManager::instance->GetGameUI(GUIPrefabName::UIMainGame).Get());
}

PickUpStage* StageLinks::Stage() {
    // PickUpStage isn't a Component, so this casts across to it; an empty reference, or a
    // component that doesn't implement it, gives null.
    return dynamic_cast<PickUpStage*>(stage.Get());
}

void StageLinks::SetStage(Ref<Component> controller) {
    stage = controller;
}

std::optional<Vec3> StageLinks::BatterPosition() {
    PickUpStage* const controller = Stage();
    return controller ? controller->BatterPosition() : std::nullopt;
}

std::optional<Vec3> StageLinks::PetPosition() {
    PickUpStage* const controller = Stage();
    return controller ? controller->PetPosition() : std::nullopt;
}
