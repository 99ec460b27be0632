#pragma once

#include <optional>

#include "engine/core/math.h"
#include "screens/ingame/ui_main_game.h"

/// Where pick-ups go. Any of these may be missing: an arcade stage has no pet, and the lobby no batter.
namespace StageLinks {

/// Open or not.
Ref<UIMainGame> Hud();
std::optional<Vec3> BatterPosition();
/// The batter's if there is no pet.
std::optional<Vec3> PetPosition();

}  // namespace StageLinks
