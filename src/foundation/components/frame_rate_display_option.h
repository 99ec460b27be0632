#pragma once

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
    Pivot m_textAnchor = Pivot::TopLeft;
    int m_iFontSize = 100;
    Color m_color{1, 0, 0, 1};
    std::string m_format = "0.# fps";
    Ref<Object> overlay_;
};

}  // namespace Kestrix
