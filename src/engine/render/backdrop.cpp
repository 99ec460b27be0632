/*
 * Registers the scenery marker as a component; its behaviour sits inline in the header.
 */
#include "engine/render/backdrop.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT(Backdrop);
