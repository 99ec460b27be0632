#include "data/persistence/cloud_value.h"

#include <utility>
#include <vector>

#include "data/persistence/encrypt_prefs.h"
#include "engine/core/current.h"
#include "engine/core/log.h"
#include "services/cloud/cloud_service.h"
#include "services/services.h"

namespace Kestrix::CloudSave {

namespace {

struct Registry {
    std::vector<CloudValue*> values;
    bool initialized = false;
    bool loaded = false;
} registry;

/// By index, as an observer of one value may create another.
template <class Visit>
void ForEachValue(Visit visit) {
    for (size_t i = 0; i < registry.values.size(); ++i) visit(*registry.values[i]);
}

}  // namespace

CloudValue::CloudValue(std::string key, PersistenceType type, CloudVariable::Value initial,
                       CloudVariable::Value defaultValue)
    : key_(std::move(key)), type_(type), initial_(std::move(initial)), default_(std::move(defaultValue)) {}

CloudValue::~CloudValue() {
    std::erase(registry.values, this);
}

void CloudValue::Register() {
    registry.values.push_back(this);
    if (registry.initialized) Initialize();
    if (registry.loaded) LoadLocal();
}

void CloudValue::Initialize() {
    m_cloudValue = &Services::Cloud().Variable(key_, type_, initial_, default_);
}

bool CloudValue::isInitialized() {
    return registry.initialized;
}

void CloudValue::ReqInitialize() {
    if (std::exchange(registry.initialized, true)) return;
    AtShutdown([] { registry.initialized = registry.loaded = false; });
    ForEachValue([](CloudValue& value) { value.Initialize(); });
}

void CloudValue::ReqCommitCloud(Backup backup) {
    ForEachValue([=](CloudValue& value) { value.SaveCloud(backup); });
}

void CloudValue::ReqPullCloud() {
    registry.loaded = registry.initialized;
    ForEachValue([](CloudValue& value) { value.LoadCloud(); });
}

void CloudValue::ReqPushLocal() {
    ForEachValue([](CloudValue& value) { value.SaveLocal(); });
}

void CloudValue::ReqPullLocal() {
    registry.loaded = registry.initialized;
    ForEachValue([](CloudValue& value) { value.LoadLocal(); });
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
        if (PullCloud()) {
            m_bLoaded = true;
            EncryptPrefs::DeleteKey(DamageMark());
            return;
        }
        Log::Error("the backup of {} is damaged, so the local one stays", key_);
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
    if (PullLocal()) return;
    if (EncryptPrefs::HasKey(key_)) {
        Log::Error("the saved {} is damaged: it starts afresh, and its text is kept in unreadable.txt", key_);
        EncryptPrefs::KeepAside(key_);
        EncryptPrefs::SetBool(DamageMark(), true);
    }
    PullDefault();
}

void CloudValue::Store() {
    if (m_bLoaded) PushLocal();
}

}  // namespace Kestrix::CloudSave
