#pragma once

#include <string>

namespace Kestrix {

/// How a duration is written: a number pattern (see `NumberFormat::Pattern`) for each unit, and which units show.
/// A format whose minutes end in a colon reads as a clock, and skips no unit after the first that it writes.
class TimeFormat {
public:
    enum class Unit { NONE, SECOND, MINUTE, HOUR, DAY, FULL };

    static const TimeFormat Default;
    static const TimeFormat DefaultHours;
    static const TimeFormat KoreanFullText;
    static const TimeFormat KoreanFullTextMilli;
    static const TimeFormat KoreanDay;
    static const TimeFormat KoreanDayMin;
    static const TimeFormat EnglishFullText;
    static const TimeFormat EnglishFullTextMilli;

    TimeFormat(std::string days, std::string hours, std::string minutes, std::string seconds, Unit unitMax,
               Unit unitMin, bool ceilSeconds);

    const std::string& days() const { return m_szDays; }
    const std::string& hours() const { return m_szHours; }
    const std::string& minutes() const { return m_szMinutes; }
    const std::string& seconds() const { return m_szSeconds; }
    /// The largest unit shown; larger ones are folded into it.
    Unit unitMax() const { return m_unitMax; }
    /// This unit and the smaller ones show even when they are zero.
    Unit unitMin() const { return m_unitMin; }
    bool ceilSeconds() const { return m_bCeilSeconds; }

    std::string Write(int dayCount, int hourCount, int minuteCount, float secondCount) const;

private:
    std::string m_szDays;
    std::string m_szHours;
    std::string m_szMinutes;
    std::string m_szSeconds;
    Unit m_unitMax;
    Unit m_unitMin;
    bool m_bCeilSeconds;
};

}  // namespace Kestrix
