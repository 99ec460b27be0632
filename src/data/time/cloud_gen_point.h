#pragma once

#include <limits>

#include "data/persistence/cloud_plain_value.h"

namespace Kestrix::CloudSave {

/// Saved points, such as lives, that grow back one per cooldown up to a maximum, also while the game is closed. Its
/// owner calls `Update` every frame.
class CloudGenPoint {
public:
    /// `argCoolTime` is in seconds. With `argValidateTime`, nothing grows while the server's time is out of date.
    CloudGenPoint(const std::string& argKey, int argMaxValue, float argCoolTime, bool argValidateTime);

    /// False, and no change, unless that many are held.
    bool UsePoint(int argPoint);
    /// May go beyond the maximum.
    bool AddPoint(int argPoint);
    void Update();

    int point() const { return m_iPoint.value(); }
    ObservableType::ObEncInt& pointObserver() { return m_iPoint.observer(); }
    /// Seconds until the next point.
    float remainTime() const { return m_fPointGenRemainTime; }
    ObservableType::ObInt& remainSeconds() { return m_iPointGenRemainTime; }

private:
    void SetRemainTime(double seconds);

    CloudObEncInt m_iPoint;
    CloudValueDateTime m_datePointGenStart;
    int m_iMaxPoint;
    float m_fCooltime;
    bool m_bValidateTime;
    float m_fPointGenRemainTime = std::numeric_limits<float>::max();
    ObservableType::ObInt m_iPointGenRemainTime{0};
};

}  // namespace Kestrix::CloudSave
