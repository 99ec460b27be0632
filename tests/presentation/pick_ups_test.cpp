/*
 * Lets coins, items and drops fly from the street to their targets in a running stage and checks
 * what each one grants and when. Pieces come from the pooled manager or straight from a template,
 * and the results are read from the gold total, the stage clock and the list of active buffs. The
 * checks sit just before and just after arrival, so a change in flight time can break them.
 */
#include "engine/scene/template.h"
#include "presentation/effects/drop_particle_component.h"
#include "presentation/effects/object_particle.h"
#include "presentation/effects/object_particle_manager.h"
#include "presentation/effects/stage_links.h"
#include "support/quiet_stage_test.h"

namespace {

using Kind = ObjectParticleManager::Kind;
using BuffType = GamePlaySystem::BuffType;

class PickUps : public QuietStageTest {
protected:
    // The stage is entered in the constructor, so it is already running when a test body starts.
    PickUps() { Enter(); }

    static ObjectParticleManager& Pieces() { return *ObjectParticleManager::instance; }
    static Vec3 Street() { return {CameraX() + 10, 0, 0}; }
    static bool HasBuff(BuffType type) {
        return std::ranges::count(GamePlaySystem::instance->arrBuffInfo, type, &GamePlaySystem::BuffInfo::Type) > 0;
    }
};

TEST_F(PickUps, ACoinEndsOnTheGoldCounterAndCreditsNothing) {
    const int gold = ClientDataSettings::TotalGold();
    Pieces().SpawnCoinObjectParticle(Street());
    const Ref<Object> coin = Pieces().ActivePieces(Kind::Coin).back()->GetObject();
    Vec2 lastSeen{0};
    for (int tick = 0; tick < 130 && coin->IsActive(); ++tick) {
        // Noted before each tick, because the tick in which the coin arrives also switches it off.
        // The limit of 130 ticks keeps a coin that never lands from hanging the test.
        lastSeen = coin->Position();
        Tick();
    }
    EXPECT_FALSE(coin->IsActive());
    EXPECT_LT(glm::distance(lastSeen, Vec2(StageLinks::Hud()->GetCoinTarget())), 0.1f);
    EXPECT_EQ(ClientDataSettings::TotalGold(), gold);
}

TEST_F(PickUps, AClockGivesBackFiveSecondsOnArrival) {
    // A reference, so each use reads the running clock; the value to compare with is copied into
    // before.
    const float& played = GamePlaySystem::instance->playGameSec;
    // Puts more than five seconds on the clock, so that taking five off does not bring it below
    // zero.
    Wait(6);
    const float before = played;
    Pieces().SpawnItemObjectParticle(Street(), 0);
    Wait(2.8f);
    EXPECT_NEAR(played - before, 2.8f, 0.1f);
    Wait(1.2f);
    // Four seconds have passed since the spawn and five were given back, so the clock stands one
    // second earlier than before.
    EXPECT_NEAR(played - before, 4 - 5, 0.1f);
    EXPECT_EQ(Effects("clock_effect"), 0);
}

TEST_F(PickUps, ADropGrantsItsBuffWhenItReachesThePet) {
    const struct {
        DropType type;
        BuffType buff;
        const char* effect;
    } cases[] = {{DropType::MUSHROOM, BuffType::SIZEUP, "mushroom_effect"},
                 {DropType::MAGNET, BuffType::MAGNET, "magnet_effect"},
                 {DropType::NOCOOL, BuffType::NOCOOL, "nocool_effect"},
                 {DropType::POWER, BuffType::POWER, "pow_effect"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        const Ref<Object> drop = Template("ParticleObject/DropParticlePrefab").Instantiate(Street());
        // The pet's place is noted before the flight; value() throws if there is no pet to fly to.
        const Vec2 pet = StageLinks::PetPosition().value();
        drop->GetComponent<DropParticleComponent>()->Set({c.type});
        Wait(2.8f);
        // The effect is visible already at 2.8 seconds while the buff is not there until 3.1, so
        // the buff hangs on arrival and not on the effect.
        EXPECT_FALSE(HasBuff(c.buff));
        EXPECT_EQ(Effects(c.effect), 1);
        Wait(0.3f);
        EXPECT_TRUE(HasBuff(c.buff));
        EXPECT_LT(glm::distance(Vec2(drop->Position()), pet), 0.1f);
    }
}

}  // namespace
