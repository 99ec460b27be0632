/*
 * Keeps the vibration switch as a number in the plain preferences and tells subscribers of
 * changes, while a request for feedback writes a log line.
 */
#include "data/platform/haptic_manager.h"

#include "engine/core/current.h"
#include "engine/core/log.h"
#include "services/preferences/preferences.h"
#include "services/services.h"

namespace Kestrix::HapticManager {

namespace {

constexpr const char* PREFS_KEY_VIBRATION = "PREFS_KEY_VIBRATION";

}  // namespace

bool isVibrationOn() {
    return Services::Prefs().GetInt(PREFS_KEY_VIBRATION) > 0;
}

void SetVibrationOn(bool on) {
    // An unchanged value raises no event. A change is stored first, so a subscriber that asks
    // isVibrationOn sees the new state.
    if (on == isVibrationOn()) return;
    Services::Prefs().SetInt(PREFS_KEY_VIBRATION, on ? 1 : 0);
    onVibration().Call(on);
}

EventEx::Type<bool>& onVibration() {
    static EventEx::Type<bool> event;
    AtShutdown([] { event.DeleteAll(); });
    return event;
}

void Notification(NotificationFeedback feedback) {
    // Indexed by the enum's value, so the names must keep the order and number of
    // NotificationFeedback.
    constexpr const char* kNames[] = {"Success", "Warning", "Error"};
    Log::Info("HapticManager.Notification({})", kNames[static_cast<int>(feedback)]);
}

void Impact(ImpactFeedback feedback) {
    constexpr const char* kNames[] = {"Light", "Medium", "Heavy"};
    Log::Info("HapticManager.Impact({})", kNames[static_cast<int>(feedback)]);
}

void Selection() {
    Log::Info("HapticManager.Selection()");
}

}  // namespace Kestrix::HapticManager
