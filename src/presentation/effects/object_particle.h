#pragma once

#include "engine/scene/component.h"

/// A pooled piece, as the debris manager sees it.
class ObjectParticle : public Component {
public:
    /// Takes a physics step's length off its life.
    virtual void Age(float seconds) {
        life -= seconds;
        if (life <= 0) DisableTrans();
    }
    /// Its life has run out. Calling it again is harmless.
    virtual void DisableTrans() = 0;
    /// The lobby has returned.
    virtual void Release() { DisableTrans(); }

    /// Seconds left in use.
    float life = 0;
};
