/*
 * Registers the kind, binds its template's helmet and gear renderers to inherited fields, and
 * picks the debris name: HelmetType 2 uses the numbered name, 0 the row's HelmetTypeName.
 */
#include "zombies/walking/pogo_zombie_component.h"

#include "engine/render/renderer.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(PogoZombieComponent);

void PogoZombieComponent::Describe(Schema& schema) {
    HoppingZombieComponent::Describe(schema);
    schema.Field("HelmetRenderer", helmet_);
    schema.Field("PogoRenderers", gear_);
    DESCRIBE_FIELDS(HelmetMaterials);
    DESCRIBE_METHOD(OnPogoEvnet);
}

std::string PogoZombieComponent::HelmetDebris() const {
    return HelmetType > 0 ? NumberedHelmetDebris() : CurrentMonsterData.HelmetTypeName;
}
