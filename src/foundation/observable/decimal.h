#pragma once

#include <cstdint>
#include <string>

namespace Kestrix {

/// An exact decimal fraction: a sign, a 96-bit whole number, and a scale of 0 to 28 that says how many of its digits
/// lie behind the point. 1.0 and 1.00 are equal but keep their own texts. What leaves the range throws
/// `std::overflow_error`.
class Decimal {
public:
    static constexpr int kMaxScale = 28;

    Decimal() = default;
    /// `Decimal(150, 2)` is 1.50.
    Decimal(std::int64_t digits, int scale = 0);
    static Decimal MaxValue();
    static Decimal MinValue();

    /// Adds a whole number, giving up decimals if the sum has no room for them.
    Decimal Plus(int amount) const;
    bool operator==(const Decimal& other) const;

    std::string ToString() const;
    float ToFloat() const;
    double ToDouble() const;
    /// Without the fraction.
    std::int64_t ToSigned(std::int64_t least, std::int64_t most) const;
    std::uint64_t ToUnsigned(std::uint64_t most) const;

private:
    using Wide = __int128;

    static Decimal Make(Wide digits, int scale);
    Wide Digits() const;
    Wide Whole(Wide least, Wide most) const;
    Decimal Reduced() const;

    std::uint64_t low_ = 0;
    std::uint32_t high_ = 0;
    std::int16_t scale_ = 0;
    std::int16_t sign_ = 1;
};

}  // namespace Kestrix
