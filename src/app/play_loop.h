#pragma once

#include <functional>

class Engine;

/// The game in its window: as real time passes it runs the ticks that are due, then draws and shows a picture, until
/// the window is closed, the game quits or `stop` says so. `stop` is asked once for each picture.
void PlayInWindow(Engine& engine, const std::function<bool()>& stop);
