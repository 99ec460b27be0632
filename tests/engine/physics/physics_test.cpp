/*
 * Drives the physics layer through a running Engine, with bodies built from XML templates above a
 * shared ground. The tests cover how a body and its object follow each other, edits made from
 * contact handlers in the middle of a step, sleeping and moved bodies, joints, ray and box
 * queries, and shapes that cannot be built. Most let the world run for a while and then compare
 * resting places, which follow from the sizes in the XML: a ball of radius 0.5 ends at y 0.5.
 */
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/joints.h"
#include "engine/scene/template.h"

namespace {

constexpr const char* kBall =
    R"(<Object><Body type="dynamic" bullet="true" tag="ball"><Circle radius="0.5" density="10"/></Body></Object>)";

Ref<Body> Make(const char* xml, Vec2 at) {
    return Template::FromText(xml).Instantiate(Vec3(at, 0))->GetComponentInChildren<Body>();
}

// A fresh engine and ground for each test. The engine is declared first because the ground is
// instantiated into it, and because members are destroyed in reverse order it also outlives the
// ground's reference.
class World : public testing::Test {
protected:
    Engine engine;
    /// Its top is at y 0.
    Ref<Body> ground = Make(R"(<Object tag="ground"><Body><Box size="100 2"/></Body></Object>)", {0, -1});
};

TEST_F(World, ABodyTakesItsObjectsPlaceAndScaleUntilItsFirstStepAndThenDrivesIt) {
    const Ref<Body> ball = Make(kBall, {0, 0});
    const Ref<Object> object = ball->GetObject();
    // Made overlapping the ground on purpose: no step has run yet, so the body must start from
    // where the object is moved to now.
    object->SetPosition({7, 5, -3});
    object->SetLocalScale(2);
    EXPECT_EQ(ball->Position(), Vec2(7, 5));
    engine.Run(2);
    // Scale 2 makes the radius 1, so the ball rests at y 1. The depth of -3 is no matter for the
    // physics and has to survive it.
    EXPECT_NEAR(glm::distance(object->Position(), Vec3(7, 1, -3)), 0, 0.03);
    ASSERT_EQ(ball->Contacts().size(), 1u);
    EXPECT_EQ(ball->Contacts()[0].normal, Vec2(0, 1));

    const float mass = ball->Mass();
    // The radius is in world units, not multiplied by the object's scale: it goes from 0.5 * 2 = 1
    // to 2, so the area and the mass grow by 2 * 2 = 4.
    ball->FirstFixture().SetRadius(2);
    EXPECT_NEAR(ball->Mass(), 4 * mass, 1e-2);
    ball->ApplyImpulse({ball->Mass() * 3, 0});
    EXPECT_NEAR(ball->Velocity().x, 3, 1e-3);
}

TEST_F(World, EditsInsideAContactReadBackAtOnceAndApplyInOrderAfterTheStep) {
    const Ref<Body> ball = Make(kBall, {0, 3});
    const auto joint = Template::FromText(R"(<Object position="20 9"><Body type="dynamic"><Box size="1"/></Body>
        <WeldJoint/></Object>)")
                           .Instantiate()
                           ->GetComponent<Joint>();
    Ref<Body> spawned;
    ball->SetVelocity({0, -60});
    ball->AddContactHandler([&](Fixture own, Fixture other, const Contact& contact) {
        EXPECT_EQ(own.Tag(), "ball");
        EXPECT_EQ(other.Tag(), "ground");
        EXPECT_NEAR(contact.point.y, 0, 0.05);
        EXPECT_LT(ball->Velocity().y, -60);
        // Turning static drops the fall speed, so these edits have to apply in the order they are
        // made. Otherwise the ball would keep falling, or the impulse would be lost on a static
        // body.
        ball->SetType(BodyType::Static);
        ball->SetPosition({5, 20});
        ball->SetType(BodyType::Dynamic);
        ball->SetIgnoreGravity(true);
        own.SetRadius(1);
        // Mass already answers for the new radius, which makes the speed exactly 2.
        ball->ApplyImpulse({ball->Mass() * 2, 0});
        EXPECT_EQ(ball->Position(), Vec2(5, 20));
        EXPECT_NEAR(ball->Velocity().x, 2, 1e-3);
        joint->Remove();
        // Removing a joint twice must do no harm, and neither must switching off the ground after
        // it was destroyed below.
        joint->Remove();
        spawned = Make(kBall, {-5, 30});
        spawned->SetVelocity({-1, 0});
        ground->GetObject()->Destroy();
        ground->SetActive(false);
        return true;
    });
    // Stops at the tick of the contact, so that the second below is counted from the edits.
    for (int tick = 0; tick < 10 && !spawned; ++tick) engine.Tick();
    ASSERT_TRUE(spawned);
    engine.Run(1);
    // One second at speed 2 from x 5 gives 7, and y stays at 20 without gravity or any of the old
    // fall.
    EXPECT_NEAR(glm::distance(ball->Position(), Vec2(7, 20)), 0, 1e-2);
    EXPECT_NEAR(spawned->Position().x, -6, 1e-2);
    // With the weld removed and the ground gone, the box drops past where the ground's top was.
    EXPECT_LT(joint->OwnBody()->Position().y, 0);
    // The ball, the box of the joint and the spawned ball.
    EXPECT_EQ(Physics::BodyCount(), 3);
}

TEST_F(World, ARefusedContactPassesThroughForItsWholeLifeAndBothSidesHearIt) {
    const Ref<Body> ball = Make(kBall, {0, 1});
    int heardByBall = 0, heardByGround = 0;
    // Refuses the first contact and accepts from the second on. The ground's handler accepts each
    // time, so one refusal is enough to let the ball through.
    ball->AddContactHandler([&](Fixture, Fixture, const Contact&) { return ++heardByBall > 1; });
    ground->AddContactHandler([&](Fixture, Fixture, const Contact&) { return ++heardByGround > 0; });
    engine.Run(1);
    EXPECT_LT(ball->Position().y, -5);
    EXPECT_EQ(heardByBall, 1);
    EXPECT_EQ(heardByGround, 1);

    // Back above the ground, the ball makes a new contact, which is asked about again and this
    // time holds.
    ball->SetPosition({0, 5});
    engine.Run(1);
    EXPECT_NEAR(ball->Position().y, 0.5, 0.03);
}

TEST_F(World, AThrowingHandlerIsLoggedAndAKeptFixtureGoesStale) {
    const Ref<Body> ball = Make(kBall, {0, 1});
    Fixture kept;
    // The return type is spelled out because the body just throws, and would otherwise be taken as
    // void.
    ball->AddContactHandler([&](Fixture own, Fixture, const Contact&) -> bool {
        kept = own;
        ball->GetObject()->Destroy();
        throw std::runtime_error("oops");
    });
    const Log::Capture log;
    engine.Run(1);
    EXPECT_TRUE(log.Contains("oops"));
    const Ref<Body> next = Make(kBall, {0, 1});
    // The new ball may have taken the place of the destroyed one. If the stale handle reached it,
    // it would become a sensor and fall through the ground.
    kept.SetSensor(true);
    EXPECT_FALSE(kept);
    EXPECT_EQ(kept.Tag(), "");
    EXPECT_FALSE(kept.Overlaps(next->FirstFixture()));
    engine.Run(1);
    EXPECT_NEAR(next->Position().y, 0.5, 0.03);
}

TEST_F(World, ASleepingBodyFallsOnceItsSupportGivesWay) {
    const std::function<void(Body&)> ways[] = {
        [](Body& shelf) { shelf.SetSensor(true); }, [](Body& shelf) { shelf.SetMask(2); },
        [](Body& shelf) { shelf.SetActive(false); }, [](Body& shelf) { shelf.GetObject()->Destroy(); }};
    float x = 0;
    for (const auto& giveWay : ways) {
        // Shelves are 4 wide and 8 apart, so the cases do not touch each other.
        x += 8;
        const Ref<Body> shelf = Make(R"(<Object><Body><Box size="4 1"/></Body></Object>)", {x, 4});
        // The shelf's top is at 4 + 0.5, so the ball starts exactly at rest on it and can fall
        // asleep.
        const Ref<Body> ball = Make(kBall, {x, 5});
        engine.Run(2);
        // A ball still awake would fall anyway and prove nothing about being woken.
        ASSERT_FALSE(ball->IsAwake());
        giveWay(*shelf);
        engine.Run(1);
        EXPECT_NEAR(ball->Position().y, 0.5, 0.03) << x;
    }
}

TEST_F(World, ABodyPlacedAgainWhereItStoodGoesBackWhateverMovedItMeanwhile) {
    const struct {
        const char* xml;
        std::function<void(Body&)> move;
    } cases[] = {
        {R"(<Object><Body type="kinematic"><Box size="2 2"/></Body></Object>)",
         [](Body& box) {
             box.SetVelocity({3, 0});
         }},
        {R"(<Object><Body><Box size="2 2"/></Body></Object>)", [](Body& box) { box.SetType(BodyType::Dynamic); }},
        {R"(<Object><Body type="kinematic"><Box size="2 2"/></Body></Object>)",
         [](Body& box) {
             box.SetActive(false);
             box.GetObject()->SetPosition(box.GetObject()->Position() + Vec3(3, 0, 0));
             box.SetActive(true);
         }},
    };
    float x = 0;
    for (const auto& c : cases) {
        x += 8;
        const Ref<Body> box = Make(c.xml, {x, 5});
        for (int tick = 0; tick < 3; ++tick) {
            // The same pose over and over, so that a later call with it could be mistaken for no
            // change and skipped.
            box->SetPose({x, 5}, 0);
            engine.Tick();
        }
        c.move(*box);
        // Long enough for each case to move more than 1: the first goes 3 * 0.5 = 1.5, the second
        // falls, and the third was shifted by 3.
        engine.Run(0.5f);
        ASSERT_GT(glm::distance(box->Position(), Vec2(x, 5)), 1) << x;
        box->SetPose({x, 5}, 0);
        // The world itself is asked, rather than the body, which answers with the pose that it was given.
        const auto hit = Physics::RayCast({x, 9}, {x, -1});
        ASSERT_TRUE(hit) << x;
        EXPECT_EQ(hit->fixture, box->FirstFixture()) << x;
        // The box is 2 high around y 5, so its top is at 6.
        EXPECT_NEAR(hit->point.y, 6, 1e-3) << x;
    }
}

TEST_F(World, JointsHoldDriveAndOutliveTheirBodiesHarmlessly) {
    const Ref<Object> rig = Template::FromText(R"(<Object>
        <Object name="Lift"><Body type="dynamic"><Box size="4 1"/></Body>
          <PrismaticJoint limits="-1 3" motorSpeed="2" motorForce="9000"/></Object>
        <Object name="Load" position="0 -3"><Body type="dynamic"><Box size="1"/></Body>
          <RevoluteJoint to="@Lift" anchor="0 3"/></Object>
        <Object name="Wheel" position="2 -1"><Body type="dynamic"><Circle radius="0.5"/></Body>
          <WheelJoint to="@Lift" motorSpeed="180" motorForce="50"/></Object></Object>)")
                                .Instantiate();
    // Done before the first step, so the bodies and joints start from here: the lift at y 10, the
    // load at y 7.
    rig->SetPosition({0, 10, 0});
    const auto slider = rig->GetComponentInChildren<PrismaticJoint>();
    const auto hinge = rig->GetComponentInChildren<RevoluteJoint>();
    const auto axle = rig->GetComponentInChildren<WheelJoint>();
    engine.Run(3);
    // The hinge answers with the place of its object, the load. The motor lifts it to the upper
    // limit, 7 + 3 = 10, in 1.5 of the 3 seconds.
    EXPECT_NEAR(hinge->Position().y, 10, 0.05);
    // The motor speed is given in degrees per second, the angular velocity in radians.
    EXPECT_NEAR(axle->OwnBody()->AngularVelocity(), kPi, 0.05);
    slider->SetMotorSpeed(-2);
    engine.Run(3);
    // Down to the lower limit: 7 - 1 = 6.
    EXPECT_NEAR(hinge->Position().y, 6, 0.05);

    axle->RemoveAfter(0.1f);
    engine.Run(0.05f);
    EXPECT_TRUE(axle->IsAttached());
    engine.Run(0.1f);
    EXPECT_FALSE(axle->IsAttached());
    // Takes away the lift that the hinge still holds on to. The load then falls free, and the
    // later Remove must cope with a joint whose other body is gone.
    slider->GetObject()->Destroy();
    engine.Run(2);
    hinge->Remove();
    EXPECT_NEAR(hinge->Position().y, 0.5, 0.05);
}

TEST_F(World, QueriesWorkWhileTheWorldStandsStill) {
    Physics::SetStepping(false);
    const Ref<Body> ball = Make(kBall, {0, 0});
    // No step will carry this move into the world, so the queries themselves have to take it up.
    ball->GetObject()->SetPosition({0, 4, 0});
    engine.Run(1);
    const auto hits = Physics::RayCastAll({0, 9}, {0, -9});
    ASSERT_EQ(hits.size(), 2u);
    // Hits come nearest first: the ball's top at 4.5, then the ground.
    EXPECT_EQ(hits[0].fixture, ball->FirstFixture());
    EXPECT_NEAR(hits[0].point.y, 4.5, 1e-3);
    EXPECT_FALSE(Physics::RayCast({0, 4}, {0, 4}));
    EXPECT_EQ(Physics::QueryBox({-1, 3}, {1, 5}).size(), 1u);
    EXPECT_FALSE(ball->FirstFixture().Overlaps(ground->FirstFixture()));
    // The centre is 0.4 above the ground with a radius of 0.5, so they overlap by 0.1.
    ball->SetPosition({0, 0.4f});
    EXPECT_TRUE(ball->FirstFixture().Overlaps(ground->FirstFixture()));
    ball->SetActive(false);
    EXPECT_EQ(Physics::RayCast({0, 9}, {0, -9})->fixture.Tag(), "ground");
}

TEST_F(World, AFixtureMeetsARayJustWhenTheWorldsRayCastReportsIt) {
    const Ref<Body> ball = Make(kBall, {0, 4});
    const Ref<Body> tilted = Make(R"(<Object rotation="0 0 30"><Body><Box size="2 1"/></Body></Object>)", {6, 3});
    engine.Tick();
    struct Case {
        Vec2 from, to;
        bool ball, tilted, ground;
    };
    // What each ray meets: the ball, the tilted box, the ground.
    const Case cases[] = {
        {{0, 9}, {0, -9}, true, false, true},
        {{-9, 4}, {9, 4}, true, false, false},
        {{-9, 3}, {9, 3}, false, true, false},
        {{-9, 9}, {9, -2}, true, false, true},
        {{0.49f, 9}, {0.49f, 1}, true, false, false},
        {{6, 9}, {6, 0.5f}, false, true, false},
        {{6, 9}, {6, -1}, false, true, true},
        // Short of the ball, out of it, and of no length.
        {{0, 9}, {0, 4.6f}, false, false, false},
        {{0, 4}, {0, 9}, false, false, false},
        {{0, 4}, {0, 4}, false, false, false},
    };
    // The second round switches the ball off: it must meet no ray, while the other two answer as
    // before.
    for (const bool active : {true, false}) {
        ball->SetActive(active);
        engine.Tick();
        for (const Case& c : cases) {
            const std::vector<RayHit> hits = Physics::RayCastAll(c.from, c.to);
            const auto reported = [&](const Ref<Body>& body) {
                return std::ranges::any_of(hits,
                                           [&](const RayHit& hit) { return hit.fixture == body->FirstFixture(); });
            };
            const std::string ray =
                fmt::format("{} {} to {} {}, active {}", c.from.x, c.from.y, c.to.x, c.to.y, active);
            EXPECT_EQ(ball->FirstFixture().Meets(c.from, c.to), c.ball && active) << ray;
            EXPECT_EQ(tilted->FirstFixture().Meets(c.from, c.to), c.tilted) << ray;
            EXPECT_EQ(ground->FirstFixture().Meets(c.from, c.to), c.ground) << ray;
            // Each fixture's own answer must also agree with the world's, not just with the table.
            for (const Ref<Body>& body : {ball, tilted, ground}) {
                EXPECT_EQ(body->FirstFixture().Meets(c.from, c.to), reported(body)) << ray;
            }
        }
    }
}

TEST_F(World, ABadShapeIsReportedRatherThanBuilt) {
    // A circle without a radius, a box without height, points on one line, a corner at 1 1 that
    // dents the polygon inward, and an unknown shape.
    for (const char* shape : {R"(<Circle/>)", R"(<Box size="3 0"/>)", R"(<Polygon points="0 0, 1 0, 2 0"/>)",
                              R"(<Polygon points="0 0, 4 0, 1 1, 0 4"/>)", R"(<Blob/>)"}) {
        // A new capture for each shape, so the count of errors starts from zero.
        const Log::Capture log;
        EXPECT_TRUE(Make(fmt::format("<Object><Body>{}</Body></Object>", shape).c_str(), {})->Fixtures().empty());
        EXPECT_EQ(log.errors.size(), 1u) << shape;
    }
}

}  // namespace
