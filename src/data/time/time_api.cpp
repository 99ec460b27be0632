/*
 * Each Parse turns a server's text into an answer object whose UtcNow gives the date, or into null
 * when a member is absent, of the wrong type or out of range. Malformed text takes the same path,
 * as the JSON parser is told not to throw. Callers therefore need just one test for null.
 */
#include "data/time/time_api.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <utility>

#include "services/services.h"
#include "services/settings/settings.h"

namespace Kestrix {

namespace {

/// Nothing unless the member is a whole number that fits.
template <class T>
std::optional<T> Member(const nlohmann::json& answer, const char* name) {
    // Text that failed to parse, or JSON that is not an object, finds nothing here and ends the
    // same way.
    const auto found = answer.find(name);
    if (found == answer.end() || !found->is_number_integer()) return {};
    // The stored signedness decides how the number is read before the range check, so a large one
    // can't wrap into range. For an int, 3000000000 gives nothing.
    const bool fits = found->is_number_unsigned() ? std::in_range<T>(found->get<uint64_t>())
                                                  : std::in_range<T>(found->get<int64_t>());
    return fits ? std::optional(found->get<T>()) : std::nullopt;
}

}  // namespace

std::string TimePrimaryApi::Uri() {
    return Services::Config().Text("TimePrimaryURL");
}

std::unique_ptr<ITime> TimePrimaryApi::Parse(std::string_view text) {
    const auto fileTime = Member<int64_t>(nlohmann::json::parse(text, nullptr, false), "currentFileTime");
    if (!fileTime) return {};
    // Between the greatest date that a file time reaches and the greatest ticks there is no date to give.
    if (*fileTime > (DateTime::MaxValue - DateTime::FromFileTimeUtc(0)).Ticks() && *fileTime <= DateTime::kMaxTicks)
        return {};
    auto answer = std::make_unique<TimePrimaryApi>();
    answer->currentFileTime = *fileTime;
    return answer;
}

DateTime TimePrimaryApi::UtcNow() const {
    if (currentFileTime < 0) return DateTime::MinValue;
    if (currentFileTime > DateTime::kMaxTicks) return DateTime::MaxValue;
    // Parse has refused the values between the two limits that have no date, so a parsed answer
    // converts here.
    return DateTime::FromFileTimeUtc(currentFileTime);
}

std::string TimeBackupApi::Uri() {
    return Services::Config().Text("TimeBackupURL");
}

std::unique_ptr<ITime> TimeBackupApi::Parse(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    auto answer = std::make_unique<TimeBackupApi>();
    const std::pair<const char*, int*> members[] = {
        {"year", &answer->year},     {"month", &answer->month},     {"day", &answer->day},
        {"hours", &answer->hours},   {"minutes", &answer->minutes}, {"seconds", &answer->seconds},
        {"millis", &answer->millis},
    };
    for (const auto& [name, field] : members) {
        const auto part = Member<int>(json, name);
        if (!part) return {};
        *field = *part;
    }
    try {
        // Called only for its exception: each member may fit an int and still make no date, such
        // as month 13.
        answer->UtcNow();
    } catch (const std::out_of_range&) {
        return {};
    }
    return answer;
}

DateTime TimeBackupApi::UtcNow() const {
    return DateTime(year, month, day, hours, minutes, seconds, millis, DateTimeKind::Utc);
}

}  // namespace Kestrix
