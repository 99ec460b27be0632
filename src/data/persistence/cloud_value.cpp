/*
 * Carries out the four transfers of a saved value and decides what it becomes when a stored copy
 * is missing or unreadable. The static requests fan out through the shared events to the values'
 * own methods, which leave the actual reading and writing to the subclass's overrides.
 * Initialization has to come before any load, because a load without a cloud variable returns at
 * once and leaves the value unloaded, and saves are refused until a load has run.
 */
#include "data/persistence/cloud_value.h"

#include <utility>

#include "data/persistence/encrypt_prefs.h"
#include "engine/core/current.h"
#include "engine/core/log.h"
#include "services/cloud/cloud_service.h"
#include "services/preferences/preferences.h"
#include "services/services.h"

namespace Kestrix::CloudSave {

namespace {

struct Registry {
    bool initialized = false;
    /// A value made from now on loads itself.
    bool loaded = false;
} registry;

CloudValue::Damage damage;

}  // namespace

CloudValue::CloudValue(std::string key, PersistenceType type, CloudVariable::Value initial,
                       CloudVariable::Value defaultValue)
    : key_(std::move(key)), type_(type), initial_(std::move(initial)), default_(std::move(defaultValue)) {}

CloudValue::~CloudValue() {
    onInitialized.Delete({this, &CloudValue::Initialize});
    onCommitCloud.Delete({this, &CloudValue::SaveCloud});
    onPullCloud.Delete({this, &CloudValue::LoadCloud});
    onPushLocal.Delete({this, &CloudValue::SaveLocal});
    onPullLocal.Delete({this, &CloudValue::LoadLocal});
}

// Initialization comes before the load here, since LoadLocal does nothing while the cloud variable
// is null. The load calls the subclass's overrides, so its members must be built by then.
void CloudValue::Register() {
    onCommitCloud.Add({this, &CloudValue::SaveCloud});
    onPullCloud.Add({this, &CloudValue::LoadCloud});
    onPushLocal.Add({this, &CloudValue::SaveLocal});
    onPullLocal.Add({this, &CloudValue::LoadLocal});
    if (registry.initialized) {
        Initialize();
    } else {
        onInitialized.Add({this, &CloudValue::Initialize});
    }
    if (registry.loaded) LoadLocal();
}

void CloudValue::Initialize() {
    m_cloudValue = &Services::Cloud().Variable(key_, type_, initial_, default_);
}

bool CloudValue::isInitialized() {
    return registry.initialized;
}

void CloudValue::ReqInitialize() {
    // The flag is raised before the broadcast, so a value made while it runs initializes itself in
    // Register instead of waiting for an event that is about to be emptied.
    if (std::exchange(registry.initialized, true)) return;
    AtShutdown([] {
        registry.initialized = registry.loaded = false;
        damage = {};
    });
    onInitialized.Call();
    onInitialized.DeleteAll();
}

void CloudValue::ReqCommitCloud(Backup backup) {
    onCommitCloud.Call(backup);
}

void CloudValue::ReqPullCloud() {
    registry.loaded = registry.initialized;
    damage.refused.clear();
    onPullCloud.Call();
}

void CloudValue::ReqPushLocal() {
    onPushLocal.Call();
}

void CloudValue::ReqPullLocal() {
    // Set before the broadcast, so that a value made during it loads itself. A request that comes
    // before initialization leaves it false, as the values would skip that load.
    registry.loaded = registry.initialized;
    onPullLocal.Call();
}

void CloudValue::SaveCloud(Backup backup) {
    if (!m_bLoaded) return Log::Warning("CloudValue.SaveCloud() is failed! not loaded yet : key = {}", key_);
    if (backup == Backup::Silent && EncryptPrefs::HasKey(DamageMark())) return;
    EncryptPrefs::DeleteKey(DamageMark());
    CommitCloud();
}

void CloudValue::LoadCloud() {
    if (!m_cloudValue) return;
    if (m_cloudValue->WasInBackup()) {
        // A backup marked as damaged is never pulled, and a pull that fails changes nothing, so
        // either way the value in memory survives.
        if (!m_cloudValue->WasDamagedInBackup() && PullCloud()) {
            m_bLoaded = true;
            EncryptPrefs::DeleteKey(DamageMark());
            return;
        }
        Log::Error("the backup of {} is damaged, so the local one stays", key_);
        damage.refused.push_back(key_);
    }
    if (!m_bLoaded) LoadLocal();
}

void CloudValue::SaveLocal() {
    if (!m_bLoaded) return Log::Warning("CloudValue.SaveLocal() is failed! not loaded yet : key = {}", key_);
    PushLocal();
}

void CloudValue::LoadLocal() {
    if (!m_cloudValue) return;
    m_bLoaded = true;
    // A stand-in must never become the last good copy of a value that the copy may still hold readably.
    if (EncryptPrefs::HasKey(DamageMark())) EncryptPrefs::HoldInLastGoodCopy(key_);
    if (PullLocal()) return;
    // No value is ever removed from the save, so one that the copy holds and the save lacks has been lost, as a
    // changed name leaves it.
    const bool stored = EncryptPrefs::HasKey(key_);
    if (stored || EncryptPrefs::InLastGoodCopy(key_)) {
        if (stored) EncryptPrefs::KeepAside(key_);
        // The first pull failed on the entry as it stood; this one reads the text just copied over
        // it. With nothing different to take from the copy, the value starts afresh.
        if (EncryptPrefs::TakeFromLastGoodCopy(key_) && PullLocal()) {
            Log::Error("the saved {} is {}: it has been taken from the last good copy{}", key_,
                       stored ? "damaged" : "missing", stored ? ", and its text is kept in unreadable.txt" : "");
            Services::Prefs().AddNotice("mended " + key_);
            return;
        }
        Log::Error("the saved {} is {}: it starts afresh{}", key_, stored ? "damaged" : "missing",
                   stored ? ", and its text is kept in unreadable.txt" : "");
        // The entry may by now hold the copy's text, which proved unreadable too, so it is kept as
        // well.
        if (stored) EncryptPrefs::KeepAside(key_);
        EncryptPrefs::SetBool(DamageMark(), true);
        EncryptPrefs::HoldInLastGoodCopy(key_);
        Services::Prefs().AddNotice("afresh " + key_);
    }
    PullDefault();
}

const CloudValue::Damage& CloudValue::FoundDamage() {
    return damage;
}

void CloudValue::Store() {
    // Before the load a change stays in memory only, and the load then replaces it.
    if (m_bLoaded) PushLocal();
}

}  // namespace Kestrix::CloudSave
