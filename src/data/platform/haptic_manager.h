#pragma once

#include <cstdint>
#include <vector>

#include "foundation/events/event_ex.h"

/// The player's vibration switch. Nothing that the game runs on can vibrate, so feedback is only noted in the log.
namespace Kestrix::HapticManager {

enum class NotificationFeedback { Success, Warning, Error };
enum class ImpactFeedback { Light, Medium, Heavy };

bool isVibrationOn();
/// A change is stored and raises `onVibration`.
void SetVibrationOn(bool on);
EventEx::Type<bool>& onVibration();

void Notification(NotificationFeedback feedback);
void Impact(ImpactFeedback feedback);
void Selection();

inline bool IsSupport() {
    return false;
}
inline void Vibrate(int64_t milliseconds) {}
inline void Vibrate(const std::vector<int64_t>& pattern, int repeat) {}
inline void Cancel() {}

}  // namespace Kestrix::HapticManager
