#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

class Body;
class b2Joint;
struct JointState;
struct JointSite;

/// Ties a body (by default the one on its object) to another, or to the world; docs/physics.md lists the fields.
///
/// The joint is made, from the bodies' poses at that moment, before the first step in which it is enabled and both
/// bodies are in the world. Disabling it lets go until it is enabled again; removing it lets go for good.
class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Harmless when the joint, or one of its bodies, is already gone.
    void Remove();
    void RemoveAfter(float seconds);
    bool IsRemoved() const;
    /// Whether it holds its bodies now.
    bool IsAttached() const;
    Body* OwnBody() const;
    /// Null for a joint to the world.
    Body* ConnectedBody() const;

protected:
    virtual b2Joint* Make(const JointSite& site) const = 0;
    /// Brings the running joint in line with the fields.
    virtual void Tune(b2Joint& joint) const {}
    void Retune();

private:
    friend class PhysicsWorld;

    void TryAttach();
    void Detach();

    Ref<Body> body_;
    Ref<Body> to_;
    Vec2 anchor_;
    bool collide_ = false;
    bool toWorld_ = true;
    bool removed_ = false;
    std::optional<float> secondsToRemoval_;
    std::shared_ptr<JointState> state_;
};
