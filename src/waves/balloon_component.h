#pragma once

#include "engine/physics/body.h"
#include "engine/physics/joints.h"

class BlockObjectComponent;
class Renderer;
class ZombieController;

/// A balloon that holds up a zombie or a block. A ball's touch is passed on to its load, which decides what a pop
/// means. Balloons push each other and pass through everything else.
///
/// Its weld joint holds the load, or ties the balloon to the stage when the load hangs from a rope of its own; where
/// the load has to swing under it, the weld holds a small hinge body, from which the load hangs on a revolute joint.
class BalloonComponent : public Component {
public:
    enum class BalloonColor { Red, Orange, Yellow, Green, Cyan, Blue, Purple, Violet, Pink };

    void Describe(Schema& schema) override;
    void OnCreate() override;

    /// Hands its bodies to physics where their objects are, and ties them up again; or freezes them.
    void SetActivate(bool active);
    /// Lets go of the load for good. The hinge body, if any, goes with it.
    void RemoveJoint();
    void OnBalloonHit();
    /// Bursts, in its colour, and is gone.
    void Pop();

    /// The last word of `SetActivate`.
    bool activateBalloon = true;
    /// A negative one lifts.
    float CustomGraviryScale = 0;
    Ref<ZombieController> ParentZombieController;
    Ref<BlockObjectComponent> ParentBlockObject;
    Ref<Body> BalloonParentBody;
    /// What balls touch; its shapes are tagged "balloon".
    Ref<Body> BalloonBody;
    /// A parachute that comes down with it.
    Ref<Body> UmbrellaBody;
    Ref<::WeldJoint> WeldJoint;
    /// The hinge between the balloon and its load, and its joint.
    Ref<Body> RevoluteParentBody;
    Ref<::RevoluteJoint> RevoluteJoint;
    /// Ties it to a held zombie's head.
    Ref<::RevoluteJoint> HeadJoint;
    Ref<Renderer> BalloonSprite;
    BalloonColor enBalloonColor = BalloonColor::Red;

private:
    bool OnContact(Fixture own, Fixture other, const Contact&) { return other.Tag() == "balloon"; }
};
