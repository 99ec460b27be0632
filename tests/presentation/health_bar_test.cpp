/*
 * Lowers a zombie's health and watches two displays of it over time: the sprite bar that belongs
 * to the zombie's own object, and the UIHealthBar widget placed under the UI camera. The fixture
 * sets up an elite zombie with 100 health, so the shares shown can be read straight off the health
 * values. The tests then check how the front and back layers move, when the bars hide and what
 * becomes of them when the zombie is thrown or destroyed.
 */
#include "zombies/health_bar.h"

#include "data/tables/monster_data_settings.h"
#include "engine/render/clipped_sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "presentation/ui/gui_manager.h"
#include "screens/ingame/ui_health_bar.h"
#include "support/game_test.h"
#include "zombies/zombie_controller.h"

namespace {

class HealthBars : public GameTest {
protected:
    HealthBars() {
        // A copy of the table row, so that making it elite leaves the shared table as it was.
        MonsterData row = MonsterDataSettings::instance->DicMonsterData[100];
        row.Type = MonsterType::ELITE;
        zombie = Template("Monster/" + row.PrefabName).Instantiate({20, -8, 0})->GetComponent<ZombieController>();
        zombie->SetMonsterData(row);
        // The row is set before Start and the health after it, so that the tests begin from 100
        // and not from the row's own value.
        zombie->Start();
        zombie->SetZombieHealth(100);
        bar = zombie->GetComponentInChildren<HealthBar>();
        Tick();
    }

    // The clip width is a share from 0 to 1: 40 of 100 health reads 0.4.
    float Shown(const char* layer) {
        return bar->GetObject()->Find(layer)->GetComponent<ClippedSprite>()->clipRect.width;
    }

    Ref<ZombieController> zombie;
    Ref<HealthBar> bar;
};

TEST_F(HealthBars, TheFrontDropsAtOnceTheBackCatchesUpAndThenItHides) {
    EXPECT_FALSE(bar->healthBarObject->IsActive());
    zombie->SetZombieHealth(40);
    Wait(0.4f);
    EXPECT_TRUE(bar->healthBarObject->IsActive());
    EXPECT_FLOAT_EQ(Shown("BodyFront"), 0.4f);
    // The back layer still stands at the old health after 0.4 seconds and reaches the new 0.4 by
    // 1.6, which makes the loss visible.
    EXPECT_EQ(Shown("BodyBack"), 1);
    Wait(1.2f);
    EXPECT_NEAR(Shown("BodyBack"), 0.4f, 0.01f);
    EXPECT_TRUE(bar->eliteSprite->IsEnabled());

    // A kill drains the bar and then takes it away at once, rather than leaving it empty for the rest of its time.
    zombie->SetZombieHealth(-25);
    Wait(0.8f);
    EXPECT_TRUE(bar->healthBarObject->IsActive());
    // Health of -25 must show as an empty bar, not as a negative width.
    EXPECT_EQ(Shown("BodyFront"), 0);
    EXPECT_EQ(Shown("HeadFront"), 0);
    Wait(0.8f);
    EXPECT_FALSE(bar->healthBarObject->IsActive());
    EXPECT_FALSE(bar->eliteSprite->IsEnabled());
}

TEST_F(HealthBars, AZombieThrownByABlastTakesNoBarAlong) {
    // Taken once, before the zombie moves, so it also serves to measure how far it was thrown.
    const Vec2 beside = Vec2(zombie->Position()) + Vec2(-2, 1);
    // A blast that it lives through shows on its bar as any blow does.
    zombie->SetGrenadeSkill(30, 10, beside);
    Wait(0.2f);
    ASSERT_FALSE(zombie->explosion);
    EXPECT_TRUE(bar->healthBarObject->IsActive());
    // One that kills it sends it tumbling, and a bar high above it would swing about with it through the air.
    zombie->SetGrenadeSkill(1000, 10, beside);
    // Looks twenty times over two seconds, since one look at the end would miss a bar that flashed
    // up in between.
    for (int frame = 0; frame < 20; ++frame) {
        Wait(0.1f);
        EXPECT_FALSE(bar->healthBarObject->IsActive()) << frame;
    }
    EXPECT_TRUE(zombie->explosion);
    EXPECT_GT(glm::distance(Vec2(zombie->Position()), beside), 5) << "thrown";
}

TEST_F(HealthBars, TheWidgetBarSwellsDrainsHidesAndGoesWithItsZombie) {
    const Ref<Object> root = Template::FromText(R"(
        <Object name="Bar">
          <UIHealthBar BodyHealthBar="@Frame" HealthSprite="@Frame" HealthBackSprite="@Back" HealthFrontSprite="@Front"/>
          <Sprite name="Frame"><Sprite name="Back"/><Sprite name="Front"/></Sprite>
        </Object>)")
                                 .Instantiate(GUIManager::instance->UICameraObject);
    const Ref<Sprite> back = root->Find("Back")->GetComponent<Sprite>();
    root->GetComponent<UIHealthBar>()->SetHealthBar(zombie, zombie->GetObject(), false);
    zombie->SetZombieHealth(50);
    root->GetComponent<UIHealthBar>()->Hit(50);
    Wait(0.65f);
    EXPECT_EQ(root->Find("Frame")->LocalScale().x, 1.5f);
    // The back layer is halfway between 1 and 0.5 at this moment, hence 0.75.
    EXPECT_NEAR(back->FillAmount(), 0.75f, 0.03f);
    EXPECT_TRUE(back->IsEnabled());
    Wait(2);
    EXPECT_EQ(back->FillAmount(), 0.5f);
    EXPECT_FALSE(back->IsEnabled());

    zombie->GetObject()->Destroy();
    Wait(0.1f);
    // A Ref tests false once its object is destroyed, so this shows that the widget went with its
    // zombie.
    EXPECT_FALSE(root);
}

}  // namespace
