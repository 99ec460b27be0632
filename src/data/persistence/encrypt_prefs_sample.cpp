/*
 * Logs two encrypted preferences once at start through the typed getters, so a missing or
 * unreadable entry shows as 0.
 */
#include "data/persistence/encrypt_prefs_sample.h"

#include "data/persistence/encrypt_prefs.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(EncryptPrefsSample);

void EncryptPrefsSample::OnStart() {
    Log::Info("SAVE_LEVEL = {}", Kestrix::EncryptPrefs::GetInt("SAVE_LEVEL"));
    Log::Info("PI = {}", Kestrix::EncryptPrefs::GetFloat("PI"));
}
