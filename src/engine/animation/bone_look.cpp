/*
 * Reads and changes the colour, alpha, visibility and image of a bone through whatever draws it.
 * The constructor settles on a UI element or a list of renderers, never both, so the setters can
 * address the two in turn. Getters answer from the first renderer, while tint, alpha and
 * visibility are set on them all.
 */
#include "engine/animation/bone_look.h"

#include "engine/render/mesh.h"
#include "engine/ui/sprite.h"

namespace {

Color ColorOf(const Renderer& renderer) {
    const auto* mesh = dynamic_cast<const Mesh*>(&renderer);
    return mesh ? mesh->tint : renderer.GetColor();
}

void Paint(Renderer& renderer, Color color) {
    if (auto* mesh = dynamic_cast<Mesh*>(&renderer)) {
        mesh->tint = color;
    } else {
        renderer.SetColor(color);
    }
}

}  // namespace

// Renderers on the bone itself win; those below it are searched only when it has none.
BoneLook::BoneLook(Object& bone) : element_(bone.GetComponent<UIElement>()) {
    if (element_) return;
    renderers_ = bone.GetComponents<Renderer>();
    if (renderers_.empty()) renderers_ = bone.GetComponentsInChildren<Renderer>(Search::All);
}

Color BoneLook::GetColor() const {
    if (const Ref<Widget> widget = element_.As<Widget>()) return widget->GetColor();
    // An element that is no widget offers only its alpha here, so the default colour carries it.
    if (element_) return Color().WithAlpha(element_->Alpha());
    return renderers_.empty() ? Color() : ColorOf(*renderers_.front());
}

bool BoneLook::IsVisible() const {
    if (element_) return element_->IsEnabled();
    return renderers_.empty() || renderers_.front()->IsEnabled();
}

std::string BoneLook::Image() const {
    if (const Ref<Sprite> sprite = element_.As<Sprite>()) return sprite->SpriteName();
    return renderers_.empty() ? std::string() : renderers_.front()->Image();
}

// Each target keeps its own alpha, so tint and alpha can be animated separately.
void BoneLook::SetTint(Color tint) {
    if (const Ref<Widget> widget = element_.As<Widget>()) widget->SetColor(tint.WithAlpha(widget->Alpha()));
    for (Renderer* renderer : renderers_) {
        if (renderer) Paint(*renderer, tint.WithAlpha(ColorOf(*renderer).a));
    }
}

void BoneLook::SetAlpha(float alpha) {
    if (element_) element_->SetAlpha(alpha);
    for (Renderer* renderer : renderers_) {
        if (renderer) Paint(*renderer, ColorOf(*renderer).WithAlpha(Clamp01(alpha)));
    }
}

void BoneLook::SetVisible(bool visible) {
    if (element_) element_->SetEnabled(visible);
    for (Renderer* renderer : renderers_) {
        if (renderer) renderer->SetEnabled(visible);
    }
}

void BoneLook::SetImage(const std::string& image) {
    if (const Ref<Sprite> sprite = element_.As<Sprite>()) sprite->SetSprite(image);
    if (!renderers_.empty() && renderers_.front()) renderers_.front()->SetImage(image);
}
