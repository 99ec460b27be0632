/*
 * Registers the effect as a component and exposes its strength to the schema.
 */
#include "engine/render/grayscale_effect.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT(GrayscaleEffect);

void GrayscaleEffect::Describe(Schema& schema) {
    DESCRIBE_FIELDS(strength);
}
