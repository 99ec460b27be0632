#pragma once

#include "engine/scene/component.h"

/// The batter.
class BatPlayerController : public Component {
public:
    Vec3 GetPlayerPos() const;
};
