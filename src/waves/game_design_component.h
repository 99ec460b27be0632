#pragma once

#include "engine/scene/component.h"

/// A group of stage objects.
class GameDesignComponent : public Component {
public:
    void Start();
};
