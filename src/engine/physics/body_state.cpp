#include "engine/physics/body_state.h"

#include <array>
#include <bit>

#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace {

/// Box2D aborts on a polygon that is next to no area, which a zero or tiny scale would make.
constexpr float kSmallestScale = 0.05f;
constexpr float kScaleTolerance = 1e-3f;

b2BodyType ToBox2d(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

b2Filter FilterOf(const Surface& surface) {
    b2Filter filter;
    filter.categoryBits = static_cast<uint16>(1 << (std::clamp(surface.category, 1, 16) - 1));
    filter.maskBits = static_cast<uint16>(surface.mask);
    filter.groupIndex = static_cast<int16>(surface.group);
    return filter;
}

Vec2 ScaleOf(const Object& object) {
    const Vec3 scale = object.WorldScale();
    const auto usable = [](float s) { return std::copysign(std::max(std::abs(s), kSmallestScale), s); };
    return {usable(scale.x), usable(scale.y)};
}

}  // namespace

BodyState& BodyState::Of(b2Body& body) {
    return *reinterpret_cast<BodyState*>(body.GetUserData().pointer);
}

Fixture BodyState::HandleOf(b2Fixture& fixture) {
    return {Of(*fixture.GetBody()).weak_from_this(), fixture.GetUserData().pointer};
}

void BodyState::Edit(std::function<void(b2Body&)> edit) {
    if (!component) return;
    Create();
    // Outside the step, which is most of the time, the edit is made at once and needs no closure of its own.
    PhysicsWorld& world = PhysicsWorld::Get();
    if (!world.IsInStep()) {
        pending = {};
        standing.reset();
        if (live) edit(*live);
        return;
    }
    world.Edit([self = shared_from_this(), edit = std::move(edit)] {
        self->pending = {};
        self->standing.reset();
        if (self->live) edit(*self->live);
    });
}

void BodyState::Place(const Pose& pose) {
    // Bodies that follow bones are placed on every tick, most of them where they already stand. There Box2D would only
    // walk their shapes through the broad phase again and look for new contacts at the next step; asking for the latter
    // keeps that step as it was. The bits are compared, so that not even the sign of a zero changes.
    const auto bits = [](const Pose& p) {
        return std::array{std::bit_cast<uint32_t>(p.position.x), std::bit_cast<uint32_t>(p.position.y),
                          std::bit_cast<uint32_t>(p.angle)};
    };
    if (standing && bits(*standing) == bits(pose) && component && !PhysicsWorld::Get().IsInStep()) {
        pending = {};
        PhysicsWorld::Get().AskForNewContacts();
        return;
    }
    pending.pose = pose;
    Edit([this, pose](b2Body& body) {
        body.SetTransform(ToBox2d(pose.position), pose.angle);
        if (body.GetType() != b2_dynamicBody && body.GetLinearVelocity() == b2Vec2_zero &&
            body.GetAngularVelocity() == 0) {
            standing = pose;
        }
    });
}

void BodyState::Create() {
    if (std::exchange(created, true)) return;
    scale = ScaleOf(*component->GetObject());
    PhysicsWorld::Get().Edit([this, self = shared_from_this(), pose = ObjectPose()] {
        b2BodyDef def;
        def.type = ToBox2d(type);
        def.position = ToBox2d(pose.position);
        def.angle = pose.angle;
        def.enabled = false;
        def.awake = awake;
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        live = PhysicsWorld::Get().Add(self, def);
        for (size_t i = 0; i < fixtures.size(); ++i) BuildFixture(i);
    });
    PushSettings();
}

void BodyState::Destroy() {
    if (created) Edit([this](b2Body&) { PhysicsWorld::Get().Remove(*this); });
    component = nullptr;
}

b2MassData BodyState::MassData() const {
    b2MassData total{0, b2Vec2_zero, 0};
    if (type != BodyType::Dynamic) return total;
    for (size_t i = 0; i < fixtures.size(); ++i) {
        b2MassData part;
        std::visit([&](const b2Shape& shape) { shape.ComputeMass(&part, fixtures[i].surface.density); }, ShapeOf(i));
        total.mass += part.mass;
        total.center += part.mass * part.center;
        total.I += part.I;
    }
    const float wanted = massOverride > 0 ? massOverride : mass;
    // Shapes without density would leave a dynamic body deaf to gravity and impulses.
    if (total.mass <= 0) return {wanted > 0 ? wanted : 1, b2Vec2_zero, 0};
    const float factor = wanted > 0 ? wanted / total.mass : 1;
    return {total.mass * factor, 1 / total.mass * total.center, fixedRotation ? 0 : total.I * factor};
}

void BodyState::PushMass() {
    const b2MassData data = MassData();
    live->SetMassData(&data);
}

void BodyState::PushSettings() {
    // The type is taken now: a body made static and dynamic again within one step must still lose its motion.
    Edit([this, wanted = ToBox2d(type), fixed = fixedRotation](b2Body& body) {
        if (body.GetType() != wanted || body.IsFixedRotation() != fixed) {
            body.SetType(wanted);
            body.SetFixedRotation(fixed);
            PushMass();
        }
        const float gravity = ignoreGravity ? 0 : gravityScale;
        if (gravity != 0 && body.GetGravityScale() == 0) body.SetAwake(true);
        body.SetGravityScale(gravity);
        body.SetLinearDamping(linearDamping);
        body.SetAngularDamping(angularDamping);
        body.SetBullet(bullet);
        body.SetSleepingAllowed(canSleep);
    });
}

void BodyState::PushFixture(size_t index) {
    Edit([this, index, surface = fixtures[index].surface](b2Body& body) {
        b2Fixture& fixture = *fixtures[index].live;
        const bool sensorChanged = fixture.IsSensor() != surface.sensor;
        fixture.SetSensor(surface.sensor);
        fixture.SetFriction(surface.friction);
        fixture.SetRestitution(surface.restitution);
        const b2Filter filter = FilterOf(surface), old = fixture.GetFilterData();
        if (filter.categoryBits != old.categoryBits || filter.maskBits != old.maskBits) fixture.SetFilterData(filter);
        if (fixture.GetDensity() != surface.density) {
            fixture.SetDensity(surface.density);
            PushMass();
        }
        for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
            edge->contact->ResetFriction();
            edge->contact->ResetRestitution();
            // Whatever slept on the shape has just lost its support.
            if (sensorChanged && edge->contact->IsTouching()) edge->other->SetAwake(true);
        }
    });
}

void BodyState::PushShape(size_t index) {
    Edit([this, index](b2Body&) { BuildFixture(index); });
}

void BodyState::BuildFixture(size_t index) {
    FixtureState& fixture = fixtures[index];
    if (fixture.live) live->DestroyFixture(fixture.live);
    const auto shape = ShapeOf(index);
    b2FixtureDef def;
    def.shape = std::visit([](const b2Shape& base) { return &base; }, shape);
    def.density = fixture.surface.density;
    def.friction = fixture.surface.friction;
    def.restitution = fixture.surface.restitution;
    def.isSensor = fixture.surface.sensor;
    def.filter = FilterOf(fixture.surface);
    def.userData.pointer = index;
    fixture.live = live->CreateFixture(&def);
    PushMass();
}

float BodyState::RadiusScale() const {
    return std::max(std::abs(scale.x), std::abs(scale.y));
}

std::variant<b2CircleShape, b2PolygonShape> BodyState::ShapeOf(size_t index) const {
    const FixtureState& fixture = fixtures[index];
    if (fixture.IsCircle()) {
        b2CircleShape circle;
        circle.m_p = ToBox2d(fixture.offset * scale);
        circle.m_radius = fixture.radius * RadiusScale();
        return circle;
    }
    std::vector<b2Vec2> corners;
    for (Vec2 point : fixture.points) corners.push_back(ToBox2d((point + fixture.offset) * scale));
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    return polygon;
}

BodyState::Pose BodyState::ObjectPose() const {
    const Object& object = *component->GetObject();
    // Read from the y axis, which a turn about y (facing) leaves alone.
    const Vec3 up = object.Up();
    return {Vec2(object.Position()), std::atan2(-up.x, up.y)};
}

BodyState::Pose BodyState::CurrentPose() const {
    if (component && followsObject) return ObjectPose();
    if (pending.pose) return *pending.pose;
    return live ? Pose{FromBox2d(live->GetPosition()), live->GetAngle()} : Pose{};
}

void BodyState::FollowObject() {
    standing.reset();
    if (!scaleSettled) {
        const Vec2 now = ScaleOf(*component->GetObject());
        if (glm::distance(now, scale) > kScaleTolerance) {
            scale = now;
            for (size_t i = 0; i < fixtures.size(); ++i) BuildFixture(i);
        }
    }
    if (followsObject) {
        const Pose pose = ObjectPose();
        live->SetTransform(ToBox2d(pose.position), pose.angle);
    }
}

void BodyState::DriveObject() {
    const bool moves = type != BodyType::Static || teleported;
    teleported = false;
    if (!updateBody || followsObject || !moves) return;
    Object& object = *component->GetObject();
    const Pose from = ObjectPose(), to = CurrentPose();
    if (from == to) return;
    object.SetXY(to.position);
    // Turning by the difference keeps the object's facing and tilt.
    object.SetRotation(glm::normalize(glm::angleAxis(to.angle - from.angle, Vec3(0, 0, 1)) * object.Rotation()));
}
