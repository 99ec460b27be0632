/*
 * Each line goes either to the innermost living `Capture` or to the list of errors and standard
 * error. One mutex guards all of this state, captured lines included.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace Log {
namespace {

/// Keeps a fault that repeats with changing words from filling the memory.
constexpr size_t kMaxListedErrors = 500;

std::mutex mutex;
Level threshold = std::getenv("PLONKFIELD_VERBOSE") ? Level::Info : Level::Warning;
std::vector<std::string> listedErrors;
Capture* capture = nullptr;

}  // namespace

void Write(Level level, const std::string& text) {
    std::scoped_lock lock(mutex);
    // Comes before the listing and the threshold, so a capture gets notes that would not be
    // printed and its errors stay out of `Errors`.
    if (capture) {
        capture->lines.push_back(text);
        if (level == Level::Error) capture->errors.push_back(text);
        return;
    }
    if (level == Level::Error) {
        if (std::ranges::find(listedErrors, text) != listedErrors.end()) return;
        // Once the list is full, a new error is still printed, and so is each repeat of it, as it
        // can't be found here.
        if (listedErrors.size() < kMaxListedErrors) listedErrors.push_back(text);
    }
    if (level < threshold) return;
    // In the order of `Level`, whose value is the index.
    constexpr const char* kLabels[] = {"note", "warning", "error"};
    std::fprintf(stderr, "%s: %s\n", kLabels[static_cast<int>(level)], text.c_str());
}

void SetThreshold(Level level) {
    std::scoped_lock lock(mutex);
    threshold = level;
}

std::vector<std::string> Errors() {
    std::scoped_lock lock(mutex);
    return listedErrors;
}

void ClearErrors() {
    std::scoped_lock lock(mutex);
    listedErrors.clear();
}

Capture::Capture() {
    std::scoped_lock lock(mutex);
    // Captures nest: each remembers the one it displaced and puts it back, so they must end in
    // reverse order.
    outer_ = std::exchange(capture, this);
}

Capture::~Capture() {
    std::scoped_lock lock(mutex);
    capture = outer_;
}

bool Capture::Contains(std::string_view text) const {
    std::scoped_lock lock(mutex);
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace Log
