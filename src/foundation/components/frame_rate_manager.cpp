/*
 * Turns requests for a vertical-sync count or a frame rate into frame-pacing settings. The
 * requests are observable values shared by all managers: `OnCreate` sets one of them, and its
 * observer writes the setting. Manual overrides write the setting directly and leave the requested
 * value alone. Each frame also updates a smoothed frame time for the optional display.
 */
#include "foundation/components/frame_rate_manager.h"

#include "engine/core/clock.h"
#include "engine/core/current.h"
#include "engine/core/log.h"
#include "engine/render/frame_pacing.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT_AS(Kestrix::FrameRateManager, "FrameRateManager");

namespace Kestrix {
namespace {

/// The share of the way to each new frame time that the smoothed one moves.
constexpr float kSmoothing = 0.1f;

void ApplyVSyncCount(int count) {
    const int previous = std::exchange(FramePacing::Get().vSyncCount, count);
    // The count is written in any case; only a change is logged.
    if (previous != count)
        Log::Info("FrameRateManager.ApplyVSyncCount({0}) : previous vSyncCount = {1}", count, previous);
}

void ApplyFrameRate(int rate) {
    // Asking for a rate turns vertical sync off first. This bypasses the `vSyncCount` request,
    // which keeps its last value.
    ApplyVSyncCount(0);
    const int previous = std::exchange(FramePacing::Get().targetFrameRate, rate);
    if (previous != rate)
        Log::Info("FrameRateManager.ApplyFrameRate({0}) : previous targetFrameRate = {1}", rate, previous);
}

struct Requests {
    Requests() {
        vSyncCount.AddObserver(&ApplyVSyncCount, false);
        frameRate.AddObserver(&ApplyFrameRate, false);
    }

    EventEx::Value<int> vSyncCount;
    EventEx::Value<int> frameRate;
};

Requests& CurrentRequests() {
    static Requests requests;
    AtShutdown([] { requests = {}; });
    return requests;
}

}  // namespace

EventEx::Value<int>& FrameRateManager::currentVSyncCount() {
    return CurrentRequests().vSyncCount;
}

EventEx::Value<int>& FrameRateManager::currentFrameRate() {
    return CurrentRequests().frameRate;
}

void FrameRateManager::SetManualFrameRate(int frameRate) {
    ApplyFrameRate(frameRate);
}

void FrameRateManager::RestoreFrameRate() {
    // The request was untouched by the manual rate, so it still holds what to go back to.
    ApplyFrameRate(currentFrameRate().value());
}

void FrameRateManager::Describe(Schema& schema) {
    DESCRIBE_FIELDS(m_iVSyncCount, m_iTargetFrameRate, m_isShowFrameRate);
    m_fFrameRateDisplay.Describe(schema);
}

void FrameRateManager::OnCreate() {
    // Only one is requested: a sync count of 1 leaves the target rate unused, while 0 asks for the
    // target, 60 by default.
    if (m_iVSyncCount > 0) {
        currentVSyncCount().SetValue(m_iVSyncCount);
    } else {
        currentFrameRate().SetValue(m_iTargetFrameRate);
    }
}

void FrameRateManager::OnFrame() {
    // Ticks are all alike, so the time between pictures is what tells; with no window there are only ticks.
    const float frameSeconds = FramePacing::Get().frameSeconds.value_or(Clock::UnscaledDelta());
    // From 0.020 s, a frame of 0.030 s moves the smoothed time to 0.021 s.
    m_fDeltaTime = Lerp(m_fDeltaTime, frameSeconds, kSmoothing);
    if (m_isShowFrameRate) m_fFrameRateDisplay.DisplayFps(1 / m_fDeltaTime);
}

}  // namespace Kestrix
