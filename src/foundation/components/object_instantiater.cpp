/*
 * Instantiates each template of a list under the component's object, for both the creation and the
 * start hook.
 */
#include "foundation/components/object_instantiater.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT_AS(Kestrix::ObjectInstantiater, "ObjectInstantiater");

namespace Kestrix {

void ObjectInstantiater::Describe(Schema& schema) {
    DESCRIBE_FIELDS(m_objAwakes, m_objStarts);
}

void ObjectInstantiater::InstantiateAll(const std::vector<Template>& templates) {
    for (const Template& each : templates) {
        // Empty entries in the list are skipped.
        if (each) each.Instantiate(GetObject());
    }
}

}  // namespace Kestrix
