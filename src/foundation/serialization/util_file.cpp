#include "foundation/serialization/util_file.h"

#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "foundation/format/number_format.h"
#include "foundation/serialization/binary_formatter.h"
#include "foundation/serialization/file_io.h"
#include "foundation/serialization/nrbf.h"

namespace Kestrix::UtilFile {
namespace {

using Json = nlohmann::ordered_json;
using Kind = SerialType::Kind;

constexpr int kIndent = 4;

/// Calls `visit` with a zero of the C++ type that holds the primitive.
template <class Visitor>
void WithTypeOf(Primitive primitive, Visitor visit) {
    switch (primitive) {
        case Primitive::Boolean: return visit(bool{});
        case Primitive::Byte: return visit(std::uint8_t{});
        case Primitive::SByte: return visit(std::int8_t{});
        case Primitive::Int16: return visit(std::int16_t{});
        case Primitive::UInt16: return visit(std::uint16_t{});
        case Primitive::Int32: return visit(std::int32_t{});
        case Primitive::UInt32: return visit(std::uint32_t{});
        case Primitive::Int64: return visit(std::int64_t{});
        case Primitive::UInt64: return visit(std::uint64_t{});
        case Primitive::Single: return visit(float{});
        case Primitive::Double: return visit(double{});
    }
}

void CheckDepth(int depth) {
    if (depth > Nrbf::kMaxDepth) throw SerializationError("the objects nest too deeply");
}

Json ToJson(SerialValue value, int depth) {
    CheckDepth(depth);
    const SerialType& type = *value.type;
    Json json = Json::object();
    if (Nrbf::IsScalar(type)) {
        WithTypeOf(type.primitive, [&](auto number) {
            std::memcpy(&number, value.address, sizeof number);
            json = number;
        });
    } else if (type.kind == Kind::String) {
        json = value.As<std::string>();
    } else if (type.kind == Kind::Nullable) {
        void* target = type.target(value.address);
        json = target ? ToJson({&type.element(), target}, depth) : Json();
    } else if (type.kind == Kind::Dictionary) {
        type.forEach(value.address, [&](SerialValue key, SerialValue entry) {
            const Json name = ToJson(key, depth + 1);
            json[name.is_string() ? name.get<std::string>() : name.dump()] = ToJson(entry, depth + 1);
        });
    } else {
        for (const auto& field : FieldList::Of(value)) json[field.name] = ToJson(field.value, depth + 1);
    }
    return json;
}

void FromJson(const Json& json, SerialValue value, int depth) {
    CheckDepth(depth);
    const SerialType& type = *value.type;
    if (Nrbf::IsScalar(type)) {
        WithTypeOf(type.primitive, [&](auto number) {
            json.get_to(number);
            std::memcpy(value.address, &number, sizeof number);
        });
    } else if (type.kind == Kind::String) {
        json.get_to(value.As<std::string>());
    } else if (type.kind == Kind::Nullable) {
        type.clear(value.address);
        if (!json.is_null()) FromJson(json, {&type.element(), type.emplace(value.address)}, depth);
    } else if (!json.is_object()) {
        throw SerializationError("an object was expected");
    } else if (type.kind == Kind::Dictionary) {
        type.clear(value.address);
        for (const auto& item : json.items()) {
            const Json name = type.key().kind == Kind::String ? Json(item.key()) : Json::parse(item.key());
            void* entry = type.insert(value.address, [&](SerialValue key) { FromJson(name, key, depth + 1); });
            if (entry) FromJson(item.value(), {&type.element(), entry}, depth + 1);
        }
    } else {
        for (const auto& field : FieldList::Of(value)) {
            if (json.contains(field.name)) FromJson(json.at(field.name), field.value, depth + 1);
        }
    }
}

}  // namespace

std::string FileLengthToString(std::int64_t fileLength) {
    using NumberFormat::Pattern;
    const auto single = static_cast<float>(fileLength);
    const auto length = static_cast<double>(fileLength);
    if (single < KILO_BYTE_SIZE) return std::to_string(fileLength) + " Bytes";
    if (single < MEGA_BYTE_SIZE) return Pattern(single / KILO_BYTE_SIZE, "0.## KB");
    if (length < GIGA_BYTE_SIZE) return Pattern(single / MEGA_BYTE_SIZE, "0.## MB");
    if (length < TERA_BYTE_SIZE) return Pattern(length / GIGA_BYTE_SIZE, "0.## GB");
    return Pattern(length / TERA_BYTE_SIZE, "0.## TB");
}

bool Detail::LoadJson(const std::string& path, SerialValue object) {
    try {
        const std::string text = FileIo::ReadText(path);
        const Json json = Trim(text).empty() ? Json() : Json::parse(text);
        if (json.is_null()) {
            Log::Error("UtilFile.LoadObject( {} ) - failed read json data", path);
            return false;
        }
        FromJson(json, object, 0);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void Detail::SaveJson(const std::string& path, SerialValue object, bool prettyPrint) {
    FileIo::WriteText(path, ToJson(object, 0).dump(prettyPrint ? kIndent : -1));
}

}  // namespace Kestrix::UtilFile
