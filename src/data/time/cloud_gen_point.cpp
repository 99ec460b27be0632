/*
 * Growth is worked out from a saved start date instead of being counted, which is why points also
 * appear for time spent away. Update turns whole cooldowns since that date into points and moves
 * the date on by as much. UsePoint sets the date anew only when the stock drops below the maximum.
 */
#include "data/time/cloud_gen_point.h"

#include "data/time/cloud_daily_value.h"
#include "data/time/time_manager.h"

namespace Kestrix::CloudSave {

CloudGenPoint::CloudGenPoint(const std::string& argKey, int argMaxValue, float argCoolTime, bool argValidateTime)
    : m_iPoint(argKey, PersistenceType::Latest, 0, 0),
      m_datePointGenStart(argKey + POSTFIX_DATE_KEY, PersistenceType::Highest, DateTime::MinValue, DateTime::MinValue),
      m_iMaxPoint(argMaxValue),
      m_fCooltime(argCoolTime),
      m_bValidateTime(argValidateTime) {}

bool CloudGenPoint::UsePoint(int argPoint) {
    if (argPoint <= 0 || point() < argPoint) return false;
    const bool wasFull = point() >= m_iMaxPoint;
    m_iPoint.SetValue(point() - argPoint);
    // With a maximum of 5, going from 7 to 6 starts nothing, while going from 6 to 4 does. Below
    // the maximum a cooldown is already running and must not restart.
    if (wasFull && point() < m_iMaxPoint) m_datePointGenStart.SetValue(TimeManager::Now());
    return true;
}

bool CloudGenPoint::AddPoint(int argPoint) {
    if (argPoint <= 0) return false;
    m_iPoint.SetValue(static_cast<int>(std::min<int64_t>(int64_t{point()} + argPoint, INT32_MAX)));
    return true;
}

void CloudGenPoint::Update() {
    if (!m_iPoint.isLoaded() || !m_datePointGenStart.isLoaded()) return;
    if (point() >= m_iMaxPoint) return SetRemainTime(0);

    const TimeSpan cooldown = TimeSpan::FromSeconds(m_fCooltime);
    const bool mayGrow = !m_bValidateTime || !TimeManager::isExpiredServerTime();
    if (cooldown.Ticks() <= 0) {
        if (mayGrow) m_iPoint.SetValue(m_iMaxPoint);
        return SetRemainTime(0);
    }

    const DateTime now = TimeManager::Now();
    const int64_t grown = (now - m_datePointGenStart.value()).Ticks() / cooldown.Ticks();
    if (mayGrow && grown > 0) {
        m_iPoint.SetValue(static_cast<int>(std::min<int64_t>(point() + grown, m_iMaxPoint)));
        // Moves by whole cooldowns to keep the remainder: 150 seconds at a cooldown of 60 give 2
        // points, and 30 seconds count towards the next.
        m_datePointGenStart.SetValue(m_datePointGenStart.value() + TimeSpan(grown * cooldown.Ticks()));
    }
    const double elapsed = (now - m_datePointGenStart.value()).TotalSeconds();
    SetRemainTime(std::clamp<double>(m_fCooltime - elapsed, 0, m_fCooltime));
}

void CloudGenPoint::SetRemainTime(double seconds) {
    m_fPointGenRemainTime = static_cast<float>(seconds);
    m_iPointGenRemainTime.SetValue(FloatExtensions::RemainSecondsToInt(m_fPointGenRemainTime));
}

}  // namespace Kestrix::CloudSave
