#pragma once

#include "engine/scene/component.h"

namespace Kestrix {

/// Base of the library's components. An object carries its own pose, so the object and its transform are one: each
/// accessor looks it up once and keeps it.
class CachedBehaviour : public Component {
public:
    Ref<Object> sceneObject() const {
        if (!sceneObject_) sceneObject_ = GetObject();
        return sceneObject_;
    }
    Ref<Object> transform() const {
        if (!transform_) transform_ = GetObject();
        return transform_;
    }

private:
    mutable Ref<Object> sceneObject_;
    mutable Ref<Object> transform_;
};

}  // namespace Kestrix
