#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/math.h"

class Label;
class Schema;

namespace Kestrix {

/// Makes a label count from one number to another, tinted by the direction while it does. Its owner calls
/// `UpdateValue` and `UpdateColor` every frame; the label may be null.
class DelayValue {
public:
    /// The count at `currentTime`; times are in seconds.
    static std::int64_t LerpValue(std::int64_t start, std::int64_t destination, float startTime, float duration,
                                  float currentTime);

    void Describe(Schema& schema);

    /// The number on show.
    std::int64_t curValue() const { return m_iCurValue; }

    /// Counts on from the number on show.
    void SetDelayValue(std::int64_t destination) { SetDelayValue(m_iCurValue, destination); }
    void SetDelayValue(std::int64_t start, std::int64_t destination);
    void SetDelayValue(std::int64_t start, std::int64_t destination, Color changeColor);
    /// Without counting.
    void SetValue(std::int64_t value, Label* label);

    void UpdateValue(Label* label);
    void UpdateColor(Label* label) const { UpdateColor(label, m_colDefault); }
    void UpdateColor(Label* label, Color restingColor) const;

    /// Seconds that a count takes.
    float duration() const { return m_fDuration; }
    void SetDuration(float seconds) { m_fDuration = seconds; }
    Color defaultColor() const { return m_colDefault; }
    void SetDefaultColor(Color color) { m_colDefault = color; }
    Color positiveColor() const { return m_colPositive; }
    void SetPositiveColor(Color color) { m_colPositive = color; }
    Color negativeColor() const { return m_colNegative; }
    void SetNegativeColor(Color color) { m_colNegative = color; }
    bool unscaledTime() const { return m_bUnscaledTime; }
    void SetUnscaledTime(bool unscaled) { m_bUnscaledTime = unscaled; }
    /// Without one, numbers are written with thousands separators.
    const std::function<std::string(std::int64_t)>& valueFormatter() const { return m_valueFormatter; }
    void SetValueFormatter(std::function<std::string(std::int64_t)> formatter) {
        m_valueFormatter = std::move(formatter);
    }

private:
    double Now() const;
    void Write(Label* label) const;

    float m_fDuration = 0;
    Color m_colDefault{0, 0, 0, 0};
    Color m_colPositive{0, 0, 0, 0};
    Color m_colNegative{0, 0, 0, 0};
    bool m_bUnscaledTime = false;
    double m_fStartTime = 0;
    std::int64_t m_iStartValue = 0;
    std::int64_t m_iDestValue = 0;
    std::int64_t m_iCurValue = 0;
    double m_fColorEndTime = 0;
    Color m_colorDelay{0, 0, 0, 0};
    std::function<std::string(std::int64_t)> m_valueFormatter;
};

}  // namespace Kestrix
