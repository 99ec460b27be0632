/*
 * Defines the ready-made unit tables and formats, and shortens a number by dividing it by the
 * largest unit it reaches.
 */
#include "foundation/format/text_format.h"

#include <algorithm>
#include <cmath>

#include "foundation/format/number_format.h"

namespace Kestrix {

// The tables must stay above the formats, which copy them: statics in one file are initialised in
// order of definition.
const std::vector<TextFormat::Unit> TextFormat::englishShortUnits = {
    {1e3, "K"}, {1e6, "M"}, {1e9, "B"}, {1e12, "Trillion"}, {1e15, "Quadrillion"}};
// There is no unit between these two, so 5e9 reads "5,000M".
const std::vector<TextFormat::Unit> TextFormat::englishUnits = {{1e6, "M"}, {1e12, "Trillion"}};
const std::vector<TextFormat::Unit> TextFormat::koreanUnits = {{1e4, "만"}, {1e8, "억"}, {1e12, "조"}, {1e16, "경"}};

const TextFormat TextFormat::EnglishShort(englishShortUnits, 2);
const TextFormat TextFormat::English(englishUnits, 2);
const TextFormat TextFormat::EnglishNoFloat(englishUnits, 0);
const TextFormat TextFormat::Korean(koreanUnits, 1);

TextFormat::TextFormat(std::vector<Unit> units, int precision, bool ceil)
    : m_arrUnits(std::move(units)), m_iPrecision(precision), m_bCeil(ceil) {}

std::string TextFormat::ToString(double argValue) const {
    const auto unit =
        std::find_if(m_arrUnits.rbegin(), m_arrUnits.rend(), [&](const Unit& each) { return each.size <= argValue; });
    if (unit == m_arrUnits.rend() || unit->size == 1) return ToStringWithComma(argValue, m_iPrecision);

    const double scale = std::pow(10.0f, static_cast<float>(m_iPrecision));
    // Cuts at the last decimal kept before Grouped can round: 1999 with two decimals gives 199.9,
    // then 199, and so "1.99K" rather than "2K".
    const double scaled = scale * argValue / unit->size;
    return ToStringWithComma((m_bCeil ? std::ceil(scaled) : std::floor(scaled)) / scale, m_iPrecision) + unit->text;
}

std::string TextFormat::ToStringWithComma(double argValue, int argPrecision) {
    std::string text = NumberFormat::Grouped(argValue, argPrecision);
    // Without decimals the zeros belong to the whole number, and 100 would shrink to 1.
    if (argPrecision > 0) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.')) text.pop_back();
    }
    return text;
}

}  // namespace Kestrix
