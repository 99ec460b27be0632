#pragma once

#include "data/persistence/cloud_plain_value.h"
#include "foundation/format/number_extensions.h"
#include "foundation/time/date_time_extensions.h"

namespace Kestrix::CloudSave {

/// Follows a value's key in that of the date which goes with it.
inline constexpr const char* POSTFIX_DATE_KEY = "_DATE";

/// A saved allowance that returns to its default each day, with an optional cooldown after each use. Its owner calls
/// `Update` every frame.
template <class T>
class CloudDailyObservableValue final : public CloudObservableValue<T> {
public:
    /// `cooltime` is in seconds; 0 for none.
    CloudDailyObservableValue(const std::string& key, PersistenceType type, T value, T defaultValue,
                              EventEx::Check<DateTime> timer, float cooltime)
        : CloudObservableValue<T>(key, type, value, defaultValue),
          m_localDateTime(key + POSTFIX_DATE_KEY, PersistenceType::Highest, DateTime::MinValue, DateTime::MinValue),
          m_timer(std::move(timer)),
          m_fCooltime(cooltime) {
        m_updater.Add({this, &CloudDailyObservableValue::DailyCheck});
        if (m_fCooltime > 0) m_updater.Add({this, &CloudDailyObservableValue::CooldownStep});
    }

    void SetValue(T newValue) override {
        m_localDateTime.SetValue(now());
        CloudObservableValue<T>::SetValue(newValue);
    }

    void Update() {
        // Until then the date of the last change is unknown, and would look like another day.
        if (!this->isLoaded() || !m_localDateTime.isLoaded()) return;
        m_updater.Call();
    }

    DateTime now() const { return m_timer(); }
    /// Seconds until midnight.
    float remainInitSec() const { return m_fRemainInitSec; }
    /// Seconds left of the cooldown; negative once it is over.
    float remainCoolSec() const { return m_fRemainCoolSec; }
    /// The same in whole seconds, rounded up and never negative.
    ObservableType::ObEncInt& observerRemainInit() { return m_iRemainInitSec; }
    ObservableType::ObEncInt& observerRemainCool() { return m_iRemainCoolSec; }

private:
    void DailyCheck() {
        m_fRemainInitSec = DateTimeExtensions::RemainSecondsUntilTomorrow(now());
        m_iRemainInitSec.SetValue(FloatExtensions::RemainSecondsToInt(m_fRemainInitSec));
        // A clock set back to an earlier day must not hand out another day's allowance.
        const DateTime last = m_localDateTime.value();
        if (now() >= last && DateTimeExtensions::HasDayPassed(last, now())) SetValue(this->defaultValue());
    }

    void CooldownStep() {
        if (this->value() >= this->defaultValue()) return;
        // Never longer than the cooldown itself, however far back the clock is set.
        const double left = (m_localDateTime.value().AddSeconds(m_fCooltime) - now()).TotalSeconds();
        m_fRemainCoolSec = static_cast<float>(std::min<double>(left, m_fCooltime));
        m_iRemainCoolSec.SetValue(FloatExtensions::RemainSecondsToInt(m_fRemainCoolSec));
    }

    /// When the value last changed, kept locally and in its own cloud variable under the value's key and "_DATE".
    CloudValueDateTime m_localDateTime;
    EventEx::Check<DateTime> m_timer;
    float m_fCooltime;
    float m_fRemainInitSec = 0;
    float m_fRemainCoolSec = 0;
    ObservableType::ObEncInt m_iRemainInitSec;
    ObservableType::ObEncInt m_iRemainCoolSec;
    /// Each frame's work: the daily check, then the cooldown's if there is one.
    EventEx::Type<> m_updater;
};

using CloudDailyObEncInt = CloudDailyObservableValue<int>;

}  // namespace Kestrix::CloudSave
