#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"

class Body;
class Component;
struct BodyState;
struct FixtureState;

/// A checked handle to one shape of a body, free to copy, compare and keep. Once the body is destroyed it tests false,
/// reads as empty and ignores edits.
class Fixture {
public:
    Fixture() = default;
    Fixture(std::weak_ptr<BodyState> body, size_t index) : body_(std::move(body)), index_(index) {}

    explicit operator bool() const { return GetBody() != nullptr; }
    bool operator==(const Fixture& other) const;

    Body* GetBody() const;
    const std::string& Tag() const;
    void SetTag(std::string tag) const;
    /// The fixture's own link, or else its body's.
    Component* Owner() const;
    template <class T>
    T* OwnerAs() const {
        return dynamic_cast<T*>(Owner());
    }
    void SetOwner(Component* owner) const;

    bool IsSensor() const;
    void SetSensor(bool sensor) const;
    /// The category's number, 1 to 16.
    int Category() const;
    void SetCategory(int number) const;
    /// Category n is bit n - 1.
    int Mask() const;
    void SetMask(int bits) const;
    float Friction() const;
    void SetFriction(float friction) const;
    float Restitution() const;
    void SetRestitution(float restitution) const;
    float Density() const;
    /// Recomputes the body's mass.
    void SetDensity(float density) const;
    /// A circle's radius in world units; 0 for a polygon.
    float Radius() const;
    /// Recomputes the body's mass.
    void SetRadius(float radius) const;

    /// Where the shape sits in its object's space.
    Vec2 Offset() const;
    /// The middle of the shape's bounds in the world.
    Vec2 Centre() const;
    /// The size of the shape's bounds in the world.
    Vec2 Size() const;
    /// Tests the two shapes where they are now, whatever their masks, types and sensor flags.
    bool Overlaps(const Fixture& other) const;
    /// Whether a ray cast from `from` to `to` would report this fixture: never while its body is out of the world.
    bool Meets(Vec2 from, Vec2 to) const;

private:
    const FixtureState& Read() const;
    template <class Change>
    void Edit(Change change) const;

    std::weak_ptr<BodyState> body_;
    size_t index_ = 0;
};
