/*
 * Registers a screen whose opening and closing steps do nothing.
 */
#include "presentation/ui/ui_empty.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT(UIEmpty);
