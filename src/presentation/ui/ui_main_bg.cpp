/*
 * Swaps the backdrop's front sprite, either at once or by fading it in while the back sprite is
 * switched on beneath it.
 */
#include "presentation/ui/ui_main_bg.h"

#include "engine/scene/schema.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget_tween.h"

REGISTER_COMPONENT(UIMainBG);

namespace {

constexpr float kBlendSeconds = 0.5f;

}  // namespace

void UIMainBG::Initialize() {
    // A blend that the last closing cut short would leave the picture see-through.
    ChangeSprite(std::string(GetSprite("FrontSprite")->SpriteName()), false);
}

void UIMainBG::ChangeSprite(std::string_view spriteName, bool blend) {
    GetSprite("BackSprite")->SetEnabled(blend);
    const Ref<Sprite> front = GetSprite("FrontSprite");
    front->SetSprite(spriteName);
    if (blend) {
        TweenAlpha::Begin(front, kBlendSeconds, 1).From(0);
    } else {
        // A fade still under way would overwrite the alpha set next, so it is stopped first.
        TweenAlpha::Cancel(front);
        front->SetAlpha(1);
    }
}
