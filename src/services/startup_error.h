#pragma once

#include <stdexcept>

/// The game can't start. The message is one line for the player, and no save has been touched.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
