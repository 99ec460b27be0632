/*
 * Plays each active skill on a real stage and checks what it does to zombies, blocks, clocks,
 * sounds and effects. The fixture fills the purse, Use sets a skill off through the game's own
 * buttons, and Row reads the table that the expected damage comes from. The tests then let game
 * time run and look at the state of shared singletons such as MonsterManager and
 * ActiveSkillManager. Effect counts are compared with a count taken beforehand where the exact
 * number matters, so that reading has to come before the skill is used.
 */
#include "data/tables/active_skill_data_settings.h"
#include "engine/animation/animator.h"
#include "stagerun/active_skill_manager.h"
#include "support/batting_test.h"
#include "waves/balloon_component.h"
#include "waves/block_object_component.h"
#include "waves/skills/debtor_tolm_component.h"
#include "waves/skills/parachute_airborne_component.h"

namespace {

class SkillsTest : public BattingTest {
protected:
    // gtest builds a new fixture for every test, so the purse is full again before each body
    // starts.
    SkillsTest() { Do("set TotalGold 100000; set TotalCash 1000; wait 2"); }

    // Hands out entry 1 of the skill's parameters by reference. Expectations written with it
    // follow the table when the balance changes.
    static const SKillParameters& Row(const std::string& name) {
        return ActiveSkillDataSettings::instance->DicActiveSkillData[name].DicSkillParameters[1];
    }

    /// As the player does it: a paid skill is armed and then confirmed by a touch on the street.
    void Use(const std::string& name) {
        // Number of the paid button, or 0 for a skill that goes through the special slot.
        // "DebtorTolm" gives 3 and so taps ActiveSkill3 and then the street; "CarSiren" gives 0,
        // as would a misspelt name.
        const int button = name == "AirborneTNT" ? 1 : name == "AirborneParachute" ? 2 : name == "DebtorTolm" ? 3 : 0;
        if (button != 0) {
            Do("tap UIMainGame/ActiveSkill{}; tap 840 400", button);
        } else {
            // The slot has to be filled first, as the button sets off whatever it holds.
            Skills().EquipSkill(SkillSlot::kSpecial, Row(name));
            Do("tap UIMainGame/SpecialSkillButton");
        }
    }
};

TEST_F(SkillsTest, TheSirenHoldsTheZombiesAndBothClocks) {
    const auto zombie = Target(40, true);
    Wait(1);
    Use("CarSiren");
    Wait(0.5f);
    const float x = zombie->Position().x, played = Run().PlayGameSecond(),
                spawning = MonsterManager::instance->realGameTime;
    // The readings were taken 0.5 s into the siren, so this ends 0.5 s before its PauseDealySec is
    // over.
    Wait(Row("CarSiren").PauseDealySec - 1);
    EXPECT_NEAR(zombie->Position().x, x, 0.1f);
    // The clocks must stand exactly still, while the zombie is allowed a little play.
    EXPECT_EQ(Run().PlayGameSecond(), played);
    EXPECT_EQ(MonsterManager::instance->realGameTime, spawning);
    // This runs to 2.5 s past the end of the hold, which is why the clock below must have gained
    // more than 2 s.
    Wait(3);
    EXPECT_LT(zombie->Position().x, x - 2);
    EXPECT_GT(Run().PlayGameSecond(), played + 2);
}

TEST_F(SkillsTest, TheMachineFiresUntilItHasDrained) {
    const auto zombie = Target(35);
    // Ten times the health lets the target outlive the whole burst, so that a later loss would
    // still show.
    zombie->SetZombieHealth(zombie->ZombieHealth() * (10));
    const int landings = Effects("pm_landing");
    Use("Pitching");
    Wait(0.05f);
    EXPECT_EQ(Effects("pm_landing"), landings) << "it lands 0.12 s into its setting up";
    Wait(1);
    EXPECT_EQ(Effects("pm_landing"), landings + 1) << "and only once";
    // Together with the waits above this makes 11.5 s since the use, by when the machine must be
    // empty; the next 4 s may not cost the zombie anything.
    Wait(10.45f);
    const float left = zombie->ZombieHealth();
    EXPECT_LT(left, 10 * kToughHealth - 300);
    Wait(4);
    EXPECT_EQ(zombie->ZombieHealth(), left);
}

TEST_F(SkillsTest, TheMiniBombGoesOffOnceAtTheFirstZombie) {
    const auto first = Target(20), beside = Target(20), far = Target(45);
    Use("MiniBomb");
    Wait(6);
    // Exact equality also rules out a second blast, which would double the wound.
    EXPECT_EQ(Wounds(first), Row("MiniBomb").Damage);
    EXPECT_EQ(Wounds(beside), Row("MiniBomb").Damage);
    EXPECT_EQ(Wounds(far), 0);
}

TEST_F(SkillsTest, TntComesDownWhereThePlayerPoints) {
    // Use touches the same screen point each time, so the near target is placed where that touch
    // falls on the street and the other well outside the blast.
    const auto near = Target(GamePlaySystem::kZoneOffset + 14), far = Target(5);
    Use("AirborneTNT");
    // The confirming touch already spends the slot, long before the crate lands.
    EXPECT_FALSE(Skills().IsSlotActive(SkillSlot::kTnt));
    Wait(6);
    EXPECT_EQ(Wounds(near), Row("AirborneTNT").Damage);
    EXPECT_EQ(Wounds(far), 0);
    EXPECT_TRUE(MonsterManager::instance->AllBlocks().empty());
}

TEST_F(SkillsTest, TntGoesOffASecondAfterDriftingBehindTheBatter) {
    const int blasts = Effects("bomb_explosion");
    const auto behind =
        MonsterManager::instance
            ->AddDesign("ActiveAirborneGameDesign", {CameraX() - GamePlaySystem::kZoneOffset - 3, 26, 10})
            ->blockList.at(0);
    // The two waits bracket the fuse: the crate still stands at 0.9 s and is gone at 1.1 s. A Ref
    // turns false once its object is destroyed.
    Wait(0.9f);
    EXPECT_TRUE(behind);
    Wait(0.2f);
    EXPECT_FALSE(behind);
    EXPECT_EQ(Effects("bomb_explosion"), blasts + 1);
}

TEST_F(SkillsTest, TntIsNotHurtByItsTouchdownButByLaterKnocksEachOfWhichRestartsItsFuse) {
    Build("<Object extends='Block/Stone' position='12 -8'/>");
    const auto crate =
        MonsterManager::instance->AddDesign("ActiveAirborneGameDesign", {CameraX() + 12, 0, 10})->blockList.at(0);
    const float health = crate->Health;
    Body& body = *crate->GetComponentInChildren<Body>();
    body.SetVelocity({0, -60});
    // The crate was sent down at 60, so a speed suddenly under 30 means that it has struck the
    // stone.
    ASSERT_TRUE(WaitUntil([&] { return body.Velocity().y > -30; }, 1));
    Wait(0.5f);
    EXPECT_EQ(crate->Health, health);

    // A crate dropped on it from above is a knock by another shape, and a hard one.
    const auto falling = Build("<Object extends='Block/Crate' position='12 4'/>")->blockList.at(0);
    falling->GetComponentInChildren<Body>()->SetVelocity({0, -40});
    ASSERT_TRUE(WaitUntil([&] { return crate->Health < health; }, 1));
    EXPECT_LT(crate->Health, health - crate->BlockDamageVelocity);
    // At least 1.4 s will have passed since the touchdown, more than the one second of the fuse.
    // The crate can only still be there because the knock started the fuse again.
    Wait(0.9f);
    EXPECT_TRUE(crate);
    Wait(0.2f);
    EXPECT_FALSE(crate);
}

TEST_F(SkillsTest, TntsParachuteFoldsAwayOverItAfterTheTouchdownAndWaitsOutAPauseWithIt) {
    const auto crate =
        MonsterManager::instance->AddDesign("ActiveAirborneGameDesign", {CameraX() + 12, -2, 10})->blockList.at(0);
    Object& design = *crate->GetObject()->Parent();
    const Ref<Object> parachute = design.Find("Lines"), balloon = design.Find("Balloon");
    // The balloon goes at the touchdown.
    ASSERT_TRUE(WaitUntil([&] { return !balloon; }, 2));
    // Counted from the touchdown without the pause, the checks fall at 0.3, 0.5, 0.7 and 1.1 s:
    // the parachute goes between the second and third, the crate between the last two.
    Wait(0.3f);
    MainRoot::instance->OnActiveMainGameEventChanged(GameReason::PauseGame);
    Wait(2);
    EXPECT_TRUE(parachute && crate);
    MainRoot::instance->OnActiveMainGameEventChanged(GameReason::StartGame);
    Wait(0.2f);
    EXPECT_TRUE(parachute);
    Wait(0.2f);
    EXPECT_FALSE(parachute);
    EXPECT_TRUE(crate);
    Wait(0.4f);
    EXPECT_FALSE(crate);
}

TEST_F(SkillsTest, TheDebtorChargesDownTheWholeStreetEachTime) {
    for (int use = 0; use < 2; ++use) {
        const auto near = Target(8), far = Target(50);
        // Makes the slot usable again, or the second round would have nothing to call.
        Skills().Find(SkillSlot::kDebtor)->Active = true;
        Use("DebtorTolm");
        Wait(9);
        EXPECT_EQ(MainRoot::CurrentGame(), GameReason::StartGame);
        EXPECT_GT(Wounds(near), 0);
        EXPECT_GT(Wounds(far), 0);
        EXPECT_EQ(Sounds("tolm_attack"), 0);
        // Back above the street, idling until the next call.
        const auto debtor = ActiveSkillManager::instance->debtorActiveSkillComponent;
        EXPECT_GT(debtor->Position().y, 40);
        EXPECT_TRUE(debtor->GetComponentInChildren<Animator>()->IsInState("Idle"));
    }
}

TEST_F(SkillsTest, EverySupplyDropIsPitchedEvenIfTheNextFollowsAtOnce) {
    Use("AirborneParachute");
    ASSERT_TRUE(WaitUntil([] { return Effects("Item_effect") > 0; }, 6));
    // Calls the second drop directly while the first one's ball is still to come; neither may
    // swallow the other.
    ActiveSkillManager::instance->SetActiveParachuteSkill();
    for (size_t pitched = 1; pitched <= 2; ++pitched) {
        ASSERT_TRUE(WaitUntil([] { return !Balls().empty(); }, 8)) << pitched;
        const Ball ball = Balls()[0];
        EXPECT_FALSE(ball->Is("BaseballDefault"));
        Swing(ball, 2);
        EXPECT_NEAR(Speed(ball), 59.2f, 0.1f);
        // The street is cleared and ticked once, or the next round would find this same ball and
        // count it twice.
        for (const Ball& each : Balls()) each->SetDestroy(true);
        Tick();
    }
}

TEST_F(SkillsTest, TheSupplyBalloonRestsBetweenDropsAndRisesAboveEachNewOne) {
    Object& crate = *ActiveSkillManager::instance->parachuteComponent->GetObject();
    const auto balloon = crate.GetComponentInChildren<BalloonComponent>();
    const Ref<Body> load = crate.Find("Load")->GetComponent<Body>();
    // At rest both bodies are static and left out of updates; during a drop both are dynamic and
    // updated.
    const auto rests = [&](bool resting) {
        EXPECT_EQ(balloon->activateBalloon, !resting);
        for (const Ref<Body>& body : {balloon->BalloonParentBody, balloon->RevoluteParentBody}) {
            EXPECT_EQ(body->Type(), resting ? BodyType::Static : BodyType::Dynamic);
            EXPECT_EQ(body->UpdateBody(), !resting);
        }
    };
    rests(true);
    for (int drop = 0; drop < 2; ++drop) {
        SCOPED_TRACE(drop);
        drop == 0 ? Use("AirborneParachute") : ActiveSkillManager::instance->SetActiveParachuteSkill();
        Wait(0.5f);
        rests(false);
        EXPECT_NEAR(balloon->BalloonParentBody->Position().y - load->Position().y, 8.23f, 0.5f);
        EXPECT_LT(glm::distance(balloon->BalloonParentBody->Position(), balloon->RevoluteParentBody->Position()),
                  0.05f);
        // Each rise has to join the balloon up again, the second as well as the first.
        EXPECT_TRUE(balloon->WeldJoint->IsAttached() && balloon->RevoluteJoint->IsAttached());
        ASSERT_TRUE(WaitUntil([] { return Effects("supply_item") > 0; }, 6));
        rests(true);
        Wait(3);
    }
}

TEST_F(SkillsTest, ASupplyItemThatAppearsInAPauseWaitsForItsEnd) {
    Use("AirborneParachute");
    ASSERT_TRUE(WaitUntil([] { return Effects("supply_item") > 0; }, 6));
    // Five seconds are longer than the four allowed for the ball after play resumes, so an item
    // that ran on through the pause would be noticed.
    Do("tap UIMainGame/PauseButton; wait 5");
    EXPECT_EQ(ActiveSkillManager::instance->ActiveParachuteBallName, "");
    Do("tap UIMainMenu/PlayButton");
    EXPECT_TRUE(WaitUntil([] { return !Balls().empty(); }, 4));
}

TEST_F(SkillsTest, LeavingInTheMiddleOfASkillLeavesTheNextStageClean) {
    // Each skill is left after its own number of seconds, while it is still at work.
    const std::pair<const char*, float> cases[] = {{"CarSiren", 1},    {"Pitching", 2},          {"MiniBomb", 0.8f},
                                                   {"AirborneTNT", 1}, {"AirborneParachute", 4}, {"DebtorTolm", 4.3f}};
    for (const auto& [name, seconds] : cases) {
        SCOPED_TRACE(name);
        Use(name);
        Do("wait {}; tap UIMainGame/PauseButton; until UIMainMenu/QuitButton 3; tap UIMainMenu/QuitButton; wait 2",
           seconds);
        for (const char* loop : {"siren", "tolm_attack", "rcbomb_run"}) EXPECT_EQ(Sounds(loop), 0) << loop;
        Enter();
        const auto zombie = Target(20);
        // This is meant to time out. It uses up its full 6 s, which the stage clock below must
        // then show; a siren still holding the clock would leave it short.
        EXPECT_FALSE(WaitUntil([] { return !Balls().empty(); }, 6));
        EXPECT_EQ(Wounds(zombie), 0);
        EXPECT_NEAR(Run().PlayGameSecond(), 6, 0.1f);
    }
}

}  // namespace
