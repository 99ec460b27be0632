#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

/// The root of something that a service shows over the game, whatever scene comes and goes below it. A modal one
/// makes the game's ticks wait, and the back key closes it.
class Overlay : public Component {
public:
    /// Nothing, with an error logged, if the template is missing or has no Overlay at its root.
    static Ref<Overlay> Open(const Template& look, std::function<void()> closed = {});

    void Describe(Schema& schema) override;
    void OnFrame() override;
    void OnDestroy() override;

    void Close();
    /// Real seconds from its opening; 0 keeps it open.
    void CloseAfter(float seconds) { seconds_ = seconds; }

    /// Where the overlay's subject goes.
    Ref<Object> Holder;

private:
    bool IsDismissed() const;

    bool modal_ = false;
    /// Any tap or key closes it.
    bool skippable_ = false;
    float seconds_ = 0;

    float age_ = 0;
    Ref<Object> coveredModal_;
    std::function<void()> closed_;
};
