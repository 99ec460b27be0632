#pragma once

#include <string>

#include "foundation/behaviour/registered_behaviour.h"
#include "foundation/events/event_ex.h"

namespace Kestrix {

/// The base of the library's sound objects. Each belongs to a category, whose stored switch turns all of its objects
/// on and off.
class SoundObjectBase : public RegisteredBehaviour {
public:
    enum class TYPE { NONE, MUSIC, SOUNDS };

    /// A category's switch: the integer preference named `typeName`, on unless it was stored as off.
    struct Setting {
        bool isOn() const;
        /// Stores and announces only a change.
        void SetOn(bool on);

        std::string typeName;
        EventEx::Type<bool> onToggle = {};
    };

    /// Null for an unknown category, which reads as off and ignores the calls below.
    static Setting* Get(TYPE eType);
    static bool IsOn(TYPE eType);
    static void SetOn(TYPE eType, bool bOn);
    /// Switches every category without storing it, until `RestoreSetting`.
    static void ManualSetting(bool argIsOn);
    static void RestoreSetting();
    static void AddObserver(TYPE eType, const EventEx::On<bool>& observer);
    static void DelObserver(TYPE eType, const EventEx::On<bool>& observer);

    void Describe(Schema& schema) override;
    std::string BehaviourKey() const override { return m_szName; }
    void OnCreate() override;
    void OnDestroy() override;

    virtual void OnToggleSound(bool bOn) = 0;

    std::string m_szName;
    TYPE m_eType = TYPE::SOUNDS;

private:
    /// Its category's, taken at creation; null for an unknown category.
    Setting* m_setting = nullptr;
};

}  // namespace Kestrix
