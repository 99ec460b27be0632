#pragma once

#include <string_view>

/// Plays movies full screen on black. A movie is a template under `content/movies/`; see docs/services.md.
namespace MoviePlayer {

/// "Intro.mp4" plays `content/movies/Intro.xml`. Returns at once, and the game's next tick comes when the movie has
/// ended or a tap or key has skipped it. A missing movie is logged as an error.
void Play(std::string_view name);

}  // namespace MoviePlayer
