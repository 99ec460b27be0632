#pragma once

#include <string>
#include <vector>

namespace Kestrix {

/// Shortens large numbers with a unit: 1500 as "1.5K".
class TextFormat {
public:
    struct Unit {
        double size = 1;
        std::string text;
    };

    static const std::vector<Unit> englishShortUnits;
    static const std::vector<Unit> englishUnits;
    static const std::vector<Unit> koreanUnits;

    static const TextFormat EnglishShort;
    static const TextFormat English;
    static const TextFormat EnglishNoFloat;
    static const TextFormat Korean;

    /// `units` go from small to large; `precision` is the decimals kept, rounded up if `ceil` and else down.
    explicit TextFormat(std::vector<Unit> units, int precision = 2, bool ceil = false);

    std::string ToString(double argValue) const;

    /// With separators and at most `argPrecision` decimals.
    static std::string ToStringWithComma(double argValue, int argPrecision);

private:
    std::vector<Unit> m_arrUnits;
    int m_iPrecision;
    bool m_bCeil;
};

}  // namespace Kestrix
