/*
 * Stores one text preference and reads one back under a separately set key, so the two actions can
 * address the same entry or different ones.
 */
#include "data/persistence/example_encrypt_pref.h"

#include "data/persistence/encrypt_prefs.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT_AS(Kestrix::ExampleEncryptPref, "ExampleEncryptPref");

namespace Kestrix {

void ExampleEncryptPref::Describe(Schema& schema) {
    DESCRIBE_FIELDS(key, value, keyToLoad);
    DESCRIBE_METHOD(OnSave);
    DESCRIBE_METHOD(OnLoad);
}

void ExampleEncryptPref::OnSave() {
    EncryptPrefs::SetString(key, value);
    // Commits before the log line reports the save, rather than at the end of the tick.
    EncryptPrefs::Save();
    Log::Info("saved {} = {}", key, value);
}

void ExampleEncryptPref::OnLoad() {
    Log::Info("loaded {} = {}", keyToLoad, EncryptPrefs::GetString(keyToLoad));
}

}  // namespace Kestrix
