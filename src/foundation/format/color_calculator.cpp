/*
 * Finds the colour at a point on a ramp by blending the stop it falls in with the nearest earlier
 * one.
 */
#include "foundation/format/color_calculator.h"

#include "foundation/format/number_extensions.h"

namespace Kestrix {

void ColorCalculator::SetListValues(List values) {
    m_lstColors = std::move(values);
    Initialize();
}

Color ColorCalculator::GetColor(float fProgress) {
    const int index = GetIndex01(fProgress);
    // Indexes without an info are stepped over, so `from` below is never null.
    int before = index - 1;
    while (before >= 0 && !GetValueInfo(before)) --before;
    if (before < 0 || index == std::ssize(m_lstColors) - 1) return GetValue(index);

    const ColorValue& from = *GetValueInfo(before);
    const ColorValue& to = *GetValueInfo(index);
    // The total brings the progress to the same scale as the accumulated proportions.
    const float blend =
        FloatExtensions::GetProgress(totalProportion() * fProgress, from.accumProportion(), to.accumProportion());
    return Lerp(from.value(), to.value(), blend);
}

}  // namespace Kestrix
