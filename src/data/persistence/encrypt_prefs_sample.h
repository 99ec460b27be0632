#pragma once

#include "engine/scene/component.h"

/// Place it in a scene to see two encrypted preferences read back in the log.
class EncryptPrefsSample : public Component {
public:
    void OnStart() override;
};
