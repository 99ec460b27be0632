#include "presentation/audio/library/sound_object_base.h"

#include <vector>

#include "engine/core/current.h"
#include "engine/scene/schema.h"
#include "services/preferences/preferences.h"
#include "services/services.h"

namespace Kestrix {
namespace {

/// In the order of `TYPE`; empty until it is first used in a run.
std::vector<SoundObjectBase::Setting> s_settings;

std::vector<SoundObjectBase::Setting>& Settings() {
    if (s_settings.empty()) {
        for (const char* name : {"NONE", "MUSIC", "SOUNDS"}) s_settings.emplace_back().typeName = name;
        AtShutdown([] { s_settings.clear(); });
    }
    return s_settings;
}

}  // namespace

bool SoundObjectBase::Setting::isOn() const {
    return Services::Prefs().GetInt(typeName, 1) > 0;
}

void SoundObjectBase::Setting::SetOn(bool on) {
    if (on == isOn()) return;
    Services::Prefs().SetInt(typeName, on ? 1 : 0);
    onToggle.Call(on);
}

SoundObjectBase::Setting* SoundObjectBase::Get(TYPE eType) {
    const auto index = static_cast<size_t>(eType);
    return index < Settings().size() ? &Settings()[index] : nullptr;
}

bool SoundObjectBase::IsOn(TYPE eType) {
    const Setting* setting = Get(eType);
    return setting && setting->isOn();
}

void SoundObjectBase::SetOn(TYPE eType, bool bOn) {
    if (Setting* setting = Get(eType)) setting->SetOn(bOn);
}

void SoundObjectBase::ManualSetting(bool argIsOn) {
    for (const Setting& setting : Settings()) setting.onToggle.Call(argIsOn);
}

void SoundObjectBase::RestoreSetting() {
    for (const Setting& setting : Settings()) setting.onToggle.Call(setting.isOn());
}

void SoundObjectBase::AddObserver(TYPE eType, const EventEx::On<bool>& observer) {
    if (Setting* setting = Get(eType)) setting->onToggle.Add(observer);
}

void SoundObjectBase::DelObserver(TYPE eType, const EventEx::On<bool>& observer) {
    if (Setting* setting = Get(eType)) setting->onToggle.Delete(observer);
}

void SoundObjectBase::Describe(Schema& schema) {
    RegisteredBehaviour::Describe(schema);
    DESCRIBE_FIELDS(m_szName);
    schema.Field("m_eType", m_eType, {"NONE", "MUSIC", "SOUNDS"});
}

void SoundObjectBase::OnCreate() {
    RegisteredBehaviour::OnCreate();
    if (!Get(m_eType)) return;
    OnToggleSound(IsOn(m_eType));
    AddObserver(m_eType, {this, &SoundObjectBase::OnToggleSound});
}

void SoundObjectBase::OnDestroy() {
    RegisteredBehaviour::OnDestroy();
    DelObserver(m_eType, {this, &SoundObjectBase::OnToggleSound});
}

}  // namespace Kestrix
