#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/track.h"
#include "engine/core/node.h"

/// What a clip can key on a bone. The reach channels steer the two bones above it; the last three are stepped.
struct Channel {
    enum Index {
        // clang-format off
        X, Y, Z, Angle, Turn, Tilt, ScaleX, ScaleY, Red, Green, Blue, Alpha,
        ReachX, ReachY, ReachAngle, ReachWeight,
        Active, Visible, Image,
        Count
        // clang-format on
    };
};

/// A named, timed set of tracks and events. Times are shares of its length.
struct AnimationClip {
    struct BoneTrack {
        int bone = 0;
        Channel::Index channel = Channel::X;
        Track track;
        bool reversed = false;
        bool planted = false;  ///< Measured on the ground, so the clip's root motion is taken off it.
    };
    struct Event {
        float time = 0;
        std::string method;
        int argument = 0;
        std::string text;
        bool optional = false;
        Where where;
    };

    /// How far the root has come along one axis at an unwrapped normalised time.
    float Travel(int axis, float time) const;
    /// Where in the clip an unwrapped normalised time falls.
    float Wrap(float time) const;

    std::string name;
    float seconds = 1;
    bool loop = false;
    std::vector<BoneTrack> tracks;
    std::array<std::optional<Track>, 3> root;
    std::array<bool, 3> rootReversed{};
    std::vector<Event> events;  ///< In order of time.
};

/// The shared, unchanging form of a file under content/rigs: clips, and the layers of states that play them.
/// docs/animation.md describes the file.
struct Rig {
    struct Bone {
        bool Keys(Channel::Index first, Channel::Index last) const { return channels & ((2u << last) - (1u << first)); }
        bool Keys(Channel::Index channel) const { return Keys(channel, channel); }

        std::string name;
        bool optional = true;
        uint32_t channels = 0;  ///< A bit for each channel that some clip keys.
        Where where;
    };
    struct Parameter {
        std::string name;
        float value = 0;
        bool latched = false;  ///< Set as a trigger, and not yet used.
    };
    struct Condition {
        enum Test { Equal, Above, Below };
        int parameter = 0;
        Test test = Equal;
        float value = 0;
        bool wanted = false;  ///< What the test must answer.
    };
    struct Transition {
        int target = 0;
        std::vector<Condition> conditions;
        float exitTime = 0;  ///< The normalised time before which it is not taken.
        float fadeSeconds = 0;
        bool needsTrigger = false;  ///< Re-entering a state takes a trigger, or it would restart on every tick.
    };
    struct State {
        AnimationClip clip;
        std::vector<Transition> transitions;  ///< Every way out, the most urgent first.
    };
    struct Layer {
        int Find(std::string_view stateName) const;

        float weight = 1;
        bool additive = false;
        int defaultState = 0;
        std::vector<State> states;
    };

    /// The rig at a resource path, read once for each engine. A missing one is logged and comes back empty.
    static std::shared_ptr<const Rig> Load(const std::string& path);
    static std::shared_ptr<const Rig> FromText(std::string_view xml);

    /// A clip or a state of layer 0, or null.
    const AnimationClip* FindClip(std::string_view name) const;

    std::string prefix;  ///< Tried in front of each bone's name.
    std::vector<Bone> bones;
    std::vector<std::string> images;  ///< The values of image tracks index this.
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<AnimationClip> clips;  ///< Those that are not states.
};
