#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace Kestrix::ObservableType {

/// Holds a plain value so that another thread reads either all of a write or none of it. The bits are kept flipped
/// by `Mask`, which hides a known number, such as the gold on screen, from a search of the game's memory.
template <class T, std::uint64_t Mask = 0>
class Cell {
public:
    explicit Cell(T value = {}) { Store(value); }

    T Load() const {
        Words words = words_.load();
        for (std::uint64_t& word : words) word ^= Mask;
        T value;
        std::memcpy(static_cast<void*>(&value), words.data(), sizeof value);
        return value;
    }

    void Store(T value) {
        Words words{};
        std::memcpy(words.data(), &value, sizeof value);
        for (std::uint64_t& word : words) word ^= Mask;
        words_.store(words);
    }

private:
    using Words = std::array<std::uint64_t, (sizeof(T) + 7) / 8>;

    /// Stands in for an atomic where the value is wider than the processor can swap.
    class LockedWords {
    public:
        Words load() const {
            const std::lock_guard lock(mutex_);
            return words_;
        }
        void store(Words words) {
            const std::lock_guard lock(mutex_);
            words_ = words;
        }

    private:
        mutable std::mutex mutex_;
        Words words_{};
    };

    std::conditional_t<sizeof(T) <= 8, std::atomic<Words>, LockedWords> words_;
};

template <class T>
using ObscuredCell = Cell<T, 0x9E37'79B9'7F4A'7C15>;

}  // namespace Kestrix::ObservableType
