#pragma once

#include "engine/scene/component.h"

namespace Kestrix {

/// Keeps its object across scene loads.
class DontDestroyComponent : public Component {
public:
    void OnStart() override;
};

}  // namespace Kestrix
