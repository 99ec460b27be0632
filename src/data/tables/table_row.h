#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "services/startup_error.h"

/// A fault in the design tables. The message names the file, the row and the attribute.
class TableError : public StartupError {
public:
    using StartupError::StartupError;
};

/// Reads the attributes of one element of a design table. An attribute that the element lacks is taken from the
/// document's defaults for elements of its tag; one that neither gives leaves its field as it is. One that doesn't
/// parse throws TableError.
///
/// The defaults are a `Defaults` element among the root's children, holding one element for each tag:
///
///     <LevelDesignTable>
///       <Defaults><Pattern RespawnX="38" RespawnY="-8"/></Defaults>
///       ...
///
/// They hold for every element of that tag anywhere in the document. A `Defaults` element is never a row.
class TableRow {
public:
    using Names = std::initializer_list<std::string_view>;

    /// The document's root, whose defaults its rows share.
    explicit TableRow(const Node& root);

    const std::string& Tag() const { return node_->tag; }
    bool Has(std::string_view name) const { return Given(name); }
    /// The child elements with this tag, or all of them; never a `Defaults` element.
    std::vector<TableRow> Children(std::string_view tag = {}) const;
    /// Where an element states what it would have had without it: the value of its document's defaults, or the value
    /// that its field had before. Such an attribute says nothing; the shipped tables have none. A row's key is always
    /// stated, so it never counts.
    const std::vector<std::string>& Repeats() const { return shared_->repeats; }
    /// The attributes of this element and all within it that no loader has read: a name that the game doesn't know,
    /// or one that means nothing where it stands.
    std::vector<std::string> Unread() const;

    const TableRow& Read(std::string_view name, std::string& text) const;
    const TableRow& Read(std::string_view name, int& number) const;
    const TableRow& Read(std::string_view name, float& number) const;
    const TableRow& Read(std::string_view name, bool& flag) const;
    const TableRow& Read(std::string_view name, Vec3& vector) const;
    const TableRow& Read(std::string_view name, Color& tint) const;
    const TableRow& Read(std::string_view name, std::vector<std::string>& commaList) const;

    /// An enumeration, given by one of the names of its values 0, 1, 2… or by one of those numbers.
    template <class Enum>
    const TableRow& Read(std::string_view name, Enum& value, Names names) const {
        int index = static_cast<int>(value);
        ReadWith(name, index, [&](const Node::Attribute& given, int& choice) { choice = Choose(given, names); });
        value = static_cast<Enum>(index);
        return *this;
    }
    /// An enumeration that anything but one of its names leaves as it is.
    template <class Enum>
    const TableRow& ReadIfKnown(std::string_view name, Enum& value, Names names) const {
        int index = static_cast<int>(value);
        ReadWith(name, index, [&](const Node::Attribute& given, int& choice) {
            if (const int known = IndexOf(given.value, names); known >= 0) choice = known;
        });
        value = static_cast<Enum>(index);
        return *this;
    }

    /// Adds a row under the key that came from the attribute `keyName`.
    template <class Table, class Key, class Row>
    void AddTo(Table& table, std::string_view keyName, Key key, Row&& row) const {
        std::erase_if(shared_->repeats, [&](const std::string& repeat) { return repeat == RepeatOf(keyName); });
        if (!table.Add(key, std::move(row))) Fail(keyName, "is there twice");
    }

    [[noreturn]] void Fail(std::string_view attribute, std::string_view problem) const;

private:
    /// What every row of one document shares.
    struct Shared {
        /// The `Defaults` element's children by tag.
        std::map<std::string, const Node*, std::less<>> defaults;
        std::vector<std::string> repeats;
        /// The elements' own attributes that a loader has asked for.
        std::set<const Node::Attribute*> read;
    };

    TableRow(const Node& node, std::string label, std::shared_ptr<Shared> shared);

    /// The element's own attribute, or else its default.
    const Node::Attribute* Given(std::string_view name) const;
    const Node::Attribute* Default(std::string_view name) const;

    /// Sets `field` from the default and then from the element's own attribute, each read by `parse`, and notes an
    /// own attribute that changes nothing.
    template <class T, class Parse>
    void ReadWith(std::string_view name, T& field, Parse parse) const {
        if (const Node::Attribute* fallback = Default(name)) parse(*fallback, field);
        const Node::Attribute* own = node_->Find(name);
        if (!own) return;
        shared_->read.insert(own);
        T value = field;
        parse(*own, value);
        if (value == field) shared_->repeats.push_back(RepeatOf(name));
        field = std::move(value);
    }

    [[noreturn]] void Fail(const Node::Attribute& given, std::string_view problem) const;
    std::string RepeatOf(std::string_view attribute) const;
    static int IndexOf(std::string_view text, Names names);
    int Choose(const Node::Attribute& given, Names names) const;

    const Node* node_;
    /// The way down to this element, such as `Bat BAT_C_1 > Level 2`.
    std::string label_;
    std::shared_ptr<Shared> shared_;
};
