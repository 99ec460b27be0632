#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace Kestrix {

/// A value with a weight.
template <class T>
class ProportionalValue {
public:
    ProportionalValue(float proportion, T value, std::string name = {})
        : m_szName(std::move(name)), m_fProportion(proportion), m_value(std::move(value)) {}

    const std::string& name() const { return m_szName; }
    float proportion() const { return m_fProportion; }
    const T& value() const { return m_value; }
    /// Its weight and all before it in its group.
    float accumProportion() const { return m_fAccumProportion; }
    void SetAccumProportion(float sum) { m_fAccumProportion = sum; }

private:
    std::string m_szName;
    float m_fProportion;
    T m_value;
    float m_fAccumProportion = 0;
};

/// Weighted values laid end to end, so that a progress from 0 to 1 falls on one of them. A subclass holds the list,
/// in which entries may be missing. The weights are summed on first use: call `Initialize` after changing them.
template <class T, class TRandom = ProportionalValue<T>>
class PropotionalValueGroup {
public:
    using List = std::vector<std::optional<TRandom>>;

    virtual ~PropotionalValueGroup() = default;

    virtual List& listValues() = 0;
    virtual void SetListValues(List values) = 0;
    virtual std::span<std::optional<TRandom>> GetValueEnumerator() { return listValues(); }

    void Initialize() {
        m_fTotalProportion = 0;
        for (std::optional<TRandom>& entry : GetValueEnumerator()) {
            if (entry) entry->SetAccumProportion(m_fTotalProportion += entry->proportion());
        }
    }

    float totalProportion() {
        if (m_fTotalProportion < 0) Initialize();
        return m_fTotalProportion;
    }

    /// -1 for an empty list.
    int GetIndex01(float fProgress) { return IndexAt(totalProportion() * std::clamp(fProgress, 0.0f, 1.0f)); }

    /// Null if there is no such entry.
    const TRandom* GetValueInfo(int iIndex) {
        const List& values = listValues();
        return iIndex >= 0 && iIndex < std::ssize(values) && values[iIndex] ? &*values[iIndex] : nullptr;
    }

    T GetValue(int iIndex) {
        const TRandom* entry = GetValueInfo(iIndex);
        return entry ? entry->value() : NoValue();
    }

protected:
    /// What `GetValue` gives where there is no entry.
    virtual T NoValue() const { return T{}; }

    /// The entry in which the weights reach `amount`.
    int IndexAt(float amount) {
        const List& values = listValues();
        int lastWeighted = values.empty() ? -1 : 0;
        for (int i = 0; i < std::ssize(values); ++i) {
            if (!values[i]) continue;
            amount -= values[i]->proportion();
            if (amount <= 0) return i;
            if (values[i]->proportion() > 0) lastWeighted = i;
        }
        // Rounding can leave a crumb of the total over.
        return lastWeighted;
    }

private:
    float m_fTotalProportion = -1;  ///< Negative until summed.
};

/// A group that draws its entries at random, by weight.
template <class T, class TRandom = ProportionalValue<T>>
class RandomPick : public PropotionalValueGroup<T, TRandom> {
public:
    /// -1 for an empty list.
    int PickIndex() { return this->IndexAt(Random::Range(0.0f, this->totalProportion())); }
    const TRandom* Pick() { return this->GetValueInfo(PickIndex()); }
    T PickValue() { return this->GetValue(PickIndex()); }
};

}  // namespace Kestrix
