#pragma once

#include "engine/physics/body.h"
#include "engine/physics/joints.h"

class BlockObjectComponent;
class Renderer;
class ZombieController;

/// A balloon that holds up a zombie or a block. A ball's touch is passed on to its load, which decides what a pop
/// means. Balloons push each other and pass through everything else.
class BalloonComponent : public Component {
public:
    enum class BalloonColor { Red, Orange, Yellow, Green, Cyan, Blue, Purple, Violet, Pink };

    void Describe(Schema& schema) override;
    void OnCreate() override;

    /// Hands it to physics where its object is, or freezes it.
    void SetActivate(bool active);
    /// Lets go of the load.
    void RemoveJoint();
    void OnBalloonHit();
    /// Bursts, in its colour, and is gone.
    void Pop();

    /// A negative one lifts.
    float CustomGraviryScale = 0;
    Ref<ZombieController> ParentZombieController;
    Ref<BlockObjectComponent> ParentBlockObject;
    Ref<Body> BalloonBody;
    Ref<Renderer> BalloonSprite;
    BalloonColor enBalloonColor = BalloonColor::Red;

private:
    bool OnContact(Fixture own, Fixture other, const Contact&) { return other.Tag() == "balloon"; }
};
