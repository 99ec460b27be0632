/*
 * Implements a light handle to one shape of a body: a weak reference to the BodyState plus an
 * index. Getters read the stored settings, and setters change them before they push the change to
 * the Box2D fixture. Centre, Size and Overlaps rebuild the shape at the current pose and so
 * include queued edits, whereas Meets asks the Box2D fixture itself. A handle without a body reads
 * as defaults and ignores writes.
 */
#include "engine/physics/fixture.h"

#include "engine/physics/body_state.h"

namespace {

/// A fixture's shape at its body's pose, queued edits included.
struct PlacedShape {
    PlacedShape(const BodyState& body, size_t index) : variant(body.ShapeOf(index)) {
        const BodyState::Pose pose = body.CurrentPose();
        transform.Set(ToBox2d(pose.position), pose.angle);
    }

    const b2Shape* Shape() const {
        // Points into this object's own variant, so the PlacedShape must outlive every use of the
        // pointer.
        return std::visit([](const b2Shape& base) { return &base; }, variant);
    }

    b2AABB Bounds() const {
        b2AABB bounds;
        Shape()->ComputeAABB(&bounds, transform, 0);
        return bounds;
    }

    std::variant<b2CircleShape, b2PolygonShape> variant;
    b2Transform transform;
};

}  // namespace

// The lock ends with the return, so the reference lasts only while something else, normally the
// Body, owns the state. Use it at once.
const FixtureState& Fixture::Read() const {
    static const FixtureState kNone;
    return *this ? body_.lock()->fixtures[index_] : kNone;
}

template <class Change>
void Fixture::Edit(Change change) const {
    if (!*this) return;
    const auto body = body_.lock();
    // Must precede PushFixture, which copies the surface for its edit.
    change(body->fixtures[index_].surface);
    body->PushFixture(index_);
}

bool Fixture::operator==(const Fixture& other) const {
    // Two handles without a body are equal whatever their index.
    return GetBody() == other.GetBody() && (index_ == other.index_ || !*this);
}

Body* Fixture::GetBody() const {
    const auto body = body_.lock();
    // Queued edits can keep the state alive after its component has gone, so both are checked.
    return body ? body->component : nullptr;
}

const std::string& Fixture::Tag() const {
    return Read().tag.empty() && *this ? GetBody()->BodyTag() : Read().tag;
}

void Fixture::SetTag(std::string tag) const {
    // Box2D holds no copy of the tag, so nothing is pushed and the change counts at once, even
    // during a step.
    if (*this) body_.lock()->fixtures[index_].tag = std::move(tag);
}

Component* Fixture::Owner() const {
    if (!*this) return nullptr;
    return Read().owner ? Read().owner.Get() : GetBody()->Owner();
}

void Fixture::SetOwner(Component* owner) const {
    if (*this) body_.lock()->fixtures[index_].owner = owner;
}

bool Fixture::IsSensor() const {
    return Read().surface.sensor;
}

void Fixture::SetSensor(bool sensor) const {
    Edit([=](Surface& surface) { surface.sensor = sensor; });
}

int Fixture::Category() const {
    return Read().surface.category;
}

void Fixture::SetCategory(int number) const {
    // FilterOf clamps the number, so 20 filters as category 16.
    Edit([=](Surface& surface) { surface.category = number; });
}

int Fixture::Mask() const {
    return Read().surface.mask;
}

void Fixture::SetMask(int bits) const {
    // Only the low 16 bits reach Box2D, so -1 meets every category.
    Edit([=](Surface& surface) { surface.mask = bits; });
}

float Fixture::Friction() const {
    return Read().surface.friction;
}

void Fixture::SetFriction(float friction) const {
    Edit([=](Surface& surface) { surface.friction = friction; });
}

float Fixture::Restitution() const {
    return Read().surface.restitution;
}

void Fixture::SetRestitution(float restitution) const {
    Edit([=](Surface& surface) { surface.restitution = restitution; });
}

float Fixture::Density() const {
    return Read().surface.density;
}

void Fixture::SetDensity(float density) const {
    // If all shapes of a dynamic body end up at 0, MassData falls back to the mass that was set,
    // or to 1.
    Edit([=](Surface& surface) { surface.density = std::max(density, 0.0f); });
}

float Fixture::Radius() const {
    // The larger axis counts: a radius of 0.5 at scale (2, -3) gives 1.5. Polygons answer 0.
    return *this ? Read().radius * body_.lock()->RadiusScale() : 0;
}

void Fixture::SetRadius(float radius) const {
    if (!*this || !Read().IsCircle() || radius <= 0 || radius == Radius()) return;
    const auto body = body_.lock();
    // The caller speaks in world units, so scaling the object to match must not grow the circle again.
    body->scaleSettled = true;
    // Back to the object's space: a radius of 3 at scale 2 is stored as 1.5. The scale is never 0,
    // as ScaleOf keeps each axis at least 0.05 from it.
    body->fixtures[index_].radius = radius / body->RadiusScale();
    body->PushShape(index_);
}

Vec2 Fixture::Offset() const {
    return *this ? Read().offset : Vec2();
}

// The middle of the bounding box in the world, not the centroid: the triangle (0,0), (2,0), (0,2)
// gives (1, 1).
Vec2 Fixture::Centre() const {
    return *this ? FromBox2d(PlacedShape(*body_.lock(), index_).Bounds().GetCenter()) : Vec2();
}

Vec2 Fixture::Size() const {
    return *this ? 2.0f * FromBox2d(PlacedShape(*body_.lock(), index_).Bounds().GetExtents()) : Vec2();
}

bool Fixture::Meets(Vec2 from, Vec2 to) const {
    // Written as a negated comparison so that NaN coordinates are refused along with a segment of
    // no length.
    if (!*this || !(glm::distance(from, to) > b2_epsilon)) return false;
    const auto body = body_.lock();
    if (!body->live || !body->live->IsEnabled()) return false;
    // As the world's own ray cast asks each fixture that it passes.
    const b2RayCastInput ray{ToBox2d(from), ToBox2d(to), 1};
    b2RayCastOutput hit;
    const b2Fixture& live = *body->fixtures[index_].live;
    for (int child = 0; child < live.GetShape()->GetChildCount(); ++child) {
        if (live.RayCast(&hit, ray, child)) return true;
    }
    return false;
}

// Compares the shapes alone: masks, sensor flags and whether the bodies are enabled play no part.
bool Fixture::Overlaps(const Fixture& other) const {
    if (!*this || !other) return false;
    const PlacedShape a(*body_.lock(), index_), b(*other.body_.lock(), other.index_);
    return b2TestOverlap(a.Shape(), 0, b.Shape(), 0, a.transform, b.transform);
}
