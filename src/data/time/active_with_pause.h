#pragma once

#include "data/time/time_manager.h"

namespace Kestrix::SceneObjectExtensions {

/// Shows an object and pauses the game, or hides it and resumes. Pauses nest, so each showing needs its hiding.
inline void SetActiveWithPause(Object* object, bool active) {
    if (!object || object->IsActiveSelf() == active) return;
    object->SetActive(active);
    if (active) {
        TimeManager::PauseGame();
    } else {
        TimeManager::ResumeGame();
    }
}

}  // namespace Kestrix::SceneObjectExtensions
