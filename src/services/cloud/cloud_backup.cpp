#include "services/cloud/cloud_backup.h"

#include <nlohmann/json.hpp>

#include "services/crypto/crypto.h"

using Json = nlohmann::json;

namespace {

/// In the order of CloudVariable::Value's alternatives.
constexpr std::array<std::string_view, 6> kTypeNames = {"bool", "int", "long", "float", "double", "text"};

template <std::size_t index = 0>
CloudVariable::Value ReadValue(const std::string& type, const Json& value) {
    if constexpr (index == kTypeNames.size()) {
        throw std::runtime_error("unknown type");
    } else {
        if (type != kTypeNames[index]) return ReadValue<index + 1>(type, value);
        return value.get<std::variant_alternative_t<index, CloudVariable::Value>>();
    }
}

}  // namespace

std::optional<CloudBackup> CloudBackup::Decode(std::string_view text) {
    const std::size_t lineEnd = text.find('\n');
    const std::string_view body = text.substr(lineEnd + 1);
    if (text.substr(0, lineEnd) != Crypto::Sha256(Crypto::BytesOf(body))) return std::nullopt;
    try {
        const Json json = Json::parse(body);
        CloudBackup backup{json.at("writer"), json.at("revision")};
        for (const auto& [key, entry] : json.at("values").items()) {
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
        const Json value = std::visit([](const auto& held) { return Json(held); }, entry.value);
        values[key] = {{"type", kTypeNames[entry.value.index()]}, {"value", value}, {"time", entry.writeTime}};
    }
    const Json json = {{"writer", writer}, {"revision", revision}, {"values", values}};
    const std::string body = json.dump(1, ' ', false, Json::error_handler_t::replace) + '\n';
    return Crypto::Sha256(Crypto::BytesOf(body)) + '\n' + body;
}
