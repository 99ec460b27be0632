#pragma once

#include <functional>
#include <string>

#include "engine/core/delegate.h"

/// How the saves put a question or a message before the player without knowing the screens. The screen registry fills
/// both in while it exists; they are empty where there is none, as in a run of the saves alone.
struct PlayerPrompts {
    /// A question with yes and no; `onYes` runs on yes.
    static inline std::function<void(std::string question, Callback onYes)> Ask;
    /// A message with an OK; `onOk` runs when it is dismissed.
    static inline std::function<void(std::string message, Callback onOk)> Tell;

    static bool Shown() { return Ask && Tell; }
};
