#pragma once

#include "engine/scene/component.h"

/// The plain block, and the base of every stage object.
class BlockObjectComponent : public Component {
public:
    float Health = 0;
};
