#pragma once

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

/// Rows of design data, in the order of their documents and at addresses that hold for the whole run. Unlike a plain
/// map, indexing never adds a row: a missing key is a logged error and gives a blank one. Ask with `Find` or
/// `Contains` where a row may well be absent.
template <class Key, class Row>
class DataTable : public OrderedMap<Key, Row> {
public:
    Row& operator[](const Key& key) {
        Row* row = this->Find(key);
        return row ? *row : Missing(key);
    }
    const Row& operator[](const Key& key) const {
        const Row* row = this->Find(key);
        return row ? *row : Missing(key);
    }

private:
    static Row& Missing(const Key& key) {
        Log::Error("the tables have no {} \"{}\"", NameOf(typeid(Row)), key);
        static Row blank;
        return blank = Row();
    }
};
