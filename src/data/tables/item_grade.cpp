/*
 * Turns an item grade into its name or into coloured label text, both from one array indexed by
 * the enum's value.
 */
#include "data/tables/item_grade.h"

#include <fmt/format.h>

#include <array>

namespace {

struct GradeLook {
    std::string_view name, color;
};

// The order must follow `ItemGrade`.
constexpr std::array<GradeLook, 5> kGrades{
    {{"COMMON", "FFFFFF"}, {"UNCOMMON", "63D672"}, {"RARE", "00D0DF"}, {"EPIC", "B53AFC"}, {"LEGENDARY", "F29242"}}};

const GradeLook* LookOf(ItemGrade grade) {
    // A negative grade becomes a huge index, so one comparison refuses it too.
    const auto index = static_cast<size_t>(grade);
    return index < kGrades.size() ? &kGrades[index] : nullptr;
}

}  // namespace

std::string_view ToString(ItemGrade grade) {
    return LookOf(grade) ? LookOf(grade)->name : "";
}

std::string InGradeColor(ItemGrade grade, std::string_view text) {
    return LookOf(grade) ? fmt::format("[{}]{}[-]", LookOf(grade)->color, text) : "";
}
