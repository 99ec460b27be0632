#pragma once

#include "engine/core/ref.h"

class Object;

/// What a tween belongs to, mostly an object or a component: the tween dies with it, and can be killed or completed
/// through it. Made implicitly from a pointer or a `Ref`. Where an object is wanted, a component stands for its own.
/// A tween on an empty `Ref` never runs; a literal `nullptr` means no owner.
class TweenOwner {
public:
    TweenOwner() = default;
    TweenOwner(std::nullptr_t) {}
    TweenOwner(Tracked* owner);
    TweenOwner(Tracked& owner) : TweenOwner(&owner) {}
    template <class T>
    TweenOwner(const Ref<T>& ref) : TweenOwner(static_cast<Tracked*>(ref.Get())) {}

    bool IsGone() const { return given_ && !owner_; }
    Ref<Object> GetObject() const { return object_; }
    /// An object covers itself and its components; anything else only itself.
    bool Covers(const TweenOwner& other) const;

private:
    Ref<Tracked> owner_;
    Ref<Object> object_;
    bool given_ = false;
};
