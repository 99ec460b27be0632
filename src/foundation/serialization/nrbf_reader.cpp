#include <fmt/format.h>

#include <cstring>

#include "foundation/serialization/binary_formatter.h"
#include "foundation/serialization/nrbf_document.h"

namespace Kestrix {
namespace {

using namespace Nrbf;
using Kind = SerialType::Kind;
using Node = Document::Node;
using Slot = Document::Slot;

/// One string may be referred to many times; its copies may add up to this many times the stream's size.
constexpr std::size_t kMaxTextGrowth = 8;

[[noreturn]] void ThrowMismatch(const SerialType& expected) {
    throw SerializationError(fmt::format("the stream does not hold the expected {}", NameOf(expected)));
}

/// Fills a value from a parsed stream. The value's type leads the walk, and the stream only has to agree.
class Reader {
public:
    Reader(std::span<const std::uint8_t> stream, const SurrogateSelector& surrogates)
        : document_(stream), surrogates_(surrogates), textBudget_(stream.size() * kMaxTextGrowth) {}

    void ReadRoot(SerialValue root) { Read(document_.Root(), root, 0); }

private:
    void Read(const Slot& slot, SerialValue value, int depth) {
        const SerialType& type = *value.type;
        if (type.kind == Kind::Nullable) {
            type.clear(value.address);
            if (slot.kind != Slot::Kind::Null) Read(slot, {&type.element(), type.emplace(value.address)}, depth);
        } else if (IsScalar(type)) {
            ReadScalar(slot, value);
        } else if (type.kind == Kind::String) {
            ReadString(slot, value);
        } else if (depth > kMaxDepth) {
            throw SerializationError("the objects nest too deeply");
        } else if (type.kind == Kind::Dictionary) {
            ReadDictionary(ClaimClass(slot, type, 1), value, depth);
        } else {
            const FieldList fields = FieldList::Of(value);
            const Node& node = ClaimClass(slot, type, fields.size());
            for (const auto& field : fields) Read(MemberOf(node, field.name), field.value, depth + 1);
        }
    }

    /// Takes an object for its one holder: a second claim means a cycle, or sharing that could multiply the data.
    const Node& Claim(const Slot& slot, Node::Kind kind, const SerialType& type) {
        if (slot.kind != Slot::Kind::Reference) ThrowMismatch(type);
        const Node& node = document_.Find(slot.id);
        if (node.kind != kind) ThrowMismatch(type);
        if (!claimed_.insert(slot.id).second) throw SerializationError("an object is referred to twice");
        return node;
    }

    const Node& ClaimClass(const Slot& slot, const SerialType& type, std::size_t memberCount) {
        if (!surrogates_.Covers(type)) throw SerializationError(fmt::format("no surrogate for {}", NameOf(type)));
        const Node& node = Claim(slot, Node::Kind::Class, type);
        if (node.info->name != NameOf(type) || node.slots.size() != memberCount) ThrowMismatch(type);
        return node;
    }

    static const Slot& MemberOf(const Node& node, std::string_view name) {
        for (std::size_t i = 0; i < node.slots.size(); ++i) {
            if (node.info->members[i].name == name) return node.slots[i];
        }
        throw SerializationError(fmt::format("{} lacks the member {}", node.info->name, name));
    }

    void ReadScalar(Slot slot, SerialValue value) {
        const SerialType& type = *value.type;
        if (slot.kind == Slot::Kind::Reference) slot = MemberOf(ClaimClass(slot, type, 1), kBoxedMember);
        if (slot.kind != Slot::Kind::Primitive || slot.primitive != type.primitive) ThrowMismatch(type);
        if (type.primitive == Primitive::Boolean) {
            value.As<bool>() = *slot.bytes != 0;
        } else {
            std::memcpy(value.address, slot.bytes, SizeOf(type.primitive));
        }
    }

    void ReadString(const Slot& slot, SerialValue value) {
        if (slot.kind == Slot::Kind::Null) return value.As<std::string>().clear();
        if (slot.kind != Slot::Kind::Reference) ThrowMismatch(*value.type);
        const Node& node = document_.Find(slot.id);
        if (node.kind != Node::Kind::String) ThrowMismatch(*value.type);
        if (node.text.size() > textBudget_) throw SerializationError("the strings outgrow the stream");
        textBudget_ -= node.text.size();
        value.As<std::string>() = node.text;
    }

    void ReadDictionary(const Node& node, SerialValue dictionary, int depth) {
        const SerialType& type = *dictionary.type;
        const std::vector<Slot>& items = Claim(MemberOf(node, kEntriesMember), Node::Kind::Array, type).slots;
        if (items.size() % 2 != 0) ThrowMismatch(type);
        type.clear(dictionary.address);
        for (std::size_t i = 0; i < items.size(); i += 2) {
            void* value = type.insert(dictionary.address, [&](SerialValue key) { Read(items[i], key, depth + 1); });
            if (!value) throw SerializationError("a dictionary holds a key twice");
            Read(items[i + 1], {&type.element(), value}, depth + 1);
        }
    }

    const Document document_;
    const SurrogateSelector& surrogates_;
    std::size_t textBudget_;
    std::unordered_set<std::int32_t> claimed_;
};

}  // namespace

void BinaryFormatter::Read(std::span<const std::uint8_t> stream, SerialValue root) const {
    Reader(stream, surrogateSelector).ReadRoot(root);
}

}  // namespace Kestrix
