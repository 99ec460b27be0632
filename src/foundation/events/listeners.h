#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/delegate.h"

namespace Kestrix {

/// A delegate that was never given anything to call, as opposed to one whose owner has since been destroyed.
template <class Signature>
bool IsNull(const Delegate<Signature>& listener) {
    return !listener && !listener.Expired();
}

/// For the log: the class of a listener's owner, or "null" if it has none, and where its method is.
std::string TargetText(const Tracked* owner, bool expired, const DelegateIdentity& identity);
std::string MethodText(const DelegateIdentity& identity);

template <class Signature>
std::string TargetText(const Delegate<Signature>& listener) {
    return TargetText(listener.Owner(), listener.Expired(), listener.Identity());
}

template <class Signature>
class Listeners;

/// An immutable sequence of delegates. Copies share it, so a call needs no copy of the list to be safe from
/// listeners that come and go meanwhile.
template <class Result, class... Args>
class Listeners<Result(Args...)> {
public:
    using Entry = Delegate<Result(Args...)>;

    Listeners() = default;
    Listeners(const Entry& entry) : Listeners(IsNull(entry) ? std::vector<Entry>() : std::vector<Entry>{entry}) {}

    std::span<const Entry> Entries() const { return entries_ ? *entries_ : std::span<const Entry>(); }
    explicit operator bool() const { return entries_ != nullptr; }
    bool operator==(const Listeners& other) const { return std::ranges::equal(Entries(), other.Entries()); }

    /// Entries whose owner is gone are left behind, or a long-lived event would collect them for ever.
    Listeners operator+(const Listeners& other) const {
        std::vector<Entry> entries;
        for (const Listeners* part : {this, &other}) {
            for (const Entry& entry : part->Entries()) {
                if (!entry.Expired()) entries.push_back(entry);
            }
        }
        return Listeners(std::move(entries));
    }

    /// Without the last entry that equals this one.
    Listeners operator-(const Entry& entry) const {
        std::vector<Entry> entries(Entries().begin(), Entries().end());
        const auto found = std::find(entries.rbegin(), entries.rend(), entry);
        if (found != entries.rend()) entries.erase(std::next(found).base());
        return Listeners(std::move(entries));
    }

    /// Runs the entries in order and gives the last one's result, or the default if there is none.
    Result Invoke(const Args&... args) const {
        const Listeners pinned = *this;
        if constexpr (std::is_void_v<Result>) {
            for (const Entry& entry : pinned.Entries()) entry(args...);
        } else {
            Result result{};
            for (const Entry& entry : pinned.Entries()) {
                if (entry) result = entry(args...);
            }
            return result;
        }
    }

private:
    explicit Listeners(std::vector<Entry> entries) {
        if (!entries.empty()) entries_ = std::make_shared<const std::vector<Entry>>(std::move(entries));
    }

    std::shared_ptr<const std::vector<Entry>> entries_;
};

}  // namespace Kestrix
