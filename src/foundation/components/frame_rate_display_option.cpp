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
    if (!overlay_) return;
    const Ref<Label> label = overlay_->GetComponentInChildren<Label>();
    label->SetPivot(m_textAnchor);
    label->GetObject()->SetLocalXY((FractionOf(m_textAnchor) - 0.5f) * Vec2(UIRoot::kWidth, UIRoot::kHeight));
    label->SetFontSize(static_cast<float>(m_iFontSize));
    label->SetColor(m_color);
    label->SetText(NumberFormat::Pattern(fps, m_format));
}

void FrameRateDisplayOption::Hide() {
    if (overlay_) std::exchange(overlay_, {})->Destroy();
}

}  // namespace Kestrix
