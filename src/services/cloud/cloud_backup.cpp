/*
 * Turns a backup into text and back, with a hash line ahead of the JSON that it covers. Decoding
 * checks the hash first, then the layout, then each value against the type named beside it. A
 * fault in the layout, a time or a type name costs the whole backup, while a value that its type
 * can't hold costs only that value.
 */
#include "services/cloud/cloud_backup.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "services/crypto/crypto.h"

using Json = nlohmann::json;

namespace {

/// In the order of CloudVariable::Value's alternatives.
constexpr std::array<std::string_view, 6> kTypeNames = {"bool", "int", "long", "float", "double", "text"};

/// Whether the JSON value is one that `T` holds exactly, so that reading it can't wrap round or lose its sign.
template <class T>
bool Fits(const Json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.is_string();
    } else if constexpr (std::is_integral_v<T>) {
        // The parser keeps whole numbers without a minus sign as unsigned, so they are compared as
        // such: 2147483648 is refused for an int, whose largest is 2147483647.
        if (value.is_number_unsigned())
            return value.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<T>::max()};
        if (!value.is_number_integer()) return false;
        const std::int64_t number = value.get<std::int64_t>();
        return number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max();
    } else {
        if (!value.is_number()) return false;
        const double number = value.get<double>();
        return std::isfinite(number) && std::abs(number) <= std::numeric_limits<T>::max();
    }
}

template <std::size_t index = 0>
std::optional<CloudVariable::Value> ReadValue(const std::string& type, const Json& value) {
    if constexpr (index == kTypeNames.size()) {
        throw std::runtime_error("unknown type");
    } else {
        using T = std::variant_alternative_t<index, CloudVariable::Value>;
        // Tries the names in turn, one instantiation for each index, so a type that matches none
        // ends in the throw, which Decode catches.
        if (type != kTypeNames[index]) return ReadValue<index + 1>(type, value);
        if (!Fits<T>(value)) return std::nullopt;
        return CloudVariable::Value(std::in_place_index<index>, value.get<T>());
    }
}

}  // namespace

std::optional<CloudBackup> CloudBackup::Decode(std::string_view text) {
    const std::size_t lineEnd = text.find('\n');
    const std::string_view body = text.substr(lineEnd + 1);
    // Without a line break, lineEnd + 1 wraps round to 0 and the whole text is compared with its
    // own hash, so an empty text is refused here too.
    if (text.substr(0, lineEnd) != Crypto::Sha256(Crypto::BytesOf(body))) return std::nullopt;
    try {
        const Json json = Json::parse(body);
        CloudBackup backup{json.at("writer"), json.at("revision")};
        for (const auto& [key, entry] : json.at("values").items()) {
            if (!Fits<std::int64_t>(entry.at("time"))) throw std::runtime_error("a time that is no time");
            backup.entries[key] = {ReadValue(entry.at("type"), entry.at("value")), entry.at("time")};
        }
        return backup;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string CloudBackup::Encode() const {
    Json values = Json::object();
    for (const auto& [key, entry] : entries) {
        // An entry whose value didn't fit is dropped, so it is gone once a decoded backup is
        // written again.
        if (!entry.value) continue;
        const Json value = std::visit([](const auto& held) { return Json(held); }, *entry.value);
        values[key] = {{"type", kTypeNames[entry.value->index()]}, {"value", value}, {"time", entry.writeTime}};
    }
    const Json json = {{"writer", writer}, {"revision", revision}, {"values", values}};
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw.
    const std::string body = json.dump(1, ' ', false, Json::error_handler_t::replace) + '\n';
    return Crypto::Sha256(Crypto::BytesOf(body)) + '\n' + body;
}
