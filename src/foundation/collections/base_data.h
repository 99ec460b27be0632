#pragma once

#include "engine/core/current.h"
#include "engine/core/ordered_map.h"
#include "foundation/events/event_ex.h"

namespace Kestrix {

/// One shared table for each pair of types. It is emptied when the engine shuts down.
template <class TKey, class TValue>
class BaseData {
public:
    using Loader = EventEx::TypeCheck<bool, std::string>;

    static OrderedMap<TKey, TValue>& dictionary() {
        AtShutdown([] { s_dicData.Clear(); });
        return s_dicData;
    }

    /// The default for an unknown key.
    static TValue GetData(const TKey& newKey) {
        const TValue* found = s_dicData.Find(newKey);
        return found ? *found : TValue{};
    }

    /// The loader's answer; false without one.
    static bool LoadData(const std::string& szData, const Loader& dataLoader) { return dataLoader.Call(szData); }

protected:
    static inline Loader s_dataLoader;

private:
    static inline OrderedMap<TKey, TValue> s_dicData;
};

}  // namespace Kestrix
