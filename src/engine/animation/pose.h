#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/animation/bone_look.h"
#include "engine/animation/rig.h"
#include "engine/scene/object.h"

/// One actor's bones as a rig sees them: clips are mixed into it, and the result is written to the objects.
/// Each tick runs Begin, then Mix for every playing clip with EndLayer after each layer, then Write.
class Pose {
public:
    /// Finds the rig's bones below `root`, and reports missing bones and event methods.
    void Bind(std::shared_ptr<const Rig> rig, Object& root);

    /// Starts from the rest pose, which the first call takes from the objects.
    void Begin();
    /// Adds a clip at an unwrapped normalised time. Stepped channels follow only clips that are `leading`.
    void Mix(const AnimationClip& clip, float time, float weight, bool leading, bool additive = false);
    /// What was mixed so far becomes what the next layer overrides.
    void EndLayer();
    void Write();

private:
    using Values = std::array<float, Channel::Count>;

    struct Bone {
        Ref<Object> object;
        BoneLook look;
        Vec3 position{0};
        Vec3 euler{0};
        Vec3 scale{1};
        bool active = true;
        bool visible = true;
        std::string image;
        /// For limbs: the rest place and angle in the root's space, and the rest bend and angles of the bones above.
        Vec2 place{0};
        float placeAngle = 0;
        float bend = 1;
        float middleAngle = 0;
        float topAngle = 0;
        bool reached = false;
        Values written{};
    };

    void CaptureRest();
    void WriteTransform(Object& object, const Bone& bone, const Rig::Bone& keyed, const Values& values);
    void WriteLook(Bone& bone, const Values& values);

    std::shared_ptr<const Rig> rig_;
    Ref<Object> root_;
    std::vector<Bone> bones_;
    std::vector<Values> rest_;
    std::vector<Values> below_;
    std::vector<Values> mixed_;
};
