#include "data/time/time_api.h"

#include <nlohmann/json.hpp>

namespace Kestrix {

namespace {

/// Nothing unless the member is a whole number that fits.
template <class T>
std::optional<T> Member(const nlohmann::json& answer, const char* name) {
    const auto found = answer.find(name);
    if (found == answer.end() || !found->is_number_integer()) return {};
    const bool fits = found->is_number_unsigned() ? std::in_range<T>(found->get<uint64_t>())
                                                  : std::in_range<T>(found->get<int64_t>());
    return fits ? std::optional(found->get<T>()) : std::nullopt;
}

}  // namespace

std::optional<DateTime> TimePrimaryApi::Parse(std::string_view text) {
    const auto fileTime = Member<int64_t>(nlohmann::json::parse(text, nullptr, false), "currentFileTime");
    if (!fileTime) return {};
    if (*fileTime < 0) return DateTime::MinValue;
    if (*fileTime > DateTime::kMaxTicks) return DateTime::MaxValue;
    if (*fileTime > (DateTime::MaxValue - DateTime::FromFileTimeUtc(0)).Ticks()) return {};
    return DateTime::FromFileTimeUtc(*fileTime);
}

std::optional<DateTime> TimeBackupApi::Parse(std::string_view text) {
    const auto answer = nlohmann::json::parse(text, nullptr, false);
    std::vector<int> parts;
    for (const char* name : {"year", "month", "day", "hours", "minutes", "seconds", "millis"}) {
        const auto part = Member<int>(answer, name);
        if (!part) return {};
        parts.push_back(*part);
    }
    try {
        return DateTime(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6], DateTimeKind::Utc);
    } catch (const std::out_of_range&) {
        return {};
    }
}

}  // namespace Kestrix
