/*
 * Counts characters up over time and passes the count to the label. The label's text is compared
 * with a stored copy, so a change needs no notice.
 */
#include "engine/ui/typewriter.h"

#include "engine/core/clock.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"

REGISTER_COMPONENT(Typewriter);

void Typewriter::Describe(Schema& schema) {
    DESCRIBE_FIELDS(charsPerSecond);
}

void Typewriter::OnCreate() {
    label_ = GetComponent<Label>();
}

void Typewriter::OnAnimate() {
    if (label_->Text() != text_) Restart();
    if (!typing_) return;
    typed_ += charsPerSecond * Clock::UnscaledDelta();
    // The fraction is kept in typed_: at 25 characters per second and 60 frames, each frame adds
    // 0.42, so the first appears on the third.
    const int visible = static_cast<int>(typed_);
    if (visible >= label_->CharacterCount()) return Finish();
    label_->SetVisibleCharacters(visible);
}

void Typewriter::Restart() {
    text_ = label_->Text();
    typed_ = 0;
    typing_ = true;
    label_->SetVisibleCharacters(0);
}

void Typewriter::Finish() {
    if (!IsTyping()) return;
    // Also covers a new text that OnAnimate hasn't noticed yet, which would otherwise start typing
    // afterwards.
    text_ = label_->Text();
    typing_ = false;
    label_->SetVisibleCharacters(-1);
    Finished();
}

bool Typewriter::IsTyping() const {
    return typing_ || label_->Text() != text_;
}
