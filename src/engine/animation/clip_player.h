#pragma once

#include <string_view>

#include "engine/animation/clip_events.h"
#include "engine/animation/pose.h"
#include "engine/scene/component.h"

/// Plays one named clip of a rig at a time, with no states, blending or root motion: for scenery, widgets and movies.
/// `<ClipPlayer rig="UI/Gacha" clip="Spin" autoPlay="true" unscaled="false" speed="1"/>`. The clip is the rig's first
/// unless named. With `autoPlay` it starts afresh each time the player is enabled. A finished clip keeps its last pose.
class ClipPlayer : public Component {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnAnimate() override;

    void SetRig(std::shared_ptr<const Rig> rig);

    /// Makes it the player's clip and plays it from the start. An unknown one is a logged error.
    void Play(const std::string& clip);
    void Play() { Play(clipName_); }
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    const std::string& ClipName() const { return clipName_; }
    /// The clip's length, and how far it has played, in seconds.
    float Length() const { return clip_ ? clip_->seconds : 0; }
    float Time() const { return static_cast<float>(time_) * Length(); }
    void SetSpeed(float speed) { speed_ = speed; }

    /// Moves on and poses the bones. The tick calls it; so may a movie's owner while the ticks wait.
    void Advance(float seconds);

    /// Raised when a clip that does not loop reaches its end.
    Event<> Finished;

private:
    void EnsureRig();
    bool Select(const std::string& clip);

    std::string rigPath_;
    std::string clipName_;
    bool autoPlay_ = true;
    bool unscaled_ = false;
    float speed_ = 1;
    std::shared_ptr<const Rig> rig_;
    const AnimationClip* clip_ = nullptr;
    double time_ = 0;
    bool playing_ = false;
    bool starting_ = false;
    Pose pose_;
    ClipEvents events_;
};
