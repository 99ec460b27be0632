#include "data/main_root.h"
#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "stagerun/player_manager.h"

/// One of a crowd that takes no part in play: it cheers until the player has won, and then despairs.
class CheerZombieComponent : public Component {
public:
    void Describe(Schema& schema) override { DESCRIBE_FIELDS(cheer, cheerStartFrame); }

    void OnStart() override {
        zombieAnimator = GetComponent<Animator>();
        if (zombieAnimator) zombieAnimator->Play(fmt::format("Cheer {}", cheer), 0, cheerStartFrame);
        if (MainRoot::instance)
            MainRoot::instance->ActiveMainGameEventChanged.Add({this, &CheerZombieComponent::OnMainGameEventChanged});
    }

    void OnDestroy() override {
        if (MainRoot::instance)
            MainRoot::instance->ActiveMainGameEventChanged.Remove(
                {this, &CheerZombieComponent::OnMainGameEventChanged});
    }

    void OnFrame() override {
        if (fail || !PlayerManager::instance || !PlayerManager::instance->Invincible) return;
        fail = true;
        if (zombieAnimator) zombieAnimator->SetTrigger(fmt::format("FailTrigger{}", cheer));
    }

private:
    void OnMainGameEventChanged(GameReason reason) {
        // A figure without an animator is only a picture.
        if (!zombieAnimator) return;
        if (reason == GameReason::PauseGame) zombieAnimator->SetSpeed(0);
        if (reason == GameReason::StartWait || reason == GameReason::StartGame) zombieAnimator->SetSpeed(1);
    }

    /// Which of the cheers it does, and how far into it it starts, so that neighbours are out of step.
    int cheer = 1;
    float cheerStartFrame = 0;
    bool fail = false;
    Ref<Animator> zombieAnimator;
};

REGISTER_COMPONENT(CheerZombieComponent);
