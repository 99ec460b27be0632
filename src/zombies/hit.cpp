/*
 * Finds where the two bodies of a hit meet and adds up their velocities there, spin included; both
 * fixtures must be set.
 */
#include "zombies/hit.h"

#include <limits>

#include "engine/physics/body.h"

namespace {

// An arm of (2, 0) turning at 3 radians a second adds (0, 6).
Vec2 VelocityAt(const Body& body, Vec2 point) {
    const Vec2 arm = point - body.Position();
    return body.Velocity() + body.AngularVelocity() * Vec2(-arm.y, arm.x);
}

}  // namespace

Vec2 VelocityAtImpact(const Hit& hit) {
    const Body& a = *hit.fA.GetBody();
    const Body& b = *hit.fB.GetBody();
    Vec2 point = hit.contact.point;
    if (!hit.contact) {
        const Vec2 apart = b.Position() - a.Position();
        const Vec2 normal =
            glm::length(apart) > std::numeric_limits<float>::epsilon() ? glm::normalize(apart) : Vec2(0);
        // Without a contact, the midpoint between the two facing surfaces serves; coinciding
        // centres give a zero normal, not a division by zero.
        point = (a.Position() + hit.fA.Radius() * normal + b.Position() - hit.fB.Radius() * normal) / 2.0f;
    }
    return VelocityAt(a, point) + VelocityAt(b, point);
}
