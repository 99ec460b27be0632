#pragma once

#include "engine/ui/ui_element.h"

/// Sorts the renderers below it among the widgets of the panel around it, by its `depth`.
class UIRenderer : public UIModel {};

/// The same for particle systems, which the interface draws like any other renderer.
class UIParticle : public UIRenderer {};
