/*
 * Blends clips as arrays of channel values, one array for each bone in the rig's order, and turns
 * the result into changes to objects. Mix adds each clip's weighted difference from a reference to
 * mixed_, which Begin resets to rest_ and Write applies. Position, angle and reach place are
 * offsets from the rest pose, scales are factors of it, and colours are absolute. The rest pose is
 * captured by the first Begin after a Bind, so Begin must come before Mix and Write.
 */
#include "engine/animation/pose.h"

#include <fmt/format.h>

#include <utility>

#include "engine/animation/limb.h"
#include "engine/core/prefetch.h"
#include "engine/scene/action.h"

namespace {

/// The value of a stepped channel that no playing clip keys.
constexpr float kAtRest = -1;
constexpr size_t kBonesAhead = 4;

Ref<Object> FindBelow(Object& root, std::string_view path) {
    const size_t slash = path.find('/');
    // The root comes last, as an actor often has the name of one of its parts.
    Ref<Object> first;
    for (const auto& child : root.OwnedChildren()) {
        if ((first = child->Find(path.substr(0, slash)))) break;
    }
    if (!first && (path == "." || path == root.Name())) return &root;
    // For "Arm/Hand" the search finds "Arm" at some depth and then asks it for "Hand". Only the
    // first "Arm" found is tried.
    return !first || slash == std::string_view::npos ? first : first->FindChild(path.substr(slash + 1));
}

// Only reports. An event whose method is not found stays in its clip.
void CheckEvents(const AnimationClip& clip, Object& root) {
    for (const AnimationClip::Event& event : clip.events) {
        if (event.optional || FindMethod(root, event.method)) continue;
        event.where.Error(fmt::format("{} has no method '{}'", root.Path(), event.method));
    }
}

}  // namespace

void Pose::Bind(std::shared_ptr<const Rig> rig, Object& root) {
    rig_ = std::move(rig);
    root_ = &root;
    // Empty rest values make the next Begin capture the pose of the new bones.
    rest_.clear();
    // Each rig bone keeps its slot even if no object is found for it, since tracks refer to bones
    // by index. Later steps skip the slots without an object.
    bones_.assign(rig_->bones.size(), {});
    for (size_t i = 0; i < bones_.size(); ++i) {
        const Rig::Bone& wanted = rig_->bones[i];
        Ref<Object> object = rig_->prefix.empty() ? nullptr : FindBelow(root, rig_->prefix + wanted.name);
        if (!object) object = FindBelow(root, wanted.name);
        if (!object) {
            if (!wanted.optional) wanted.where.Error(fmt::format("{} has no bone '{}'", root.Path(), wanted.name));
        } else if (wanted.Keys(Channel::ReachWeight) && !IsLimbEnd(*object, root)) {
            // The slot stays empty, so the bone's other channels are not written either.
            wanted.where.Error(fmt::format("'{}' needs two bones above it", wanted.name));
        } else {
            bones_[i].object = object;
        }
    }
    for (const AnimationClip& clip : rig_->clips) CheckEvents(clip, root);
    for (const Rig::Layer& layer : rig_->layers) {
        for (const Rig::State& state : layer.states) CheckEvents(state.clip, root);
    }
}

void Pose::CaptureRest() {
    rest_.assign(bones_.size(), {});
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        if (!bone.object) continue;
        const Rig::Bone& keyed = rig_->bones[i];
        bone.position = bone.object->LocalPosition();
        bone.euler = bone.object->LocalEuler();
        bone.scale = bone.object->LocalScale();
        bone.active = bone.object->IsActiveSelf();
        // Active is left out of these ranges because it is switched on the object itself and needs
        // no look.
        if (keyed.Keys(Channel::Red, Channel::Alpha) || keyed.Keys(Channel::Visible, Channel::Image)) {
            bone.look = BoneLook(*bone.object);
            bone.visible = bone.look.IsVisible();
            bone.image = bone.look.Image();
        }
        if (keyed.Keys(Channel::ReachWeight)) {
            // Taken in the root's space, so the end of a limb can hold its place there while the
            // bones above it move.
            const PlanePose place = PoseWithin(*bone.object, *root_);
            bone.place = place.position;
            bone.placeAngle = place.angle;
            bone.bend = BendOf(*bone.object);
            bone.middleAngle = bone.object->Parent()->LocalAngle();
            bone.topAngle = bone.object->Parent()->Parent()->LocalAngle();
        }

        Values& rest = rest_[i];
        const Color color = bone.look.GetColor();
        rest[Channel::ScaleX] = rest[Channel::ScaleY] = 1;
        rest[Channel::Red] = color.r;
        rest[Channel::Green] = color.g;
        rest[Channel::Blue] = color.b;
        rest[Channel::Alpha] = color.a;
        rest[Channel::Active] = rest[Channel::Visible] = rest[Channel::Image] = kAtRest;
        // Counts the rest look as already written, so the first Write touches only what a clip
        // changes.
        bone.written = rest;
    }
}

void Pose::Begin() {
    if (rest_.empty()) CaptureRest();
    below_ = rest_;
    mixed_ = rest_;
}

void Pose::Mix(const AnimationClip& clip, float time, float weight, bool leading, bool additive) {
    time = clip.Wrap(time);
    const float travelled = clip.Travel(0, time);
    // An overriding clip is measured from the result of the layers below, an additive one from the
    // rest pose.
    const std::vector<Values>& reference = additive ? rest_ : below_;
    for (const AnimationClip::BoneTrack& track : clip.tracks) {
        float value = track.track.At(track.reversed ? 1 - time : time);
        if (track.planted) value -= travelled;
        float& mixed = mixed_[track.bone][track.channel];
        // Relies on the stepped channels coming last in Channel::Index. They cannot be blended, so
        // they ignore the weight.
        if (track.channel < Channel::Active) {
            // Weights that add up to 1 replace the lower value: over a 4, clips with 10 at 0.25
            // and 20 at 0.75 give 4 + 1.5 + 12 = 17.5. Where a clip has no track for the channel,
            // its share stays with the layer below.
            mixed += (value - reference[track.bone][track.channel]) * weight;
        } else if (leading) {
            mixed = value;
        }
    }
}

void Pose::EndLayer() {
    below_ = mixed_;
}

void Pose::Write() {
    // A limb that only partly reaches blends from its keyed pose, so last tick's reach is undone first. This first
    // walk of the bones fetches them for the others.
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (i + kBonesAhead < bones_.size() && bones_[i + kBonesAhead].object) {
            Prefetch(bones_[i + kBonesAhead].object, sizeof(Object));
        }
        const Bone& bone = bones_[i];
        if (!bone.reached || !bone.object || !IsLimbEnd(*bone.object, *root_)) continue;
        // Without this a half-weight reach from 0 to 40 degrees would give 20, then 30, and creep
        // on with each tick, as bones without angle keys are not reset by WriteTransform.
        bone.object->Parent()->SetLocalAngle(bone.middleAngle);
        bone.object->Parent()->Parent()->SetLocalAngle(bone.topAngle);
    }
    // All transforms are written before any limb reaches, because a goal is converted through the
    // bones above the limb.
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (Object* object = bones_[i].object) WriteTransform(*object, bones_[i], rig_->bones[i], mixed_[i]);
    }
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        const Values& values = mixed_[i];
        if (!bone.object) continue;
        // Additive layers can push the weight above 1.
        const float weight = std::min(values[Channel::ReachWeight], 1.0f);
        bone.reached = weight > 0 && IsLimbEnd(*bone.object, *root_);
        if (bone.reached) {
            // The offsets were blended along with the weight, so dividing restores them: a clip at
            // half weight with an offset of 4 and a reach weight of 1 arrives as 2 and 0.5, and 2
            // / 0.5 is 4. The weight then acts only once, in ReachWithLimb.
            const PlanePose goal{bone.place + Vec2(values[Channel::ReachX], values[Channel::ReachY]) / weight,
                                 bone.placeAngle + values[Channel::ReachAngle] / weight};
            ReachWithLimb(*bone.object, *root_, goal, bone.bend, weight, weight);
        }
        const Rig::Bone& keyed = rig_->bones[i];
        if (keyed.Keys(Channel::Red, Channel::Alpha) || keyed.Keys(Channel::Active, Channel::Image)) {
            WriteLook(bone, values);
        }
    }
}

void Pose::WriteTransform(Object& object, const Bone& bone, const Rig::Bone& keyed, const Values& values) {
    if (keyed.Keys(Channel::X, Channel::Z)) {
        // Starts from the present position, so axes that no clip keys keep what other code gave
        // them.
        Vec3 position = object.LocalPosition();
        if (keyed.Keys(Channel::X)) position.x = bone.position.x + values[Channel::X];
        if (keyed.Keys(Channel::Y)) position.y = bone.position.y + values[Channel::Y];
        if (keyed.Keys(Channel::Z)) position.z = bone.position.z + values[Channel::Z];
        object.SetLocalPosition(position);
    }
    // The end of a limb is reset even without angle keys, because ReachWithLimb turns it from its
    // present angle and the first walk in Write does not restore it.
    if (keyed.Keys(Channel::Angle, Channel::Tilt) || keyed.Keys(Channel::ReachWeight)) {
        object.SetLocalEuler(bone.euler + Vec3(values[Channel::Tilt], values[Channel::Turn], values[Channel::Angle]));
    }
    if (keyed.Keys(Channel::ScaleX, Channel::ScaleY)) {
        object.SetLocalScale(bone.scale * Vec3(values[Channel::ScaleX], values[Channel::ScaleY], 1));
    }
}

// Looks are written only as they change, so what code hides or tints stays so while no clip says otherwise.
void Pose::WriteLook(Bone& bone, const Values& values) {
    // Compares with the values last written, not with the object. When a clip stops keying a
    // stepped channel, its value goes back to kAtRest, which counts as a change and restores the
    // captured state.
    const Values before = std::exchange(bone.written, values);
    const auto changed = [&](Channel::Index channel) { return values[channel] != before[channel]; };
    const auto switched = [&](Channel::Index channel, bool rest) {
        return values[channel] == kAtRest ? rest : values[channel] != 0;
    };
    if (changed(Channel::Red) || changed(Channel::Green) || changed(Channel::Blue)) {
        bone.look.SetTint({values[Channel::Red], values[Channel::Green], values[Channel::Blue]});
    }
    if (changed(Channel::Alpha)) bone.look.SetAlpha(values[Channel::Alpha]);
    if (changed(Channel::Visible)) bone.look.SetVisible(switched(Channel::Visible, bone.visible));
    if (changed(Channel::Image)) {
        const float image = values[Channel::Image];
        // Other values are indices into the rig's images and must be within that list.
        bone.look.SetImage(image == kAtRest ? bone.image : rig_->images[static_cast<size_t>(image)]);
    }
    if (changed(Channel::Active)) bone.object->SetActive(switched(Channel::Active, bone.active));
}
