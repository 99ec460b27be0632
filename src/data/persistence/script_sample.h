#pragma once

#include "engine/scene/component.h"

/// Place it in a scene to see a text encrypted and decrypted again in the log.
class ScriptSample : public Component {
public:
    void OnStart() override;
};
