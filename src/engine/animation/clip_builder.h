#pragma once

#include "engine/animation/rig.h"
#include "engine/animation/rig_source.h"

/// Turns the elements written for a clip, with all that they inherit and borrow, into an AnimationClip.
class ClipBuilder {
public:
    /// Bones and pictures that the clips name are added to `rig`.
    ClipBuilder(RigSource& source, Rig& rig) : source_(source), rig_(rig) {}

    AnimationClip Build(const RigSource::Contents& contents, int layerIndex, const RigSource::Entry& entry);

private:
    using Element = RigSource::Element;

    /// Keys stay text until the clip's final length and looping are known.
    struct TrackDraft {
        std::string bone;  ///< Empty for the root.
        Channel::Index channel = Channel::X;
        std::string keys;
        Element node;
        float delay = 0;
        float gain = 1;
        bool reversed = false;
        bool planted = false;
    };
    struct EventDraft {
        std::string time;
        Element node;
        float delay = 0;
        bool reversed = false;
    };
    struct Draft {
        void Put(TrackDraft track);

        float seconds = 1;
        bool loop = false;
        std::vector<TrackDraft> tracks;
        std::vector<EventDraft> events;
    };

    Draft Gather(const RigSource::Contents& contents, int layerIndex, const RigSource::Entry& entry, int depth);
    Draft Borrow(const RigSource::Contents& contents, int layerIndex, const Element& node, int depth);
    static void Reshape(Draft& draft, const Element& node);
    static void AddChildren(Draft& draft, const Element& parent);
    static void AddBones(Draft& draft, const Element& node);

    std::vector<TrackKey> ReadKeys(const TrackDraft& track, const Draft& draft);
    float ReadValue(const TrackDraft& track, const std::string& text);
    Track MakeTrack(const TrackDraft& track, const Draft& draft, float stride);
    int BoneIndex(const TrackDraft& track);

    RigSource& source_;
    Rig& rig_;
};
