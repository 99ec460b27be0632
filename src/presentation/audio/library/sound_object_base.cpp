/*
 * Looks up a sound category's switch, reads or writes it in the preferences, and passes changes on
 * to the listeners. The static calls find the switch through Get and leave the work to it. A sound
 * object takes its switch in OnCreate, applies the stored state, and then listens until OnDestroy.
 */
#include "presentation/audio/library/sound_object_base.h"

#include <array>
#include <utility>

#include "engine/core/current.h"
#include "engine/scene/schema.h"
#include "services/preferences/preferences.h"
#include "services/services.h"

namespace Kestrix {
namespace {

/// In the order of `TYPE`. They stay where they are for the whole program, as sound objects keep their own; their
/// listeners go at the end of a run.
std::array<SoundObjectBase::Setting, 3> s_settings = {{{"NONE"}, {"MUSIC"}, {"SOUNDS"}}};
bool s_inRun = false;

std::array<SoundObjectBase::Setting, 3>& Settings() {
    // The first use in a run registers the clean-up; the flag is cleared there, so the next run
    // registers its own.
    if (!std::exchange(s_inRun, true)) {
        AtShutdown([] {
            for (SoundObjectBase::Setting& setting : s_settings) setting.onToggle.DeleteAll();
            s_inRun = false;
        });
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
    // A negative category turns into a huge index here, so the one comparison refuses it along
    // with 3 and above.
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
    // isOn still answers from the preferences meanwhile, so an object created now starts from the
    // stored state, not from argIsOn.
    for (const Setting& setting : Settings()) setting.onToggle.Call(argIsOn);
}

void SoundObjectBase::RestoreSetting() {
    // Calls the listeners directly, because SetOn would see no change in the stored value and stay
    // silent.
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
    m_setting = Get(m_eType);
    if (!m_setting) return;
    // The event reports later changes alone, so the present state is applied by hand. A derived
    // class must be ready for OnToggleSound before it calls this OnCreate.
    OnToggleSound(m_setting->isOn());
    m_setting->onToggle.Add({this, &SoundObjectBase::OnToggleSound});
}

void SoundObjectBase::OnDestroy() {
    RegisteredBehaviour::OnDestroy();
    if (m_setting) m_setting->onToggle.Delete({this, &SoundObjectBase::OnToggleSound});
}

}  // namespace Kestrix
