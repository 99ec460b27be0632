/*
 * Parses a whole stream in the constructor into nodes keyed by object id, whose slots hold a
 * primitive, a reference or null. All input is consumed through `Take`, which checks what is left
 * and moves `unread_` on, so the order of the reads has to follow the layout of the stream
 * exactly. References stay ids until `Find` looks them up, so an object may be referred to before
 * it appears. Primitive slots point into the input, whose memory therefore has to outlive them.
 */
#include "foundation/serialization/nrbf_document.h"

#include <fmt/format.h>

#include <cstring>

#include "foundation/serialization/binary_formatter.h"

namespace Kestrix::Nrbf {
namespace {

void Require(bool condition, const char* problem) {
    if (!condition) throw SerializationError(problem);
}

}  // namespace

// Compares sizes before it touches the span, so a size that is too large throws and leaves
// `unread_` as it was.
const std::uint8_t* Document::Take(std::size_t size) {
    Require(size <= unread_.size(), "the stream ends too soon");
    const std::uint8_t* bytes = unread_.data();
    unread_ = unread_.subspan(size);
    return bytes;
}

// Copies instead of casting the pointer, because a value may start at any offset and need not be
// aligned.
template <class T>
T Document::Read() {
    T value;
    std::memcpy(&value, Take(sizeof value), sizeof value);
    return value;
}

Document::Document(std::span<const std::uint8_t> stream) : unread_(stream), slotBudget_(stream.size()) {
    Require(Read<Record>() == Record::SerializedStreamHeader, "the stream has no header");
    const auto rootId = Read<std::int32_t>();
    Take(sizeof(std::int32_t));  // The header id only matters to remote calls.
    Require(Read<std::int32_t>() == kMajorVersion && Read<std::int32_t>() == kMinorVersion, "unknown version");

    // Only objects and nulls are accepted at this level, and whatever follows the end record stays
    // unread.
    for (Record record = ReadRecordType(); record != Record::MessageEnd; record = ReadRecordType()) {
        if (record != Record::ObjectNull) ReadObject(record, 0);
    }
    // A damaged root id must not pass for a stream that was written empty.
    if (rootId != 0 || !nodes_.empty()) root_ = {.kind = Slot::Kind::Reference, .id = rootId};
}

// A reference to an object that the stream lacks is not noticed during parsing; it throws here,
// when it is looked up.
const Document::Node& Document::Find(std::int32_t id) const {
    const auto found = nodes_.find(id);
    if (found == nodes_.end()) throw SerializationError(fmt::format("no object has the id {}", id));
    return found->second;
}

// The length comes before the text, seven bits a byte with the lowest first; a set top bit
// announces another byte. The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300. At most five
// bytes are accepted, whose 35 bits need the 64-bit accumulator.
std::string_view Document::ReadString() {
    constexpr int kMaxLengthBits = 35;
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
        Require(shift < kMaxLengthBits, "a string's length is malformed");
        const auto byte = Read<std::uint8_t>();
        length |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if (byte < 0x80) break;
    }
    Require(length <= unread_.size(), "a string is longer than the stream");
    return {reinterpret_cast<const char*>(Take(length)), static_cast<std::size_t>(length)};
}

std::size_t Document::ReadCount() {
    const auto count = Read<std::int32_t>();
    // A negative count would turn into a huge `std::size_t` in the cast.
    Require(count >= 0, "a count is negative");
    return static_cast<std::size_t>(count);
}

// Library records may stand in front of any other record. They are absorbed here, so callers never
// see one; the id is kept for `ReadLibraryId` and the name is read only to get past it.
Record Document::ReadRecordType() {
    auto record = Read<Record>();
    for (; record == Record::BinaryLibrary; record = Read<Record>()) {
        Require(libraries_.insert(Read<std::int32_t>()).second, "a library id is used twice");
        ReadString();
    }
    return record;
}

void Document::ReadLibraryId() {
    Require(libraries_.contains(Read<std::int32_t>()), "a class names an undeclared library");
}

Document::Slot Document::ReadPrimitive(Primitive primitive) {
    return {.kind = Slot::Kind::Primitive, .primitive = primitive, .bytes = Take(SizeOf(primitive))};
}

// Nodes keep the address of the result, so `classes_` must not move its elements when it grows.
const Document::ClassInfo& Document::ReadClassInfo(bool hasLibrary) {
    ClassInfo& info = classes_.emplace_back();
    info.name = ReadString();
    const std::size_t count = ReadCount();
    // Each name takes at least one byte, so an overstated count runs out of input instead of
    // growing the list without bound.
    for (std::size_t i = 0; i < count; ++i) info.members.push_back({ReadString()});

    // The type bytes of all members come first, then the extra data of those that have some, in
    // the same order. For the types Primitive, String, Class that is a primitive code, nothing,
    // then a class name and a library id.
    const std::uint8_t* types = Take(count);
    for (std::size_t i = 0; i < count; ++i) {
        switch (static_cast<BinaryType>(types[i])) {
            // Only this extra is kept: it tells `ReadSlots` that the member's value follows bare,
            // without a record type. The others are read to stay in step with the stream.
            case BinaryType::Primitive: info.members[i].primitive = Read<Primitive>(); break;
            case BinaryType::PrimitiveArray: Read<Primitive>(); break;
            case BinaryType::SystemClass: ReadString(); break;
            case BinaryType::Class:
                ReadString();
                ReadLibraryId();
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: break;
            default: throw SerializationError("a member has an unknown type");
        }
    }
    if (hasLibrary) ReadLibraryId();
    return info;
}

std::int32_t Document::ReadObject(Record record, int depth) {
    // Bounds the recursion through `ReadSlots`: an outermost object has depth 0, and depth 64 is
    // the last one accepted.
    Require(depth <= kMaxDepth, "the objects nest too deeply");
    const auto id = Read<std::int32_t>();
    const auto [entry, isNew] = nodes_.try_emplace(id);
    Require(isNew, "an object id is used twice");
    // Stays in use while nested objects add their own nodes, so `nodes_` has to keep its elements
    // in place.
    Node& node = entry->second;

    switch (record) {
        case Record::BinaryObjectString: node.text = ReadString(); return id;
        case Record::ArraySingleObject:
            node.kind = Node::Kind::Array;
            ReadSlots(node, ReadCount(), depth);
            return id;
        // Shares the class of an object read earlier. Strings and arrays have no class, and
        // neither has this object itself yet, so naming one of them fails the check below.
        case Record::ClassWithId: node.info = Find(Read<std::int32_t>()).info; break;
        case Record::ClassWithMembersAndTypes: node.info = &ReadClassInfo(true); break;
        case Record::SystemClassWithMembersAndTypes: node.info = &ReadClassInfo(false); break;
        default: throw SerializationError(fmt::format("unsupported record type {}", static_cast<int>(record)));
    }
    Require(node.info != nullptr, "an object takes its class from something that has none");
    node.kind = Node::Kind::Class;
    ReadSlots(node, node.info->members.size(), depth);
    return id;
}

void Document::ReadSlots(Node& node, std::size_t count, int depth) {
    // A run of nulls claims any number of slots in five bytes, so all slots together get one for each byte of input.
    Require(count <= slotBudget_, "a count is larger than the stream");
    // Never given back: in a stream of 100 bytes, an array of 60 slots leaves 40, and a later one
    // of 50 is refused.
    slotBudget_ -= count;

    std::vector<Slot>& slots = node.slots;
    slots.reserve(count);
    while (slots.size() < count) {
        if (node.info && node.info->members[slots.size()].primitive) {
            slots.push_back(ReadPrimitive(*node.info->members[slots.size()].primitive));
            continue;
        }
        switch (const Record record = ReadRecordType()) {
            case Record::ObjectNull: slots.emplace_back(); break;
            case Record::ObjectNullMultiple256:
            case Record::ObjectNullMultiple: {
                const std::size_t run = record == Record::ObjectNullMultiple ? ReadCount() : Read<std::uint8_t>();
                // With two of five slots filled, a run of three is the longest that fits; a longer
                // one would push the slots past `count`.
                Require(run <= count - slots.size(), "a run of nulls is longer than its array");
                slots.resize(slots.size() + run);
                break;
            }
            case Record::MemberPrimitiveTyped: slots.push_back(ReadPrimitive(Read<Primitive>())); break;
            case Record::MemberReference:
                slots.push_back({.kind = Slot::Kind::Reference, .id = Read<std::int32_t>()});
                break;
            // A nested object is read on the spot into a node of its own, and the slot gets just
            // its id, exactly as for a `MemberReference`.
            default: slots.push_back({.kind = Slot::Kind::Reference, .id = ReadObject(record, depth + 1)});
        }
    }
}

}  // namespace Kestrix::Nrbf
