#pragma once

#include "data/main_root.h"

class Animator;

/// An actor of an active skill. It lives as long as the game, and its animation stands still in a pause. Each actor
/// keeps its animator in a field of its own name, which `ActorAnimator` answers; left empty by the template, it is the
/// first one among the actor's objects.
class SkillActor : public Component {
public:
    void OnCreate() override;

protected:
    static constexpr Vec3 kParkingPlace{-100, 100, 0};

    /// A stage is on and not paused.
    static bool IsPlaying();
    static void PlaySound(std::string_view name);
    void SpawnEffect(std::string_view name, Vec3 offset) const;

    virtual Ref<Animator>& ActorAnimator() = 0;

private:
    void OnMainGameEventChanged(GameReason reason);
};
