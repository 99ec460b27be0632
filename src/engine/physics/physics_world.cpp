/*
 * Runs each step in a fixed order: bodies catch up with their objects, gathered forces go in,
 * waiting joints attach, Box2D steps, and the edits held back meanwhile are applied. Enabled
 * bodies then move their objects. Box2D is locked while it steps and calls the contact handlers,
 * so changes made there go through Edit. The handlers judge a contact as it begins, and `passing_`
 * carries a verdict of not solid to every solve until the contact ends.
 */
#include "engine/physics/physics_world.h"

#include <utility>

#include "engine/core/guarded.h"
#include "engine/physics/body_state.h"

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
const b2Vec2 kDefaultGravity{0, -28};

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(kDefaultGravity) {
    world_.SetContactListener(this);
    world_.SetDestructionListener(this);
    // A default definition gives a static body at the origin, which no step moves.
    const b2BodyDef def;
    anchor_ = world_.CreateBody(&def);
}

void PhysicsWorld::Step(float seconds) {
    if (stepping && seconds > 0) {
        PlaceNewBodies();
        for (const auto& body : bodies_) {
            if (!body->live->IsEnabled()) continue;
            // From here on PlaceNewBodies passes this body over, until one of the two flags is
            // turned back.
            body->followsObject = false;
            body->scaleSettled = true;
            // Emptied as it is applied, so a force acts for one step. A disabled body was skipped
            // above and keeps its own.
            if (body->force != Vec2(0)) body->live->ApplyForceToCenter(ToBox2d(std::exchange(body->force, {})), true);
            if (body->torque != 0) body->live->ApplyTorque(std::exchange(body->torque, 0), true);
        }
        // Taken out of the member first, since TryAttach may queue a joint again, which would grow
        // the list during the walk.
        for (const Ref<Joint>& joint : std::exchange(waitingJoints_, {})) {
            if (joint) joint->TryAttach();
        }
        // Just what the step would have done first had those bodies been placed again; the world offers its contact
        // manager only to read, but it is the world's own.
        if (std::exchange(newContactsAsked_, false)) {
            const_cast<b2ContactManager&>(world_.GetContactManager()).FindNewContacts();
        }
        world_.Step(seconds, kVelocityIterations, kPositionIterations);
        // The lock has lifted, so an edit that calls Edit in turn is applied at once.
        for (const auto& edit : std::exchange(edits_, {})) edit();
    }
    // Outside the branch above, so bodies drive their objects even while the world stands still.
    for (const auto& body : bodies_) {
        if (body->live->IsEnabled()) body->DriveObject();
    }
}

void PhysicsWorld::Edit(std::function<void()> edit) {
    if (IsInStep()) {
        edits_.push_back(std::move(edit));
    } else {
        edit();
    }
}

void PhysicsWorld::PlaceNewBodies() {
    if (IsInStep()) return;
    for (const auto& body : bodies_) {
        if ((body->followsObject || !body->scaleSettled) && body->live->IsEnabled()) body->FollowObject();
    }
}

// The caller must store the result in the state's `live` before the next walk over `bodies_`,
// which reads it unchecked.
b2Body* PhysicsWorld::Add(std::shared_ptr<BodyState> state, const b2BodyDef& def) {
    bodies_.push_back(std::move(state));
    return world_.CreateBody(&def);
}

// Not held back as an edit is, so the world must be unlocked. `state` may die with its entry in
// the list and must not be used afterwards.
void PhysicsWorld::Remove(BodyState& state) {
    world_.DestroyBody(std::exchange(state.live, nullptr));
    std::erase_if(bodies_, [&](const auto& body) { return body.get() == &state; });
}

Contact PhysicsWorld::Describe(b2Contact& contact, bool fromA) {
    Contact result{BodyState::HandleOf(*contact.GetFixtureA()), BodyState::HandleOf(*contact.GetFixtureB())};
    if (!fromA) std::swap(result.own, result.other);
    result.pointCount = contact.GetManifold()->pointCount;
    if (result.pointCount > 0) {
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        result.point = FromBox2d(manifold.points[0]);
        // Box2D's normal points from A to B; turned for side A, it points from the other fixture
        // towards the own one on both sides.
        result.normal = FromBox2d(fromA ? -manifold.normal : manifold.normal);
    } else {
        // A sensor's contact has no points, so the midpoint serves: middles at (0, 0) and (4, 2)
        // give (2, 1).
        result.point = (result.own.Centre() + result.other.Centre()) / 2.0f;
    }
    return result;
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    // Two separate calls, so that B's handlers hear of the contact even when A's have refused it.
    const bool solidForA = Notify(*contact, true);
    const bool solidForB = Notify(*contact, false);
    if (!solidForA || !solidForB) passing_.insert(contact);
}

bool PhysicsWorld::Notify(b2Contact& contact, bool sideA) {
    const BodyState& body = BodyState::Of(*(sideA ? contact.GetFixtureA() : contact.GetFixtureB())->GetBody());
    if (body.handlers.empty()) return true;
    const Contact seen = Describe(contact, sideA);
    bool solid = true;
    // Walks a copy, as a handler may add or remove handlers; the search skips one that has been
    // removed since.
    for (const auto& handler : std::vector(body.handlers)) {
        if (!handler || std::ranges::find(body.handlers, handler) == body.handlers.end()) continue;
        // Unwinding through Box2D would leave the world locked for good.
        Guarded("a contact handler", [&] { solid &= handler(seen.own, seen.other, seen); });
    }
    return solid;
}

void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Box2D enables a contact afresh at each update, so this has to be repeated before every
    // solve.
    if (PassesThrough(contact)) contact->SetEnabled(false);
}

void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    // Box2D calls this for joints that go with a body, not for those passed to DestroyJoint, where
    // Detach clears the pointer itself.
    reinterpret_cast<JointState*>(joint->GetUserData().pointer)->live = nullptr;
}
