#pragma once

#include "services/cloud/cloud_service.h"
#include "services/services.h"

/// The games service's achievements that the code unlocks, by their places in the setting `Achievements`. Balls and
/// bats name theirs in the tables.
enum class ServiceAchievement { TUTORIAL_CLEAR, JJ, ROOK, JACK, YANGYANG };

inline void UnlockAchievement(ServiceAchievement achievement) {
    Services::Cloud().UnlockAchievement(static_cast<int>(achievement));
}
