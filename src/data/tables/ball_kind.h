#pragma once

#include <array>
#include <string_view>

/// The kinds of ball that the rules know, by the `Type` of their row in balls.xml and the `MainType` of the parameters
/// that a ball carries. Code names a kind only through these; a row of any other kind is refused by the content check.
namespace BallKind {

constexpr std::string_view kDefault = "BaseballDefault";
constexpr std::string_view kSplit = "BaseballSplit";
constexpr std::string_view kPenetration = "BaseballPenetration";
constexpr std::string_view kMine = "BaseballMine";
constexpr std::string_view kBomb = "BaseballBomb";
constexpr std::string_view kIce = "BaseballIce";
constexpr std::string_view kFire = "BaseballFire";
constexpr std::string_view kPoison = "BaseballPoison";
/// The pitching machine's.
constexpr std::string_view kMachine = "BaseballMachine";
/// Thrown by the ball-throwing boss.
constexpr std::string_view kNunu = "BaseballNunu";
/// Thrown by the propeller and throwing zombies.
constexpr std::string_view kPropeller = "BaseballPropeller";
/// Kinds that the rules answer though no shipped ball is of them; a cure does no damage and cures.
constexpr std::string_view kShuriken = "Shuriken";
constexpr std::string_view kCure = "Cure";

constexpr std::array kAll = {kDefault, kSplit,   kPenetration, kMine,      kBomb,     kIce, kFire,
                             kPoison,  kMachine, kNunu,        kPropeller, kShuriken, kCure};

/// Whether the rules know it as a ball at all.
constexpr bool IsKnown(std::string_view type) {
    for (std::string_view known : kAll) {
        if (type == known) return true;
    }
    return false;
}

}  // namespace BallKind
