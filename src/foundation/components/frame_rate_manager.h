#pragma once

#include "foundation/components/frame_rate_display_option.h"
#include "foundation/events/event_ex.h"

namespace Kestrix {

/// Asks for a frame rate or a vertical-sync count when it is created, and can show the rate that is reached.
class FrameRateManager : public Component {
public:
    /// A change of either is applied at once.
    static EventEx::Value<int>& currentVSyncCount();
    static EventEx::Value<int>& currentFrameRate();

    /// Overrides `currentFrameRate` until `RestoreFrameRate`.
    static void SetManualFrameRate(int frameRate);
    static void RestoreFrameRate();

    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { m_fFrameRateDisplay.Hide(); }

private:
    int m_iVSyncCount = 0;  ///< At 0 or less, the frame rate is asked for instead.
    int m_iTargetFrameRate = 60;
    bool m_isShowFrameRate = false;
    FrameRateDisplayOption m_fFrameRateDisplay;
    float m_fDeltaTime = 0;  ///< Seconds a frame, smoothed.
};

}  // namespace Kestrix
