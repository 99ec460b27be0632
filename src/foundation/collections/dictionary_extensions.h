/*
 * Looks up values with a fallback and picks random entries, without ever inserting into the map.
 * Random picks get a position from `ListExtensions` and walk to it from the beginning.
 */
#pragma once

#include "engine/core/ordered_map.h"
#include "foundation/collections/list_extensions.h"

/// For the standard maps and the engine's ordered one.
namespace Kestrix::DictionaryExtensions {

template <class Map>
typename Map::mapped_type SafeGetAt(const Map& dictionary, const typename Map::key_type& argKey,
                                    typename Map::mapped_type defaultValue = {}) {
    const auto found = dictionary.find(argKey);
    return found == dictionary.end() ? defaultValue : found->second;
}

// Only the map decides the types, so a key or default of another type is converted, such as a
// literal for a string key.
template <class Key, class Value>
Value SafeGetAt(const OrderedMap<Key, Value>& dictionary, const std::type_identity_t<Key>& argKey,
                std::type_identity_t<Value> defaultValue = {}) {
    const Value* found = dictionary.Find(argKey);
    return found ? *found : defaultValue;
}

/// False, with the default, for an empty dictionary.
template <class Map, class Key>
bool TryPickRandomKey(const Map& dictionary, Key& argKey) {
    // A negative index means that there is nothing to pick.
    const int index = ListExtensions::PickRandomIndex(dictionary);
    argKey = index < 0 ? Key{} : std::next(dictionary.begin(), index)->first;
    return index >= 0;
}

template <class Map, class Value>
bool TryPickRandomValue(const Map& dictionary, Value& argValue) {
    const int index = ListExtensions::PickRandomIndex(dictionary);
    // The argument is overwritten even on failure, so a caller's earlier value does not survive.
    argValue = index < 0 ? Value{} : std::next(dictionary.begin(), index)->second;
    return index >= 0;
}

}  // namespace Kestrix::DictionaryExtensions
