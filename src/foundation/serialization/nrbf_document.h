#pragma once

#include <deque>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "foundation/serialization/nrbf.h"

namespace Kestrix::Nrbf {

/// A stream parsed into inert records, which point into its bytes. Parsing makes no object of the game and checks
/// every length and id against the input; it throws `SerializationError`. Private to this folder.
class Document {
public:
    /// A member of a class or an item of an array.
    struct Slot {
        enum class Kind : std::uint8_t { Null, Primitive, Reference };
        Kind kind = Kind::Null;
        Primitive primitive = Primitive::Int32;
        std::int32_t id = 0;
        const std::uint8_t* bytes = nullptr;
    };

    struct Member {
        std::string_view name;
        std::optional<Primitive> primitive;  ///< Set if the member is stored bare, without a record of its own.
    };

    struct ClassInfo {
        std::string_view name;
        std::vector<Member> members;
    };

    struct Node {
        enum class Kind { String, Class, Array };
        Kind kind = Kind::String;
        std::string_view text;
        const ClassInfo* info = nullptr;
        std::vector<Slot> slots;
    };

    explicit Document(std::span<const std::uint8_t> stream);

    Slot Root() const { return root_; }
    const Node& Find(std::int32_t id) const;

private:
    const std::uint8_t* Take(std::size_t size);
    template <class T>
    T Read();
    std::string_view ReadString();
    std::size_t ReadCount();
    Record ReadRecordType();
    void ReadLibraryId();
    Slot ReadPrimitive(Primitive primitive);
    const ClassInfo& ReadClassInfo(bool hasLibrary);
    std::int32_t ReadObject(Record record, int depth);
    void ReadSlots(Node& node, std::size_t count, int depth);

    std::span<const std::uint8_t> unread_;
    std::size_t slotBudget_;
    Slot root_;
    std::deque<ClassInfo> classes_;
    std::unordered_map<std::int32_t, Node> nodes_;
    std::unordered_set<std::int32_t> libraries_;
};

}  // namespace Kestrix::Nrbf
