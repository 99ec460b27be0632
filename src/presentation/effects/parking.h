#pragma once

#include "engine/core/log.h"
#include "engine/scene/template.h"

/// Where pooled effects and pieces wait, far below the street.
inline const Vec3 kParkingPlace{0, -100, 0};

/// Makes a pooled object at the parking place and answers its `T`. If either is missing, that is logged.
template <class T>
Ref<T> CreateParked(const Template& source, Object* pool) {
    const Ref<Object> object = source.Instantiate(kParkingPlace, 0, pool);
    if (!object) return {};
    const Ref<T> component = object->GetComponent<T>();
    if (!component) {
        Log::Error("{} has no {}", source.Path(), NameOf(typeid(T)));
        object->Destroy();
    }
    return component;
}
