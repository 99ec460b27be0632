#pragma once

#include <concepts>
#include <vector>

namespace Kestrix {

template <class T>
concept ILevelData = requires(const T& entry) {
    { entry.level() } -> std::convertible_to<int>;
};

/// Entries in rising order of level, each of which holds for the levels below its own.
template <ILevelData T>
struct LevelData {
    /// The first entry above that level, else the last; null if there are none.
    const T* GetData(int level) const {
        for (const T& entry : m_data) {
            if (entry.level() > level) return &entry;
        }
        return m_data.empty() ? nullptr : &m_data.back();
    }

    std::vector<T> m_data;
};

}  // namespace Kestrix
