#pragma once

#include <string>
#include <string_view>

enum class ItemGrade { COMMON, UNCOMMON, RARE, EPIC, LEGENDARY };

std::string_view ToString(ItemGrade grade);
/// The text in a label's markup for the grade's colour.
std::string InGradeColor(ItemGrade grade, std::string_view text);
