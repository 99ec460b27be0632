/*
 * Fights the three bosses on their real stages, from the dialogue to the result screen. BossFight
 * runs the same set of tests for each Fight listed at the end: Begin loads the stage,
 * AwaitTheFight waits until the boss can be fought, and Win finishes him. The other fixtures check
 * what belongs to one boss alone: Nunu's pattern and summons, the King's waves, the Rival's
 * batting, his pitcher and his head. Many tests top up the batter's health as they go, because a
 * batter who falls would end the stage before the point under test. Chances are set to 0 or 1 to
 * take the luck out.
 */
#include <set>

#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "data/tables/skill_parameters.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "screens/startup/speech_balloon.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/baseball_manager.h"
#include "stagerun/skill_manager.h"
#include "support/quiet_stage_test.h"
#include "zombie_test.h"
#include "zombies/bosses/airborne_boss_zombie_component.h"
#include "zombies/bosses/mike_zombie_component.h"
#include "zombies/bosses/nunu_zombie_component.h"
#include "zombies/bosses/throw_zombie_component.h"
#include "zombies/zombie_controller.h"

namespace {

// One boss as the shared tests need him; the instances are listed at the end of the file.
struct Fight {
    const char* name;
    int stage;
    // Matched against MonsterID by BossFight::Boss to tell him from his summons.
    int monster;
    /// Empty if he has none.
    std::string dialogue;
    /// Otherwise the stage is won, and past pausing, as he falls.
    bool playsOutHisEnd = false;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Fight.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const Fight& fight, std::ostream* out) {
    *out << fight.name;
}

class BossFight : public QuietStageTest, public testing::WithParamInterface<Fight> {
protected:
    // Static, so that lambdas without a capture, like the one in AwaitTheFight, can call it.
    static const Fight& Case() { return GetParam(); }

    // Looks him up afresh at each call and gives an empty Ref while he is not in the list. Callers
    // that use the result directly must have been through AwaitTheFight first.
    static Ref<ZombieController> Boss() {
        for (const auto& zombie : MonsterManager::instance->monsterList) {
            if (zombie->CurrentMonsterData.MonsterID == Case().monster) return zombie;
        }
        return {};
    }

    // Only starts the stage. The boss may not exist yet when this returns.
    void Begin() { Do("stage {}", Case().stage); }

    // Waits until he exists, the game is running in the main scene and his dialogue has closed. A
    // failed ASSERT only leaves this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // as well.
    void AwaitTheFight() {
        ASSERT_TRUE(WaitUntil([] {
            return Boss() && MainRoot::CurrentGame() == GameReason::StartGame &&
                   MainRoot::CurrentScene() == SceneReason::MainGameScene && !IsOpen(Case().dialogue);
        }));
    }

    /// Through the button where it is on offer, as it is not under a dialogue's bars.
    bool Pause() {
        // A refused tap is an answer here and not a failure, since callers may try again a second
        // later.
        if (!Execute("tap UIMainGame/PauseButton").ok) return false;
        // Gives the menu time to open before it is looked for.
        Wait(0.6f);
        return IsOpen("UIMainMenu");
    }

    // Needs a fight that has begun, as the boss is used without a check. Returns with the result
    // screen open.
    void Win() {
        // Softened, and the batter kept standing, so that the outcome doesn't hang on the balance; the last blows are
        // real.
        Boss()->SetZombieHealth(100);
        // Each pass heals the batter and lets the bot play on; 120 passes without a success fail
        // the test instead of hanging it.
        for (int second = 0; MainRoot::CurrentGame() != GameReason::Success; ++second) {
            ASSERT_LT(second, 120);
            PlayerManager::instance->SetAddPlayerHealth(1000);
            Do("bot 20 1");
        }
        Do("until UIResult");
    }
};

TEST_P(BossFight, CanBeWonWithTheDialogueWatched) {
    Begin();
    if (!Case().dialogue.empty()) {
        Do("until {}", Case().dialogue);
        // Looks at the widgets every half second, so that a line whose text is missing is caught
        // while it is on screen. The time limit ends a dialogue that would not close by itself.
        while (IsOpen(Case().dialogue)) {
            ASSERT_EQ(Do("wait 0.5; dump widgets").find("UNKNOWN_TEXT"), std::string::npos);
            ASSERT_LT(Clock::UnscaledTime(), 120);
        }
    }
    ASSERT_NO_FATAL_FAILURE(AwaitTheFight());
    Win();
}

TEST_P(BossFight, CanBeWonWithTheDialogueSkippedAtOnce) {
    Begin();
    // The button is tapped as soon as it shows; {0} puts the one screen name in both places.
    if (!Case().dialogue.empty()) Do("until {0}/SkipButton; tap {0}/SkipButton", Case().dialogue);
    ASSERT_NO_FATAL_FAILURE(AwaitTheFight());
    Win();
}

TEST_P(BossFight, IsLostByDoingNothing) {
    Begin();
    // Nobody swings and nobody heals the batter, so the boss has to bring him down within 300 s by
    // himself.
    Do("until Failed 300; until UIResult");
}

TEST_P(BossFight, CanBePausedAndLeftAtAnyMoment) {
    const auto zombies = [] { return Scene::Get().FindComponents<ZombieController>(Search::All).size(); };
    // The lobby may hold zombies of its own, so leaving a stage is measured against this count and
    // not against 0.
    const size_t inTheLobby = zombies();
    // Spread from the first seconds of the stage to well into the fight.
    for (const int seconds : {4, 7, 12, 20, 30, 45, 60}) {
        SCOPED_TRACE(seconds);
        Begin();
        // Pause is not tried before the given second, because || stops at its left side. For 4
        // there are four waits of a second and then the first try; if the button is not on offer,
        // another second passes before the next.
        for (int second = 0; second < seconds || !Pause(); ++second) {
            ASSERT_LT(second, 100);
            // Keeps the batter up for as long as 60 s without a swing.
            PlayerManager::instance->SetAddPlayerHealth(1000);
            Wait(1);
        }
        const float health = BatterHealth();
        Wait(5);
        // Nothing may wound the batter while the menu is open.
        EXPECT_EQ(BatterHealth(), health);
        Do("tap UIMainMenu/QuitButton; until MainLobbyScene; wait 3");
        // A higher count would mean that zombies of the stage outlived it.
        EXPECT_EQ(zombies(), inTheLobby);
    }
    Begin();
    ASSERT_NO_FATAL_FAILURE(AwaitTheFight());
    // Five pauses in quick succession must not keep the fight from being won afterwards.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Pause());
        Do("tap UIMainMenu/PlayButton; wait 1.3");
    }
    Win();
}

TEST_P(BossFight, CanBeLeftInItsDialogueAndInItsEnding) {
    // The bars of a dialogue may cover the button.
    const auto leave = [&] {
        // Goes to the handler itself and not through Pause, which needs the button in reach.
        Do("call UIMainGame OnPauseGame; wait 2");
        // The long wait in the lobby gives anything still scheduled by the stage time to show up,
        // such as a result screen or the sound of typing.
        Do("tap UIMainMenu/QuitButton; until MainLobbyScene; wait 15");
        EXPECT_FALSE(IsOpen(Case().dialogue) || IsOpen("UIResult"));
        EXPECT_EQ(Sounds("typewriter_hit"), 0);
    };
    if (!Case().dialogue.empty()) {
        Begin();
        Do("until {}/SkipButton; wait 0.4", Case().dialogue);
        leave();
    }
    Begin();
    ASSERT_NO_FATAL_FAILURE(AwaitTheFight());
    Boss()->SetGrenadeSkill(1e6f, 100, Boss()->Position());
    Wait(0.5f);
    if (Case().playsOutHisEnd) {
        leave();
    } else {
        // The stage is already won here, so the request to pause must not open the menu, and the
        // result has to come regardless.
        Do("call UIMainGame OnPauseGame; until UIResult 10");
        EXPECT_FALSE(IsOpen("UIMainMenu"));
        // Starts the game again to get from the result back to the lobby.
        Do("relaunch; until MainLobbyScene");
    }

    // A whole fight after leaving shows that nothing from the stages left behind gets in its way.
    Begin();
    ASSERT_NO_FATAL_FAILURE(AwaitTheFight());
    Win();
}

TEST_P(BossFight, ABurningBossPaysOnce) {
    Begin();
    ASSERT_NO_FATAL_FAILURE(AwaitTheFight());
    const Ref<ZombieController> boss = Boss();
    SKillParameters fire;
    fire.FireDeal = 500;
    fire.FireDelaySec = 10;
    fire.MainType = "BaseballFire";
    // With 10 health against a FireDeal of 500, the burn fells him without any further blow.
    boss->SetZombieHealth(10);
    boss->SetFireDealSkill(fire);
    // Both are read while he lives, as his fall changes the total.
    const int bounty = boss->CurrentMonsterData.DropGold, gold = ClientDataSettings::TotalGold();
    Do("until Success 30");
    // His summons fall with him and pay their few coins.
    EXPECT_GE(ClientDataSettings::TotalGold(), gold + bounty);
    // With a bounty of 1000, gains from 1000 to 1999 pass: enough room for the coins of his
    // summons, but not for a second bounty.
    EXPECT_LT(ClientDataSettings::TotalGold(), gold + 2 * bounty);
}

class BossDialogue : public QuietStageTest {};

TEST_F(BossDialogue, TapsNeitherHurryNorAdvanceIt) {
    const struct {
        int stage;
        const char* screen;
        const char* firstSpeaker;
    } cases[] = {{112, "UINunuCinema", "EnemySide"}, {125, "UIAirborneCinema", "HeroSide"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Do("stage {}; until {}/SkipButton; wait 0.3", c.stage, c.screen);
        const Ref<GameUIBase> screen = GUIManager::instance->GetGameUI(c.screen);
        const Ref<SpeechBalloon> speaker = screen->GetPart(c.firstSpeaker)->GetComponent<SpeechBalloon>();
        // The line must still be coming out, or the taps below would have nothing to hurry.
        ASSERT_TRUE(speaker->IsTyping());
        // On the balloon, on the portrait, and on the street above.
        Do("tap 640 620; tap 150 620; tap 640 300");
        EXPECT_TRUE(speaker->IsTyping());
        ASSERT_TRUE(WaitUntil([&] { return !speaker->IsTyping(); }, 10));
        // The line has just finished, and 1.5 s is less than the time it stays. Were it gone by
        // then, a tap would have moved the dialogue on.
        Do("tap 640 620; tap 150 620; wait 1.5");
        EXPECT_TRUE(speaker->GetObject()->IsActive()) << "the line stays for its 2 s";
        // Back to the lobby, so that the next stage starts from the same place.
        Do("call UIMainGame OnPauseGame; wait 1; tap UIMainMenu/QuitButton; until MainLobbyScene");
    }
}

TEST_F(BossDialogue, OnlyNunusSkipFadesTheMusic) {
    // Asks for the source at each call, so that every reading is of the music playing at that
    // moment.
    const auto music = [] { return SoundManager::instance->MusicSource()->Volume(); };
    Do("stage 112; until UINunuCinema/SkipButton; wait 1");
    const float playing = music();
    Do("tap UINunuCinema/SkipButton; wait 0.5");
    EXPECT_GT(playing, 0.5f);
    // Half a second after the skip the volume must be down by more than a quarter.
    EXPECT_LT(music(), playing * 0.75f);
    Do("call UIMainGame OnPauseGame; wait 1; tap UIMainMenu/QuitButton; until MainLobbyScene");

    // Once the king has landed and speaks.
    Do("stage 125; until UIAirborneCinema");
    const Ref<Object> king = GUIManager::instance->GetGameUI("UIAirborneCinema")->GetPart("EnemySide");
    // His side of the screen stays hidden until he speaks, so its appearance marks the moment.
    ASSERT_TRUE(WaitUntil([&] { return king->IsActive(); }, 60));
    const float before = music();
    Do("tap UIAirborneCinema/SkipButton; wait 0.5");
    // Music has to be heard beforehand, or the equality below would hold between two silences.
    EXPECT_GT(before, 0.5f);
    EXPECT_EQ(music(), before);
}

class Nunu : public QuietStageTest {
protected:
    using State = NunuZombieComponent::NunuPatternState;

    // Skips the dialogue and hands back the boss, or an empty Ref if there is none, which each
    // test checks for. Inside this fixture the name hides the struct Fight.
    Ref<NunuZombieComponent> Fight() {
        Do("stage 112; until UINunuCinema/SkipButton; tap UINunuCinema/SkipButton; until MainGameScene");
        return Scene::Get().FindComponent<NunuZombieComponent>();
    }
};

TEST_F(Nunu, ThrowsTwoSetsCallingHelpOnceBeforeTheFirstOnesLastVolleyAndThenFinishesTheBatter) {
    const Ref<NunuZombieComponent> nunu = Fight();
    ASSERT_TRUE(nunu);
    std::vector<State> seen;
    std::vector<std::pair<long, int>> placed;  // x from the camera, and lane
    std::vector<Ref<ZombieController>> known;
    // Runs until he has beaten the batter, looking at his state and at the zombies on every tick.
    while (MainRoot::CurrentGame() != GameReason::Failed) {
        ASSERT_LT(Clock::UnscaledTime(), 400);
        PlayerManager::instance->SetAddPlayerHealth(1000);
        Tick();
        // Only changes are noted, so a state that lasts a hundred ticks takes one place in the
        // list.
        if (seen.empty() || seen.back() != nunu->NunuState()) seen.push_back(nunu->NunuState());
        for (const auto& zombie : MonsterManager::instance->monsterList) {
            // Summons wait in the list without being active. Each is noted on the first tick that
            // it is seen active, when it has hardly left the place where it was put.
            if (zombie == nunu || !zombie->activateMonster || std::ranges::count(known, zombie)) continue;
            known.push_back(zombie);
            placed.emplace_back(std::lround(zombie->Position().x - CameraX()), zombie->currentLine);
        }
    }
    // Both sets hold three volleys. In the first the summoning stands between the second and the
    // third; MovingState divides the sets, and the second one leads into the final attack.
    const std::vector<State> expected = {State::ThrowBallState,    State::WaitState,      State::ThrowBallState,
                                         State::SummonState,       State::WaitState,      State::ThrowBallState,
                                         State::MovingState,       State::ThrowBallState, State::WaitState,
                                         State::ThrowBallState,    State::WaitState,      State::ThrowBallState,
                                         State::AttackMovingState, State::AttackState,    State::FailedState};
    EXPECT_EQ(seen, expected);
    // One for each of the three lanes, all at the same distance.
    const std::vector<std::pair<long, int>> summons = {{38, 1}, {38, 2}, {38, 3}};
    EXPECT_EQ(placed, summons);
    EXPECT_LT(nunu->Position().x - CameraX(), -12);
    // The batter was given 1000 health on every tick, so his last attack has to kill whatever
    // health is left.
    EXPECT_EQ(BatterHealth(), 0);
}

TEST_F(Nunu, HisSpentBarLeavesWithTheDoctor) {
    const Ref<NunuZombieComponent> nunu = Fight();
    ASSERT_TRUE(nunu);
    Wait(3);
    // Fetched before his fall, so that the checks below all look at the same bar.
    const Ref<Object> bar = nunu->GetObject()->Find("Bars");
    nunu->FireDamageEvent(1e6f);
    Wait(0.5f);
    EXPECT_TRUE(bar->IsActive()) << "the last blow drains it in sight";

    ASSERT_TRUE(WaitUntil([&] { return nunu->NunuState() == NunuZombieComponent::NunuPatternState::DoctorState; }));
    Wait(0.1f);
    EXPECT_FALSE(bar->IsActive());
    Do("until Success 20");
    // It must not come back during the rest of his ending either.
    EXPECT_FALSE(bar->IsActive());
}

TEST_F(Nunu, HisFallTakesTheHelpThatHeHasNotYetCalledWithHim) {
    const Ref<NunuZombieComponent> nunu = Fight();
    ASSERT_TRUE(nunu);
    std::vector<Ref<ZombieController>> parked;
    for (const auto& zombie : MonsterManager::instance->monsterList) {
        if (zombie != nunu) parked.push_back(zombie);
    }
    // With no parked summons, or with some already called, the check after his fall would prove
    // nothing.
    ASSERT_FALSE(parked.empty());
    ASSERT_TRUE(std::ranges::none_of(parked, [](const auto& zombie) { return zombie->activateMonster; }));
    nunu->FireDamageEvent(1e6f);
    // One tick is enough: the summons must go with him at once and not at the end of his ending.
    Tick();
    for (const auto& zombie : parked) EXPECT_FALSE(zombie);
    Do("until Success 20");
}

TEST_F(Nunu, ABlastThatWouldFellHimLeavesHimFightingUntilTheNextBlow) {
    const Ref<NunuZombieComponent> nunu = Fight();
    ASSERT_TRUE(nunu);
    Wait(1);
    nunu->SetGrenadeSkill(1e6f, 10, Vec2(nunu->Position()));
    // The blast takes his health to 0 or below, yet it does not start his fall.
    EXPECT_LE(nunu->ZombieHealth(), 0);
    // WaitState comes between two volleys, so reaching it shows that he has gone on throwing.
    const auto throwing = [&] { return nunu->NunuState() == NunuZombieComponent::NunuPatternState::WaitState; };
    EXPECT_TRUE(WaitUntil(throwing, 10)) << "his pattern goes on";
    EXPECT_FALSE(nunu->destroy);
    // A single point is enough, since his health is already spent.
    nunu->FireDamageEvent(1);
    EXPECT_TRUE(nunu->destroy);
    Do("until Success 20");
}

class King : public QuietStageTest {};

TEST_F(King, CallsHisWavesInTurnEachOnceTheLastIsDead) {
    Do("stage 125; until UIAirborneCinema/SkipButton; tap UIAirborneCinema/SkipButton; until MainGameScene");
    const auto king = Scene::Get().FindComponent<AirborneBossZombieComponent>();
    ASSERT_TRUE(king);
    // The three waves as the template lists them, and the first again: kind, and x from the camera.
    const std::vector<std::pair<int, long>> expected = {
        {128, -14}, {128, 6},   {129, -10}, {128, 2},   {129, -16},                         //
        {129, 4},   {128, -12}, {125, -16}, {129, -6},  {128, 10},  {128, -15},             //
        {129, -14}, {128, 8},   {128, -10}, {125, -16}, {129, 0},   {128, -13}, {129, 12},  //
        {128, -14}, {128, 6}};
    // The places in the list above at which a new wave starts: 5, 5 + 6 and 5 + 6 + 7. The last is
    // the first wave coming round again, checked by its first two.
    const std::set<size_t> waveStarts = {5, 11, 18};
    std::vector<std::pair<int, long>> calls;
    // Starts far above any real gap, so that the first one measured replaces it.
    double lastDeath = 0, shortestGap = 1e6;
    while (calls.size() < expected.size()) {
        ASSERT_LT(Clock::UnscaledTime(), 600);
        PlayerManager::instance->SetAddPlayerHealth(1000);
        Tick();
        // Each is felled as soon as it comes, so that the next wave may follow.
        for (const auto& zombie : MonsterManager::instance->monsterList) {
            // A felled summon can stay in the list for some time; the check of destroy keeps it
            // from being counted twice.
            if (zombie == king || !zombie->activateMonster || zombie->destroy) continue;
            // The first of a wave comes at least 2 s after the last of the one before died.
            if (waveStarts.contains(calls.size()))
                shortestGap = std::min(shortestGap, Clock::UnscaledTime() - lastDeath);
            calls.emplace_back(zombie->CurrentMonsterData.MonsterID, std::lround(zombie->Position().x - CameraX()));
            // They come in from the air, well above the street.
            EXPECT_NEAR(zombie->Position().y, 20, 1);
            zombie->FireDamageEvent(1e6f);
            lastDeath = Clock::UnscaledTime();
        }
    }
    EXPECT_EQ(calls, expected);
    EXPECT_GE(shortestGap, 2);
}

TEST_F(King, ABlastOnlyStaggersHimAndHisFallTakesHisHalfPlacedWaveWithHim) {
    Do("stage 125; until UIAirborneCinema/SkipButton; tap UIAirborneCinema/SkipButton; until MainGameScene");
    const auto king = Scene::Get().FindComponent<AirborneBossZombieComponent>();
    ASSERT_TRUE(king);
    // Gives his summons that are already out, or those still parked, as they are at the moment of
    // the call. The list handed back does not change later, though its Refs turn false when their
    // zombies go.
    const auto summoned = [&](bool placed) {
        std::vector<Ref<ZombieController>> found;
        for (const auto& zombie : MonsterManager::instance->monsterList) {
            if (zombie != king && zombie->activateMonster == placed) found.push_back(zombie);
        }
        return found;
    };

    // Rounded first, then lessened by his armour, and it moves him not at all.
    king->SetZombieArmor(0.5f);
    const float health = king->ZombieHealth();
    const Vec3 where = king->Position();
    Wait(1.7f);
    // 10.4 is rounded to 10 and halved by the armour to 5; without the rounding it would be 5.2.
    // The blast is set off 3 to his side, so that any push would show in his position.
    king->SetGrenadeSkill(10.4f, 10, Vec2(king->Position()) + Vec2(-3, 0));
    EXPECT_EQ(health - king->ZombieHealth(), 5);
    EXPECT_TRUE(WaitUntil([&] { return king->zombieAnimator->IsInState("HitBody"); }, 0.2f));
    EXPECT_EQ(king->Position(), where);

    // Those already out fall soon after him; the rest never come, and no wave follows.
    ASSERT_TRUE(WaitUntil([&] { return !summoned(true).empty(); }, 20));
    const std::vector<Ref<ZombieController>> placed = summoned(true), parked = summoned(false);
    ASSERT_FALSE(parked.empty());
    king->SetGrenadeSkill(1e6f, 10, Vec2(king->Position()));
    // Unlike Nunu, he is felled by the blast itself.
    EXPECT_TRUE(king->destroy);
    Tick();
    for (const auto& zombie : parked) EXPECT_FALSE(zombie) << "a parked summon outlived him";
    // As he falls his umbrella goes, and then blinks every 0.15 s for 1.5 s: eleven changes, the last leaving it out.
    Ref<Renderer> umbrella;
    for (const Ref<Renderer>& part : king->GetObject()->GetComponentsInChildren<Renderer>()) {
        if (part->GetObject()->Name() == "Umbrella") umbrella = part;
    }
    ASSERT_TRUE(umbrella);
    int blinks = 0;
    bool shown = true;
    // Follows the umbrella until it is destroyed together with his body, for at most 1200 ticks.
    // Each change from the state last seen counts once: its going and then ten blinks, 1.5 s at
    // 0.15 s each, make eleven. As that is odd and it began in sight, it ends hidden.
    for (int tick = 0; tick < 1200 && umbrella; ++tick, Tick()) {
        if (umbrella->IsEnabled() == shown) continue;
        shown = !shown;
        ++blinks;
    }
    EXPECT_FALSE(umbrella) << "his body stayed";
    EXPECT_EQ(blinks, 11);
    EXPECT_FALSE(shown);
    // By now each has either been removed or is marked as falling.
    for (const auto& zombie : placed) EXPECT_TRUE(!zombie || zombie->destroy);
    Do("until Success 10");
    EXPECT_TRUE(std::ranges::all_of(summoned(true), [](const auto& zombie) { return zombie->destroy; }));
}

class Rival : public QuietStageTest {};

TEST_F(Rival, BatsHisPitchesByHisHittingHeight) {
    Do("stage 139; until MainGameScene");
    const auto rival = Scene::Get().FindComponent<MikeZombieComponent>();
    ASSERT_TRUE(rival);
    // With the chance at 0, only a steep enough shot can turn a ball into a zombie box.
    rival->spawnZombieProb = 0;
    // The impulse leaves him towards the batter, up or down by the height, twice as hard and without gravity for a
    // power shot; steeply enough up, it is a zombie box.
    const struct {
        float height;
        bool rises, powerShot, boxed;
    } cases[] = {{0.6f, true, false, false},
                 {-1.5f, false, false, false},
                 {0.05f, true, true, false},
                 {5.3f, true, false, true}};
    for (const auto& c : cases) {
        rival->hitBallPos = c.height;
        Ref<BaseballController> batted;
        ASSERT_TRUE(WaitUntil(
            [&] {
                PlayerManager::instance->SetAddPlayerHealth(1000);
                for (const auto& ball : BaseballManager::instance->ActiveBaseballList()) {
                    // Picks a ball that he has batted and that is still in flight. His pitcher's
                    // balls also belong to the zombies, but have not been batted.
                    if (ball->BaseballHit() && ball->CreateMonster() && !ball->IsHit()) batted = ball;
                }
                return batted;
            },
            20))
            << c.height;
        const Vec2 impulse = batted->BaseballImpulse;
        EXPECT_LT(impulse.x, 0) << c.height;
        EXPECT_EQ(impulse.y > 0, c.rises) << c.height;
        // For a height of 0.05 the impulse is 2 x 1040 = 2080 and gravity is off; for 5.3 it stays
        // at 1040, with gravity, and the ball carries zombie 100.
        EXPECT_NEAR(glm::length(impulse), c.powerShot ? 2080 : 1040, 1) << c.height;
        EXPECT_EQ(batted->BaseballBody()->GravityScale(), c.powerShot ? 0 : 1.3f) << c.height;
        EXPECT_EQ(batted->SpawnZombieID, c.boxed ? 100 : 0) << c.height;
        // The ball must have struck, gone or been put back before the next case, or it would be
        // taken for that case's shot.
        ASSERT_TRUE(WaitUntil([&] { return !batted || batted->IsHit() || !batted->BaseballHit(); }, 10));
    }
}

TEST_F(Rival, BatsThePlayersBallsBackAtRandom) {
    Do("stage 139; until MainGameScene; until StartGame");
    const auto rival = Scene::Get().FindComponent<MikeZombieComponent>();
    ASSERT_TRUE(rival);
    rival->spawnZombieProb = 0;
    // Only the player's balls come his way, once the pitches already out have landed.
    rival->throwZombieController->SetActivate(false);
    Wait(3);
    // His reach: 2.9 to 5.9 in front of him, measured from where he stands, and from -8 to 1.8 in
    // absolute height. With him at x = 30, a ball at (26, 0) is inside and one at (28, 0) is
    // already past.
    const auto inHisZone = [&](const Ref<BaseballController>& ball) {
        const Vec2 from = ball->BaseballBody()->Position() - Vec2(rival->Position().x, 0);
        return from.x >= -5.9f && from.x <= -2.9f && from.y >= -8 && from.y <= 1.8f;
    };

    // A roll that fails still holds off the next one for a while, even for the same ball.
    const struct {
        float height, chance, chanceOnceInside;
        bool counters;
    } cases[] = {{-0.8f, 1, 1, true}, {1, 1, 1, true}, {-0.8f, 0, 0, false}, {-0.8f, 0, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " " << c.chance << " " << c.chanceOnceInside);
        PlayerManager::instance->SetAddPlayerHealth(1000);
        // Full health for each case, so that the blows of earlier ones don't add up.
        rival->SetZombieHealth(rival->CurrentMonsterData.Health);
        rival->counterProb = c.chance;
        SkillManager::instance->EquipBall(2, "BaseballDefault");
        GamePlaySystem::instance->OnCreateBaseball(2, 7.2f);
        // The ball just made is the last in the list.
        const Ref<BaseballController> ball = BaseballManager::instance->ActiveBaseballList().back();
        // Swinging at a set height of the ball fixes the way it flies, so that it passes through
        // his reach.
        ASSERT_TRUE(WaitUntil([&] { return ball->Position().y <= GamePlaySystem::kZoneY + c.height; }, 2));
        Tick();
        GamePlaySystem::instance->OnSwingEvent();
        ASSERT_TRUE(WaitUntil([&] { return inHisZone(ball); }, 2));
        // In the last case the chance is 0 as the ball comes in and 1 from here on. A new roll on
        // every tick would now succeed, so the ball getting past him shows that the failed roll
        // still holds.
        rival->counterProb = c.chanceOnceInside;
        const float batter = BatterHealth(), his = rival->ZombieHealth();
        Tick();
        // The ball must still be in reach a tick later, or already be batted back; otherwise the
        // change of chance would have had no effect to test.
        ASSERT_TRUE(inHisZone(ball) || ball->CreateMonster()) << "the ball had no second look";

        ASSERT_TRUE(WaitUntil([&] { return ball->IsHit() || ball->CreateMonster(); }, 2));
        EXPECT_EQ(ball->CreateMonster(), c.counters);
        if (c.counters) {
            // It is the zombies' ball now, headed for the batter, whom alone of the living it can strike.
            EXPECT_LT(ball->BaseballBody()->Velocity().x, 0);
            EXPECT_EQ(ball->BaseballBody()->Category(), BaseballController::kZombieCategory);
            EXPECT_EQ(ball->BaseballBody()->Mask(), BaseballController::kThrownMask);
            EXPECT_EQ(ball->SpawnZombieID, 0);
            EXPECT_TRUE(rival->zombieAnimator->IsInState("Swing"));
        }
        ASSERT_TRUE(WaitUntil([&] { return ball->IsHit(); }, 3));
        // Exactly one side is hurt: the batter by a ball sent back, the rival by one that gets
        // through.
        EXPECT_EQ(BatterHealth() < batter, c.counters);
        EXPECT_EQ(rival->ZombieHealth() < his, !c.counters);
        Wait(1.5f);
    }
}

TEST_F(Rival, HisPitcherDropsABallOnItsBeatWhichAHitOnlyPutsOff) {
    Do("stage 139; until MainGameScene");
    const auto rival = Scene::Get().FindComponent<MikeZombieComponent>();
    ASSERT_TRUE(rival);
    const Ref<ThrowZombieComponent> pitcher = rival->throwZombieController;
    // Keeps the rival himself from boxing zombies or batting the player's ball back, so that only
    // the pitcher is under test.
    rival->spawnZombieProb = rival->counterProb = 0;
    std::set<const BaseballController*> seen;
    // Gives the time of the next ball from the pitcher that has not been seen yet, or nothing if
    // none comes within the given seconds. The result of WaitUntil can be ignored, because the
    // empty optional says the same.
    const auto nextPitch = [&](float seconds) -> std::optional<double> {
        std::optional<double> at;
        WaitUntil(
            [&] {
                PlayerManager::instance->SetAddPlayerHealth(1000);
                for (const auto& ball : BaseballManager::instance->ActiveBaseballList()) {
                    if (ball->CreateMonster() && !ball->BaseballHit() && seen.insert(ball).second) at = Clock::Time();
                }
                return at.has_value();
            },
            seconds);
        return at;
    };

    // It arrived a second before the fight began, and its first beat came with it; each ball leaves its hand halfway
    // through the throw.
    const double fight = Clock::Time();
    // Declarators are evaluated from left to right, so the second search starts when the first has
    // found its ball.
    const auto first = nextPitch(2), second = nextPitch(5);
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(*first - fight, 0.5, 0.05);
    EXPECT_NEAR(*second - *first, 4, 0.05);

    // A fire ball batted up at it: no harm, no burn, and the beat starts over.
    const float health = pitcher->ZombieHealth();
    SkillManager::instance->EquipBall(2, "BaseballFire");
    GamePlaySystem::instance->OnCreateBaseball(2, 7.2f);
    const Ref<BaseballController> ball = BaseballManager::instance->ActiveBaseballList().back();
    ASSERT_TRUE(WaitUntil([&] { return ball->Position().y <= GamePlaySystem::kZoneY + 2; }, 2));
    Tick();
    GamePlaySystem::instance->OnSwingEvent();
    ASSERT_TRUE(WaitUntil([&] { return ball->IsHit(); }, 2));
    const double struck = Clock::Time();
    // Makes sure that the ball met the pitcher up in the air, as the checks below would otherwise
    // pass without a hit.
    ASSERT_GT(ball->Position().y, 2) << "the ball struck something other than the pitcher";
    EXPECT_TRUE(WaitUntil([&] { return pitcher->zombieAnimator->IsInState("Hit"); }, 0.1f));
    EXPECT_EQ(pitcher->ZombieHealth(), health);
    EXPECT_FALSE(pitcher->fireStatus.fire);
    const auto third = nextPitch(6);
    ASSERT_TRUE(third);
    // A full beat of 4 s from the hit, and then 0.5 s until the ball leaves its hand.
    EXPECT_GE(*third - struck, 4.5 - 0.05);

    // A pause holds it, or the balls that it took from the pool would all fall at once on the way back.
    Do("call UIMainGame OnPauseGame");
    // Six seconds are longer than a whole beat, so a pitcher still at work would show a ball.
    EXPECT_FALSE(nextPitch(6));
    Do("tap UIMainMenu/PlayButton");
    EXPECT_TRUE(nextPitch(5));
}

TEST_F(Rival, CelebratesTheBattersFall) {
    Do("stage 139; until MainGameScene");
    const auto rival = Scene::Get().FindComponent<MikeZombieComponent>();
    // Announces the fall directly instead of waiting for the batter to lose.
    PlayerManager::instance->OnFinalAttackEvent();
    EXPECT_TRUE(WaitUntil([&] { return rival->zombieAnimator->IsInState("Victory"); }, 1));
}

TEST_F(Rival, ADrillBallThatHeBatsBackPassesTheZombiesOnItsWayToTheBatter) {
    Do("stage 139; until MainGameScene; until StartGame");
    const auto rival = Scene::Get().FindComponent<MikeZombieComponent>();
    ASSERT_TRUE(rival);
    rival->spawnZombieProb = 0;
    // He is certain to bat back a ball that comes within his reach.
    rival->counterProb = 1;
    rival->throwZombieController->SetActivate(false);
    Wait(3);
    PlayerManager::instance->SetAddPlayerHealth(1000);

    SkillManager::instance->EquipBall(2, "BaseballPenetration");
    GamePlaySystem::instance->OnCreateBaseball(2, 7.2f);
    const Ref<BaseballController> ball = BaseballManager::instance->ActiveBaseballList().back();
    // The same height as in the case above in which he bats the ball back.
    ASSERT_TRUE(WaitUntil([&] { return ball->Position().y <= GamePlaySystem::kZoneY - 0.8f; }, 2));
    Tick();
    GamePlaySystem::instance->OnSwingEvent();
    ASSERT_TRUE(WaitUntil([&] { return ball->CreateMonster(); }, 2));

    // One that stepped into the street behind the ball, where it now rolls back.
    const auto zombie = MonsterManager::instance->CreateMonster(100);
    // 12 nearer to the batter than the ball is now, and so in its way.
    zombie->SetPosition({ball->Position().x - 12, ZombieController::kStreetY, 0});
    zombie->Start();
    zombie->SetActivate(true);
    // Holds it in place for longer than the ball needs, so that it cannot walk out of the way.
    zombie->StopZombie(100);
    MonsterManager::instance->AddZombieController(*zombie);
    const float health = zombie->ZombieHealth(), batter = BatterHealth();
    // The batter's wound proves that the ball came all the way, past the zombie.
    ASSERT_TRUE(WaitUntil([&] { return BatterHealth() < batter; }, 3));
    EXPECT_EQ(zombie->ZombieHealth(), health);
}

class RivalHead : public ZombieTest {};

TEST_F(RivalHead, TakesTheBallsSpeedAndTheTeamsBonusesAndStealsLifeForTheBatter) {
    const auto rival = Spawn(142);
    // His head's raw speed rule knows no armour.
    rival->SetZombieArmor(0.5f);
    rival->SetZombieHeadArmor(0.5f);
    // All three bonuses start at 0, so that the reading below holds nothing but the head's own
    // movement.
    PlayerDataSettings::CurrentPlayer().CurrentParameters().AddHitAllBaseballDamage = 0;
    PlayerDataSettings::CurrentBat().CurrentParameters().AddDamageRatio = 0;
    PetDataSettings::CurrentPet().CurrentParameters().AddDefaultBallDamageRatio = 0;
    // What his own head's movement adds.
    const float still = Strike(*rival, Part::Head, Ball(), 0);

    // Only shares above 0 count, the pet's for plain balls alone; a drill ball that has pierced before is weakened.
    const struct {
        const char* kind;
        float character, bat, pet;
        int pierced;
        float expected;
    } cases[] = {
        {"BaseballDefault", 0, 0, 0, 0, 60},           {"BaseballDefault", 10, 0, 0, 0, 70},
        {"BaseballDefault", 0, 0.5f, 0.5f, 0, 120},    {"BaseballFire", 0, 0.5f, 0.5f, 0, 90},
        {"BaseballPenetration", 0, 0, 0, 0, 60},       {"BaseballPenetration", 0, 0, 0, 2, 45},
        {"BaseballDefault", -10, -0.5f, -0.5f, 0, 60},
    };
    for (const auto& c : cases) {
        // The place of the case in the table, which works because c is a reference into it.
        SCOPED_TRACE(&c - cases);
        PlayerDataSettings::CurrentPlayer().CurrentParameters().AddHitAllBaseballDamage = c.character;
        PlayerDataSettings::CurrentBat().CurrentParameters().AddDamageRatio = c.bat;
        PetDataSettings::CurrentPet().CurrentParameters().AddDefaultBallDamageRatio = c.pet;
        SKillParameters ball = Ball(c.kind);
        ball.PenetrationCount = c.pierced;
        ball.PenetrationDamageReduction = 25;
        EXPECT_NEAR(Strike(*rival, Part::Head, ball) - still, c.expected, 1);
    }

    PlayerDataSettings::CurrentPlayer().CurrentParameters().AddHitAllBaseballDamage = 0;
    PlayerDataSettings::CurrentBat().CurrentParameters().AddDamageRatio = 0;
    PlayerDataSettings::CurrentBat().CurrentParameters().LifeStealRatio = 0.5f;
    // Wounds the batter first, so that there is health to win back.
    PlayerManager::instance->OnBaseballHitEvent(200);
    const float hurt = BatterHealth();
    const float wound = Strike(*rival, Part::Head);
    // Half of the wound comes back: a wound of 60 would give the batter 30.
    EXPECT_NEAR(BatterHealth(), hurt + wound / 2, 1);
}

// The empty prefix and the naming lambda give test names that end in /Nunu, /King or /Rival. gtest
// wants these names unique and made of plain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, BossFight,
                         testing::Values(Fight{"Nunu", 112, 140, "UINunuCinema", true},
                                         Fight{"King", 125, 141, "UIAirborneCinema"}, Fight{"Rival", 139, 142, ""}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
