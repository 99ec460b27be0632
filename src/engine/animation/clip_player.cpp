/*
 * Keeps a clock for one clip and drives a Pose and a ClipEvents from it. Loading a rig binds the
 * pose and selects a clip, Play resets the clock, and Advance moves it, writes the pose and then
 * raises events.
 */
#include "engine/animation/clip_player.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::Describe(Schema& schema) {
    DESCRIBE_FIELDS(autoPlay_, unscaled_, speed_);
    schema.Field("rig", rigPath_);
    schema.Field("clip", clipName_);
}

void ClipPlayer::OnCreate() {
    EnsureRig();
}

void ClipPlayer::EnsureRig() {
    if (!rig_ && !rigPath_.empty()) SetRig(Rig::Load(rigPath_));
}

void ClipPlayer::SetRig(std::shared_ptr<const Rig> rig) {
    rig_ = std::move(rig);
    pose_.Bind(rig_, *GetObject());
    // clip_ points into the rig that was just replaced, so it is cleared before Select looks the
    // name up again.
    clip_ = nullptr;
    playing_ = false;
    if (clipName_.empty() && !rig_->clips.empty()) clipName_ = rig_->clips.front().name;
    if (!clipName_.empty()) Select(clipName_);
}

void ClipPlayer::OnEnable() {
    if (autoPlay_ && clip_) Play();
}

bool ClipPlayer::Select(const std::string& clip) {
    const AnimationClip* found = rig_ ? rig_->FindClip(clip) : nullptr;
    if (!found) {
        Log::Error("{} has no clip '{}'", GetObject()->Path(), clip);
        return false;
    }
    clip_ = found;
    clipName_ = clip;
    return true;
}

void ClipPlayer::Play(const std::string& clip) {
    // `clip` may be clipName_ itself, so when loading the rig fills in an empty name, the argument
    // is filled in too.
    EnsureRig();
    if (!Select(clip)) return;
    time_ = 0;
    playing_ = starting_ = true;
}

void ClipPlayer::OnAnimate() {
    Advance(unscaled_ ? Clock::UnscaledDelta() : Clock::Delta());
}

void ClipPlayer::Advance(float seconds) {
    if (!playing_) return;
    const double from = time_;
    // time_ counts clip lengths, not seconds: 0.5 s at speed 2 on a 4 s clip adds 0.25. A negative
    // speed holds the clip still.
    time_ += std::max(seconds * speed_, 0.0f) / clip_->seconds;
    const bool finished = !clip_->loop && time_ >= 1;
    if (finished) {
        time_ = 1;
        // Cleared before the events and Finished are raised, so that a Play called from either is
        // not undone.
        playing_ = false;
    }
    events_.Collect(*clip_, from, time_, std::exchange(starting_, false));
    pose_.Begin();
    // Wrapped while still a double, as a float would lose precision after many laps.
    pose_.Mix(*clip_, clip_->loop ? time_ - std::floor(time_) : time_, 1, true);
    pose_.Write();
    events_.Raise(*this);
    if (finished) Finished();
}
