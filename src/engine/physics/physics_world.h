#pragma once

// Private to the engine.

#include <box2d/box2d.h>

#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/current.h"
#include "engine/physics/contact.h"
#include "engine/physics/joint.h"

struct JointState {
    b2Joint* live = nullptr;
};

/// Where a joint is about to be made.
struct JointSite {
    b2World& world;
    b2Body* connected;
    b2Body* own;
    b2Vec2 anchor;
    bool collide;
};

/// Owns the Box2D world, steps it, hands contacts to the bodies' handlers, and holds back the edits that they make
/// until the step is over.
class PhysicsWorld : public Current<PhysicsWorld>, private b2ContactListener, private b2DestructionListener {
public:
    PhysicsWorld();

    static Contact Describe(b2Contact& contact, bool fromA);

    void Step(float seconds);
    /// Applies `edit` at once outside a step and, in order, right after it inside one.
    void Edit(std::function<void()> edit);
    bool IsInStep() const { return world_.IsLocked(); }
    /// Has the next step look for new contacts as it begins, as Box2D does once a body has been placed.
    void AskForNewContacts() { newContactsAsked_ = true; }
    /// Brings the bodies that still follow their objects up to date.
    void PlaceNewBodies();
    bool PassesThrough(b2Contact* contact) const { return passing_.contains(contact); }

    b2Body* Add(std::shared_ptr<BodyState> state, const b2BodyDef& def);
    void Remove(BodyState& state);
    /// Keeps trying to attach the joint before each step, for as long as it wants to be.
    void Await(Joint& joint) { waitingJoints_.emplace_back(&joint); }

    b2World& Box2d() { return world_; }
    /// What joints to the world hang from.
    b2Body& Anchor() { return *anchor_; }
    const std::vector<std::shared_ptr<BodyState>>& Bodies() const { return bodies_; }

    bool stepping = true;

private:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override { passing_.erase(contact); }
    void PreSolve(b2Contact* contact, const b2Manifold*) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}
    bool Notify(b2Contact& contact, bool sideA);

    b2World world_;
    b2Body* anchor_;
    std::vector<std::shared_ptr<BodyState>> bodies_;  // oldest first, so parents are driven before their children
    std::vector<Ref<Joint>> waitingJoints_;
    std::vector<std::function<void()>> edits_;
    std::unordered_set<b2Contact*> passing_;
    bool newContactsAsked_ = false;
};
