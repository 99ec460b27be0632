#pragma once

#include <string_view>

/// The type names of the balls that the rules know.
namespace BallKind {

constexpr std::string_view kDefault = "BaseballDefault";
constexpr std::string_view kSplit = "BaseballSplit";
constexpr std::string_view kPenetration = "BaseballPenetration";
constexpr std::string_view kMine = "BaseballMine";
constexpr std::string_view kBomb = "BaseballBomb";
constexpr std::string_view kMachine = "BaseballMachine";

/// Whether the rules know it as a ball at all.
constexpr bool IsKnown(std::string_view type) {
    for (std::string_view known : {kDefault, kSplit, kPenetration, kMine, kBomb, kMachine}) {
        if (type == known) return true;
    }
    for (std::string_view known :
         {"BaseballIce", "BaseballFire", "BaseballPoison", "BaseballNunu", "BaseballPropeller", "Shuriken", "Cure"}) {
        if (type == known) return true;
    }
    return false;
}

}  // namespace BallKind
