#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// Short hashes of what play has decided, one for each part of it, for telling where two runs of a script part.
/// Only what the rules decide goes in, so that a change to the art, the sound, the HUD or the save leaves them as
/// they were: the bodies in the physics world (all but the debris, which only falls to the ground for show), the
/// zombies, the balls, the batter's health, the score and the rules' random source.
struct StateHashes {
    static constexpr std::array<std::string_view, 6> kFields{"bodies", "zombies", "balls", "health", "score", "random"};

    /// Of the game as it stands.
    static StateHashes Now();
    /// "1a2b3c4d …", in the order of `kFields`.
    std::string Text() const;

    std::array<uint32_t, kFields.size()> hashes{};
};
