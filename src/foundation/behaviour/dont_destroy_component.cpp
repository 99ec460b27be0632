/*
 * Marks its object in `OnStart`, so that loading another scene leaves it alone.
 */
#include "foundation/behaviour/dont_destroy_component.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT_AS(Kestrix::DontDestroyComponent, "DontDestroyComponent");

namespace Kestrix {

void DontDestroyComponent::OnStart() {
    GetObject()->KeepAcrossScenes();
}

}  // namespace Kestrix
