/*
 * Registers both events of a toggle with the schema as Action fields.
 */
#include "foundation/events/event_toggle.h"

#include "engine/scene/schema.h"

namespace Kestrix {

void EventToggle::Describe(Schema& schema) {
    schema.Field<Action>("enabled", enabled);
    schema.Field<Action>("disabled", disabled);
}

}  // namespace Kestrix
