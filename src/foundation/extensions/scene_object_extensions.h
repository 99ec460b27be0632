#pragma once

#include "engine/scene/component.h"

namespace Kestrix {

/// Switching objects on and off, given the objects or components on them. Whatever is absent is skipped.
namespace SceneObjectExtensions {

inline void SafeSetActive(Object* object, bool active) {
    if (object) object->SetActive(active);
}

inline void SafeSetActive(Component* component, bool active) {
    if (component) component->SetActive(active);
}

template <class Collection>
void SetActiveAll(const Collection& items, bool active) {
    for (const auto& item : items) SafeSetActive(item, active);
}

/// Leaves only the item at that index, which may be an enumeration's value, active.
template <class List, class Index>
void SetActiveIndex(const List& items, Index index) {
    int position = 0;
    for (const auto& item : items) SafeSetActive(item, position++ == static_cast<int>(index));
}

template <class Collection>
void SetTextAll(const Collection& labels, std::string_view text) {
    for (const auto& label : labels) {
        if (label) label->SetText(text);
    }
}

}  // namespace SceneObjectExtensions

namespace ComponentExtensions {

using SceneObjectExtensions::SafeSetActive;

}  // namespace ComponentExtensions

namespace BehaviourExtensions {

using SceneObjectExtensions::SetActiveAll;
using SceneObjectExtensions::SetActiveIndex;

/// The children are detached at once, and destroyed at the end of the tick.
inline void SafeDestroyChildren(Component* behaviour) {
    if (!behaviour) return;
    for (const Ref<Object>& child : behaviour->GetObject()->Children()) {
        child->Destroy();
        child->SetParent(nullptr);
    }
}

}  // namespace BehaviourExtensions

}  // namespace Kestrix
