/*
 * Attaches a maker that holds a child template, and empties its object of children by detaching
 * each before destroying it.
 */
#include "foundation/components/child_maker.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT_AS(Kestrix::ChildMaker, "ChildMaker");

namespace Kestrix {

Ref<ChildMaker> ChildMaker::CreateChildMaker(Object* object, Template templateChild) {
    if (!object || !templateChild) return {};
    const Ref<ChildMaker> maker = object->AddComponent<ChildMaker>();
    maker->m_templateChild = std::move(templateChild);
    return maker;
}

void ChildMaker::Describe(Schema& schema) {
    DESCRIBE_FIELDS(m_templateChild);
}

void ChildMaker::ClearChildren() {
    // Detaching shortens the child list, so counting down keeps the indices still to be visited
    // valid.
    for (int index = childCount() - 1; index >= 0; --index) {
        const Ref<Object> child = GetObject()->Child(index);
        child->SetParent(nullptr);
        child->Destroy();
    }
}

}  // namespace Kestrix
