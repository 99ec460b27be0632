/*
 * Keeps the entries in a linked list, which gives the order, and a hash index from each key to its
 * place in that list. Adding, removing and clearing change both together, so the two hold the same
 * keys. List nodes stay put, so a pointer from `Find` is good until its entry is removed.
 */
#pragma once

#include <fmt/format.h>

#include <list>
#include <stdexcept>
#include <unordered_map>

/// A dictionary that is walked in the order of insertion and whose values never move.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<const Key, Value>;

    OrderedMap() = default;
    // Iterators into a std::list survive its move, so the index needs no rebuilding.
    OrderedMap(OrderedMap&&) = default;
    // A copied index would point into the other map's list, so each entry is added afresh, in
    // order.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) Add(key, value);
    }
    // The argument is already a copy or a moved map; swapping leaves the old contents to die with
    // it.
    OrderedMap& operator=(OrderedMap other) {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
        return *this;
    }

    /// False, and no change, if the key is taken.
    bool Add(const Key& key, Value value) {
        if (Contains(key)) return false;
        index_[key] = entries_.emplace(entries_.end(), key, std::move(value));
        return true;
    }
    // A key that is removed and added again goes to the end of the walk.
    bool Remove(const Key& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        entries_.erase(found->second);
        // Erased by iterator, because `key` may refer into the entry that has just gone.
        index_.erase(found);
        return true;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    bool Contains(const Key& key) const { return index_.contains(key); }
    Value* Find(const Key& key) { return Lookup(key); }
    const Value* Find(const Key& key) const { return Lookup(key); }
    /// Throws, naming the key, if it is missing.
    Value& At(const Key& key) { return Require(key); }
    const Value& At(const Key& key) const { return Require(key); }
    /// Adds a default value if the key is missing.
    Value& operator[](const Key& key) {
        if (!Contains(key)) Add(key, Value());
        return *Lookup(key);
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    Value* Lookup(const Key& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    Value& Require(const Key& key) const {
        if (Value* value = Lookup(key)) return *value;
        // fmt doesn't format a plain enum by itself, so its number is shown; the branch not taken
        // isn't compiled for that key type.
        if constexpr (std::is_enum_v<Key>) {
            throw std::out_of_range(fmt::format("no entry {}", static_cast<int>(key)));
        } else {
            throw std::out_of_range(fmt::format("no entry \"{}\"", key));
        }
    }

    std::list<Entry> entries_;
    std::unordered_map<Key, typename std::list<Entry>::iterator> index_;
};
