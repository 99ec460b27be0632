/*
 * Lets balls wear down a coin's health without counting as a hit, then pays after a short delay.
 * OnFrame replaces the base's, so the coin never goes through Break: it sets destroy itself and
 * pays in that same frame, once.
 */
#include "data/state/client_data_settings.h"
#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "presentation/ui/gui_manager.h"
#include "screens/ingame/ui_main_game.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/game_play_system.h"
#include "stagerun/skill_manager.h"
#include "waves/block_object_component.h"

/// A floating coin. Balls pass through it and collect it, and a magnet ball draws it in.
class CoinObjectComponent : public BlockObjectComponent {
public:
    CoinObjectComponent() { isCoin = true; }

    void Describe(Schema& schema) override {
        BlockObjectComponent::Describe(schema);
        DESCRIBE_FIELDS(gainGold);
    }
    void SetGrenadeSkill(float, float, Vec2) override {}

    bool OnBlockHit(SKillParameters& skillParam, const Hit& hit) override {
        // A coin already collected ignores further balls, which would otherwise restart its timer.
        if (destroyTimeEvent) return false;
        SkillManager::instance->GetBaseballLinearDamage(skillParam, nullptr, this);
        // Lowers the health directly, so destroyEvent stays unset; the timer alone marks the coin
        // as collected.
        Health = std::max(Health - HitSpeed(hit), 0.0f);
        if (Health == 0) StartTimer(kCollectSeconds);
        return false;
    }

    void OnFrame() override {
        if (destroy) return;
        if (isMagnet) FollowBall();
        if (!destroyTimeEvent || (destroyDealySec -= Clock::Delta()) > 0) return;
        destroy = true;
        // Without a row the coin vanishes and pays nothing.
        if (!Row()) return;
        PlayDestruction();
        ClientDataSettings::instance->AddGold(gainGold);
        if (const auto hud = GUIManager::instance->GetGameUI<UIMainGame>()) hud->UpdateGold();
    }

private:
    static constexpr float kCollectSeconds = 0.05f;

    bool OnCollisionEvent(Fixture, Fixture, const Contact&) override { return false; }

    void FollowBall() {
        // A finished ball is parked far below, so the coin jumps to where it was last seen.
        isMagnet = magnetBall && !magnetBall->Destroy();
        if (isMagnet) ballPlace_ = Vec2(magnetBall->Position());
        // Empty if the ball was gone before the coin first followed it; the coin then stays put.
        if (!ballPlace_) return;
        const Vec2 way = *ballPlace_ - Vec2(Position());
        const float step = GamePlaySystem::instance->MagnetTest * Clock::Delta();
        // With a step of 1, a coin 3 away moves 1 and one 0.5 away moves just 0.5. This also keeps
        // a zero vector from being normalized.
        GetObject()->Translate({!isMagnet || glm::length(way) <= step ? way : glm::normalize(way) * step, 0});
        bodycom->SetPosition(Position());
    }

    int gainGold = 0;
    std::optional<Vec2> ballPlace_;
};

REGISTER_COMPONENT(CoinObjectComponent);
