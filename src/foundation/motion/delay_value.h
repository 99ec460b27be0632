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
    void UpdateColor(Label* label) const { UpdateColor(label, defaultColor); }
    void UpdateColor(Label* label, Color restingColor) const;

    float duration = 0;  ///< Seconds that a count takes.
    Color defaultColor{0, 0, 0, 0};
    Color positiveColor{0, 0, 0, 0};
    Color negativeColor{0, 0, 0, 0};
    bool unscaledTime = false;
    /// Without one, numbers are written with thousands separators.
    std::function<std::string(std::int64_t)> valueFormatter;

private:
    double Now() const;
    void Write(Label* label) const;

    double m_fStartTime = 0;
    std::int64_t m_iStartValue = 0;
    std::int64_t m_iDestValue = 0;
    std::int64_t m_iCurValue = 0;
    double m_fColorEndTime = 0;
    Color m_colorDelay{0, 0, 0, 0};
};

}  // namespace Kestrix
