#pragma once

#include <functional>

class Engine;

/// The game in its window: as real time passes it draws a picture, runs the ticks that are due and gathers the next
/// picture while it is painted, then shows it, until the window is closed, the game quits or `stop` says so. `stop` is
/// asked once for each picture, as it is shown.
void PlayInWindow(Engine& engine, const std::function<bool()>& stop);
