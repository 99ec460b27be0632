#pragma once

#include <optional>
#include <vector>

#include "engine/particles/particle_style.h"
#include "engine/render/renderer.h"

struct Picture;

/// Emits, moves and draws short-lived pictures; docs/effects.md lists the template's fields.
///
/// It plays when it is activated, unless `autoPlay` is off, and is emptied when it is deactivated. Particles take the
/// scale of their emitter, so an effect can stand in the UI. They draw from a random stream of their own: looks never
/// change play. `SetColor` tints all the particles, those already born too.
class ParticleSystem : public Renderer {
public:
    void Describe(Schema& schema) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;
    void Draw(Painter& painter) override;

    /// These and `IsAlive`, `SetEmitting` take in every system on and below this one's object.
    /// Starts the emission from its beginning; particles that are still about live on.
    void Play() { PlayIn(GetObject()); }
    /// Ends the emission and lets the particles die out.
    void Stop() { StopIn(GetObject()); }
    /// Removes the particles.
    void Clear() { ClearIn(GetObject()); }
    /// A particle is left, or more are to come.
    bool IsAlive() const { return IsAliveIn(GetObject()); }
    /// Off, the clock runs on but nothing is born.
    void SetEmitting(bool emitting);

    /// The same for an effect whose root is a plain object. No object is no effect.
    static void PlayIn(Object* effect);
    static void StopIn(Object* effect);
    static void ClearIn(Object* effect);
    static bool IsAliveIn(Object* effect);

    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    /// Stands in for the template's `color` in this system's particles from now on.
    void SetStartColor(Color color) { style_.color = {color}; }
    Color StartColor() const { return style_.color.empty() ? Color() : style_.color.front(); }

private:
    struct Particle {
        Vec2 position, previous, velocity;
        float unit;  // the length of one of the emitter's units in the space that the particle lives in
        float age = 0, life, size, angle, spin, swayPhase;
        Color color;
        int picture;
    };

    void Restart();
    void Simulate(float seconds);
    void Emit(float seconds);
    void Spawn(Vec2 offsetInWorld);
    const Picture& PictureOf(const Particle& particle) const;

    ParticleStyle style_;
    bool autoPlay_ = true;
    bool emitting_ = true;
    bool unscaled_ = false;

    std::vector<const Picture*> pictures_;
    std::vector<Particle> particles_;
    RandomStream random_;
    std::optional<Vec2> lastPosition_;  // empty until the first tick after a start
    bool playing_ = false;
    float time_ = 0;  // seconds since the delay ended
    float nextBurst_ = 0;
    float owed_ = 0;  // the fraction of a particle that the rates have earned
};
