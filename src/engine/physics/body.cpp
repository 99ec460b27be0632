/*
 * Loads a body template into a shared BodyState and lets code steer it from there. Setters store
 * the new value first and then pass an edit to the state, which runs on the Box2D body at once or,
 * during a step, after it. Motion getters look for a pending value before they ask the Box2D body,
 * so a contact handler can read back what it has just set. Edits reach the world only once
 * OnAttach has linked the state to its component. Surface setters go through Fixture handles to
 * every shape.
 */
#include "engine/physics/body.h"

#include "engine/core/log.h"
#include "engine/physics/body_state.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(Body);

namespace {

constexpr float kSmallestSide = 0.1f;  // world units

// The bindings go by position, so they must keep the order in which Surface declares its members.
void DescribeSurface(Schema& schema, Surface& surface) {
    auto& [density, friction, restitution, sensor, category, mask, group] = surface;
    DESCRIBE_FIELDS(density, friction, restitution, sensor, category, mask, group);
    if (category < 1 || category > 16) schema.Error("a category is a number from 1 to 16");
}

// Crosses each side with the next: a convex outline turns the same way at every corner, in either
// winding. The square (0,0), (1,0), (1,1), (0,1) gives +1 four times.
bool IsConvexPolygon(const std::vector<Vec2>& points) {
    const size_t count = points.size();
    if (count < 3 || count > b2_maxPolygonVertices) return false;
    bool turnsLeft = false, turnsRight = false;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 side = points[(i + 1) % count] - points[i], next = points[(i + 2) % count] - points[(i + 1) % count];
        // The slack of 1% lets a side of 0.1 pass when rounding leaves it a hair short.
        if (glm::length(side) < kSmallestSide * 0.99f) return false;
        const float turn = side.x * next.y - side.y * next.x;
        turnsLeft |= turn > 0;
        turnsRight |= turn < 0;
    }
    // A dent sets both flags and points on one line set neither, so both are refused. A point in
    // the middle of a straight side turns by 0 and does no harm.
    return turnsLeft != turnsRight;
}

// Adds and subtracts two half sides turned by the angle. A size of (2, 1) at 90 degrees has the
// half sides (0, 1) and (-0.5, 0), so the first corner is (0.5, -1).
std::vector<Vec2> BoxCorners(Vec2 size, float degrees) {
    const Vec2 along(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
    const Vec2 x = along * size.x / 2.0f, y = Vec2(-along.y, along.x) * size.y / 2.0f;
    return {-x - y, x - y, x + y, y - x};
}

void ReadFixture(Schema& schema, BodyState& body) {
    FixtureState fixture;
    fixture.surface = body.surface;
    DescribeSurface(schema, fixture.surface);
    schema.Field("tag", fixture.tag);
    schema.Field("offset", fixture.offset);

    const std::string& shape = schema.Element()->tag;
    if (shape == "Circle") {
        schema.Field("radius", fixture.radius);
    } else if (shape == "Box") {
        Vec2 size;
        float angle = 0;
        DESCRIBE_FIELDS(size, angle);
        fixture.points = BoxCorners(size, angle);
    } else if (shape == "Polygon") {
        schema.Field("points", fixture.points);
    }
    // An unknown tag leaves neither radius nor points and ends in the error too. A stored fixture
    // without points thus has a radius above 0, as ShapeOf expects of a circle.
    if (fixture.radius > 0 || IsConvexPolygon(fixture.points)) {
        body.fixtures.push_back(std::move(fixture));
    } else {
        schema.Error(
            "a shape is a Circle with a radius, a Box with a size or a convex Polygon of 3 to 8 points, "
            "with no side under 0.1");
    }
}

}  // namespace

Body::Body() : state_(std::make_shared<BodyState>()) {}

Body::~Body() {
    // Not in the destroy hook, so that the hooks of its neighbours still find it whole.
    state_->Destroy();
}

void Body::Describe(Schema& schema) {
    BodyState& body = *state_;
    schema.Field("type", body.type, {"static", "kinematic", "dynamic"});
    schema.Fields("tag, mass, gravityScale, ignoreGravity, linearDamping, angularDamping", body.tag, body.mass,
                  body.gravityScale, body.ignoreGravity, body.linearDamping, body.angularDamping);
    schema.Fields("fixedRotation, bullet, canSleep, awake, updateBody", body.fixedRotation, body.bullet, body.canSleep,
                  body.awake, body.updateBody);
    // Must come before the elements, since ReadFixture copies this surface as the starting point
    // of each shape.
    DescribeSurface(schema, body.surface);
    schema.Elements("", [&](Schema& element) { ReadFixture(element, body); });
}

void Body::OnAttach() {
    state_->component = this;
}

void Body::OnCreate() {
    state_->Create();
}

void Body::OnEnable() {
    // Create makes the Box2D body disabled, so it joins the simulation only here.
    state_->Edit([](b2Body& body) { body.SetEnabled(true); });
}

// A pose set by code that has not reached the object yet (`teleported`) is kept, because following
// the object would discard it.
void Body::OnDisable() {
    // The object stands where the body is, so the body can come back wherever the object is taken meanwhile.
    if (state_->updateBody && !state_->teleported) state_->followsObject = true;
    state_->Edit([](b2Body& body) { body.SetEnabled(false); });
}

void Body::AddContactHandler(ContactHandler handler) {
    std::erase_if(state_->handlers, [](const ContactHandler& old) { return !old; });
    if (std::ranges::find(state_->handlers, handler) == state_->handlers.end()) state_->handlers.push_back(handler);
}

void Body::RemoveContactHandler(const ContactHandler& handler) {
    std::erase(state_->handlers, handler);
}

std::vector<Contact> Body::Contacts() const {
    std::vector<Contact> contacts;
    for (b2ContactEdge* edge = state_->live ? state_->live->GetContactList() : nullptr; edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        // Box2D lists a contact as soon as the bounding boxes overlap, so the shapes themselves
        // may still be apart.
        if (!contact.IsTouching() || PhysicsWorld::Get().PassesThrough(&contact)) continue;
        // Either body may hold fixture A, so the flag tells which side is this one.
        contacts.push_back(PhysicsWorld::Describe(contact, contact.GetFixtureA()->GetBody() == state_->live));
    }
    return contacts;
}

const std::string& Body::BodyTag() const {
    return state_->tag.empty() ? GetObject()->Tag() : state_->tag;
}

void Body::SetBodyTag(std::string tag) {
    state_->tag = std::move(tag);
}

Component* Body::Owner() const {
    return state_->owner;
}

void Body::SetOwner(Component* owner) {
    state_->owner = owner;
}

// A handle names its fixture by index, so it still works after BuildFixture has replaced the Box2D
// fixture.
std::vector<Fixture> Body::Fixtures() const {
    std::vector<Fixture> fixtures;
    for (size_t i = 0; i < state_->fixtures.size(); ++i) fixtures.emplace_back(state_, i);
    return fixtures;
}

Fixture Body::FirstFixture() const {
    return state_->fixtures.empty() ? Fixture() : Fixture(state_, 0);
}

bool Body::UpdateBody() const {
    return state_->updateBody;
}

void Body::SetUpdateBody(bool drives) {
    state_->updateBody = drives;
}

BodyType Body::Type() const {
    return state_->type;
}

void Body::SetType(BodyType type) {
    if (std::exchange(state_->type, type) == type) return;
    state_->PushSettings();
    // Inside a step the Box2D body keeps its old type and speed until the queue runs; this makes
    // the getters answer 0 already, and drops forces that wait.
    if (type == BodyType::Static) ResetMotion();
}

Vec2 Body::Position() const {
    // The object's pose wins while the body follows it, then a queued pose, then that of the Box2D
    // body.
    return state_->CurrentPose().position;
}

float Body::Angle() const {
    return state_->CurrentPose().angle;
}

void Body::SetPose(Vec2 position, float angle) {
    // One test covers all three numbers: a NaN or infinity in any of them survives the sum, and
    // opposite infinities add up to NaN.
    if (!std::isfinite(position.x + position.y + angle)) return Log::Error("{}: not a pose", GetObject()->Path());
    // Without this, CurrentPose would go on answering with the object's pose. `teleported` lets
    // DriveObject move the object of even a static body once.
    state_->followsObject = false;
    state_->teleported = true;
    state_->Place({position, angle});
}

void Body::MoveToObject() {
    const BodyState::Pose pose = state_->ObjectPose();
    SetPose(pose.position, pose.angle);
}

Vec2 Body::Velocity() const {
    return state_->pending.velocity.value_or(state_->live ? FromBox2d(state_->live->GetLinearVelocity()) : Vec2());
}

void Body::SetVelocity(Vec2 velocity) {
    if (!std::isfinite(velocity.x + velocity.y)) return Log::Error("{}: not a velocity", GetObject()->Path());
    // Set before Edit, which clears the pending values when it applies the change; set afterwards,
    // it would hide the real velocity. Box2D ignores velocities on static bodies, hence the 0.
    state_->pending.velocity = Type() == BodyType::Static ? Vec2() : velocity;
    state_->Edit([=](b2Body& body) { body.SetLinearVelocity(ToBox2d(velocity)); });
}

float Body::AngularVelocity() const {
    return state_->pending.angularVelocity.value_or(state_->live ? state_->live->GetAngularVelocity() : 0);
}

void Body::SetAngularVelocity(float radiansPerSecond) {
    state_->pending.angularVelocity = Type() == BodyType::Static ? 0 : radiansPerSecond;
    state_->Edit([=](b2Body& body) { body.SetAngularVelocity(radiansPerSecond); });
}

void Body::ResetMotion() {
    SetVelocity({});
    SetAngularVelocity(0);
    // Goes through the queue to keep its place among forces: of a force, a reset and another force
    // in one handler, only the last force remains.
    state_->Edit([&state = *state_](b2Body&) {
        state.force = {};
        state.torque = 0;
    });
}

void Body::ApplyImpulse(Vec2 impulse) {
    if (!std::isfinite(impulse.x + impulse.y)) return Log::Error("{}: not an impulse", GetObject()->Path());
    // Predicts the result for getters: an impulse of 6 on a mass of 2 adds 3 to the velocity.
    // Bodies that aren't dynamic have mass 0 and are left out, which also avoids dividing by it.
    if (Mass() > 0) state_->pending.velocity = Velocity() + impulse / Mass();
    state_->Edit([=](b2Body& body) { body.ApplyLinearImpulseToCenter(ToBox2d(impulse), true); });
}

void Body::ApplyImpulse(Vec2 impulse, Vec2 worldPoint) {
    ApplyImpulse(impulse);
    // The arm is measured now, against the pose the caller sees, while the centre of mass is
    // turned when the edit runs. An arm of (2, 0) from that centre and an impulse of (0, 3) give a
    // spin impulse of 6.
    state_->Edit([arm = ToBox2d(worldPoint - Position()), impulse](b2Body& body) {
        const b2Vec2 fromCentre = arm - body.GetWorldVector(body.GetLocalCenter());
        body.ApplyAngularImpulse(b2Cross(fromCentre, ToBox2d(impulse)), true);
    });
}

void Body::ApplyAngularImpulse(float impulse) {
    state_->Edit([=](b2Body& body) { body.ApplyAngularImpulse(impulse, true); });
}

void Body::ApplyForce(Vec2 force) {
    // Summed in the state, not on the Box2D body, so a force from a contact handler is added after
    // the running step and counts for the next.
    state_->Edit([force, &state = *state_](b2Body&) { state.force += force; });
}

void Body::ApplyTorque(float torque) {
    state_->Edit([torque, &state = *state_](b2Body&) { state.torque += torque; });
}

float Body::Mass() const {
    return state_->MassData().mass;
}

float Body::Inertia() const {
    return state_->MassData().I;
}

void Body::SetMass(float mass) {
    state_->massOverride = mass;
    state_->Edit([&state = *state_](b2Body&) { state.PushMass(); });
}

void Body::ResetMass() {
    // An override of 0 counts as none: the template's mass applies again or, if that is 0, the
    // mass of the shapes.
    SetMass(0);
}

bool Body::IsAwake() const {
    return state_->pending.awake.value_or(state_->live ? state_->live->IsAwake() : state_->awake);
}

void Body::SetAwake(bool awake) {
    // Clears waiting forces as well, and lets the velocity getters answer 0 before the body is put
    // to sleep.
    if (!awake) ResetMotion();
    state_->pending.awake = awake && Type() != BodyType::Static;
    state_->Edit([=](b2Body& body) { body.SetAwake(awake); });
}

float Body::GravityScale() const {
    return state_->gravityScale;
}

void Body::SetGravityScale(float scale) {
    state_->gravityScale = scale;
    state_->PushSettings();
}

bool Body::IgnoresGravity() const {
    return state_->ignoreGravity;
}

void Body::SetIgnoreGravity(bool ignore) {
    // The gravity scale is kept and applies again once this is cleared; PushSettings then wakes
    // the body, which would otherwise sleep on in mid-air.
    state_->ignoreGravity = ignore;
    state_->PushSettings();
}

float Body::LinearDamping() const {
    return state_->linearDamping;
}

void Body::SetLinearDamping(float damping) {
    state_->linearDamping = damping;
    state_->PushSettings();
}

float Body::AngularDamping() const {
    return state_->angularDamping;
}

void Body::SetAngularDamping(float damping) {
    state_->angularDamping = damping;
    state_->PushSettings();
}

bool Body::HasFixedRotation() const {
    return state_->fixedRotation;
}

void Body::SetFixedRotation(bool fixed) {
    state_->fixedRotation = fixed;
    state_->PushSettings();
}

void Body::SetBullet(bool bullet) {
    state_->bullet = bullet;
    state_->PushSettings();
}

void Body::SetSleepingAllowed(bool allowed) {
    state_->canSleep = allowed;
    state_->PushSettings();
}

void Body::SetSensor(bool sensor) {
    // Body::surface only supplies defaults while the template is read, so later changes must go to
    // each fixture.
    for (const Fixture& fixture : Fixtures()) fixture.SetSensor(sensor);
}

void Body::SetCategory(int number) {
    for (const Fixture& fixture : Fixtures()) fixture.SetCategory(number);
}

void Body::SetMask(int bits) {
    for (const Fixture& fixture : Fixtures()) fixture.SetMask(bits);
}

void Body::SetFriction(float friction) {
    for (const Fixture& fixture : Fixtures()) fixture.SetFriction(friction);
}

void Body::SetRestitution(float restitution) {
    for (const Fixture& fixture : Fixtures()) fixture.SetRestitution(restitution);
}

void Body::SetDensity(float density) {
    // While a mass is set by override or template, this shifts the balance between shapes but not
    // the total.
    for (const Fixture& fixture : Fixtures()) fixture.SetDensity(density);
}
