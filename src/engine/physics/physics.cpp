/*
 * Answers questions about the physics world in the engine's own terms, turning the fixtures and
 * vectors that Box2D reports into handles and Vec2s. Ray casts and box queries reach the world
 * through WorldForQuery, which first brings bodies that still follow their objects up to date,
 * unless a step is running. The rest reads or sets the world directly.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body_state.h"
#include "engine/physics/physics_world.h"

namespace {

struct RayCollector : b2RayCastCallback {
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        hits.push_back({BodyState::HandleOf(*fixture), FromBox2d(point), FromBox2d(normal), fraction});
        // Keeps the ray at its full length, so that Box2D goes on to the other fixtures; returning
        // `fraction` would cut it short here.
        return 1;
    }

    std::vector<RayHit> hits;
};

struct BoxCollector : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        // The tree's boxes are padded, so look at the shape's own.
        b2AABB bounds;
        fixture->GetShape()->ComputeAABB(&bounds, fixture->GetBody()->GetTransform(), 0);
        if (b2TestOverlap(bounds, box)) found.push_back(BodyState::HandleOf(*fixture));
        // Carries the search on; false would end it at this fixture.
        return true;
    }

    b2AABB box;
    std::vector<Fixture> found;
};

b2World& WorldForQuery() {
    PhysicsWorld::Get().PlaceNewBodies();
    return PhysicsWorld::Get().Box2d();
}

}  // namespace

Vec2 Physics::Gravity() {
    return FromBox2d(PhysicsWorld::Get().Box2d().GetGravity());
}

void Physics::SetGravity(Vec2 gravity) {
    PhysicsWorld::Get().Box2d().SetGravity(ToBox2d(gravity));
}

bool Physics::IsStepping() {
    return PhysicsWorld::Get().stepping;
}

void Physics::SetStepping(bool stepping) {
    PhysicsWorld::Get().stepping = stepping;
}

std::vector<RayHit> Physics::RayCastAll(Vec2 from, Vec2 to) {
    // Box2D asserts that a ray has a length. Written as a negation, the test also turns away NaN,
    // which fails every comparison.
    if (!(glm::distance(from, to) > b2_epsilon)) return {};
    RayCollector collector;
    WorldForQuery().RayCast(&collector, ToBox2d(from), ToBox2d(to));
    // Box2D reports hits in the order of its tree, not by distance. Hits at equal fractions keep
    // that order.
    std::ranges::stable_sort(collector.hits, {}, &RayHit::fraction);
    return std::move(collector.hits);
}

std::optional<RayHit> Physics::RayCast(Vec2 from, Vec2 to) {
    const std::vector<RayHit> hits = RayCastAll(from, to);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<Fixture> Physics::QueryBox(Vec2 lower, Vec2 upper) {
    BoxCollector collector;
    // The corners may be any two opposite ones: (3, 0) and (1, 5) become (1, 0) and (3, 5).
    collector.box = {ToBox2d(glm::min(lower, upper)), ToBox2d(glm::max(lower, upper))};
    WorldForQuery().QueryAABB(&collector, collector.box);
    return std::move(collector.found);
}

int Physics::BodyCount() {
    // Counts bodies that are out of the world too, but not the anchor, which never enters this
    // list.
    return static_cast<int>(PhysicsWorld::Get().Bodies().size());
}
