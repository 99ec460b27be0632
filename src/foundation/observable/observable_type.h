#pragma once

#include <mutex>

#include "foundation/observable/cell.h"
#include "foundation/observable/observable.h"

namespace Kestrix::ObservableType {

template <class T>
class IObservableType {
public:
    virtual ~IObservableType() = default;

    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;
    /// The value before the last change; zero, not the initial value, until the first.
    virtual T PreValue() const = 0;
    virtual void ResetPrevalue() = 0;
};

/// A value that remembers its previous one and calls its observers after each change. Any thread may write it:
/// observers run on that thread, inside a lock that they may take again by writing the value themselves.
template <class T, class Storage, class Self>
class ObservableType : public Observable<Self>, public IObservableType<T> {
public:
    explicit ObservableType(T initValue = {}) : curValue(initValue) {}

    T Value() const final { return curValue.Load(); }
    T PreValue() const final { return preValue.Load(); }
    void ResetPrevalue() final { preValue.Store(Value()); }
    operator T() const { return Value(); }

    void SetValue(T value) final {
        const std::lock_guard lock(thisLock);
        if (Equals(value)) return;
        preValue.Store(Value());
        curValue.Store(value);
        this->OnChanged();
    }

    /// NaN equals nothing, so writing it always notifies.
    virtual bool Equals(T newValue) const { return Value() == newValue; }

    virtual void OnBeforeStore() {}
    virtual void OnAfterLoad() { this->OnChanged(); }

    /// Reads the two stored fields from an element of a template.
    template <class Schema>
    void Describe(Schema& schema) {
        if (!schema.Element()) return;
        T previous = PreValue();
        T current = Value();
        schema.Field("preValue", previous);
        schema.Field("curValue", current);
        preValue.Store(previous);
        curValue.Store(current);
        OnAfterLoad();
    }

protected:
    Cell<T> preValue;
    Storage curValue;

private:
    std::recursive_mutex thisLock;
};

}  // namespace Kestrix::ObservableType
