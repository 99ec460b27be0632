/*
 * Counts a number towards a destination by the clock and shows it in a label. `SetDelayValue` only
 * records the start time, both ends and the tint; `UpdateValue` then works out the number from the
 * elapsed time, while `UpdateColor` keeps the tint until its own end time.
 */
#include "foundation/motion/delay_value.h"

#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "foundation/format/number_extensions.h"

namespace Kestrix {
namespace {

/// The tint outlasts the count by this much, so that the final number is seen in it.
constexpr float kColorHoldSeconds = 0.2f;

}  // namespace

std::int64_t DelayValue::LerpValue(std::int64_t start, std::int64_t destination, float startTime, float duration,
                                   float currentTime) {
    // A duration of zero or less counts as finished. From 100 to 200 over 2 seconds, half a second
    // in gives 0.25 and so 125.
    const float t = duration > 0 ? (currentTime - startTime) / duration : 1;
    if (t <= 0) return start;
    // The negation sends NaN to the destination too. Returning the destination itself makes the
    // last number exact, whatever the float product rounds.
    if (!(t < 1)) return destination;
    // The distance between two 64-bit numbers needs more than 64 bits.
    using Wide = __int128;
    return static_cast<std::int64_t>(start + static_cast<Wide>(t * static_cast<float>(Wide{destination} - start)));
}

void DelayValue::Describe(Schema& schema) {
    DESCRIBE_FIELDS(m_fDuration, m_colDefault, m_colPositive, m_colNegative, m_bUnscaledTime);
}

void DelayValue::SetDelayValue(std::int64_t start, std::int64_t destination) {
    const Color changeColor = start < destination ? m_colPositive : m_colNegative;
    SetDelayValue(start, destination, start == destination ? m_colDefault : changeColor);
}

void DelayValue::SetDelayValue(std::int64_t start, std::int64_t destination, Color changeColor) {
    m_fStartTime = Now();
    m_iStartValue = start;
    m_iDestValue = destination;
    m_colorDelay = changeColor;
    m_fColorEndTime = m_fStartTime + m_fDuration + kColorHoldSeconds;
}

// Making both numbers equal also ends a count in progress, because `UpdateValue` then returns
// early. A tint runs on to its end time.
void DelayValue::SetValue(std::int64_t value, Label* label) {
    m_iDestValue = m_iCurValue = value;
    Write(label);
}

void DelayValue::UpdateValue(Label* label) {
    if (m_iCurValue == m_iDestValue) return;
    // Subtracting in double before narrowing keeps small time steps that a float clock would lose
    // in a long session; hence the start time of 0.
    const std::int64_t value =
        LerpValue(m_iStartValue, m_iDestValue, 0, m_fDuration, static_cast<float>(Now() - m_fStartTime));
    if (std::exchange(m_iCurValue, value) != value) Write(label);
}

void DelayValue::UpdateColor(Label* label, Color restingColor) const {
    const Color color = Now() < m_fColorEndTime ? m_colorDelay : restingColor;
    if (label && label->GetColor() != color) label->SetColor(color);
}

double DelayValue::Now() const {
    return m_bUnscaledTime ? Clock::UnscaledTime() : Clock::Time();
}

void DelayValue::Write(Label* label) const {
    if (!label) return;
    label->SetText(m_valueFormatter ? m_valueFormatter(m_iCurValue) : LongExtensions::ToStringWithComma(m_iCurValue));
}

}  // namespace Kestrix
