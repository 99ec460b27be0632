#pragma once

#include <initializer_list>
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

/// Reads the attributes of one element of a design table. An absent attribute leaves its field as it is; one that
/// doesn't parse throws TableError.
class TableRow {
public:
    using Names = std::initializer_list<std::string_view>;

    explicit TableRow(const Node& node, std::string label = {}) : node_(&node), label_(std::move(label)) {}

    const std::string& Tag() const { return node_->tag; }
    bool Has(std::string_view name) const { return node_->Find(name); }
    /// The child elements with this tag, or all of them.
    std::vector<TableRow> Children(std::string_view tag = {}) const;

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
        value = static_cast<Enum>(Choose(name, names, static_cast<int>(value)));
        return *this;
    }
    /// An enumeration that anything but one of its names leaves as it is.
    template <class Enum>
    const TableRow& ReadIfKnown(std::string_view name, Enum& value, Names names) const {
        if (const int index = IndexOf(name, names); index >= 0) value = static_cast<Enum>(index);
        return *this;
    }

    /// Adds a row under the key that came from the attribute `keyName`.
    template <class Table, class Key, class Row>
    void AddTo(Table& table, std::string_view keyName, Key key, Row&& row) const {
        if (!table.Add(key, std::move(row))) Fail(keyName, "is there twice");
    }

    [[noreturn]] void Fail(std::string_view attribute, std::string_view problem) const;

private:
    int IndexOf(std::string_view name, Names names) const;
    int Choose(std::string_view name, Names names, int absent) const;

    const Node* node_;
    /// The way down to this element, such as `Bat BAT_C_1 > Level 2`.
    std::string label_;
};
