#include "engine/tween/tween_owner.h"

#include "engine/scene/component.h"

TweenOwner::TweenOwner(Tracked* owner) : owner_(owner), object_(dynamic_cast<Object*>(owner)), given_(true) {
    if (const auto* component = dynamic_cast<Component*>(owner)) object_ = component->GetObject();
}

bool TweenOwner::Covers(const TweenOwner& other) const {
    const Tracked* owner = owner_.Get();
    return owner && (owner == other.owner_.Get() || owner == other.object_.Get());
}
