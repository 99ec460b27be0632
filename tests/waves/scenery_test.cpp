/*
 * Checks what surrounds the play: street tiles, the parallax skyline, shadows, the covers at the
 * picture's edges and the dressings of the underground vault. The street tests build a small scene
 * from markup, move the main camera and tick once, as the layers are placed during the tick. The
 * underground tests load real stages and compare image names and depths. A smaller z is nearer to
 * the viewer throughout.
 */
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "stagerun/game_play_system.h"
#include "support/batting_test.h"
#include "waves/block_object_component.h"
#include "zombies/zombie_controller.h"

namespace {

class SceneryTest : public BattingTest {
protected:
    static void LookAt(float x) {
        Object& camera = *Camera::Main()->GetObject();
        // Only x changes; the camera keeps its height. Callers tick afterwards, so that the
        // scenery can follow.
        camera.SetXY({x, camera.Position().y});
    }
};

TEST_F(SceneryTest, TheStreetShowsTheTilesInViewAndKeepsItsLayersWithTheCamera) {
    const Ref<Object> street = Template::FromText(R"(<Object>
        <MapObjectComponent CameraInterval="20" MapTransList="@T0, @T1, @T2, @T3, @T4" FrontBGList="@F0, @F1"
            FixedBackground="@Sky" FixedCollider="@Wall" SculptureTrans="@Far" SculptureSpeedRatio="4" FogTrans="@Fog"/>
        <Object name="T0" position="40 0"/><Object name="T1" position="70 0"/><Object name="T2" position="85 0"/>
        <Object name="T3" position="121 0"/><Object name="T4" position="140 0"/>
        <Object name="F0" position="100 0"/><Object name="F1" position="119 0"/>
        <Object name="Sky" position="0 3"/><Object name="Wall" position="0 -2"/><Object name="Far" position="0 1"/>
        <Object name="Fog" position="0 -4"/></Object>)")
                                   .Instantiate(Vec3(0));
    // With the band from 80 to 120: a tile that reaches into it is on, and the last one while it starts in it.
    const std::pair<float, const char*> views[] = {{100, "0110011"}, {30, "1000000"}};
    for (const auto& [x, shown] : views) {
        SCOPED_TRACE(x);
        LookAt(x);
        Tick();
        ASSERT_NEAR(Camera::Main()->Position().x, x, 0.01f);
        int i = 0;
        for (const char* name : {"T0", "T1", "T2", "T3", "T4", "F0", "F1"}) {
            // The digits stand in the same order as the names above.
            EXPECT_EQ(street->Find(name)->IsActiveSelf(), shown[i++] == '1') << name;
        }
        // The sky takes the camera's x and keeps its authored height.
        EXPECT_EQ(street->Find("Sky")->Position(), Vec3(x, 3, 0));
        EXPECT_EQ(street->Find("Wall")->Position().x, x + 90);
        // With a ratio of 4 the far layer stays a quarter of the way behind: at 75 for camera 100,
        // at 22.5 for camera 30.
        EXPECT_NEAR(street->Find("Far")->Position().x, x - x / 4, 0.001f);
        const float fog = street->Find("Fog")->Position().x - x;
        // Only the range around the camera is checked, not an exact place.
        EXPECT_TRUE(fog >= -40 && fog <= 65) << fog;
    }
}

TEST_F(SceneryTest, TheStripTakesItsOffsetBackByWholePiecesOnlyOnceItReachesOne) {
    // London's skyline: pieces 80 wide, at a parallax of 2.5.
    const Ref<Object> street = Template::FromText(R"(<Object>
        <MapObjectComponent BlockTrans="@P0, @P1" BlockInterval="80" BlockSpeedRatio="2.5"/>
        <Object name="P0"/><Object name="P1"/></Object>)")
                                   .Instantiate(Vec3(0));
    const struct {
        float camera, first, second;
    } views[] = {{0, 0, 80}, {100, 60, 140}, {250, 230, 310}, {-300, -180, -100}};
    for (const auto& view : views) {
        LookAt(view.camera);
        Tick();
        std::array<float, 2> xs{street->Find("P0")->Position().x, street->Find("P1")->Position().x};
        // Which piece lies first doesn't matter, only the places that the two cover.
        std::ranges::sort(xs);
        EXPECT_NEAR(xs[0], view.first, 0.01f) << view.camera;
        EXPECT_NEAR(xs[1], view.second, 0.01f) << view.camera;
    }
}

TEST_F(SceneryTest, AShadowLiesOnTheStreetUnderItsZombieOnlyWhileHeIsOut) {
    const auto zombie = Target(20);
    const auto shadow = zombie->GetObject()->Find("shadow")->GetComponent<Renderer>();
    // Lifted off the street, so that a shadow tied to his height would be found out.
    zombie->SetPosition({zombie->Position().x, 5, zombie->Position().z});
    Tick();
    EXPECT_TRUE(shadow->IsEnabled());
    // The shadow stays at -8.1 however high he is.
    EXPECT_NEAR(shadow->Position().y, -8.235f + 0.135f, 0.001f);
    EXPECT_NEAR(shadow->Position().x, zombie->Position().x, 0.001f);
    zombie->SetActivate(false);
    Tick();
    EXPECT_FALSE(shadow->IsEnabled());
}

TEST_F(SceneryTest, TheCornerAndCloudsThatHideWhatComesInShowOnlyAtOtherShapesThanSixteenByNine) {
    // Zombies walk on 38 right of the stage's camera, and the nearest lane is 53 nearer than it.
    const Ref<Object> corner = Scene::Get().Find("EdgeCorner");
    const Ref<Object> clouds = Scene::Get().Find("EdgeClouds");
    ASSERT_TRUE(corner && clouds);
    const float entry = GamePlaySystem::instance->TargetCameraPosition() + 38;
    // A walker reaches this far ahead of where he stands, and the nearest lane is drawn this far below the street.
    constexpr float kReach = 3, kStreet = -8, kLowestStep = 0.56f;
    const struct {
        glm::ivec2 window;
        bool corner, clouds;
    } cases[] = {{{1920, 1080}, false, false}, {{2560, 1080}, true, false}, {{2400, 1080}, true, false},
                 {{2520, 1080}, true, false},  {{5120, 1440}, true, false}, {{1024, 768}, false, true},
                 {{1280, 800}, false, true},   {{1280, 720}, false, false}};
    // Pictures wider than 16:9 need the corner, narrower ones such as 4:3 and 16:10 the clouds,
    // and 16:9 at either size neither of them.
    for (const auto& [window, cornerShown, cloudsShown] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        Graphics::Get().SetOffscreenSize(window);
        // The new shape reaches the camera and the covers with a tick, so nothing is read before
        // it.
        Tick();
        const Ref<Camera> camera = Camera::Main();
        EXPECT_EQ(corner->IsActiveSelf(), cornerShown);
        EXPECT_EQ(clouds->IsActiveSelf(), cloudsShown);
        if (cornerShown) {
            // The picture now reaches past the point where zombies walk on, which is why something
            // has to cover it.
            EXPECT_GT(camera->WorldRect().Max().x, entry);
            EXPECT_NEAR(corner->Position().x, entry, 0.01f);
            EXPECT_LT(corner->Position().z, 10 * ZombieController::kLaneDepth - 3);
            // What walks on stays behind it from a step before it walks on to the picture's right edge, and from the
            // feet of the nearest lane to the top of the picture.
            std::vector<Rect> drawn;
            for (SpriteRenderer* sprite : corner->GetComponentsInChildren<SpriteRenderer>()) {
                const Rect local = sprite->LocalBounds();
                // The sprite's bounds are relative to its own position, so they are moved into the
                // world before points are tested against them.
                drawn.push_back(
                    {local.x + sprite->Position().x, local.y + sprite->Position().y, local.width, local.height});
            }
            const Rect view = camera->WorldRect();
            int open = 0;
            Vec2 first{0};
            // Samples the area every quarter of a unit, from 3 left of the entry to the right edge
            // and from -8.56 up to the top.
            for (float x = entry - kReach; x <= view.Max().x; x += 0.25f) {
                for (float y = kStreet - kLowestStep; y <= view.Max().y; y += 0.25f) {
                    if (std::ranges::any_of(drawn, [&](const Rect& rect) { return rect.Contains({x, y}); })) continue;
                    // Counts every uncovered point but remembers only the first, for the failure
                    // message.
                    if (open++ == 0) first = {x, y};
                }
            }
            EXPECT_EQ(open, 0) << "first seen at " << first.x << ", " << first.y;
        }
        if (cloudsShown) {
            // The clouds hang from the top edge of the picture, which lies the camera's size above
            // its centre.
            EXPECT_NEAR(clouds->Position().y, camera->Position().y + camera->size, 0.01f);
            EXPECT_LT(clouds->Position().z, 10 * ZombieController::kLaneDepth - 3);
        }
    }
}

class UndergroundTest : public QuietStageTest {};

TEST_F(UndergroundTest, EachDungeonLevelDressesTheVaultAndHidesTheShadows) {
    // Each dungeon level paired with the word that its wall, floor and torch images must contain.
    const std::pair<int, const char*> levels[] = {{20000, "sewer"}, {20001, "tunnel"}, {20002, "crypt"}};
    for (const auto& [level, look] : levels) {
        SCOPED_TRACE(level);
        ClientDataSettings::SetCurrentDungeonID(level);
        ClientDataSettings::SetCurrentDungeonWave(0);
        Do("stage {}; until StartGame; wait 1", level);
        const Ref<Object> vault = GamePlaySystem::instance->Bonus;
        for (const char* piece : {"Wall1", "Floor7", "Torch4"}) {
            const std::string image = vault->Find(piece)->GetComponent<Renderer>()->Image();
            EXPECT_NE(image.find(look), std::string::npos) << piece << " " << image;
        }
        const auto zombie = MonsterManager::instance->CreateMonster(100);
        // Started, activated and registered by hand, since nobody has to come out of the schedule.
        // On the street an active zombie has a shadow, so its absence here comes from the vault.
        zombie->Start();
        zombie->SetActivate(true);
        MonsterManager::instance->AddZombieController(*zombie);
        Tick();
        EXPECT_FALSE(zombie->GetObject()->Find("shadow")->GetComponent<Renderer>()->IsEnabled());
        // Back to the lobby, so that the next level builds its vault anew.
        MainRoot::instance->OnActiveMainGameEventChanged(GameReason::None);
        MainRoot::instance->OnActiveSceneEventChanged(SceneReason::MainLobbyScene);
        Wait(0.1f);
    }
}

TEST_F(UndergroundTest, EachBonusStageHangsADressingOfItsOwnBetweenTheVaultAndThePlay) {
    // Collects the images of each stage over the whole loop, so that later stages can be compared
    // with earlier ones.
    std::map<int, std::set<std::string>> looks;
    for (const int stage : {106, 116, 126, 135}) {
        SCOPED_TRACE(stage);
        Do("stage {}; until StartGame; wait 1", stage);
        const Ref<Object> vault = GamePlaySystem::instance->Bonus;
        // Nearer than the vault's walls and torches, and farther than the pet's ledge and everything on it.
        const float farthest = vault->Find("Torch1")->GetComponent<Renderer>()->Position().z;
        const float nearest = vault->Find("Ledge")->GetComponent<Renderer>()->Position().z;
        std::set<std::string> vaultLook;
        for (Renderer* renderer : vault->GetComponentsInChildren<Renderer>()) vaultLook.insert(renderer->Image());
        for (const auto& design : MonsterManager::instance->blockList) {
            for (Renderer* renderer : design->GetObject()->GetComponentsInChildren<Renderer>()) {
                // Whatever belongs to a block is part of the play; the renderers left over are the
                // dressing.
                if (renderer->GetObject()->GetComponentInParent<BlockObjectComponent>()) continue;
                EXPECT_TRUE(renderer->IsActiveAndEnabled()) << renderer->Image();
                EXPECT_LT(renderer->Position().z, farthest) << renderer->Image();
                EXPECT_GT(renderer->Position().z, nearest) << renderer->Image();
                // A dressing that reuses one of the vault's images would add nothing of its own.
                EXPECT_FALSE(vaultLook.contains(renderer->Image())) << renderer->Image();
                looks[stage].insert(renderer->Image());
            }
        }
        // At least three different images; repeats of one image count once in the set.
        EXPECT_GE(looks[stage].size(), 3u);
        // Holds only the stages visited so far, so each pair is compared once, when the later of
        // the two comes up.
        for (const auto& [other, look] : looks) {
            if (other == stage) continue;
            for (const std::string& image : look) EXPECT_FALSE(looks[stage].contains(image)) << other << " " << image;
        }
        MainRoot::instance->OnActiveMainGameEventChanged(GameReason::None);
        MainRoot::instance->OnActiveSceneEventChanged(SceneReason::MainLobbyScene);
        Wait(0.1f);
    }
}

}  // namespace
