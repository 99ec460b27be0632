/*
 * Carries a joint from the component's fields to a live Box2D joint and back. Enabling only queues
 * the component with the world; TryAttach makes the joint before a step, from where the bodies
 * stand then, and Detach destroys it. The Box2D pointer sits in a shared JointState, so that a
 * held-back edit can still reach it once the component is gone.
 */
#include "engine/physics/joint.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/body_state.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/schema.h"

Joint::Joint() : state_(std::make_shared<JointState>()) {}

Joint::~Joint() {
    Detach();
}

void Joint::Describe(Schema& schema) {
    DESCRIBE_FIELDS(body_, to_, anchor_, collide_);
}

void Joint::OnCreate() {
    if (!body_) body_ = GetComponent<Body>();
    // Noted while `to_` still tells: IsRemoved must later tell a joint to the world from one whose
    // other body is gone.
    toWorld_ = !to_;
    if (!body_ || body_.Get() == to_.Get()) {
        Log::Error("{}: a joint needs a body, and can't tie it to itself", GetObject()->Path());
        removed_ = true;
    }
}

void Joint::OnEnable() {
    PhysicsWorld::Get().Await(*this);
}

void Joint::OnDisable() {
    Detach();
}

void Joint::OnFrame() {
    if (secondsToRemoval_ && (*secondsToRemoval_ -= Clock::Delta()) <= 0) Remove();
}

void Joint::Remove() {
    removed_ = true;
    secondsToRemoval_.reset();
    Detach();
}

void Joint::RemoveAfter(float seconds) {
    // The earliest deadline wins: asked for 5 and then 2, it has 2 seconds left, and a later 9
    // changes nothing.
    if (!removed_) secondsToRemoval_ = std::min(seconds, secondsToRemoval_.value_or(seconds));
}

bool Joint::IsRemoved() const {
    return removed_ || !body_ || (!toWorld_ && !to_);
}

bool Joint::IsAttached() const {
    return state_->live && !IsRemoved() && IsActiveAndEnabled();
}

Body* Joint::OwnBody() const {
    return body_;
}

Body* Joint::ConnectedBody() const {
    return to_;
}

void Joint::Retune() {
    // During a step this runs only after it, when the joint may be gone or detached, so both are
    // checked then.
    PhysicsWorld::Get().Edit([self = Ref<Joint>(this)] {
        if (self && self->state_->live) self->Tune(*self->state_->live);
    });
}

void Joint::TryAttach() {
    if (state_->live || IsRemoved() || !IsActiveAndEnabled()) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    const BodyState& own = *body_->state_;
    b2Body* connected = toWorld_ ? &world.Anchor() : to_->state_->live;
    // The world has already taken this joint off its waiting list, so it must be queued again to
    // get another try.
    if (!own.live->IsEnabled() || !connected->IsEnabled()) return world.Await(*this);

    // A joint on an object of its own marks the anchor by where that object stands.
    const b2Vec2 anchor = body_->GetObject() == GetObject() ? own.live->GetWorldPoint(ToBox2d(anchor_ * own.scale))
                                                            : ToBox2d(GetObject()->ToWorld(Vec3(anchor_, 0)));
    state_->live = Make({world.Box2d(), connected, own.live, anchor, collide_});
    // PhysicsWorld::SayGoodbye finds the state through this pointer when Box2D destroys the joint
    // along with a body.
    state_->live->GetUserData().pointer = reinterpret_cast<uintptr_t>(state_.get());
    Tune(*state_->live);
}

void Joint::Detach() {
    if (!state_->live) return;
    // Holds the state rather than `this`, as the destructor comes here too. `live` is checked
    // again because another edit or a body's destruction may have cleared it first.
    PhysicsWorld::Get().Edit([state = state_] {
        if (state->live) PhysicsWorld::Get().Box2d().DestroyJoint(std::exchange(state->live, nullptr));
    });
}
