/*
 * Draws what the simulation holds, straight from Box2D's own lists of bodies and joints. Draw
 * turns each shape into a closed run of points in its body's frame, places them in the world and
 * joins them with thin rectangles; the joints' dots come last, on top of the lines. Show makes a
 * single overlay when first needed and afterwards only switches it.
 */
#include "engine/physics/shape_overlay.h"

#include "engine/physics/body_state.h"
#include "engine/physics/physics_world.h"
#include "engine/render/painter.h"
#include "engine/scene/scene.h"

namespace {

constexpr float kDepth = -500;  // nearer than anything on a stage
constexpr float kLineWidth = 0.1f;
constexpr float kDotSize = 0.35f;
constexpr int kCircleSides = 24;

// The order of the tests counts: a sensor is yellow whatever its body's type, and only a dynamic
// body gets as far as the test for sleep.
Color ColorOf(const b2Fixture& fixture) {
    const b2Body& body = *fixture.GetBody();
    if (fixture.IsSensor()) return Color::Hex(0xffe030);
    if (body.GetType() == b2_staticBody) return Color::Hex(0x30ff60);
    if (body.GetType() == b2_kinematicBody) return Color::Hex(0x40a0ff);
    return Color::Hex(body.IsAwake() ? 0xff3040 : 0xffb0c0);
}

// Whatever is not a polygon is cast to a circle unchecked, so another kind of shape would need a
// branch of its own.
std::vector<b2Vec2> OutlineOf(const b2Shape& shape) {
    if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        return {polygon.m_vertices, polygon.m_vertices + polygon.m_count};
    }
    // Starting from the middle draws a spoke, which shows the turn.
    const auto& circle = static_cast<const b2CircleShape&>(shape);
    std::vector<b2Vec2> outline{circle.m_p};
    // Runs to 24 inclusive, in steps of 15 degrees, so the first rim point comes twice and closes
    // the rim before the outline returns to the middle: 26 points in all.
    for (int i = 0; i <= kCircleSides; ++i) {
        outline.push_back(circle.m_p + circle.m_radius * b2Rot(2 * kPi * i / kCircleSides).GetXAxis());
    }
    return outline;
}

void DrawLine(Painter& painter, Vec2 from, Vec2 to, Color color) {
    const Vec2 along = to - from;
    // Maps a unit rectangle onto the line, x along it and y across. From (0, 0) to (4, 0) the axes
    // are (4, 0) and (0, 0.1), so it covers y from -0.05 to 0.05.
    painter.SetTransform({along, glm::normalize(Vec2(-along.y, along.x)) * kLineWidth, from});
    painter.DrawRect(Picture::White(), {0, -0.5f, 1, 1}, color);
}

}  // namespace

void ShapeOverlay::Show(bool shown) {
    if (const auto overlay = Scene::Get().FindComponent<ShapeOverlay>(Search::All)) return overlay->SetActive(shown);
    // Hiding an overlay that was never made has nothing to do.
    if (!shown) return;
    const Ref<Object> object = Object::Create("ShapeOverlay");
    object->SetPosition({0, 0, kDepth});
    // Keeps the overlay through a change of scene, so it needn't be shown again.
    object->KeepAcrossScenes();
    object->AddComponent<ShapeOverlay>();
}

void ShapeOverlay::Draw(Painter& painter) {
    b2World& world = PhysicsWorld::Get().Box2d();
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        // Disabled bodies stay in Box2D's list though they are out of the world.
        if (!body->IsEnabled()) continue;
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            const std::vector<b2Vec2> outline = OutlineOf(*fixture->GetShape());
            // The remainder closes the outline: with four corners, the last line runs from corner
            // 3 to corner 4, which is corner 0.
            const auto corner = [&](size_t i) { return FromBox2d(body->GetWorldPoint(outline[i % outline.size()])); };
            for (size_t i = 0; i < outline.size(); ++i) DrawLine(painter, corner(i), corner(i + 1), ColorOf(*fixture));
        }
    }
    // Drops the transform that the last line left behind, as the dots are given in world
    // coordinates.
    painter.SetTransform({});
    for (const b2Joint* joint = world.GetJointList(); joint; joint = joint->GetNext()) {
        painter.DrawRect(Picture::White(), Rect::Around(FromBox2d(joint->GetAnchorB()), Vec2(kDotSize)), Color());
    }
}
