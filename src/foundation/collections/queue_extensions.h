#pragma once

#include <algorithm>
#include <deque>
#include <vector>

namespace Kestrix {

/// A queue is a deque whose head is its front. Removals keep the order of the rest.
namespace QueueExtensions {

/// Only the first that is equal.
template <class T>
bool Remove(std::deque<T>& queue, const std::type_identity_t<T>& remValue) {
    const auto found = std::find(queue.begin(), queue.end(), remValue);
    if (found == queue.end()) return false;
    queue.erase(found);
    return true;
}

template <class T>
void RemoveAt(std::deque<T>& queue, int index) {
    if (index >= 0 && index < std::ssize(queue)) queue.erase(queue.begin() + index);
}

template <class T, class Sequence>
void RemoveRange(std::deque<T>& queue, const Sequence& remValues) {
    std::erase_if(queue,
                  [&](const T& element) { return std::ranges::find(remValues, element) != std::end(remValues); });
}

/// Throws `std::out_of_range` for an empty queue.
template <class T>
void MoveHeadToTail(std::deque<T>& queue) {
    queue.push_back(std::move(queue.at(0)));
    queue.pop_front();
}

}  // namespace QueueExtensions

/// A stack is a vector whose top is its back.
namespace StackExtensions {

/// Only the topmost that is equal.
template <class T>
bool Remove(std::vector<T>& stack, const std::type_identity_t<T>& remValue) {
    const auto found = std::find(stack.rbegin(), stack.rend(), remValue);
    if (found == stack.rend()) return false;
    stack.erase(std::next(found).base());
    return true;
}

}  // namespace StackExtensions

}  // namespace Kestrix
