/*
 * Draws a frame-rate figure in a label whose overlay is instantiated by the first `DisplayFps` and
 * kept until `Hide`.
 */
#include "foundation/components/frame_rate_display_option.h"

#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "foundation/format/number_format.h"

namespace Kestrix {

void FrameRateDisplayOption::Describe(Schema& schema) {
    DESCRIBE_FIELDS(m_textAnchor, m_iFontSize, m_color, m_format);
}

void FrameRateDisplayOption::DisplayFps(float fps) {
    if (!overlay_) overlay_ = Template("Debug/FrameRate").Instantiate();
    // Without an overlay nothing is cached, and the next call tries the template again.
    if (!overlay_) return;
    // The whole screen as it is at the first call; like the style, it is not made again.
    if (!rect_) rect_ = UIRoot::Screen();
    // Later changes to anchor, size or colour have no effect, whereas `m_format` is read on each
    // call.
    if (!style_) style_ = Style{m_textAnchor, static_cast<float>(m_iFontSize), m_color};
    const Ref<Label> label = overlay_->GetComponentInChildren<Label>();
    label->SetPivot(style_->anchor);
    label->GetObject()->SetLocalXY(rect_->Min() + FractionOf(style_->anchor) * rect_->Size());
    label->SetFontSize(style_->fontSize);
    label->SetColor(style_->color);
    label->SetText(NumberFormat::Pattern(fps, m_format));
}

void FrameRateDisplayOption::Hide() {
    // Emptying the handle lets a later `DisplayFps` instantiate a new overlay.
    if (overlay_) std::exchange(overlay_, {})->Destroy();
}

}  // namespace Kestrix
