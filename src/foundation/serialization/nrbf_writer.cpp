#include <fmt/format.h>

#include <deque>
#include <unordered_map>

#include "foundation/serialization/binary_formatter.h"
#include "foundation/serialization/nrbf.h"

namespace Kestrix {
namespace {

using namespace Nrbf;
using Kind = SerialType::Kind;

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::string_view kLibraryName = "Plonkfield";

/// The value behind any nullables; its address is null if one of them is empty.
SerialValue Dereference(SerialValue value) {
    while (value.address && value.type->kind == Kind::Nullable) {
        value = {&value.type->element(), value.type->target(value.address)};
    }
    return value;
}

/// Writes objects breadth first: each is a top-level record, and its holder refers to it by id.
class Writer {
public:
    explicit Writer(const SurrogateSelector& surrogates) : surrogates_(surrogates) {}

    std::vector<std::uint8_t> Write(SerialValue root) {
        root = Dereference(root);
        Put(Record::SerializedStreamHeader);
        Put<std::int32_t>(root.address ? kRootId : 0);
        Put<std::int32_t>(root.address ? -1 : 0);
        Put(kMajorVersion);
        Put(kMinorVersion);

        if (!root.address) {
            Put(Record::ObjectNull);
        } else if (root.type->kind == Kind::String) {
            PutStringObject(kRootId, root.As<std::string>());
        } else {
            Put(Record::BinaryLibrary);
            Put(kLibraryId);
            PutString(kLibraryName);
            for (pending_.push_back({root, kRootId, 0}); !pending_.empty(); pending_.pop_front()) {
                PutObject(pending_.front());
            }
        }
        Put(Record::MessageEnd);
        return std::move(bytes_);
    }

private:
    struct Pending {
        SerialValue value;
        std::int32_t id;
        int depth;
    };

    void PutBytes(const void* data, std::size_t size) {
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes_.insert(bytes_.end(), first, first + size);
    }

    template <class T>
    void Put(T value) {
        PutBytes(&value, sizeof value);
    }

    void PutString(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        PutBytes(text.data(), text.size());
    }

    void PutStringObject(std::int32_t id, std::string_view text) {
        Put(Record::BinaryObjectString);
        Put(id);
        PutString(text);
    }

    void PutScalar(SerialValue value) { PutBytes(value.address, SizeOf(value.type->primitive)); }

    /// A value that says what it is: an array's item, or a member that is not a bare primitive.
    void PutTagged(SerialValue value, int depth) {
        value = Dereference(value);
        if (!value.address) {
            Put(Record::ObjectNull);
        } else if (IsScalar(*value.type)) {
            Put(Record::MemberPrimitiveTyped);
            Put(value.type->primitive);
            PutScalar(value);
        } else if (value.type->kind == Kind::String) {
            PutStringObject(nextId_++, value.As<std::string>());
        } else {
            Put(Record::MemberReference);
            Put(nextId_);
            pending_.push_back({value, nextId_++, depth + 1});
        }
    }

    /// Starts a class record. True if the class is new to the stream, and its members must be described next.
    bool BeginClass(const Pending& object) {
        const auto [described, isNew] = metadataIds_.try_emplace(object.value.type, object.id);
        Put(isNew ? Record::ClassWithMembersAndTypes : Record::ClassWithId);
        Put(object.id);
        if (isNew) {
            PutString(NameOf(*object.value.type));
        } else {
            Put(described->second);
        }
        return isNew;
    }

    static BinaryType BinaryTypeOf(const SerialType& type) {
        if (IsScalar(type)) return BinaryType::Primitive;
        if (IsScalar(Underlying(type))) return BinaryType::Object;
        return Underlying(type).kind == Kind::String ? BinaryType::String : BinaryType::Class;
    }

    void DescribeMembers(std::span<const FieldList::Field> fields) {
        Put(static_cast<std::int32_t>(fields.size()));
        for (const auto& field : fields) PutString(field.name);
        for (const auto& field : fields) Put(BinaryTypeOf(*field.value.type));
        for (const auto& field : fields) {
            const SerialType& type = *field.value.type;
            if (BinaryTypeOf(type) == BinaryType::Primitive) {
                Put(type.primitive);
            } else if (BinaryTypeOf(type) == BinaryType::Class) {
                PutString(NameOf(type));
                Put(kLibraryId);
            }
        }
        Put(kLibraryId);
    }

    void PutClass(const Pending& object, std::span<const FieldList::Field> fields) {
        if (BeginClass(object)) DescribeMembers(fields);
        for (const auto& field : fields) {
            if (IsScalar(*field.value.type)) {
                PutScalar(field.value);
            } else {
                PutTagged(field.value, object.depth);
            }
        }
    }

    void PutDictionary(const Pending& object) {
        if (BeginClass(object)) {
            Put<std::int32_t>(1);
            PutString(kEntriesMember);
            Put(BinaryType::ObjectArray);
            Put(kLibraryId);
        }
        std::vector<SerialValue> items;
        object.value.type->forEach(object.value.address, [&](SerialValue key, SerialValue value) {
            items.push_back(key);
            items.push_back(value);
        });
        const std::int32_t arrayId = nextId_++;
        Put(Record::MemberReference);
        Put(arrayId);
        Put(Record::ArraySingleObject);
        Put(arrayId);
        Put(static_cast<std::int32_t>(items.size()));
        for (const SerialValue& item : items) PutTagged(item, object.depth);
    }

    void PutObject(const Pending& object) {
        const SerialType& type = *object.value.type;
        if (object.depth > kMaxDepth) throw SerializationError("the objects nest too deeply or form a cycle");
        if (!surrogates_.Covers(type)) throw SerializationError(fmt::format("no surrogate for {}", NameOf(type)));

        if (type.kind == Kind::Dictionary) {
            PutDictionary(object);
        } else if (IsScalar(type)) {
            const FieldList::Field boxed[] = {{kBoxedMember, object.value}};
            PutClass(object, boxed);
        } else {
            const FieldList fields = FieldList::Of(object.value);
            PutClass(object, {fields.begin(), fields.end()});
        }
    }

    const SurrogateSelector& surrogates_;
    std::vector<std::uint8_t> bytes_;
    std::deque<Pending> pending_;
    std::unordered_map<const SerialType*, std::int32_t> metadataIds_;
    std::int32_t nextId_ = kLibraryId + 1;
};

}  // namespace

std::vector<std::uint8_t> BinaryFormatter::Write(SerialValue root) const {
    return Writer(surrogateSelector).Write(root);
}

}  // namespace Kestrix
