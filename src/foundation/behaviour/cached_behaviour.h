#pragma once

#include "engine/scene/component.h"

namespace Kestrix {

/// Base of the library's components. An object carries its own pose and a component keeps its object, so both
/// accessors give the same thing at no cost.
class CachedBehaviour : public Component {
public:
    Ref<Object> sceneObject() const { return GetObject(); }
    Ref<Object> transform() const { return GetObject(); }
};

}  // namespace Kestrix
