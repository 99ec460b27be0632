#pragma once

// Private to engine/physics.

#include <box2d/box2d.h>

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/physics/body.h"

inline b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

/// What a fixture's surface is like. A body's are the defaults of its fixtures.
struct Surface {
    float density = 1;
    float friction = 0.2f;
    float restitution = 0;
    bool sensor = false;
    int category = 1;
    int mask = 0xFFFF;
    int group = 0;  // fixtures that share a negative group never meet
};

struct FixtureState {
    bool IsCircle() const { return points.empty(); }

    // In the object's space.
    Vec2 offset;
    float radius = 0;
    std::vector<Vec2> points;

    Surface surface;
    std::string tag;
    Ref<Component> owner;
    b2Fixture* live = nullptr;
};

/// A body's settings, which change at once, and its twin in the world, which follows them through the edit queue.
/// Queued edits share it, so they stay harmless when the component has gone.
struct BodyState : std::enable_shared_from_this<BodyState> {
    struct Pose {
        Vec2 position;
        float angle = 0;

        bool operator==(const Pose&) const = default;
    };
    /// What getters answer while the edits wait for the step's end.
    struct Pending {
        std::optional<Pose> pose;
        std::optional<Vec2> velocity;
        std::optional<float> angularVelocity;
        std::optional<bool> awake;
    };

    static BodyState& Of(b2Body& body);
    static Fixture HandleOf(b2Fixture& fixture);

    /// Runs `edit` on the twin now, or after the step that is running.
    void Edit(std::function<void(b2Body&)> edit);
    /// Puts the twin there, now or after the step.
    void Place(const Pose& pose);
    /// Makes the twin, unless an earlier edit already did.
    void Create();
    void Destroy();
    void PushSettings();
    void PushFixture(size_t index);
    void PushShape(size_t index);
    /// Outside a step only.
    void PushMass();

    Pose ObjectPose() const;
    Pose CurrentPose() const;
    void FollowObject();
    void DriveObject();
    /// The fixture's shape in the body's space, at the body's scale.
    std::variant<b2CircleShape, b2PolygonShape> ShapeOf(size_t index) const;
    float RadiusScale() const;
    /// Worked out from the settings, so that it is right while edits wait.
    b2MassData MassData() const;

    Body* component = nullptr;  // null once destroyed
    b2Body* live = nullptr;
    std::vector<FixtureState> fixtures;
    std::vector<Body::ContactHandler> handlers;
    Surface surface;
    std::string tag;
    Ref<Component> owner;

    BodyType type = BodyType::Static;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0;
    float mass = 0;  // the template's override; 0 leaves it to the shapes
    bool ignoreGravity = false;
    bool fixedRotation = false;
    bool bullet = false;
    bool canSleep = true;
    bool awake = true;
    bool updateBody = true;

    bool created = false;
    Vec2 scale{1, 1};
    bool scaleSettled = false;
    bool followsObject = true;
    bool teleported = false;  // since the object was last driven
    float massOverride = 0;
    Vec2 force;  // for the next step
    float torque = 0;
    Pending pending;
    /// Where the last pose put a twin that no step moves (static, or kinematic at rest), while no edit has touched it
    /// since: placing it there again would change nothing but cost a walk of its shapes through the broad phase.
    std::optional<Pose> standing;

private:
    void BuildFixture(size_t index);
};
