#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/core/random.h"

namespace Kestrix {

/// Reads and writes that tolerate any index, for arrays, vectors and spans.
namespace ArrayExtensions {

template <class Array>
using ElementOf = std::iter_value_t<decltype(std::begin(std::declval<Array&>()))>;

template <class Array>
bool HasIndex(const Array& array, int iIndex) {
    return iIndex >= 0 && iIndex < std::ssize(array);
}

/// -1 for an empty array.
template <class Array>
int ClampIndex(const Array& array, int iIndex) {
    return std::min(std::max(iIndex, 0), static_cast<int>(std::size(array)) - 1);
}

/// The index may be an enumeration's value.
template <class Array, class Index>
ElementOf<Array> SafeGetAt(const Array& array, Index iIndex, ElementOf<Array> defaultValue = {}) {
    const int index = static_cast<int>(iIndex);
    return HasIndex(array, index) ? array[index] : defaultValue;
}

template <class Array>
ElementOf<Array> ClampGetAt(const Array& array, int iIndex) {
    return SafeGetAt(array, ClampIndex(array, iIndex));
}

template <class Array>
bool SafeSetAt(Array& array, int iIndex, ElementOf<Array> argValue) {
    if (!HasIndex(array, iIndex)) return false;
    array[iIndex] = std::move(argValue);
    return true;
}

/// Also true of any index beyond the last.
template <class Array>
bool IsLastIndex(const Array& array, int iIndex) {
    return iIndex >= std::ssize(array) - 1;
}

}  // namespace ArrayExtensions

namespace ListExtensions {

using ArrayExtensions::SafeGetAt;

/// -1 for an empty list.
template <class List>
int PickRandomIndex(const List& list) {
    return std::empty(list) ? -1 : Random::Range(0, static_cast<int>(std::size(list)));
}

template <class T>
T PickRandomElement(const std::vector<T>& list) {
    return SafeGetAt(list, PickRandomIndex(list));
}

/// Takes an element out: a random one for a negative index, the default from an empty list.
template <class T>
T PopAt(std::vector<T>& list, int iIndex) {
    if (list.empty()) return T{};
    if (iIndex < 0) iIndex = PickRandomIndex(list);
    T element = std::move(list.at(iIndex));
    list.erase(list.begin() + iIndex);
    return element;
}

template <class T>
void Swap(std::vector<T>& list, int indexA, int indexB) {
    if (!ArrayExtensions::HasIndex(list, indexA)) throw std::out_of_range("indexA");
    if (!ArrayExtensions::HasIndex(list, indexB)) throw std::out_of_range("indexB");
    if (indexA != indexB) std::iter_swap(list.begin() + indexA, list.begin() + indexB);
}

/// Walks a list from its last element to its first. It goes by index, so the list may grow meanwhile.
template <class T>
class ReverseEnumerator {
public:
    explicit ReverseEnumerator(const std::vector<T>& list) : list_(&list), left_(list.size()) {}

    decltype(auto) operator*() const { return list_->at(left_ - 1); }
    ReverseEnumerator& operator++() {
        --left_;
        return *this;
    }
    bool operator==(std::default_sentinel_t) const { return left_ == 0; }

    ReverseEnumerator begin() const { return ReverseEnumerator(*list_); }
    std::default_sentinel_t end() const { return {}; }

private:
    const std::vector<T>* list_;
    std::size_t left_;
};

template <class T>
ReverseEnumerator<T> GetReverseEnumerator(const std::vector<T>& list) {
    return ReverseEnumerator<T>(list);
}

/// For a range-based loop.
template <class T>
ReverseEnumerator<T> ReverseIterator(const std::vector<T>& list) {
    return GetReverseEnumerator(list);
}

}  // namespace ListExtensions

}  // namespace Kestrix
