#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

/// One pooled player of named effects. It holds every effect of the game as a child, and shows one at a time: at a
/// place, or following a parent.
class ParticleSystemComponent : public Component {
public:
    void OnCreate() override;
    void OnAfterFrame() override;

    void SetParticleType(std::string_view particleName, Vec3 spawnPosition);
    /// With `background` it stands at `modify` from the parent, otherwise just in front of it.
    void SetParticleType(std::string_view particleName, Object& parent, bool background, Vec3 modify);
    void HideTrans();
    void ShowTrans();
    /// Stops the effect, though the player stays taken for the rest of its life.
    void DisableTrans();
    /// Stops the effect, frees the player and makes every handle to this playing stale.
    void Release();

    bool Enabled() const { return currentEffectTransform != nullptr; }
    bool Hidden() const { return hidden; }
    Ref<Object> Effect() const { return currentEffectTransform; }
    uint32_t Generation() const { return generation_; }

    /// It doesn't age while its effect runs.
    bool loop = false;
    /// Seconds left; 0 while free.
    float life = 0;

private:
    bool Select(std::string_view particleName);
    void Follow();
    void Play();
    void Stop();

    std::map<std::string, Ref<Object>, std::less<>> dicTransList;
    Ref<Object> currentEffectTransform;
    /// The effect's own turn, which following a parent overwrites.
    Quat restRotation_{1, 0, 0, 0};
    bool hidden = false;
    bool parentEanbled = false;
    Ref<Object> parentTransform;
    Vec3 parentModifyPosition{0};
    uint32_t generation_ = 0;
};
