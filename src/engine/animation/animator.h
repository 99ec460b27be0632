#pragma once

#include <string_view>

#include "engine/animation/clip_events.h"
#include "engine/animation/pose.h"
#include "engine/scene/component.h"

/// Runs a rig's states on the bones below its object: `<Animator rig="Zombie/Walker" speed="1" rootMotion="true"/>`
/// (docs/animation.md). It waits while disabled or inactive and then goes on where it was. Any parameter may be set
/// and read back, whether or not the rig uses it; one never set is 0. Layers that the rig lacks are ignored.
class Animator : public Component {
public:
    enum class Foot { Left, Right };

    /// Where the foot-placement callback wants a foot, in the world; each weight blends from the animated pose.
    struct FootGoal {
        Vec2 position{0};
        float angle = 0;
        float positionWeight = 0;
        float angleWeight = 0;
    };

    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnAnimate() override;

    void SetRig(std::shared_ptr<const Rig> rig);

    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, value); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    float Speed() const { return speed_; }
    /// At 0 (or less) everything stands still, and triggers wait.
    void SetSpeed(float speed) { speed_ = speed; }
    void SetRootMotion(bool apply) { rootMotion_ = apply; }

    /// During a cross-fade, the state that is being entered.
    std::string_view StateName(int layer = 0) const;
    bool IsInState(std::string_view name, int layer = 0) const { return StateName(layer) == name; }
    /// Clip lengths since the state began; it counts on past 1.
    float NormalizedTime(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    /// Jumps to a state with no cross-fade. An unknown one is a logged error.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    /// Back to the default states and first parameter values.
    void Restart();
    /// Poses the bones now, without moving on; the tick does it by itself.
    void WritePose();

    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Raised each tick after the clips have posed the bones. The goals then hold the animated feet at weight 0;
    /// the feet are the template's `leftFoot` and `rightFoot` links.
    Event<> PlacingFeet;
    FootGoal& Goal(Foot foot) { return legs_[static_cast<int>(foot)].goal; }

private:
    /// A state that still shows in its layer.
    struct Playback {
        int state = 0;
        double time = 0;
        float weight = 1;
        bool starting = true;
    };
    struct Layer {
        /// The last is the current state; those before it are fading out.
        std::vector<Playback> playing;
        float weight = 1;
        float fadeSeconds = 0;
    };
    struct Leg {
        Ref<Object> foot;
        FootGoal goal;
        float bend = 1;
        /// The foot and the two bones above it as they were before the goal turned them.
        std::optional<Vec3> animatedAngles;
    };

    // For templates' actions, clip events and the driver.
    void Trigger(const std::string& name) { SetTrigger(name); }
    void Toggle(const std::string& name) { SetBool(name, !GetBool(name)); }

    void EnsureRig();
    const Playback* CurrentOf(int layer) const;
    Rig::Parameter& ParameterNamed(std::string_view name);
    bool Allows(const Rig::Transition& transition, double time) const;
    /// True if the state ran out, as opposed to being interrupted or staying.
    bool TakeTransition(const Rig::Layer& source, Layer& layer);
    void Advance(const Rig::Layer& source, Layer& layer, float seconds, Vec3& motion);
    void ReleaseFeet();
    void PlaceFeet();

    std::string rigPath_;
    float speed_ = 1;
    bool rootMotion_ = true;
    std::shared_ptr<const Rig> rig_;
    std::vector<Rig::Parameter> parameters_;
    std::vector<int> usedTriggers_;
    std::vector<Layer> layers_;
    std::array<Leg, 2> legs_;
    Pose pose_;
    ClipEvents events_;
};
