#pragma once

#include <map>
#include <string>
#include <vector>

#include "presentation/effects/object_particle.h"

class Body;
class Renderer;

/// A piece that breaks off a zombie, tumbles, blinks and goes. Each child is a look, of which a spawn shows one.
class RigidParticleComponent : public ObjectParticle {
public:
    void OnCreate() override;
    void Age(float seconds) override;
    void DisableTrans() override;

    /// Shows the piece with that look, or with none if it has no such child.
    void SetParticleType(std::string_view particleName);
    void BlinkUpdate();
    /// The piece's own body, or else that of the look on show.
    Ref<Body> BodyCom() const { return bodyCom; }

private:
    void ShowRenderers(bool shown);

    std::map<std::string, Ref<Object>, std::less<>> dicTransList;
    Ref<Object> look_;
    std::vector<Ref<Renderer>> rendererList;
    Ref<Body> bodyCom;
    float destroyBlinkDelaySec = 0;
    /// The blink has the renderers hidden.
    bool destroyBlinkAni = false;
    int destroyBlinkCount = 0;
};

class HeadParticleComponent : public RigidParticleComponent {};
class HelmetParticleComponent : public RigidParticleComponent {};
class HelmetPolygonParticleComponent : public RigidParticleComponent {};
/// Limbs differ in shape, so each of its looks carries a body of its own.
class BodyParticleComponent : public RigidParticleComponent {};
