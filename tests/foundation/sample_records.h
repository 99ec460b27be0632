#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>

#include "engine/core/ordered_map.h"
#include "foundation/serialization/binary_formatter.h"

/// Records with every kind of field, for the serializer's tests and its fuzz target.
namespace Sample {

enum class Rank { None, Bronze, Gold };

struct Entry {
    static constexpr std::string_view kSerialName = "Entry";
    void ListFields(Kestrix::FieldList& fields) { fields.Add("ID", id).Add("Rank", rank).Add("Levels", levels); }
    bool operator==(const Entry&) const = default;

    std::string id;
    Rank rank = Rank::None;
    std::map<int, std::int64_t> levels;
};

struct Link {
    static constexpr std::string_view kSerialName = "Link";
    void ListFields(Kestrix::FieldList& fields) { fields.Add("Next", next); }

    std::shared_ptr<Link> next;
};

struct Record {
    static constexpr std::string_view kSerialName = "Record";
    void ListFields(Kestrix::FieldList& fields) {
        fields.Add("Entries", entries).Add("Seen", seen).Add("Ratio", ratio).Add("Best", best);
        fields.Add("Aim", aim).Add("Place", place).Add("Chain", chain);
    }

    OrderedMap<std::string, Entry> entries;
    bool seen = false;
    double ratio = 0;
    std::optional<int> best;
    glm::vec2 aim{0};
    glm::vec3 place{0};
    std::shared_ptr<Link> chain;
};

inline Record FullRecord() {
    Record record{.seen = true, .ratio = 0.1, .best = -7, .aim = {1, 2}, .place = {3, 4, 5.5f}};
    record.entries["zed"] = {std::string(200, 'z'), Rank::Gold, {{1, 1LL << 40}, {2, -1}}};
    record.entries["배트"] = {"", Rank::Bronze, {}};
    record.chain = std::make_shared<Link>(Link{std::make_shared<Link>()});
    return record;
}

inline Kestrix::BinaryFormatter Formatter() {
    Kestrix::SurrogateSelector selector;
    selector.Add(Kestrix::Vector2SerializationSurrogate());
    selector.Add(Kestrix::Vector3SerializationSurrogate());
    return Kestrix::BinaryFormatter(selector);
}

}  // namespace Sample
