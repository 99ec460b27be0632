#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/ui_system.h"

/// The frontmost visible widget that "Screen/Widget" names; any levels between the names may be left out. One that
/// can be tapped is preferred.
std::optional<WidgetReport> FindWidget(std::string_view path);
/// Where to touch that widget, in window pixels. Throws if it isn't there, or if another would take the touch.
Vec2 TouchPointOf(std::string_view path);
