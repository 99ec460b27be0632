/*
 * Spawns particle effects and flying debris through their managers, moves time on with Tick, Wait
 * and WaitUntil, and checks what is still shown, where it is and how it sounds. One fixture covers
 * the handles that effects are given out by; the other uses two circles as the sides of a blow and
 * inspects the pieces that come off. Many tests spawn until a pool has to take a piece back,
 * because a reused piece must carry nothing over from its last life.
 */
#include "data/state/client_data_settings.h"
#include "engine/core/clock.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/draw_shift.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/brain_particle_component.h"
#include "presentation/effects/object_particle_manager.h"
#include "presentation/effects/particle_system_manager.h"
#include "presentation/effects/rigid_particle_component.h"
#include "presentation/effects/text_particle_component.h"
#include "support/game_test.h"

namespace {

using Kind = ObjectParticleManager::Kind;

// Follow hangs a loop two units above its parent, so a parent at (5, 1, 0) puts the effect at (5,
// 3, 0).
class Effects : public GameTest {
protected:
    static ParticleSystemManager& Manager() { return *ParticleSystemManager::instance; }
    static ParticleSystemData Follow(Object* parent) {
        return Manager().SpawnParticleSystem("pow_effect", parent, {0, 2, 0}, 1, true, true);
    }
};

TEST_F(Effects, TheRingCutsTimedEffectsAndPassesOverLoops) {
    const ParticleSystemData loop = Manager().SpawnParticleSystem("pow_effect", Vec3(0), 1, true);
    const ParticleSystemData first = Manager().SpawnParticleSystem("headshot", Vec3(0));
    // Counting starts at 2 because the loop and the headshot already hold two places. The next
    // spawn finds the ring full and has to cut one: the loop is older but is passed over, so the
    // headshot goes.
    for (int i = 2; i < Manager().MaxParticleCount; ++i) Manager().SpawnParticleSystem("critical", Vec3(0));
    EXPECT_TRUE(first);

    const ParticleSystemData usurper = Manager().SpawnParticleSystem("item_pick", Vec3(0));
    EXPECT_FALSE(first);
    // The stale handle is used on purpose. Neither call may reach the effect that the newcomer is
    // now showing.
    first.HideTrans();
    first.Release();
    EXPECT_TRUE(usurper.Effect()->IsActive());

    // Timed effects run out even while the game is paused, so after 3.1 seconds only the loop is
    // left.
    MainRoot::instance->MainGameEventReason = GameReason::PauseGame;
    Wait(3.1f);
    EXPECT_TRUE(loop);
    EXPECT_EQ(Manager().PlayingEffects(), std::vector<std::string>{"pow_effect"});
}

TEST_F(Effects, ALoopFollowsItsParentAndEndsWithIt) {
    // Without a parent there is nothing to follow, and the handle comes back empty.
    EXPECT_FALSE(Follow(nullptr));
    const Ref<Object> parent = Object::Create("Parent");
    const ParticleSystemData effect = Follow(parent);
    // Held apart from the handle, since the object is still looked at once the parent is gone.
    const Ref<Object> shown = effect.Effect();
    effect.HideTrans();
    EXPECT_FALSE(shown->IsActive());
    effect.ShowTrans();
    parent->SetPosition({5, 1, 0});
    Wait(2);
    EXPECT_TRUE(shown->IsActive());
    EXPECT_EQ(shown->Position(), Vec3(5, 3, 0));

    parent->Destroy();
    Wait(0.1f);
    EXPECT_FALSE(shown->IsActive());
    // The effect is hidden soon after its parent goes; the handle is given a further second before
    // it must be empty.
    Wait(1);
    EXPECT_FALSE(effect);
}

// Holds a small moving ball and a larger skull at rest, which the tests hand to the manager as the
// two sides of a contact. Newest relies on ActivePieces listing the oldest piece first.
class Debris : public GameTest {
protected:
    static ObjectParticleManager& Pieces() { return *ObjectParticleManager::instance; }
    static Ref<ObjectParticle> Newest(Kind kind) { return Pieces().ActivePieces(kind).back(); }

    // A kinematic body keeps the velocity it is given and does not fall, so position, shape and
    // speed are exactly what the test asked for when the contact is worked out.
    static Fixture Ball(Vec2 position, float radius, Vec2 velocity) {
        const std::string xml = fmt::format(R"(<Body type="kinematic" mask="0"><Circle radius="{}"/></Body>)", radius);
        const Ref<Body> body = Template::FromText(xml).Instantiate({position, 0})->GetComponent<Body>();
        body->SetVelocity(velocity);
        return body->FirstFixture();
    }

    // Pieces knocked off by a blow need both fixtures, as they start between them, while the coin,
    // the item and the number take a point. The brain goes through the helmet call with an empty
    // name and is picked by its shape type.
    void SpawnOneOfEach() {
        Pieces().CheckHeadParticleGeneratingContacts(ball, skull, {}, "Basic", 0);
        Pieces().CheckBodyParticleGeneratingContacts(ball, skull, {}, "BasicArmObject", 0, Vec3(0));
        Pieces().CheckHelmetParticleGeneratingContacts(ball, skull, {}, "Bucket", HelmetShapeType::Circle);
        Pieces().CheckHelmetParticleGeneratingContacts(ball, skull, {}, "Guardman", HelmetShapeType::Polygon);
        Pieces().CheckHelmetParticleGeneratingContacts(ball, skull, {}, "", HelmetShapeType::Brain);
        Pieces().SpawnCoinObjectParticle(Vec3(0));
        Pieces().SpawnItemObjectParticle(Vec3(0), 1);
        Pieces().SpawnTextObjectParticle(Vec3(0), 7, TextType::CritDamage, false);
    }

    Fixture ball = Ball({0, 0}, 1, {40, -10});
    Fixture skull = Ball({6, 0}, 3, {0, 0});
};

TEST_F(Debris, PiecesStartBetweenTheShapesWithTheirShareOfTheBlow) {
    SpawnOneOfEach();
    const struct {
        Kind kind;
        Vec2 velocity;
    } cases[] = {
        {Kind::Head, {12, -3}}, {Kind::Body, {4, -1}}, {Kind::Helmet, {18, 3}}, {Kind::HelmetPolygon, {18, 3}}};
    // The ball's edge is at x = 0 + 1 = 1 and the skull's at 6 - 3 = 3, so the pieces start
    // halfway, at x = 2. Of the ball's (40, -10) a head takes 0.3, which is (12, -3), and a limb
    // 0.1, which is (4, -1). Helmets fly upwards at 3 although the ball is falling.
    for (const auto& c : cases) {
        const Ref<Body> body = Newest(c.kind).As<RigidParticleComponent>()->BodyCom();
        EXPECT_EQ(body->Position(), Vec2(2, 0));
        EXPECT_LT(glm::distance(body->Velocity(), c.velocity), 0.001f);
    }
}

TEST_F(Debris, APieceKnockedOffAFigureDrawnAStepBackStartsWhereTheFigureIsSeen) {
    // The shift moves only the drawing; the skull's body stays at (6, 0). The pieces therefore
    // have to take over offset and shade, or they would appear away from the figure.
    const Ref<DrawShift> step = skull.GetBody()->GetObject()->AddComponent<DrawShift>();
    step->offset = {0, 0.8f, 3};
    step->shade = Color::Grey(0.84f);
    // A failed ASSERT_TRUE leaves just this lambda, not the test, and it compiles only because the
    // lambda returns nothing.
    const auto looks = [&](Vec3 offset, Color shade) {
        for (const Kind kind : {Kind::Head, Kind::Body, Kind::Helmet, Kind::HelmetPolygon}) {
            const Ref<DrawShift> look = Newest(kind)->GetComponent<DrawShift>();
            ASSERT_TRUE(look);
            EXPECT_EQ(look->offset, offset) << static_cast<int>(kind);
            EXPECT_EQ(look->shade, shade) << static_cast<int>(kind);
        }
    };
    SpawnOneOfEach();
    looks(step->offset, step->shade);
    // The pools hand the same pieces out again, for a figure drawn where it stands.
    step->SetEnabled(false);
    for (int i = 0; i < 10; ++i) SpawnOneOfEach();
    // A reused piece still has its DrawShift, so a figure without a shift must reset it to no
    // offset and the default colour, not merely leave it alone.
    looks(Vec3(0), Color());
}

TEST_F(Debris, PoolsNeverGrowAndTheLobbyLeavesNothingBehind) {
    const auto drawn = [] { return Pieces().GetComponentsInChildren<Renderer>().size(); };
    // Counted before the first spawn: the pools are already filled by then, so even the first
    // pieces may add no objects.
    const int objects = Scene::Get().ObjectCount();
    for (int i = 0; i < 35; ++i) {
        SpawnOneOfEach();
        Tick();
    }
    EXPECT_EQ(Scene::Get().ObjectCount(), objects);
    // Thirty-five coins were asked for but 30 are active, because the later ones took back pieces
    // already in the air.
    EXPECT_EQ(Pieces().ActivePieces(Kind::Coin).size(), 30u);
    // Makes sure the zeros checked after the change to the lobby were not there from the outset.
    EXPECT_GT(drawn(), 0u);

    MainRoot::instance->OnActiveSceneEventChanged(SceneReason::MainLobbyScene);
    EXPECT_TRUE(ParticleSystemManager::instance->PlayingEffects().empty());
    Wait(0.6f);  // The brains still fly to their counter.
    EXPECT_EQ(drawn(), 0u);
    EXPECT_EQ(Pieces().GetComponentsInChildren<Body>().size(), 0u);
    EXPECT_TRUE(SoundManager::instance->PlayingSounds().empty());
}

TEST_F(Debris, LivesRunOutButNotDuringAPause) {
    SpawnOneOfEach();
    MainRoot::instance->MainGameEventReason = GameReason::PauseGame;
    // Four seconds would outlast a life of 3. Finding exactly 3 afterwards shows that no part of
    // the pause was counted.
    Wait(4);
    EXPECT_EQ(Newest(Kind::Head)->life, 3);
    MainRoot::instance->MainGameEventReason = GameReason::None;
    // The whole 3 seconds are still to run after the pause, and the rest leaves time for the
    // pieces to vanish.
    Wait(3.6f);
    EXPECT_TRUE(Pieces().GetComponentsInChildren<Renderer>().empty());
}

TEST_F(Debris, ASkateStartsWhereItIsToldAndBlinksOutFourTimes) {
    // This overload has no second fixture, so the piece starts at the given point, depth included,
    // instead of between two shapes.
    Pieces().CheckBodyParticleGeneratingContacts(ball, "Skate", 0, {9, -6, -12});
    EXPECT_EQ(Newest(Kind::Body).As<RigidParticleComponent>()->BodyCom()->GetObject()->Position(), Vec3(9, -6, -12));

    const Ref<Renderer> look = Newest(Kind::Body)->GetComponentInChildren<Renderer>();
    Wait(1.4f);
    int blinks = 0;
    // std::exchange yields the state of the tick before and stores the present one, so the count
    // goes up only on a change from shown to hidden: shown, hidden, hidden, shown, hidden makes
    // two. The loop ends when the piece is switched off.
    for (bool shown = true; look->IsActive(); Tick()) {
        if (std::exchange(shown, look->IsEnabled()) && !shown) ++blinks;
    }
    EXPECT_EQ(blinks, 4);
    // Enough further skates to get the first piece handed out again. It ended its last life
    // blinking, so its renderer must be switched back on.
    for (int i = 0; i < 10; ++i) Pieces().CheckBodyParticleGeneratingContacts(ball, "Skate", 0, Vec3(0));
    EXPECT_TRUE(look->IsActiveAndEnabled());
}

TEST_F(Debris, AnUnknownLimbIsNamedAndSkipped) {
    // The capture has to exist before the call whose message it is to hold.
    const Log::Capture log;
    Pieces().CheckBodyParticleGeneratingContacts(ball, "Tentacle", 0, Vec3(0));
    Tick();
    EXPECT_TRUE(log.Contains("Tentacle"));
    EXPECT_TRUE(Pieces().ActivePieces(Kind::Body).empty());
}

TEST_F(Debris, ABrainTakenBackInFlightFallsAndGrowsAnew) {
    // Gives the brains something to bounce on, right below the place where they start.
    Template::FromText(R"(<Body name="Floor" position="6 -7"><Box size="20 2"/></Body>)").Instantiate();
    const auto spawn = [&] {
        Pieces().CheckHelmetParticleGeneratingContacts(skull, {6, 0}, {0, 0}, "", HelmetShapeType::Brain);
    };
    for (int i = 0; i < 3; ++i) spawn();
    Wait(3.2f);
    const auto splashes = [] {
        return std::ranges::count(ParticleSystemManager::instance->PlayingEffects(), "brain_pink_blood");
    };
    EXPECT_EQ(splashes(), 3) << "each bounces more than once";
    // Killing the tweens strands the brains partway, so the next spawn cannot rely on a finished
    // tween for its scale, its place or its fall.
    Tween::KillAll();
    spawn();
    Wait(1.5f);
    const auto brain = Newest(Kind::Brain).As<BrainParticleComponent>();
    const Vec3 position = brain->GetComponentInChildren<Body>()->GetObject()->Position();
    // The reused brain has to drop straight down from x = 6 rather than carry on towards the
    // counter, and reach its full size of 1.5 again.
    EXPECT_NEAR(position.x, 6, 0.1f);
    EXPECT_LT(position.y, -3);
    EXPECT_EQ(brain->growObject->LocalScale(), Vec3(1.5f));
    // The three earlier splashes are over by now, and the reused brain must be able to make its
    // own.
    EXPECT_EQ(splashes(), 1);
}

TEST_F(Debris, ABoxIsEarnedAtOnceAndOneTakenBackIsNotCollectedEarly) {
    const auto collected = [] { return std::ranges::count(SoundManager::instance->PlayingSounds(), "item_gain") > 0; };
    Pieces().SpawnItemObjectParticle(Vec3(0), 2);
    // Item 2 is entered as box 1 as soon as it is spawned, long before the piece is collected.
    EXPECT_EQ(ClientDataSettings::instance->EarnBoxList, std::vector{1});
    Wait(2.5f);
    // The first box is 2.5 seconds into its time when ten more items take its piece back. A timer
    // left over from it would play the sound about half a second later; the new box must stay
    // silent for 2.9 seconds and be collected by 3.2.
    for (int i = 0; i < 9; ++i) Pieces().SpawnItemObjectParticle(Vec3(0), -1);
    Pieces().SpawnItemObjectParticle(Vec3(0), 1);
    // One effect is left of eleven items: the first box lost its own along with its piece, and the
    // items numbered -1 bring none.
    EXPECT_EQ(ParticleSystemManager::instance->PlayingEffects(), std::vector<std::string>{"chest_effect"});
    EXPECT_FALSE(WaitUntil(collected, 2.9f));
    EXPECT_TRUE(WaitUntil(collected, 0.3f));
}

TEST_F(Debris, ABlastInThePictureJoltsTheCameraAndOneOutOfSightDoesNot) {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 rest = camera->GetObject()->Position();
    // Measures on every tick and keeps the largest distance, because a shaking camera may happen
    // to be near its rest position at any single look.
    const auto farthestJolt = [&](float seconds) {
        float most = 0;
        for (float t = 0; t < seconds; t += Clock::kTickSeconds) {
            Tick();
            most = std::max(most, glm::distance(camera->GetObject()->Position(), rest));
        }
        return most;
    };
    ParticleSystemManager::instance->SpawnParticleSystem("bomb_explosion", {Vec2(rest) + Vec2(40, -300), 0});
    EXPECT_EQ(farthestJolt(0.3f), 0) << "out of sight";
    ParticleSystemManager::instance->SpawnParticleSystem("bomb_explosion", {Vec2(rest) + Vec2(6, -4), 0});
    EXPECT_GT(farthestJolt(0.3f), 0.2f);
    // The result is not needed; the call only lets the shaking die down. The position must then
    // match exactly, or repeated blasts would let the camera drift.
    farthestJolt(0.5f);
    EXPECT_EQ(camera->GetObject()->Position(), rest) << "it settles where it was";
}

TEST_F(Debris, ANumberStaysInsideThePictureWhateverWasHit) {
    const Rect view = Camera::Main()->WorldRect();
    // Numbers are kept 6 units from the sides, not just inside them: a hit 1 unit within the right
    // edge still moves 5 units inwards, and one 8 units beyond the left edge moves 14.
    const float middle = view.Center().x, inset = 6;
    const struct {
        float x, shownX;
    } cases[] = {{middle, middle},
                 {view.Max().x + 3, view.Max().x - inset},
                 {view.Max().x - 1, view.Max().x - inset},
                 {view.Min().x - 8, view.Min().x + inset}};
    for (const auto& c : cases) {
        Pieces().SpawnTextObjectParticle({c.x, 2, 0}, 14, TextType::Damage, false);
        EXPECT_FLOAT_EQ(Pieces().ActivePieces(Kind::Text).back()->Position().x, c.shownX) << c.x;
    }
}

TEST_F(Debris, ScoresThatRiseTogetherStandOneAboveAnother) {
    // Three zombies felled by one blast at one place, and a damage number there too.
    for (int i = 0; i < 3; ++i) Pieces().SpawnTextObjectParticle({10, 2, 0}, 100, TextType::Score, false);
    Pieces().SpawnTextObjectParticle({10.5f, 2, 0}, 40, TextType::Damage, false);
    std::vector<float> heights;
    // The oldest piece is listed first, so indices 0 to 2 are the scores and 3 is the damage
    // number.
    for (const auto& piece : Pieces().ActivePieces(Kind::Text)) heights.push_back(piece->Position().y);
    ASSERT_EQ(heights.size(), 4u);
    EXPECT_EQ(heights[0], 2);
    EXPECT_GE(heights[1] - heights[0], 2);
    EXPECT_GE(heights[2] - heights[1], 2);
    EXPECT_EQ(heights[3], 2) << "a damage number stays where it was struck";
    // Once they are gone, the next starts at its own place again.
    Wait(3);
    Pieces().SpawnTextObjectParticle({10, 2, 0}, 100, TextType::Score, false);
    EXPECT_EQ(Pieces().ActivePieces(Kind::Text).back()->Position().y, 2);
    // One that comes out half a second later stands clear of where that one will have risen to when it shows.
    Wait(0.5f);
    Pieces().SpawnTextObjectParticle({10, 2, 0}, 100, TextType::Score, false);
    // The earlier score starts at 2, is reckoned to have risen 1 by the time this one shows, and
    // needs 2 of clearance, which makes 5.
    EXPECT_GE(Pieces().ActivePieces(Kind::Text).back()->Position().y, 2 + 1 + 2);
}

TEST_F(Debris, TheHitsOfOneSwingThroughACrowdStandOneAboveAnother) {
    // Reads the height at this moment rather than the starting position, since the numbers climb
    // after they are spawned. Newest is looked up on each call, so it means the number spawned
    // last.
    const auto shownAt = [&] { return Newest(Kind::Text)->GetComponent<TextParticleComponent>()->HeightNow(); };
    // Three walkers a step apart at the bus, struck at once, and a blow to one of them a moment later.
    std::vector<float> heights;
    // The walkers are 1.2 units apart, too close for numbers side by side. No tick passes between
    // the hits, so the heights are compared before any has risen.
    for (const float x : {-21.4f, -20.2f, -19.0f}) {
        Pieces().SpawnTextObjectParticle({x, 0, 0}, 66, TextType::Damage, false);
        heights.push_back(shownAt());
    }
    EXPECT_EQ(heights[0], 0);
    EXPECT_GE(heights[1] - heights[0], 2);
    EXPECT_GE(heights[2] - heights[1], 2);
    Wait(0.3f);
    Pieces().SpawnTextObjectParticle({-19, 0, 0}, 66, TextType::Damage, false);
    // Index 2 is the third walker's number. Its height is asked for again because it has climbed
    // for 0.3 seconds, and clearance from its starting height would not be enough.
    const float risen = Pieces().ActivePieces(Kind::Text)[2]->GetComponent<TextParticleComponent>()->HeightNow();
    EXPECT_GE(shownAt() - risen, 2) << "clear of where the last one has risen to";
    // Once they have faded, a hit's number stands where it was struck again.
    Wait(1.2f);
    Pieces().SpawnTextObjectParticle({-20.2f, 0, 0}, 66, TextType::Damage, false);
    EXPECT_EQ(shownAt(), 0);
}

TEST_F(Debris, ANumberTakenBackStartsAfresh) {
    // Twenty numbers use up the pool, so the score spawned later gets the oldest piece, whose mesh
    // is held here to watch it change.
    for (int i = 0; i < 20; ++i) Pieces().SpawnTextObjectParticle(Vec3(0), 1, TextType::Damage, false);
    const Ref<TextMesh> mesh = Pieces().ActivePieces(Kind::Text).front()->GetComponentInChildren<TextMesh>();
    Wait(0.6f);
    Pieces().SpawnTextObjectParticle({3, 1, 0}, 250, TextType::Score, false);
    Wait(0.6f);
    // A score comes out late: it is hidden 0.6 seconds after its spawn, fully opaque at 1.4 and
    // faded out at 2.6, having climbed from 1 to about 5. The reused mesh was in the middle of its
    // old rise and must follow none of it.
    EXPECT_FALSE(mesh->IsEnabled());
    EXPECT_EQ(mesh->Position(), Vec3(3, 1, -100));
    Wait(0.8f);
    EXPECT_TRUE(mesh->IsEnabled());
    EXPECT_EQ(mesh->text, "+250");
    EXPECT_EQ(mesh->GetColor().a, 1);
    Wait(1.2f);
    EXPECT_EQ(mesh->GetColor().a, 0);
    EXPECT_NEAR(mesh->Position().y, 5, 0.05f);
}

}  // namespace
