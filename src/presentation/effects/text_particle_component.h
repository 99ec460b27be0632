#pragma once

#include "engine/render/text_mesh.h"
#include "engine/tween/curve.h"
#include "presentation/effects/object_particle.h"
#include "presentation/effects/text_type.h"

/// A number that pops out of a hit or rises from a kill, and fades. A power hit's also shakes the camera.
class TextParticleComponent : public ObjectParticle {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnFrame() override;
    /// Puts it away and refreshes the HUD's score, as its showing did.
    void DisableTrans() override;

    void SetParticle(Vec3 position, int value, TextType type, bool isObject);
    /// How far a number of that kind rises above where it came out before it is gone, in world units.
    static float RiseOf(TextType type);
    /// It rises from a kill or a broken object, and is still under way.
    bool ShowsScore() const { return type_ == TextType::Score && IsActive(); }
    /// About where a score's number will stand once a score that comes out now shows.
    float HeightWhenTheNextScoreShows() const;
    /// It marks a hit, and came out less than that many seconds ago.
    bool ShowsHit(float seconds) const { return type_ != TextType::Score && IsActive() && age_ < seconds; }
    /// Where its number stands now, as it rises.
    float HeightNow() const;
    /// Numbers float straight up: a hit gives them no push of their own.
    void SetImpulse(Vec3 position, float damage) {}

    Ref<TextMesh> textMesh;
    TextMesh::Font damageFont = TextMesh::Font::Damage;
    TextMesh::Font scoreFont = TextMesh::Font::Score;
    /// How a power hit's number grows.
    Curve animCurve;
    /// The fonts' em at size 1, in world units.
    float emSize = 1;
    Color outlineColor;
    /// Red needs a pale edge to stand out from the dusk.
    Color powerOutlineColor;

private:
    void ResetMesh();
    void StartFading();

    /// It waits to start fading.
    bool enabled = false;
    TextType type_ = TextType::Damage;
    /// Seconds counted towards the fading.
    float currentDelayTime = 0;
    /// Seconds since it came out.
    float age_ = 0;
};
