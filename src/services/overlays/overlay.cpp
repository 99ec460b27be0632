#include "services/overlays/overlay.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(Overlay);

Ref<Overlay> Overlay::Open(const Template& look, std::function<void()> closed) {
    const Ref<Object> root = look.Instantiate();
    const Ref<Overlay> overlay = root ? root->GetComponent<Overlay>() : Ref<Overlay>();
    if (!overlay) {
        Log::Error("'{}' is not an overlay", look.Path());
        return {};
    }
    root->KeepAcrossScenes();
    overlay->closed_ = std::move(closed);
    if (overlay->modal_) {
        overlay->coveredModal_ = Scene::Get().Modal();
        Scene::Get().SetModal(root);
    }
    return overlay;
}

void Overlay::Describe(Schema& schema) {
    DESCRIBE_FIELDS(Holder, modal_, skippable_, seconds_);
    DESCRIBE_METHOD(Close);
}

void Overlay::OnFrame() {
    // The tap or key that opened it must not close it too.
    const bool dismissed = age_ > 0 && IsDismissed();
    age_ += Clock::UnscaledDelta();
    if (dismissed || (seconds_ > 0 && age_ >= seconds_)) Close();
}

bool Overlay::IsDismissed() const {
    if (!skippable_) return modal_ && Input::KeyDown(Key::Escape);
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) {
        if (Input::KeyDown(static_cast<Key>(key))) return true;
    }
    return Input::TouchBegan();
}

void Overlay::Close() {
    if (GetObject()->IsDoomed()) return;
    // It stays modal until it goes at the end of this tick, so the game never sees the tap or key that closed it.
    GetObject()->Destroy();
    if (closed_) closed_();
}

void Overlay::OnDestroy() {
    if (coveredModal_) Scene::Get().SetModal(coveredModal_);
}
