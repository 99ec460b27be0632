#pragma once

#include "data/main_root.h"
#include "engine/scene/component.h"

class Animator;

/// The pet that pitches. The end of its entrance starts the stage; after that it throws on request, asking for the
/// ball at its throw clip's event, and grows while the big-ball buff lasts.
class PetController : public Component {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void OnThrowTrigger(int slot);
    /// Throws the ball that a supply drop brought.
    void OnActiveThrowTrigger();
    /// True while it is busy throwing.
    bool PetThrowEnabled() const;
    bool ActiveDropBaseball() const { return activeDropBaseball; }
    void AnimationSpeed(float fSpeed);
    void SetBig(bool big);

    // Clip events.
    void ThrowEvent();
    void OnReactEvent(int value);

    /// Its height is where a big ball is dropped from.
    Ref<Object> DropPosition;
    /// A throw was asked for, and its ball is not out yet.
    bool throwDelay = false;

private:
    void OnMainGameEventChanged(GameReason reason);
    void StartStage();
    void Grow();

    Ref<Animator> petAnimator;
    /// How long after its dance the stage starts.
    float startDealyGameSec = 1;
    bool startGame = false;
    int lastDropBaseballSlot = 1;
    bool activeDropBaseball = false;
    bool growUp = false;
    float growUpTime = 0;
    int growCount = 0;
    Vec3 baseScale{1};
};
