/*
 * Takes the batter, the pet and the bus through stages and the lobby and checks their places,
 * health, sounds and animations. Events go straight to the managers or through scripted taps and
 * keys, and time passes with Wait, Tick and the script. Entering a stage makes new actors and
 * quitting destroys them, so the fixture asks the managers for the current ones at each call.
 * Changes to the character's parameters are made before Enter.
 */
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "stagerun/active_skill_manager.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/baseball_manager.h"
#include "stagerun/bat_player_controller.h"
#include "stagerun/car_controller.h"
#include "stagerun/car_manager.h"
#include "stagerun/lobby_pet_controller.h"
#include "stagerun/lobby_player_controller.h"
#include "stagerun/pet_controller.h"
#include "stagerun/pet_manager.h"
#include "stagerun/skill_manager.h"
#include "support/quiet_stage_test.h"
#include "zombies/zombie_controller.h"

namespace {

class ActorsTest : public QuietStageTest {
protected:
    static Ref<BatPlayerController> Batter() { return PlayerManager::instance->CurrentPlayerController(); }
    static Ref<PetController> Pet() { return PetManager::instance->CurrentPetController(); }
    static Ref<CarController> Bus() { return CarManager::instance->CurrentCar(); }
    // A reference into the settings table, so what a test changes here still holds in the next
    // stage that it enters.
    static SKillParameters& Character() { return PlayerDataSettings::CurrentPlayer().CurrentParameters(); }
    static bool Plays(const Component* actor, std::string_view state) {
        return actor->GetComponent<Animator>()->IsInState(state);
    }

    // Delivers a blow of exactly this damage without a fight: the zombie is made only to carry the
    // number and is destroyed at once, before it can walk or strike by itself.
    static void Blow(float damage) {
        const auto zombie = MonsterManager::instance->CreateMonster(100);
        zombie->SetZombieDamage(damage);
        PlayerManager::instance->OnAttackEvent(zombie);
        zombie->GetObject()->Destroy();
    }
    // Blows within the delay after a blow are ignored, so a test that wants the next one to count
    // has to wait first. The extra tenth keeps it clear of the boundary.
    void WaitOutTheHitDelay() { Wait(Batter()->HitDelaySec() + 0.1f); }

    // Leaves by way of the pause menu, as a player would, and returns a second into the lobby,
    // when the stage's actors are gone.
    void Quit() {
        Do("tap UIMainGame/PauseButton; until UIMainMenu/QuitButton; tap UIMainMenu/QuitButton; until UIMainLobby; "
           "wait 1");
    }

    // Places are measured from the camera's x, so they hold wherever on the street the stage
    // begins.
    static void ExpectInPlace() {
        EXPECT_LT(glm::distance(Batter()->Position(), Vec3(CameraX() - 24.28f, -8, 0)), 0.05f);
        EXPECT_LT(glm::distance(Pet()->Position(), Vec3(CameraX() - 19.27f, 3.78f, 11.46f)), 0.05f);
    }
};

TEST_F(ActorsTest, TheBusBringsTheTeamToTheirPlacesThroughAnyPause) {
    Do("stage 100; until StartWait");
    EXPECT_FALSE(Batter()->IsActiveAndEnabled());
    EXPECT_FALSE(Pet()->IsActiveAndEnabled());

    int pauses = 0;
    // Each round is half a second of pause and 0.15 seconds of driving. The cap of 100 keeps a bus
    // that doesn't arrive from hanging the test.
    for (; MainRoot::CurrentGame() == GameReason::StartWait && pauses < 100; ++pauses) {
        MainRoot::instance->OnActiveMainGameEventChanged(GameReason::PauseGame);
        const auto places = [] { return std::array{Bus()->Position(), Batter()->Position(), Pet()->Position()}; };
        const auto held = places();
        Wait(0.5f);
        // Compared exactly: during a pause not even a small drift is allowed.
        EXPECT_EQ(places(), held) << pauses;
        MainRoot::instance->OnActiveMainGameEventChanged(GameReason::StartWait);
        Wait(0.15f);
    }
    // More than ten pauses mean that the ride was broken up along its way and not just at one
    // point.
    EXPECT_GT(pauses, 10);
    // Tells arrival from running into the cap.
    ASSERT_EQ(MainRoot::CurrentGame(), GameReason::StartGame);
    ExpectInPlace();
    EXPECT_NEAR(Bus()->Position().x, CameraX() - 22, 0.01f);
    EXPECT_NEAR(Bus()->guidelinePos.x, CameraX() - 19, 0.01f);
    EXPECT_EQ(Pet()->GetObject()->Parent(), Bus()->PetParentObject);
    EXPECT_NEAR(Camera::Main()->Position().x, CameraX(), 0.01f);
    EXPECT_NEAR(Camera::Main()->size, 18, 0.01f);
}

TEST_F(ActorsTest, ADungeonStartsWithoutTheBus) {
    Enter(20000);
    EXPECT_FALSE(Bus());
    ExpectInPlace();
    // There is no bus to sound the siren, so the call must pass without effect.
    CarManager::instance->SetSirenActiveSkill(1);
    EXPECT_EQ(Sounds("siren"), 0);

    // Without the bus to ride, the pet still grows with the size-up and comes back to its own size.
    const auto size = [] { return Pet()->GetObject()->LocalScale().y; };
    const float normal = size();
    GamePlaySystem::instance->SetBuffSkill(GamePlaySystem::BuffType::SIZEUP);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(size(), 2 * normal);
    GamePlaySystem::instance->RemoveBuffSkill(0);
    EXPECT_FLOAT_EQ(size(), normal);
    // A size of zero would satisfy the doubling above as well.
    EXPECT_GT(normal, 0);
}

TEST_F(ActorsTest, EveryLookArrivesPitchesSwingsAndGoesWithTheStage) {
    // Pets are taken in step with the characters, so the pet table needs at least as many rows as
    // the character table.
    auto pet = PetDataSettings::instance->DicPetData.begin();
    for (auto& [id, character] : PlayerDataSettings::instance->DicPlayerData) {
        auto& [petID, petRow] = *pet;
        ++pet;
        PlayerManager::instance->EquipPlayer(id);
        PetManager::instance->EquipPet(petID);
        // Costume 0 is the plain look, whose prefab is named in the row itself; 1 and 2 are looked
        // up among the costumes.
        for (int costume = 0; costume <= 2; ++costume) {
            SCOPED_TRACE(fmt::format("{} {}", id, costume));
            character.SetCurrentCostumeID(costume);
            petRow.SetCurrentCostumeID(costume);
            Enter();
            EXPECT_EQ(Batter()->GetObject()->Name(),
                      costume ? character.DicCostumeData[costume].PrefabName : character.PrefabName);
            EXPECT_EQ(Pet()->GetObject()->Name(),
                      costume ? petRow.DicCostumeData[costume].PrefabName : petRow.PrefabName);
            ExpectInPlace();

            Do("key 1; wait 0.5");
            EXPECT_FALSE(BaseballManager::instance->ActiveBaseballList().empty());
            Do("key space; wait 0.1");
            EXPECT_EQ(Sounds("bat_swing"), 1);
            Blow(1);

            // These references turn empty when their objects are destroyed, which shows after
            // quitting that the stage took the whole team with it.
            const Ref<Object> team[] = {Batter()->GetObject(), Pet()->GetObject(), Bus()->GetObject()};
            Quit();
            for (const auto& member : team) EXPECT_FALSE(member);
            EXPECT_EQ(BatterHealth(), 0);
        }
    }
}

TEST_F(ActorsTest, ABlowIsSoftenedAndDelayedButABallIsNot) {
    Character().Health = 100;
    Character().HealthBarrier = 30;
    Character().DamageReduceRatio = 0.2f;
    Enter();

    // A ball passes by both the barrier and the reduction: 100 - 12.2 is 87.8, shown as 87.
    PlayerManager::instance->OnBaseballHitEvent(12.2f);
    EXPECT_EQ(BatterHealth(), 87);
    // A fifth off 50 leaves 40. The barrier takes 30 of it and is used up, so 10 come off: 87
    // becomes 77.
    Blow(50);
    EXPECT_EQ(BatterHealth(), 77);
    EXPECT_EQ(Batter()->healthBarrier, 0);
    // Falls within the hit delay and does nothing, whereas the ball after it still takes its 7.
    Blow(50);
    EXPECT_EQ(BatterHealth(), 77);
    PlayerManager::instance->OnBaseballHitEvent(7);
    EXPECT_EQ(BatterHealth(), 70);
    WaitOutTheHitDelay();
    // With the barrier gone the full 40 counts: 70 becomes 30.
    Blow(50);
    EXPECT_EQ(BatterHealth(), 30);

    // Healing stops at the full health of 100.
    PlayerManager::instance->SetAddPlayerHealth(500);
    EXPECT_EQ(BatterHealth(), 100);
    WaitOutTheHitDelay();
    PlayerManager::instance->Invincible = true;
    Blow(50);
    PlayerManager::instance->OnBaseballHitEvent(7);
    EXPECT_EQ(BatterHealth(), 100);
}

TEST_F(ActorsTest, FirstAidComesOnceAStage) {
    Character().Health = 100;
    Character().FirstAid = 20;
    for (int stage = 0; stage < 2; ++stage) {
        Enter();
        // 100 - 55 is 45, and first aid adds its 20. The next blow leaves 35, lower still, but no
        // more aid comes until the second round enters a new stage.
        Blow(55);
        EXPECT_EQ(BatterHealth(), 65);
        WaitOutTheHitDelay();
        Blow(30);
        EXPECT_EQ(BatterHealth(), 35);
        Quit();
    }
}

TEST_F(ActorsTest, OnlyTheTutorialSurvivesADeadlyBlowAndTheDeadStayDown) {
    Enter();
    ClientDataSettings::SetTutorialNumber(5);
    Blow(1e4f);
    EXPECT_EQ(BatterHealth(), 1);
    ClientDataSettings::SetTutorialNumber(-1);

    // The blow that the tutorial softened has started the hit delay too; without the wait the
    // deadly one would be ignored.
    WaitOutTheHitDelay();
    Blow(1e4f);
    EXPECT_EQ(MainRoot::CurrentGame(), GameReason::Failed);
    // Neither healing nor a swing may have any effect on a dead batter.
    PlayerManager::instance->SetAddPlayerHealth(50);
    PlayerManager::instance->OnSwingTrigger();
    Wait(0.2f);
    EXPECT_EQ(BatterHealth(), 0);
    EXPECT_EQ(Sounds("bat_swing"), 0);
    EXPECT_TRUE(Plays(Batter(), "Death"));
    EXPECT_TRUE(Plays(Pet(), "Fail"));
}

TEST_F(ActorsTest, ABlowDoesNotBreakASwing) {
    Enter();
    PlayerManager::instance->OnSwingTrigger();
    Tick();
    // Lands one tick into the swing, whose sound must still be heard, and only once.
    Blow(1);
    Wait(0.1f);
    EXPECT_EQ(Sounds("bat_swing"), 1);
}

TEST_F(ActorsTest, ASupplyBallWaitsForTheThrowUnderWay) {
    Enter();
    // A reference to the live list, so its size follows the throws below.
    const auto& balls = BaseballManager::instance->ActiveBaseballList();
    PetManager::instance->OnThrowTrigger(1);
    Tick();
    // Named while the pet is still throwing. The supply ball has to wait its turn, and the name is
    // cleared once it has been thrown.
    ActiveSkillManager::instance->ActiveParachuteBallName = "BaseballBomb";
    Wait(0.3f);
    EXPECT_EQ(balls.size(), 1u);
    Wait(1);
    EXPECT_EQ(balls.size(), 2u);
    EXPECT_EQ(ActiveSkillManager::instance->ActiveParachuteBallName, "");
    EXPECT_FALSE(Pet()->throwDelay);
}

TEST_F(ActorsTest, TheSirenRestartsWithOneSoundAndEndsWithTheStage) {
    Enter();
    CarManager::instance->SetSirenActiveSkill(1);
    Wait(0.8f);
    // Restarts the siren at 0.8 seconds for 2 more, so it ends at 2.8. At 2.6 it still sounds,
    // though the first call would have ended at 1.0; at 2.9 it is silent, though the two times
    // added up would have lasted until 3.0.
    CarManager::instance->SetSirenActiveSkill(2);
    Wait(1.8f);
    EXPECT_EQ(Sounds("siren"), 1);
    EXPECT_TRUE(Bus()->sirenEffect2->IsActive());
    Wait(0.3f);
    EXPECT_EQ(Sounds("siren"), 0);
    EXPECT_FALSE(Bus()->sirenEffect->IsActive() || Bus()->sirenEffect2->IsActive());

    // Far longer than the test, so only quitting can silence it.
    CarManager::instance->SetSirenActiveSkill(100);
    Quit();
    EXPECT_EQ(Sounds("siren"), 0);
}

TEST_F(ActorsTest, ALobbyModelHoldsTheChosenBatAndFidgets) {
    const auto model = PlayerDataSettings::CurrentPlayer().LobbyPlayerObject.Instantiate();
    const auto avatar = model->GetComponent<LobbyPlayerController>();
    // The tick lets the bat that was replaced disappear before the children are counted; exactly
    // one must remain.
    const auto bat = [&] {
        Tick();
        EXPECT_EQ(avatar->playerBatRoot->Children().size(), 1u);
        return Ref<Object>(avatar->playerBatRoot->Children().front());
    };
    avatar->Set(true);
    for (const auto& [id, row] : PlayerDataSettings::instance->DicBatData) {
        avatar->ChangeBat(id);
        const Ref<Object> shown = bat();
        EXPECT_TRUE(row.lobbyBatObject.Path().ends_with(shown->Name())) << id;
        // Neither the same bat again nor an unknown name may replace the object that is already in
        // hand.
        avatar->ChangeBat(id);
        avatar->ChangeBat("no such bat");
        EXPECT_EQ(bat(), shown);
    }

    // Starts the idle time anew. At 4.9 seconds the model still rests, and at 5.2 it has begun to
    // fidget.
    avatar->Set(true);
    Wait(4.9f);
    EXPECT_TRUE(Plays(avatar, "Rest"));
    Wait(0.3f);
    EXPECT_FALSE(Plays(avatar, "Rest"));
}

TEST_F(ActorsTest, ALobbyPetFidgetsOnTheFifthSecondAndACharacterJustAfterIt) {
    const auto character = PlayerDataSettings::CurrentPlayer().LobbyPlayerObject.Instantiate();
    const auto pet = PetDataSettings::CurrentPet().LobbyPetObject.Instantiate();
    character->GetComponent<LobbyPlayerController>()->Set(true);
    const auto seconds = [&] {
        return std::pair{character->GetComponent<LobbyPlayerController>()->IdleSeconds(),
                         pet->GetComponent<LobbyPetController>()->IdleSeconds()};
    };
    // At sixty ticks a second, 299 ticks are 4.98 seconds and the next makes five. The pet's clock
    // restarts on reaching five, the character's only once past it.
    for (int tick = 0; tick < 299; ++tick) Tick();
    EXPECT_GT(seconds().first, 4.9f);
    EXPECT_GT(seconds().second, 4.9f);
    Tick();
    EXPECT_GT(seconds().first, 4.9f);
    EXPECT_EQ(seconds().second, 0) << "the pet, at five seconds";
    Tick();
    EXPECT_EQ(seconds().first, 0) << "the character, a tick after them";
}

TEST_F(ActorsTest, ExperienceIsARunningTotalAndTheLastLevelTakesNoTest) {
    SkillLevels levels;
    for (const auto& [level, need] : {std::pair{1, 100}, {2, 300}, {3, 600}})
        levels.Add(level, SKillParameters{.LevelupNeedExp = need});
    // Both managers get the same table, so they have to agree on every answer.
    PetDataSettings::CurrentPet().DicSkillParameters = levels;
    PlayerDataSettings::CurrentPlayer().DicSkillParameters = levels;
    const PetManager& pet = *PetManager::instance;
    const PlayerManager& batter = *PlayerManager::instance;
    // 299 is still level 2 and 300 is level 3. The 600 of the last level is not asked for: 300
    // already reaches it, and 10000 leads no further.
    for (const auto& [exp, level] : {std::pair{0, 1}, {100, 2}, {299, 2}, {300, 3}, {10000, 3}}) {
        EXPECT_EQ(pet.GetPetLevel(exp), level) << exp;
        EXPECT_EQ(batter.GetPlayerLevel(exp), level) << exp;
    }
    // Levels below the first need nothing, and those past the last need as much as the last.
    for (const auto& [level, need] : {std::pair{-1, 0}, {0, 0}, {2, 300}, {3, 600}, {7, 600}}) {
        EXPECT_EQ(pet.GetPetNeedExp(level), need) << level;
        EXPECT_EQ(batter.GetPlayerNeedExp(level), need) << level;
    }
    EXPECT_TRUE(pet.isPetLevelMax(3));
    EXPECT_FALSE(batter.isPlayerLevelMax(2));
}

TEST_F(ActorsTest, TheBatterCriesOutInHisOwnVoiceAndStepsOnTwoSoundsInTurn) {
    Enter();
    const std::string voice = PlayerDataSettings::CurrentPlayer().PrefabName;
    ASSERT_FALSE(PlayerDataSettings::CurrentPlayer().ID.starts_with("CHA_3"));
    PlayerManager::instance->OnBaseballHitEvent(1);
    // Either of the two cries may be chosen, so only their sum is certain.
    EXPECT_EQ(Sounds(voice + "_hit01") + Sounds(voice + "_hit02"), 1);
    for (int step = 0; step < 2; ++step) Batter()->OnStepSoundEvent();
    EXPECT_EQ(Sounds("steps_concrete01"), 1);
    EXPECT_EQ(Sounds("steps_concrete02"), 1);
    PlayerManager::instance->OnBaseballHitEvent(1000);
    EXPECT_EQ(Sounds(voice + "_die"), 1);
}

TEST_F(ActorsTest, TheSirenSkillHoldsTheStreetForItsTimeAndTheBattersOwn) {
    Character().SirenAddCastTime = 2;
    Enter();
    // The skill's own pause and the 2 seconds that the character adds.
    const float seconds = SkillManager::instance->Find(SkillSlot::kSpecial)->CurrentSkillParameter.PauseDealySec + 2;
    const auto zombie = MonsterManager::instance->CreateMonster(100);
    // Started, activated and registered by hand, so that the siren finds this zombie among those
    // on the street.
    zombie->Start();
    zombie->SetActivate(true);
    MonsterManager::instance->AddZombieController(*zombie);
    ActiveSkillManager::instance->SetSirenActiveSkill();
    EXPECT_FALSE(SkillManager::instance->IsSlotActive(SkillSlot::kSpecial));
    // Checked a tenth of a second before the end and a tenth after it.
    Wait(seconds - 0.1f);
    EXPECT_TRUE(zombie->sirenStatus.enabledSirenSkill);
    EXPECT_EQ(Sounds("siren"), 1);
    Wait(0.2f);
    EXPECT_FALSE(zombie->sirenStatus.enabledSirenSkill);
    EXPECT_EQ(Sounds("siren"), 0);
}

}  // namespace
