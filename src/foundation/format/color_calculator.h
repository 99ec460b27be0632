#pragma once

#include "engine/core/math.h"
#include "foundation/collections/proportional_value.h"

namespace Kestrix {

struct ColorValue : ProportionalValue<Color> {
    ColorValue(float proportion, Color color) : ProportionalValue(proportion, color) {}
};

/// A colour ramp. Its first and last stretch are flat; each one between blends from the stop before to its own.
class ColorCalculator : public PropotionalValueGroup<Color, ColorValue> {
public:
    List& listValues() override { return m_lstColors; }
    void SetListValues(List values) override;

    /// Transparent black if there are no stops.
    Color GetColor(float fProgress);

private:
    Color NoValue() const override { return {0, 0, 0, 0}; }

    List m_lstColors;
};

}  // namespace Kestrix
