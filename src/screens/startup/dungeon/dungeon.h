#pragma once

#include <span>

#include "data/tables/infinite_data.h"
#include "engine/tween/curve.h"

/// What the dungeon's screens share: the selected level's design, and the ways in and out of the basement.
namespace Dungeon {

constexpr int kLevels = 3;

void Select(int stageID);
/// Null, and no waves, if the selected stage has no wave design.
const InfiniteData* Selected();
std::span<const InfiniteWavePatternData> SelectedWaves();

/// The screens are up over a stage that is still loaded.
bool IsBetweenWaves();
/// Unloads that stage, and shows the basement under the top bar. The saved run is left as it is.
void ReturnToBasement();
/// Takes the camera up to the lobby, and opens that on arrival.
void ClimbToLobby();
/// Closes the dungeon's screens and puts the lobby's scenery back, for a page that is about to cover it.
void LeaveAtOnce();

/// The ease of the moves between the lobby and the basement.
Curve LobbyCurve();

}  // namespace Dungeon
