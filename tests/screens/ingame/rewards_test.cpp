/*
 * Checks what a chest draws, how won coins move, and the screen that reveals a new ball. Grades
 * are checked as a plain function of chest type and draw, while the coins and the reveal are
 * followed through timed waits. The reveal tests interrupt the sequence midway, by a second reveal
 * or by leaving the shop, and expect it to end cleanly all the same.
 */
#include <glm/trigonometric.hpp>

#include "engine/render/flat_pose.h"
#include "presentation/ui/gui_manager.h"
#include "screens/ingame/treasure_box.h"
#include "screens/ingame/ui_get_ball.h"
#include "support/game_test.h"

namespace {

class Rewards : public GameTest {};

TEST_F(Rewards, AChestsDrawGivesItsGrade) {
    using enum ItemGrade;
    // Most draws lie on either side of a limit: for silver 0 and 1, 8 and 9, 59 and 60; for golden
    // 9 and 10, 499 and 500. A type that is neither silver nor golden gives COMMON whatever the
    // draw.
    const struct {
        int type, draw;
        ItemGrade grade;
    } cases[] = {{TreasureBox::kSilver, 0, LEGENDARY},
                 {TreasureBox::kSilver, 1, EPIC},
                 {TreasureBox::kSilver, 8, EPIC},
                 {TreasureBox::kSilver, 9, RARE},
                 {TreasureBox::kSilver, 30, UNCOMMON},
                 {TreasureBox::kSilver, 59, UNCOMMON},
                 {TreasureBox::kSilver, 60, COMMON},
                 {TreasureBox::kSilver, 999, COMMON},
                 {TreasureBox::kGolden, 9, LEGENDARY},
                 {TreasureBox::kGolden, 10, EPIC},
                 {TreasureBox::kGolden, 50, RARE},
                 {TreasureBox::kGolden, 499, RARE},
                 {TreasureBox::kGolden, 500, UNCOMMON},
                 {TreasureBox::kGolden, 999, UNCOMMON},
                 {2, 0, COMMON},
                 {-1, 500, COMMON}};
    for (const auto& [type, draw, grade] : cases)
        EXPECT_EQ(TreasureBox::GradeOf(type, draw), grade) << type << " " << draw;
}

TEST_F(Rewards, WonCoinsRockOnTheirBaseAndKeepTheirSize) {
    GameUIBase& menu = *GUIManager::instance->GetGameUI("UIStartMenu");
    Ref<TreasureBox> chest;
    // What a chest holds is drawn when it is created, so chests with a bat are destroyed and drawn
    // again. At six in ten for gold, twenty bats in a row would have a chance of about 0.4^20, or
    // one in ninety million.
    for (int tries = 0; tries < 20 && !chest; ++tries) {
        chest = TreasureBox::Create(Template("GUI/Chest/Silver"), menu.GetObject(), TreasureBox::kSilver, true);
        if (chest->currentBatData) {
            chest->GetObject()->Destroy();
            chest = {};
        }
    }
    ASSERT_TRUE(chest) << "a result chest holds gold six times in ten";
    const Ref<Object> coins = chest->GetObject()->Find("Coins");
    ASSERT_TRUE(coins);
    // The turn of the coins as drawn, anticlockwise in degrees, and their height against their width.
    const auto drawn = [&] {
        // The second axis of the plane gives the turn: (0, 1) is upright, and (sin 20°, cos 20°),
        // leaning right, gives -20. Equal lengths of both axes give an aspect of 1, which a turn
        // keeps and a squash does not.
        const Affine plane = FlatPose::Of(*coins).plane;
        return std::pair{glm::degrees(std::atan2(-plane.y.x, plane.y.y)), glm::length(plane.y) / glm::length(plane.x)};
    };

    chest->Appear(0, 1);
    Wait(0.6f);
    chest->OnOpenClick();
    // Out of the chest at 0.7 s, still for 1.7 s, then a second's rock each way.
    const struct { float at, turn; } cases[] = {{2.2f, 0}, {3.4f, -20}, {4.4f, 0}, {5.4f, -20}};
    float now = 0;
    // The times count from the opening click, so each step waits only for the difference. The rock
    // starts at 0.7 + 1.7 = 2.4 s, reaches -20 degrees at 3.4 s and is upright again at 4.4 s.
    for (const auto& c : cases) {
        Wait(c.at - now);
        now = c.at;
        const auto [turn, aspect] = drawn();
        EXPECT_NEAR(turn, c.turn, 1) << c.at;
        EXPECT_NEAR(aspect, 1, 0.01f) << c.at << ": the coins should tilt, not flatten";
    }
}

TEST_F(Rewards, AReopenedRevealShowsOnlyTheNewBallAndClosesOnTime) {
    UIGetBall& screen = *GUIManager::instance->GetGameUI<UIGetBall>();
    UIGetBall::Reveal("BaseballFire");
    // At 1.2 s the first reveal is showing its band, which runs from 1.0 to 1.3 s, so the second
    // one has something to put back.
    Wait(1.2f);
    UIGetBall::Reveal("BaseballIce");
    Wait(0.45f);
    EXPECT_FALSE(screen.particle->IsActiveSelf()) << "the sparkle waits until the ball grows";
    EXPECT_FALSE(screen.GetPart("BackSprite")->IsActiveSelf()) << "the band of the first reveal is put back";
    Wait(0.1f);
    EXPECT_TRUE(screen.particle->IsActiveSelf());
    // A single child shows that the first ball was removed and not merely covered.
    ASSERT_EQ(screen.BaseballObject->ChildCount(), 1);
    EXPECT_EQ(screen.BaseballObject->Children().front()->Name(), "Ice Ball");

    // 0.5 s of waiting, 0.5 s of bounce, 0.3 s of the band, 1.5 s of the caption: the first timer must not cut it.
    Wait(2.1f);
    // This is 2.65 s into the second reveal, which lasts 2.8 s. The first one's timer would have
    // closed the screen after about 1.6 s.
    EXPECT_TRUE(GUIManager::instance->IsOpen("UIGetBall"));
    EXPECT_TRUE(WaitUntil([] { return !GUIManager::instance->IsOpen("UIGetBall"); }, 0.3f));
    // The ball is checked a tick after the close, to give its removal time to take effect.
    Tick();
    EXPECT_EQ(screen.BaseballObject->ChildCount(), 0);
}

TEST_F(Rewards, ARevealClosesEvenIfTheShopUnderItLeavesMidway) {
    // Leaving the shop stops every running tween: before the ball starts to grow, and while it grows.
    Do("set TutorialNumber -1; tap UIStartMenu/StoryMode; wait 1");
    // The ball waits for 0.5 s and grows until 1.0 s, so 0.2 falls in the wait and 0.8 in the
    // growth.
    for (const float cut : {0.2f, 0.8f}) {
        SCOPED_TRACE(cut);
        Do("tap UIMainLobby/ShopButton; until UIMainShop 2");
        UIGetBall::Reveal("BaseballFire");
        Wait(cut);
        Do("tap UIMainShop/BackButton; until UIMainLobby 2");
        EXPECT_TRUE(WaitUntil([] { return !GUIManager::instance->IsOpen("UIGetBall"); }, 4));
    }
}

TEST_F(Rewards, AnUnknownBallIsNotRevealed) {
    UIGetBall::Reveal("NoSuchBall");
    Tick();
    EXPECT_FALSE(GUIManager::instance->IsOpen("UIGetBall"));
}

}  // namespace
