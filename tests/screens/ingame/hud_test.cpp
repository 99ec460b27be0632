/*
 * Plays a real run through the taps, presses and keys a player would use, and compares what the
 * HUD shows with the state behind it. The fixture relaunches the game, thins out stage 100, equips
 * two balls and waits until the run has started, so each test begins in play. Do carries out a
 * script of steps separated by semicolons, with its arguments filled in; the tests then read the
 * managers' instances and the parts of UIMainGame directly. A value changed behind the HUD's back
 * shows only after the matching update call or some ticks, which is why many checks follow a short
 * wait.
 */
#include "data/state/client_data_settings.h"
#include "data/tables/active_skill_data_settings.h"
#include "data/tables/baseball_data_settings.h"
#include "data/tables/level_design_data_settings.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/object_particle.h"
#include "presentation/effects/object_particle_manager.h"
#include "presentation/ui/gui_manager.h"
#include "screens/ingame/ui_main_game.h"
#include "stagerun/baseball_controller.h"
#include "stagerun/baseball_manager.h"
#include "stagerun/pet_controller.h"
#include "stagerun/pet_manager.h"
#include "stagerun/player_manager.h"
#include "stagerun/skill_manager.h"
#include "support/game_test.h"
#include "waves/block_object_component.h"
#include "waves/game_design_component.h"
#include "waves/monster_manager.h"

namespace {

/// The first stage, emptied but for one zombie that comes too late to matter.
class Hud : public GameTest {
protected:
    Hud() {
        Do("set TutorialNumber -1; relaunch; until MainLobbyScene");
        // Taken by reference and changed after the relaunch but before the stage starts, so the
        // run that follows reads the emptied design.
        LevelDesignData& design = LevelDesignDataSettings::instance->DicLevelDesignData[100];
        design.BlockList.clear();
        design.PatternList = {{100, 9000, 5, {38, -8, 0}, -19}};
        Do("equip 2 BaseballIce; equip 3 BaseballFire; stage 100; until StartGame; wait 1");
    }

    static bool IsReady(int slot) { return SkillManager::instance->IsSlotActive(slot); }
    // Waits up to five seconds for some active ball to be where the predicate wants it. It does
    // not follow one particular ball, and an empty list counts as not there.
    bool WaitForBall(const std::function<bool(Vec3)>& isThere) {
        return WaitUntil(
            [&] {
                return std::ranges::any_of(BaseballManager::instance->ActiveBaseballList(),
                                           [&](const auto& ball) { return isThere(ball->Position()); });
            },
            5);
    }
    // The price as the table gives it, without the doubling that purchases bring during a run.
    static int Price(const char* row) {
        return ActiveSkillDataSettings::instance->DicActiveSkillData[row].ConsumePrice;
    }
};

TEST_F(Hud, ButtonsAndKeysPitchButALockedSlotDoesNot) {
    // Slot 3 was given a ball by the fixture but lies beyond the two open ones, so a refusal there
    // comes from the lock and not from an empty slot.
    ASSERT_EQ(ClientDataSettings::instance->PlayerSlotCount, 2);
    for (const char* control : {"tap UIMainGame/Button", "key "}) {
        // In the second round slot 2 is still cooling down from the first and has to be ready
        // again.
        ASSERT_TRUE(WaitUntil([] { return IsReady(2); }));
        // The same steps for both ways of input: the placeholder makes "tap UIMainGame/Button3" in
        // one round and "key 3" in the other. The locked slot goes first, so no pitch from slot 2
        // can be the reason it is refused.
        Do("{0}3; wait 1.5; {0}2; wait 1.5", control);
        EXPECT_FALSE(IsReady(2)) << control;
        EXPECT_TRUE(IsReady(3)) << control;
    }
}

TEST_F(Hud, ABallButtonCountsDownItsUsesAndEmptiesWhenTheLastIsSpent) {
    UIMainGame& hud = *GUIManager::instance->GetGameUI<UIMainGame>();
    const auto isShown = [&](std::string_view part, int button) { return hud.GetPart(part, button)->IsActiveSelf(); };
    // The count is lowered directly on the slot, so the HUD has to be told to read it again.
    SkillManager::instance->Find(2)->CurrentCount = 2;
    hud.SetEquipBaseballState();
    ASSERT_TRUE(isShown("AmountLabel", 2));
    for (const int left : {1, 0}) {
        ASSERT_TRUE(WaitUntil([] { return IsReady(2); }));
        Do("tap UIMainGame/Button2; wait 0.5");
        // The last use removes the slot, so there is no count left to read; the checks after the
        // loop take over.
        if (left == 0) break;
        EXPECT_EQ(hud.GetLabel("AmountLabel", 2)->Text(), std::to_string(left));
        EXPECT_TRUE(isShown("CooldownLabel", 2));
        EXPECT_GT(hud.GetSprite("CooldownSprite", 2)->FillAmount(), 0.5f);
    }
    EXPECT_FALSE(SkillManager::instance->Find(2)) << "a spent slot goes";
    for (const char* part : {"BaseballSprite", "AmountLabel", "CooldownLabel"}) EXPECT_FALSE(isShown(part, 2)) << part;
    // Slot 3 holds a ball, and still its button shows only the lock.
    for (int locked = 3; locked <= 5; ++locked) {
        EXPECT_TRUE(isShown("CannotSprite", locked));
        EXPECT_FALSE(isShown("BaseballSprite", locked) || isShown("CooldownLabel", locked));
    }
}

TEST_F(Hud, ASupplyBallStandsInForASpentSlotAndASpentOneWithoutShowsAFullShade) {
    UIMainGame& hud = *GUIManager::instance->GetGameUI<UIMainGame>();
    SkillManager& skills = *SkillManager::instance;
    // One button serves two slots: its own, and the supply slot whose number lies kSupplyOffset
    // higher.
    const int supply = 2 + SkillSlot::kSupplyOffset;
    // The supply ball shows only when the button's own slot is empty, so that one is released
    // first.
    skills.ReleaseSkill(2);
    ASSERT_TRUE(skills.EquipBall(supply, "BaseballFire"));
    hud.SetEquipBaseballState();
    EXPECT_EQ(hud.GetSprite("BaseballSprite", 2)->SpriteName(),
              BaseballDataSettings::instance->DicBaseballData["BaseballFire"].SpriteName);
    ASSERT_TRUE(WaitUntil([] { return IsReady(2 + SkillSlot::kSupplyOffset); }));
    Do("tap UIMainGame/Button2; wait 0.5");
    EXPECT_FALSE(IsReady(supply)) << "the tap pitched the supply ball";
    EXPECT_TRUE(hud.GetPart("CooldownLabel", 2)->IsActiveSelf());

    skills.ReleaseSkill(supply);
    ASSERT_TRUE(skills.EquipBall(2, "BaseballIce"));
    // A ball that is there but not enabled counts as spent. It has no time to count down, so the
    // shade stays full and the label is shown without text.
    skills.Find(2)->Enabled = false;
    Wait(0.1f);
    EXPECT_EQ(hud.GetSprite("CooldownSprite", 2)->FillAmount(), 1);
    EXPECT_TRUE(hud.GetPart("CooldownLabel", 2)->IsActiveSelf());
    EXPECT_EQ(hud.GetLabel("CooldownLabel", 2)->Text(), "");
}

TEST_F(Hud, WithAutoPitchingATapWhileThePetThrowsOnlyReservesAndTheReservedBallGoesNext) {
    UIMainGame& hud = *GUIManager::instance->GetGameUI<UIMainGame>();
    // Busy means either that a throw was asked for and its ball not yet let go, or that the throw
    // itself is under way.
    const auto petBusy = [] {
        const PetController& pet = *PetManager::instance->CurrentPetController();
        return pet.throwDelay || pet.PetThrowEnabled();
    };
    Do("until UIMainGame/AutoButtonSprite 5; tap UIMainGame/AutoButtonSprite");
    ASSERT_TRUE(WaitUntil([] { return IsReady(2); }));
    ASSERT_TRUE(WaitUntil(petBusy, 5));
    Do("tap UIMainGame/Button2");
    // Read straight after the tap, before the pet is free again and the reserved ball is used up.
    EXPECT_EQ(BaseballManager::instance->reserveSlot, 2);
    EXPECT_TRUE(IsReady(2)) << "a busy pet throws nothing";
    // The HUD follows the reserved slot on its next tick, not at the tap itself.
    Tick();
    EXPECT_TRUE(hud.GetPart("ReserveSprite")->IsActiveSelf());
    EXPECT_TRUE(WaitUntil([] { return !IsReady(2); }, 5)) << "the reserved ball is the next pitch";
    // A reserved slot of 0 means that nothing is waiting; it is cleared once the ball has gone.
    EXPECT_TRUE(WaitUntil([] { return BaseballManager::instance->reserveSlot == 0; }, 2));
    Tick();
    EXPECT_FALSE(hud.GetPart("ReserveSprite")->IsActiveSelf());
    Do("tap UIMainGame/AutoButtonSprite");
}

TEST_F(Hud, OnlyPitchingByItselfWaitsForTheLastThrowsRelease) {
    PetController& pet = *PetManager::instance->CurrentPetController();
    const auto throws = [&] { return WaitUntil([&] { return pet.PetThrowEnabled(); }, 0.5f); };
    // Slot 1 has to be ready and the pet idle, or a missing throw could have another cause than
    // the flag set next.
    ASSERT_TRUE(WaitUntil([] { return IsReady(1); }));
    ASSERT_FALSE(pet.PetThrowEnabled());
    // A throw that was asked for and has not yet let go of its ball.
    pet.throwDelay = true;
    Do("until UIMainGame/AutoButtonSprite 5; tap UIMainGame/AutoButtonSprite");
    EXPECT_FALSE(throws()) << "by itself";
    // The switch goes off first, so the throw that follows can come only from the tap, with the
    // flag still as it was set.
    Do("tap UIMainGame/AutoButtonSprite; tap UIMainGame/Button1");
    EXPECT_TRUE(throws()) << "at a tap";
}

TEST_F(Hud, TheScoreCountsWhenItsNumberShowsNotOnlyOnceItHasGone) {
    UIMainGame& hud = *GUIManager::instance->GetGameUI<UIMainGame>();
    // The total rises at once, but the label waits for the number spawned below: still 0 after 0.5
    // s, and the full total by 1.1 s.
    ClientDataSettings::instance->ResultScore += 300;
    ObjectParticleManager::instance->SpawnTextObjectParticle({10, 0, 0}, 300, TextType::Score, false);
    Wait(0.5f);
    EXPECT_EQ(hud.GetLabel("ScoreLabel")->Text(), "0") << "the number has not shown yet";
    Wait(0.6f);
    EXPECT_EQ(hud.GetLabel("ScoreLabel")->Text(), std::to_string(ClientDataSettings::instance->ResultScore));
}

/// Where a number shows now, in window pixels, or nothing while it is hidden or has all but faded.
std::optional<Rect> ShownAt(const ObjectParticle& piece) {
    const Ref<TextMesh> mesh = piece.GetComponentInChildren<TextMesh>();
    if (!mesh || !mesh->IsEnabled() || mesh->GetColor().a < 0.05f) return {};
    const Vec3 centre = mesh->GetObject()->Position();
    // The text's size is in the mesh's own units, so it is scaled by the object before being
    // halved into the distance from centre to edge.
    const Vec2 half = mesh->TextSize() * Vec2(mesh->GetObject()->WorldScale()) / 2.0f;
    const auto window = [](Vec3 world) {
        return UIRoot::ToWindow(UIRoot::FromViewport(Vec2(Camera::Main()->WorldToViewport(world))));
    };
    // The vertical axis may turn over on the way from the world to the window, so the two corners
    // are sorted again before they make a rectangle.
    const Vec2 a = window(centre - Vec3(half, 0)), b = window(centre + Vec3(half, 0));
    return Rect::Between(glm::min(a, b), glm::max(a, b));
}

TEST_F(Hud, NumbersStayInThePictureAndOffTheBarsAtEveryShape) {
    ObjectParticleManager& pieces = *ObjectParticleManager::instance;
    const Ref<UIMainGame> hud = GUIManager::instance->GetGameUI<UIMainGame>();
    for (const glm::ivec2& shape : {glm::ivec2(2560, 1080), glm::ivec2(2400, 1080), glm::ivec2(1920, 1080),
                                    glm::ivec2(1280, 800), glm::ivec2(1024, 768)}) {
        Graphics::Get().SetOffscreenSize(shape);
        // Gives the camera and the HUD time to settle into the new shape before their positions
        // are measured.
        Wait(3);
        // The edges differ with each shape, so the numbers are placed relative to them and not at
        // fixed points.
        const Rect view = Camera::Main()->WorldRect();
        const float top = view.y + view.height, right = view.x + view.width;
        // A crowd felled at once near the score, whose points stand one above another; a zombie blown high under the
        // score; hits at the top's middle and under the counters at its left.
        for (int i = 0; i < 6; ++i) pieces.SpawnTextObjectParticle({right - 9, -3, 0}, 30, TextType::Score, false);
        pieces.SpawnTextObjectParticle({right - 6, top - 2, 0}, 10, TextType::Score, false);
        pieces.SpawnTextObjectParticle({view.x + view.width / 2, top - 1, 0}, 93, TextType::Damage, false);
        pieces.SpawnTextObjectParticle({view.x + 10, top - 3, 0}, 61, TextType::Damage, true);

        std::vector<Rect> bars;
        // Takes the HUD's visible widgets that are smaller than half the window both ways, at
        // 1024x768 under 512 wide and 384 high. Larger ones cover so much of the picture that a
        // number could not keep off them.
        for (const WidgetReport& widget : UISystem::Get().VisibleWidgets()) {
            const bool part = widget.object->IsWithin(hud->GetObject().Get());
            if (part && widget.rect.width < shape.x / 2.0f && widget.rect.height < shape.y / 2.0f)
                bars.push_back(widget.rect);
        }
        // With few or no bars collected, the overlap check below would pass without testing
        // anything.
        ASSERT_GT(bars.size(), 20u);
        const Rect picture{0, 0, float(shape.x), float(shape.y)};
        int seen = 0;
        for (float age = 0; age < 2.7f; age += 0.1f) {
            // The list is asked for anew at each step, because pieces end while the loop runs.
            for (const Ref<ObjectParticle>& piece : pieces.ActivePieces(ObjectParticleManager::Kind::Text)) {
                const std::optional<Rect> number = ShownAt(*piece);
                if (!number) continue;
                ++seen;
                EXPECT_TRUE(picture.Contains(number->Min()) && picture.Contains(number->Max()))
                    << shape.x << "x" << shape.y << " at " << age << " s: " << number->y;
                for (const Rect& bar : bars) {
                    EXPECT_FALSE(number->Overlaps(bar))
                        << shape.x << "x" << shape.y << " at " << age << " s: " << number->y << " against " << bar.y
                        << " + " << bar.height;
                }
            }
            Wait(0.1f);
        }
        // Nine numbers are watched over some 27 steps; fewer than this many sightings would mean
        // they were mostly hidden and the checks empty.
        EXPECT_GT(seen, 100) << shape.x << "x" << shape.y;
    }
    // The size belongs to Graphics and not to this test, so it is put back for whatever runs next.
    Graphics::Get().SetOffscreenSize({1280, 720});
}

TEST_F(Hud, TheCountersRunUpToTheirTotalsAndTheWarningStays) {
    UIMainGame& hud = *GUIManager::instance->GetGameUI<UIMainGame>();
    const auto shown = [&](std::string_view label) { return std::stoi(hud.GetLabel(label)->Text()); };
    const auto coinSounds = [] { return std::ranges::count(SoundManager::instance->PlayingSounds(), "coinup_ingame"); };

    // Brains: a few are counted one by one, many in about a second, and never more than were earned.
    const int brains = shown("BrainLabel");
    // The second value is a time at which the count must be under way: five brains after 0.09 s
    // stand between 1 and 5 above the start, 45 after 0.5 s between 9 and 45. After 1.4 times as
    // long again, 0.216 s and 1.2 s in all, the total must be reached.
    for (const auto& [earned, halfway] : {std::pair{5, 0.09f}, std::pair{45, 0.5f}}) {
        // Set and not added to, so the label's first value stays the base for both rounds.
        ClientDataSettings::instance->EarnBrain = earned;
        hud.UpdateBrain();
        Wait(halfway);
        EXPECT_GT(shown("BrainLabel"), brains + earned / 5) << earned;
        EXPECT_LT(shown("BrainLabel"), brains + earned) << earned;
        Wait(halfway * 1.4f);
        EXPECT_EQ(shown("BrainLabel"), brains + earned) << earned;
    }

    // Gold: two gains in one count-up ring the coins once.
    const int gold = ClientDataSettings::TotalGold();
    // The second gain arrives 0.1 s after the first, while the label is still counting, and must
    // join that count instead of ringing a second sound.
    for (int gain = 1; gain <= 2; ++gain) {
        ClientDataSettings::SetTotalGold(gold + 100 * gain);
        hud.UpdateGold();
        Wait(0.1f);
        EXPECT_EQ(coinSounds(), 1);
    }
    Wait(0.3f);
    EXPECT_EQ(shown("GoldLabel"), gold + 200);

    const float health = PlayerManager::instance->GetPlayerMaxHealth();
    // From full health this leaves 0.4 of it, and the half given back below makes 0.9; the warning
    // must outlast that recovery.
    PlayerManager::instance->SetAddPlayerHealth(-0.6f * health);
    Wait(0.1f);
    EXPECT_TRUE(hud.GetPart("Warning")->IsActiveSelf());
    PlayerManager::instance->SetAddPlayerHealth(0.5f * health);
    Wait(0.1f);
    EXPECT_TRUE(hud.GetPart("Warning")->IsActiveSelf()) << "it stays for the run";
}

TEST_F(Hud, OneThumbHoldsABallButtonWhileTheOtherSwings) {
    // Finger 1 stays down for the whole test, and it is the held button that brings one pitch
    // after another.
    Do("press UIMainGame/Button1 1");
    for (int pitch = 0; pitch < 3; ++pitch) {
        ASSERT_TRUE(WaitForBall([](Vec3 at) { return at.x < -15 && at.y > 1; })) << pitch;
        // Seen high first and then low on the same side, the ball is on its way down; the swing
        // has to be timed to this moment.
        ASSERT_TRUE(WaitForBall([](Vec3 at) { return at.x < -15 && at.y < -1 && at.y > -3; })) << pitch;
        Do("press UIMainGame/SwingButtonSprite 2; wait 0.05; release 2");
        // A ball further to the right than both places above has been hit, so the held finger did
        // not block the second one.
        EXPECT_TRUE(WaitForBall([](Vec3 at) { return at.x > -12 && at.x < -6; })) << pitch;
    }
}

TEST_F(Hud, TheAutoSwitchPitchesByItselfUntilItIsSwitchedOff) {
    const auto isPitched = [](Vec3 at) { return at.x < -15 && at.y > 1; };
    Do("until UIMainGame/AutoButtonSprite 5; tap UIMainGame/AutoButtonSprite");
    EXPECT_TRUE(WaitForBall(isPitched));
    // The five seconds let a ball already thrown leave the field; the wait after them then watches
    // another five for a new one.
    Do("tap UIMainGame/AutoButtonSprite; wait 5");
    EXPECT_FALSE(WaitForBall(isPitched));
}

TEST_F(Hud, AButtonHeldThroughTheEndOfARunDoesNotPitchInTheNext) {
    // Finger 1 is never lifted, so the button is still held when the run is left and when the next
    // one starts.
    Do("press UIMainGame/Button1 1; wait 1; tap UIMainGame/PauseButton; wait 0.5; tap UIMainMenu/QuitButton; wait 1");
    Do("stage 100; until StartGame");
    EXPECT_FALSE(WaitUntil([] { return !BaseballManager::instance->ActiveBaseballList().empty(); }, 3));
}

TEST_F(Hud, PaidSkillsAreRefusedCancelledOrChargedOnce) {
    const struct {
        int button, slot;
        const char* row;
        const char* purse;
    } skills[] = {{1, SkillSlot::kTnt, "AirborneTNT", "TotalGold"},
                  {2, SkillSlot::kParachute, "AirborneParachute", "TotalGold"},
                  {3, SkillSlot::kDebtor, "DebtorTolm", "TotalCash"}};
    // Each skill goes through the same steps: one coin short, then opened and cancelled, then
    // placed, then tried again while cooling down.
    for (const auto& [button, slot, row, purse] : skills) {
        SCOPED_TRACE(row);
        const std::string tap = fmt::format("tap UIMainGame/ActiveSkill{}; wait 0.3", button);
        Do("set {} {}; {}", purse, Price(row) - 1, tap);
        // Opening a skill holds the run until a place is chosen, so a run that is not paused shows
        // the tap was refused.
        EXPECT_FALSE(MainRoot::IsPaused());

        Do("set {} {}; {}", purse, Price(row) + 5, tap);
        EXPECT_TRUE(MainRoot::IsPaused());
        // A second tap on the same button cancels, and the purse must still hold the full amount.
        Do("{}; expect saved/{} {}", tap, purse, Price(row) + 5);
        EXPECT_EQ(MainRoot::CurrentGame(), GameReason::StartGame);

        // The place is tapped twice, but the skill may be paid for only once: from the price plus
        // 5, exactly 5 remain.
        Do("{}; tap 900 300; tap 900 300; wait 4; expect saved/{} 5", tap, purse);
        EXPECT_EQ(MainRoot::CurrentGame(), GameReason::StartGame);
        EXPECT_FALSE(IsReady(slot)) << "it has fired";

        // The purse is filled again so that a refusal points to the cooldown and not to the money.
        Do("set {} 9999; {}", purse, tap);
        EXPECT_FALSE(MainRoot::IsPaused()) << "it is cooling down";
    }
}

TEST_F(Hud, ATntDropsNoFurtherLeftThanTheBatterAndOnlyWhenItsSlotIsReady) {
    UIMainGame& hud = *GUIManager::instance->GetGameUI<UIMainGame>();
    // The furthest left a TNT may fall. It follows the camera's target, so it is worked out here
    // and not written as a number.
    const float line = GamePlaySystem::instance->TargetCameraPosition() - GamePlaySystem::kZoneOffset;
    const Ref<BlockObjectComponent> tnt = hud.SpawnActiveTNT({line - 40, -3, 7});
    ASSERT_TRUE(tnt);
    // The newest block stands last in the list, so this is the one just spawned.
    const Vec3 drop = MonsterManager::instance->blockList.back()->GetObject()->Position();
    EXPECT_EQ(drop, Vec3(line, 26, 10)) << "the touch's height and depth are not used";
    ASSERT_TRUE(WaitUntil([] { return !IsReady(SkillSlot::kTnt); }, 10)) << "its landing spends the slot";
    // This place lies to the right of the line and would be allowed; only the spent slot makes the
    // call return nothing.
    EXPECT_FALSE(hud.SpawnActiveTNT({line + 10, 0, 0}));
}

TEST_F(Hud, APriceDoublesTwiceAndStartsAgainInTheNextRun) {
    // With a table price of 100 the four purchases would cost 100, 200, 400 and 400.
    for (const int factor : {1, 2, 4, 4}) {
        const int gold = ClientDataSettings::TotalGold();
        Do("tap UIMainGame/ActiveSkill1; tap 900 300; wait 4");
        EXPECT_EQ(gold - ClientDataSettings::TotalGold(), Price("AirborneTNT") * factor);
        // The next purchase would be refused while the slot cools down, and its cost would read as
        // 0.
        ASSERT_TRUE(WaitUntil([] { return IsReady(SkillSlot::kTnt); }));
    }
    Do("tap UIMainGame/PauseButton; wait 0.5; tap UIMainMenu/RestartButton; wait 0.5; tap UISelectLevel/Play");
    Do("until StartGame; expect UIMainGame/ActivePriceLabel1 {}", Price("AirborneTNT"));
}

TEST_F(Hud, TheCountdownShowsOneSignAFrameAndOnlyOnceARun) {
    UIMainGame& hud = *GUIManager::instance->GetGameUI<UIMainGame>();
    const Ref<Sprite> sign = hud.GetSprite("StartSprite");
    // With a start delay of 0 each sign lasts a single frame, which the loop below relies on.
    ASSERT_EQ(GamePlaySystem::instance->StartDealyGameSec(), 0);
    hud.SetStartCount();
    // This stops just short of the half second, and the next wait reaches just past it, so the
    // sign must appear between 0.45 s and 0.55 s.
    Wait(0.45f);
    EXPECT_FALSE(sign->GetObject()->IsActiveSelf()) << "it waits half a second";
    ASSERT_TRUE(WaitUntil([&] { return sign->GetObject()->IsActiveSelf(); }, 0.1f));
    // The first sign is noted in the frame it appears, and one more after each of three ticks, so
    // a skipped or repeated sign would change the list.
    std::vector<std::string> signs{sign->SpriteName()};
    for (int frame = 0; frame < 3; ++frame) {
        Tick();
        signs.push_back(sign->SpriteName());
    }
    EXPECT_EQ(signs, (std::vector<std::string>{"start_3", "start_2", "start_1", "start"}));
    EXPECT_TRUE(WaitUntil([&] { return !sign->GetObject()->IsActiveSelf(); }, 0.6f));

    hud.SetStartCount();
    EXPECT_FALSE(WaitUntil([&] { return sign->GetObject()->IsActiveSelf(); }, 2)) << "until the next run";
}

TEST_F(Hud, ThePauseMenuSetsTheVolumeAndResumes) {
    // The special skill is used only to start a cooldown, which then serves as the run's clock.
    Do("tap UIMainGame/SpecialSkillButton; tap UIMainGame/PauseButton; wait 0.5");
    const float cooldown = SkillManager::instance->Find(SkillSlot::kSpecial)->CurrentCooldownSec;
    EXPECT_GT(cooldown, 0);
    Do("tap UIMainMenu/BGMSlider; wait 3");
    // A tap lands in the middle of the slider, hence a volume of about one half.
    EXPECT_NEAR(SoundManager::instance->AudioBGMVolume(), 0.5f, 0.05f);
    // Exact equality, since not even one tick may reach the cooldown in three seconds of pause.
    EXPECT_EQ(SkillManager::instance->Find(SkillSlot::kSpecial)->CurrentCooldownSec, cooldown);
    Do("tap UIMainMenu/PlayButton");
    EXPECT_EQ(MainRoot::CurrentGame(), GameReason::StartGame);
    EXPECT_FALSE(GUIManager::instance->IsOpen("UIMainMenu"));
}

TEST_F(Hud, TheBackKeyHoldsTheRunWhileItAsksAndLeavesThePauseMenuAlone) {
    const auto cooldown = [] { return SkillManager::instance->Find(SkillSlot::kSpecial)->CurrentCooldownSec; };
    Do("tap UIMainGame/SpecialSkillButton; wait 0.5; key escape; wait 0.5");
    ASSERT_TRUE(GUIManager::instance->IsOpen("UIQuitPopup"));
    EXPECT_TRUE(MainRoot::IsPaused());
    // Taken once the popup is open, as the cooldown still ran during the half second before the
    // key.
    const float held = cooldown();
    Do("wait 3");
    EXPECT_EQ(cooldown(), held);
    Do("tap UIQuitPopup/MessageNoSprite; wait 1");
    EXPECT_EQ(MainRoot::CurrentGame(), GameReason::StartGame);
    // Falling again shows that the run really goes on, and not only that the popup has closed.
    EXPECT_LT(cooldown(), held);

    // Here the popup opens over the pause menu. Answering no must lead back to that menu with the
    // run still held, and only its own play button resumes.
    Do("tap UIMainGame/PauseButton; wait 0.5; key escape; wait 0.5; tap UIQuitPopup/MessageNoSprite; wait 1");
    EXPECT_TRUE(MainRoot::IsPaused());
    EXPECT_TRUE(GUIManager::instance->IsOpen("UIMainMenu"));
    Do("tap UIMainMenu/PlayButton");
    EXPECT_EQ(MainRoot::CurrentGame(), GameReason::StartGame);
}

}  // namespace
