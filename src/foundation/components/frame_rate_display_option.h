#pragma once

#include <optional>

#include "engine/ui/ui_element.h"

namespace Kestrix {

/// How the frames per second are drawn over the screen.
class FrameRateDisplayOption {
public:
    void Describe(Schema& schema);

    /// Shows the figure until the next call or `Hide`.
    void DisplayFps(float fps);
    void Hide();

private:
    /// How the label is set, taken from the fields on the first call.
    struct Style {
        Pivot anchor;
        float fontSize;
        Color color;
    };

    Pivot m_textAnchor = Pivot::TopLeft;
    int m_iFontSize = 100;
    Color m_color{1, 0, 0, 1};
    std::string m_format = "0.# fps";
    /// The whole screen in interface units, which the anchor places the figure in; made on the first call.
    std::optional<Rect> rect_;
    std::optional<Style> style_;
    Ref<Object> overlay_;
};

}  // namespace Kestrix
