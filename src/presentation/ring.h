#pragma once

#include <vector>

/// Takes the entry at the cursor of a pool that is not empty, passing over those that are `held`, and moves the
/// cursor past it. When all are held, the one at the cursor is taken after all.
template <class Entry, class Held>
Entry& TakeFromRing(std::vector<Entry>& pool, size_t& cursor, Held held) {
    for (size_t passed = 0;; ++passed) {
        Entry& entry = pool[cursor % pool.size()];
        cursor = (cursor + 1) % pool.size();
        if (passed == pool.size() || !held(entry)) return entry;
    }
}
