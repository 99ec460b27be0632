#pragma once

#include <cstdint>

#include "engine/core/log.h"
#include "foundation/events/event_ex.h"

namespace Kestrix::ObservableType {

/// The observer list of an observable value; `Self` is the concrete class, which observers receive. Unlike an
/// event's, the list is live during a notification, and an observer that throws or whose owner is gone is dropped
/// with a warning while the others go on. Edit it only on the thread that writes the value.
template <class Self>
class Observable {
public:
    using Observer = EventEx::On<Self&>;

    /// With `callbackNow` the observer is called first, and not added if that fails. A duplicate is refused.
    void AddObserver(const Observer& callbackFunc, bool callbackNow) {
        if (IsNull(callbackFunc)) return;
        if (Find(observers_, callbackFunc)) {
            return Warn("AddObserver is Failed!! already added. Target = '{0}', Method = '{1}'", callbackFunc);
        }
        if (callbackNow && !TryCallback(callbackFunc)) {
            return Warn("Failed add to observer list. Target = '{0}', Method = '{1}'", callbackFunc);
        }
        const EntryPtr earlier = Find(deletedInWalk_, callbackFunc);
        observers_.push_back(std::make_shared<Entry>(Entry{callbackFunc, ++counter_, earlier ? earlier->calledAt : 0}));
    }

    void DelObserver(const Observer& callbackFunc) {
        const EntryPtr entry = Find(observers_, callbackFunc);
        if (!entry) return;
        std::erase(observers_, entry);
        if (walks_ > 0) deletedInWalk_.insert(deletedInWalk_.begin(), entry);
    }

    /// Calls every observer once, those added meanwhile too.
    void OnChanged() {
        const std::uint64_t start = ++counter_;
        ++walks_;
        for (EntryPtr entry = After(0); entry; entry = After(entry->addedAt)) {
            // One that took itself off and came back has had its turn.
            if (entry->addedAt > start && entry->calledAt >= start) continue;
            entry->calledAt = counter_;
            if (!TryCallback(entry->callback) && std::erase(observers_, entry) > 0) {
                Warn("Removed from observer list. Target = '{0}', Method = '{1}'", entry->callback);
            }
        }
        if (--walks_ == 0) deletedInWalk_.clear();
    }

protected:
    Observable() = default;
    ~Observable() = default;

private:
    /// The stamps are readings of `counter_`. A walk goes by them and not by index, which deletions would shift.
    struct Entry {
        Observer callback;
        std::uint64_t addedAt;
        std::uint64_t calledAt;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    static EntryPtr Find(const std::vector<EntryPtr>& entries, const Observer& callback) {
        for (const EntryPtr& entry : entries) {
            if (entry->callback == callback) return entry;
        }
        return nullptr;
    }

    EntryPtr After(std::uint64_t addedAt) const {
        for (const EntryPtr& entry : observers_) {
            if (entry->addedAt > addedAt) return entry;
        }
        return nullptr;
    }

    static void Warn(fmt::format_string<std::string, std::string> line, const Observer& callback) {
        Log::Warning(line, TargetText(callback), MethodText(callback.Identity()));
    }

    bool TryCallback(const Observer& callback) {
        if (!callback) return false;
        try {
            callback(static_cast<Self&>(*this));
            return true;
        } catch (const std::exception& error) {
            Log::Error("{}: {}", NameOf(typeid(error)), error.what());
            return false;
        }
    }

    std::vector<EntryPtr> observers_;
    std::vector<EntryPtr> deletedInWalk_;
    std::uint64_t counter_ = 0;
    int walks_ = 0;
};

}  // namespace Kestrix::ObservableType
