#pragma once

#include "engine/scene/component.h"

class Label;

/// Reveals the label on its object character by character, in unscaled time. It starts over when the text changes
/// and whenever the object is shown.
class Typewriter : public Component {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnEnable() override { Restart(); }
    void OnAnimate() override;

    /// Hides the text, to be typed once the object is active. It does not raise `Finished`.
    void Restart();
    /// Shows the rest at once, and raises `Finished` if there was any.
    void Finish();
    bool IsTyping() const;

    float charsPerSecond = 25;
    /// The last character has appeared.
    Event<> Finished;

private:
    Ref<Label> label_;
    std::string text_;
    float typed_ = 0;
    bool typing_ = false;
};
