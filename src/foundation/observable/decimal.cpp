/*
 * Does decimal arithmetic in signed 128-bit integers and packs the result into 96 bits, a scale
 * and a sign. `Make` does the packing, rounding and size check, and `Digits` unpacks to a signed
 * whole number. Conversions to integers go through `Whole`, those to floating point through the
 * text.
 */
#include "foundation/observable/decimal.h"

#include <fmt/format.h>

#include <stdexcept>

#include "foundation/format/number_format.h"

namespace Kestrix {
namespace {

constexpr __int128 kMaxDigits = (__int128{1} << 96) - 1;

__int128 PowerOfTen(int exponent) {
    __int128 power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

__int128 Magnitude(__int128 value) {
    return value < 0 ? -value : value;
}

}  // namespace

Decimal::Decimal(std::int64_t digits, int scale) {
    // `Make` can lower a scale but does not check its range, so that happens here.
    if (scale < 0 || scale > kMaxScale) throw std::out_of_range("a decimal's scale is 0 to 28");
    *this = Make(digits, scale);
}

Decimal Decimal::Make(Wide digits, int scale) {
    Wide magnitude = Magnitude(digits);
    // Each turn drops one decimal. A half goes away from zero, because the sign is put back later:
    // 15 becomes 2, and -15 becomes -2.
    for (; magnitude > kMaxDigits && scale > 0; --scale) magnitude = (magnitude + 5) / 10;
    if (magnitude > kMaxDigits) throw std::overflow_error("the number is too large for a decimal");

    Decimal number;
    number.low_ = static_cast<std::uint64_t>(magnitude);
    number.high_ = static_cast<std::uint32_t>(magnitude >> 64);
    number.scale_ = static_cast<std::int16_t>(scale);
    number.sign_ = digits < 0 ? -1 : 1;
    return number;
}

Decimal Decimal::MaxValue() {
    return Make(kMaxDigits, 0);
}

Decimal Decimal::MinValue() {
    return Make(-kMaxDigits, 0);
}

Decimal::Wide Decimal::Digits() const {
    return sign_ * (Wide{high_} << 64 | low_);
}

// 1.50 plus 2 is 150 + 2 * 100 = 350 at scale 2, so 3.50. Even at scale 28 the product stays near
// 2.1e37, which fits in 128 bits.
Decimal Decimal::Plus(int amount) const {
    return Make(Digits() + amount * PowerOfTen(scale_), scale_);
}

// 1.50 and 1.5 both become 15 at scale 1, and a zero ends at scale 0, so equal numbers get equal
// fields.
Decimal Decimal::Reduced() const {
    Wide digits = Digits();
    int scale = scale_;
    for (; scale > 0 && digits % 10 == 0; --scale) digits /= 10;
    return Make(digits, scale);
}

bool Decimal::operator==(const Decimal& other) const {
    const Decimal a = Reduced();
    const Decimal b = other.Reduced();
    return a.Digits() == b.Digits() && a.scale_ == b.scale_;
}

std::string Decimal::ToString() const {
    // Padding to one digit more than the scale leaves a digit before the point: 5 at scale 2 is
    // `005`, then `0.05`.
    std::string text = fmt::format("{:0{}}", Magnitude(Digits()), scale_ + 1);
    if (scale_ > 0) text.insert(text.size() - scale_, ".");
    return sign_ < 0 ? "-" + text : text;
}

// By way of the text, because that rounds only once.
float Decimal::ToFloat() const {
    return *NumberFormat::Parse<float>(ToString());
}

double Decimal::ToDouble() const {
    return *NumberFormat::Parse<double>(ToString());
}

Decimal::Wide Decimal::Whole(Wide least, Wide most) const {
    // Division drops the fraction towards zero, so -0.5 passes as 0 even for an unsigned type.
    const Wide whole = Digits() / PowerOfTen(scale_);
    if (whole < least || whole > most) throw std::overflow_error(ToString() + " does not fit the integer type");
    return whole;
}

std::int64_t Decimal::ToSigned(std::int64_t least, std::int64_t most) const {
    return static_cast<std::int64_t>(Whole(least, most));
}

std::uint64_t Decimal::ToUnsigned(std::uint64_t most) const {
    return static_cast<std::uint64_t>(Whole(0, most));
}

}  // namespace Kestrix
