/*
 * Registers both components, which add nothing to their base classes.
 */
#include "presentation/ui/ui_renderer.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT(UIRenderer);
REGISTER_COMPONENT(UIParticle);
