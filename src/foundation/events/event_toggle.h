#pragma once

#include "engine/scene/action.h"

class Schema;

namespace Kestrix {

/// An event with one bool, whose listeners are methods named in a template.
class UEventBool : public Action {
public:
    void Invoke(bool value) const { (*this)({.number = value ? 1.0 : 0.0}); }
};

/// Two such events on one switch, for things that show while others hide. Its holder describes it as an element of
/// its own, `<Toggle enabled="…" disabled="…"/>`, since `enabled` on the holder's element is the holder's switch.
struct EventToggle {
    void Describe(Schema& schema);

    void Set(bool bOn) const {
        enabled.Invoke(bOn);
        disabled.Invoke(!bOn);
    }
    void SetEnables(bool bOn) const { enabled.Invoke(bOn); }
    /// Passes `bOn` as it is, unlike `Set`.
    void SetDisables(bool bOn) const { disabled.Invoke(bOn); }

    UEventBool enabled;
    UEventBool disabled;
};

}  // namespace Kestrix

using Kestrix::EventToggle;
using Kestrix::UEventBool;
