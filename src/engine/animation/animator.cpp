/*
 * Plays a rig's layered state machines. Each tick OnAnimate takes transitions, moves the playing
 * states on, shifts the object by their root motion, writes the mixed pose, turns the legs towards
 * their foot goals and raises the collected clip events. Layers and conditions refer to the rig by
 * index, so layers_ and parameters_ must keep the rig's order. The rig is loaded on first need,
 * because other components may set parameters before this one's create hook has run.
 */
#include "engine/animation/animator.h"

#include "engine/animation/limb.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(Animator);

namespace {

/// Below this weight a state that is fading out is dropped.
constexpr float kFaintest = 1e-4f;
/// A layer sets pictures and switches from this weight up.
constexpr float kLeadingWeight = 0.5f;

}  // namespace

void Animator::Describe(Schema& schema) {
    DESCRIBE_FIELDS(speed_, rootMotion_);
    schema.Field("rig", rigPath_);
    schema.Field("leftFoot", legs_[0].foot);
    schema.Field("rightFoot", legs_[1].foot);
    DESCRIBE_METHOD(Trigger);
    DESCRIBE_METHOD(Toggle);
}

// A foot without two bones above it is dropped here, because ReleaseFeet and PlaceFeet climb two
// parents without looking.
void Animator::OnCreate() {
    EnsureRig();
    for (Leg& leg : legs_) {
        if (!leg.foot) continue;
        if (IsLimbEnd(*leg.foot, *GetObject())) {
            leg.bend = BendOf(*leg.foot);
        } else {
            Log::Error("{} needs two bones above it to be placed as a foot", leg.foot->Path());
            leg.foot = nullptr;
        }
    }
}

// Components above this one may use it in their own create hooks, which come first.
void Animator::EnsureRig() {
    // A rig given through SetRig is kept and the path is then ignored, so repeated calls cost
    // nothing.
    if (!rig_ && !rigPath_.empty()) SetRig(Rig::Load(rigPath_));
}

// Playbacks hold state indices of the rig they began on, so a new rig needs fresh layers and
// parameters.
void Animator::SetRig(std::shared_ptr<const Rig> rig) {
    rig_ = std::move(rig);
    pose_.Bind(rig_, *GetObject());
    Restart();
}

void Animator::Restart() {
    if (!rig_) return;
    // This replaces the whole list, so names that the rig lacks are forgotten too and read as 0
    // again.
    parameters_ = rig_->parameters;
    layers_.clear();
    for (const Rig::Layer& source : rig_->layers) {
        Layer& layer = layers_.emplace_back(Layer{.weight = source.weight});
        // A layer without states stays in the list, empty, so that layer numbers still match the
        // rig's.
        if (!source.states.empty()) layer.playing.push_back({source.defaultState});
    }
}

// The rig comes first, as loading it later would overwrite the value. Unknown names go to the end,
// which leaves the indices held by the rig's conditions valid. The reference lasts until the next
// name is added.
Rig::Parameter& Animator::ParameterNamed(std::string_view name) {
    EnsureRig();
    const auto parameter = std::ranges::find(parameters_, name, &Rig::Parameter::name);
    return parameter != parameters_.end() ? *parameter : parameters_.emplace_back(Rig::Parameter{std::string(name)});
}

void Animator::SetTrigger(std::string_view name) {
    Rig::Parameter& parameter = ParameterNamed(name);
    parameter.value = 1;
    // The mark tells a trigger from a plain number: a transition that tests a latched parameter
    // uses it up.
    parameter.latched = true;
}

void Animator::SetFloat(std::string_view name, float value) {
    Rig::Parameter& parameter = ParameterNamed(name);
    parameter.value = value;
    // Clearing the mark is what lets ResetTrigger withdraw a waiting trigger, and keeps
    // transitions from using up plain values.
    parameter.latched = false;
}

float Animator::GetFloat(std::string_view name) const {
    const auto parameter = std::ranges::find(parameters_, name, &Rig::Parameter::name);
    return parameter == parameters_.end() ? 0 : parameter->value;
}

// Gives null for a negative or too high layer and for one without states; the other layer methods
// rely on this check.
const Animator::Playback* Animator::CurrentOf(int layer) const {
    const bool playing = layer >= 0 && layer < std::ssize(layers_) && !layers_[layer].playing.empty();
    return playing ? &layers_[layer].playing.back() : nullptr;
}

std::string_view Animator::StateName(int layer) const {
    const Playback* current = CurrentOf(layer);
    return current ? rig_->layers[layer].states[current->state].clip.name : std::string_view();
}

float Animator::NormalizedTime(int layer) const {
    const Playback* current = CurrentOf(layer);
    return current ? static_cast<float>(current->time) : 0;
}

bool Animator::IsInTransition(int layer) const {
    return CurrentOf(layer) && layers_[layer].playing.size() > 1;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    EnsureRig();
    const int index = CurrentOf(layer) ? rig_->layers[layer].Find(state) : -1;
    if (index < 0) return Log::Error("{} has no state '{}' on layer {}", GetObject()->Path(), state, layer);
    // The whole list is replaced, so fading states vanish at once and the new one starts at full
    // weight.
    layers_[layer].playing = {{index, normalizedTime}};
}

float Animator::LayerWeight(int layer) const {
    return CurrentOf(layer) ? layers_[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    EnsureRig();
    if (CurrentOf(layer)) layers_[layer].weight = Clamp01(weight);
}

void Animator::OnAnimate() {
    if (!rig_) return;
    const float seconds = Clock::Delta() * speed_;
    // With no time passing, transitions and triggers wait, but the pose and the feet below are
    // still written.
    if (seconds > 0) {
        Vec3 motion(0);
        for (size_t i = 0; i < layers_.size(); ++i) {
            if (layers_[i].playing.empty()) continue;
            // The second look lets a state that has just ended pass straight through the one it returns to.
            if (TakeTransition(rig_->layers[i], layers_[i])) TakeTransition(rig_->layers[i], layers_[i]);
            Advance(rig_->layers[i], layers_[i], seconds, motion);
        }
        // Only now, so that every layer has seen them.
        for (int trigger : usedTriggers_) parameters_[trigger] = {parameters_[trigger].name};
        usedTriggers_.clear();

        if (rootMotion_ && motion != Vec3(0)) {
            Object& object = *GetObject();
            // Motion is in the object's own units: 2 along x at a local scale of 0.5 moves it by
            // 1, in the direction it is turned.
            object.SetLocalPosition(object.LocalPosition() + object.LocalRotation() * (motion * object.LocalScale()));
        }
    }
    // Last tick's leg turn is taken back before the clips write, so that PlaceFeet never starts
    // from its own result.
    ReleaseFeet();
    WritePose();
    if (!PlacingFeet.Empty()) PlaceFeet();
    // Raised last, so listeners find the finished pose and may change states without disturbing
    // the loops above.
    events_.Raise(*this);
}

bool Animator::Allows(const Rig::Transition& transition, double time) const {
    // Time counts on past 1, so a looping state with an exit time of 0.9 also passes at 1.2.
    if (time < transition.exitTime) return false;
    bool triggered = false;
    for (const Rig::Condition& condition : transition.conditions) {
        const Rig::Parameter& parameter = parameters_[condition.parameter];
        const bool answer = condition.test == Rig::Condition::Equal   ? parameter.value == condition.value
                            : condition.test == Rig::Condition::Above ? parameter.value > condition.value
                                                                      : parameter.value < condition.value;
        if (answer != condition.wanted) return false;
        triggered |= parameter.latched;
    }
    // Conditions that hold through plain values alone do not open a transition that needs a
    // trigger.
    return triggered || !transition.needsTrigger;
}

// The first allowed transition in the rig's order wins. Triggers are only noted here, and
// OnAnimate resets them later.
bool Animator::TakeTransition(const Rig::Layer& source, Layer& layer) {
    const Playback& current = layer.playing.back();
    for (const Rig::Transition& transition : source.states[current.state].transitions) {
        if (!Allows(transition, current.time)) continue;
        const size_t usedBefore = usedTriggers_.size();
        for (const Rig::Condition& condition : transition.conditions) {
            if (parameters_[condition.parameter].latched) usedTriggers_.push_back(condition.parameter);
        }
        layer.fadeSeconds = transition.fadeSeconds;
        // The new state enters at weight 0 and Advance raises it in the same tick. Adding it may
        // move the list, so `current` must not be read after this.
        layer.playing.push_back({transition.target, 0, 0});
        return usedTriggers_.size() == usedBefore && transition.exitTime > 0;
    }
    return false;
}

void Animator::Advance(const Rig::Layer& source, Layer& layer, float seconds, Vec3& motion) {
    if (layer.playing.size() > 1) {
        // The states on their way out share what the current one has not yet taken.
        const float before = layer.playing.back().weight;
        const float after = layer.fadeSeconds > 0 ? std::min(before + seconds / layer.fadeSeconds, 1.0f) : 1;
        // With a fade of 0.2 s and ticks of 0.05 s, the new weight goes 0.25, 0.5, while the old
        // one is multiplied by 0.75 and then by 0.5 / 0.75, giving 0.75, 0.5. The sum stays 1.
        for (Playback& playback : layer.playing) playback.weight *= (1 - after) / std::max(1 - before, kFaintest);
        Playback current = layer.playing.back();
        // Taken out during the clean-up, since the entering state may itself still be below the
        // limit.
        layer.playing.pop_back();
        std::erase_if(layer.playing, [](const Playback& playback) { return playback.weight < kFaintest; });
        current.weight = layer.playing.empty() ? 1 : after;
        layer.playing.push_back(current);
    }

    // An ordinary layer replaces the motion below it by its weight: 1 below and a step of 3 at
    // weight 0.5 give 2. An additive one adds to it, giving 2.5.
    const Vec3 below = source.additive ? Vec3(0) : motion;
    for (Playback& playback : layer.playing) {
        const AnimationClip& clip = source.states[playback.state].clip;
        const double from = playback.time;
        playback.time += seconds / clip.seconds;
        if (&playback == &layer.playing.back()) {
            events_.Collect(clip, from, playback.time, std::exchange(playback.starting, false));
        }
        // Counted from this lap, where a float is still exact enough after hours.
        const double lap = clip.loop ? std::floor(from) : 0;
        for (int axis = 0; axis < 3; ++axis) {
            if (!clip.root[axis]) continue;
            // From 7.9 to 8.1 the lap is 7, so the travel is read at 0.9 and 1.1.
            const float step = clip.Travel(axis, playback.time - lap) - clip.Travel(axis, from - lap);
            motion[axis] += (step - below[axis]) * playback.weight * layer.weight;
        }
    }
}

void Animator::WritePose() {
    if (!rig_) return;
    pose_.Begin();
    bool covered = false;
    for (size_t i = 0; i < layers_.size(); ++i) {
        const Layer& layer = layers_[i];
        if (layer.weight <= 0) continue;
        // Closes the previous visible layer, so nothing is closed before the first one.
        if (std::exchange(covered, true)) pose_.EndLayer();
        for (const Playback& playback : layer.playing) {
            const bool leading = &playback == &layer.playing.back() && layer.weight >= kLeadingWeight;
            pose_.Mix(rig_->layers[i].states[playback.state].clip, playback.time, playback.weight * layer.weight,
                      leading, rig_->layers[i].additive);
        }
    }
    pose_.Write();
}

void Animator::ReleaseFeet() {
    for (Leg& leg : legs_) {
        if (!leg.animatedAngles || !leg.foot) continue;
        // Emptying the saved angles restores them once only. Their order, foot first and then
        // upwards, matches PlaceFeet.
        const Vec3 angles = *std::exchange(leg.animatedAngles, {});
        leg.foot->SetLocalAngle(angles[0]);
        leg.foot->Parent()->SetLocalAngle(angles[1]);
        leg.foot->Parent()->Parent()->SetLocalAngle(angles[2]);
    }
}

void Animator::PlaceFeet() {
    for (Leg& leg : legs_) {
        if (!leg.foot) continue;
        const Vec3 along = leg.foot->WorldMatrix()[1];
        // An upright foot gives 0 degrees and one whose up axis points to -x gives 90. This also
        // zeroes both weights, so a listener must set them every tick.
        leg.goal = {leg.foot->Position(), std::atan2(-along.x, along.y) * kRadToDeg};
    }
    // Both goals are filled before the event, so a listener can compare the two feet.
    PlacingFeet();

    const Object& root = *GetObject();
    for (Leg& leg : legs_) {
        const FootGoal& goal = leg.goal;
        if (!leg.foot || (goal.positionWeight <= 0 && goal.angleWeight <= 0)) continue;
        // By way of the sole's upward direction, which is the same whichever way the actor faces.
        const Vec3 place(goal.position, leg.foot->Position().z);
        const Vec2 local = root.ToLocal(place);
        const Vec2 up = Vec2(root.ToLocal(place + FromEuler({0, 0, goal.angle}) * Vec3(0, 1, 0))) - local;
        const Ref<Object> middle = leg.foot->Parent();
        leg.animatedAngles = Vec3(leg.foot->LocalAngle(), middle->LocalAngle(), middle->Parent()->LocalAngle());
        ReachWithLimb(*leg.foot, root, {local, std::atan2(-up.x, up.y) * kRadToDeg}, leg.bend,
                      Clamp01(goal.positionWeight), Clamp01(goal.angleWeight));
    }
}
