#include "data/tables/table_row.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/parse.h"

namespace {

/// The alpha that marks a tint as given.
constexpr float kGivenTintAlpha = 255;

bool ParseFinite(std::string_view text, float& number) {
    return Parse(text, number) && std::isfinite(number);
}

}  // namespace

std::vector<TableRow> TableRow::Children(std::string_view tag) const {
    std::vector<TableRow> children;
    for (const Node& child : node_->children) {
        if (!tag.empty() && child.tag != tag) continue;
        // By convention a row's first attribute is its key.
        std::string label = child.attributes.empty() ? child.tag : child.tag + " " + child.attributes.front().value;
        children.emplace_back(child, label_.empty() ? label : label_ + " > " + label);
    }
    return children;
}

const TableRow& TableRow::Read(std::string_view name, std::string& text) const {
    if (const auto* given = node_->Find(name)) text = given->value;
    return *this;
}

const TableRow& TableRow::Read(std::string_view name, int& number) const {
    if (const auto* given = node_->Find(name); given && !Parse(given->value, number))
        Fail(name, "is not a whole number");
    return *this;
}

const TableRow& TableRow::Read(std::string_view name, float& number) const {
    if (const auto* given = node_->Find(name); given && !ParseFinite(given->value, number))
        Fail(name, "is not a number");
    return *this;
}

const TableRow& TableRow::Read(std::string_view name, bool& flag) const {
    const auto* given = node_->Find(name);
    if (!given) return *this;
    std::string word(Trim(given->value));
    for (char& letter : word) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (word != "true" && word != "false") Fail(name, "is neither True nor False");
    flag = word == "true";
    return *this;
}

const TableRow& TableRow::Read(std::string_view name, Vec3& vector) const {
    const auto* given = node_->Find(name);
    if (!given) return *this;
    const auto parts = Split(given->value, ",");
    for (int axis = 0; axis < 3; ++axis) {
        if (parts.size() != 3 || !ParseFinite(parts[axis], vector[axis]))
            Fail(name, "is not three numbers with commas between");
    }
    return *this;
}

const TableRow& TableRow::Read(std::string_view name, Color& tint) const {
    if (!node_->Find(name)) return *this;
    Vec3 rgb(0);
    Read(name, rgb);
    tint = {rgb.x, rgb.y, rgb.z, kGivenTintAlpha};
    return *this;
}

const TableRow& TableRow::Read(std::string_view name, std::vector<std::string>& commaList) const {
    for (std::string_view item : Split(node_->Get(name), ",")) commaList.emplace_back(item);
    return *this;
}

int TableRow::IndexOf(std::string_view name, Names names) const {
    const auto found = std::ranges::find(names, node_->Get(name));
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int TableRow::Choose(std::string_view name, Names names, int absent) const {
    const auto* given = node_->Find(name);
    if (!given) return absent;
    int index = IndexOf(name, names);
    if (index < 0 && (!Parse(given->value, index) || index < 0 || index >= static_cast<int>(names.size())))
        Fail(name, fmt::format("is none of {}, nor one of their numbers", fmt::join(names, ", ")));
    return index;
}

void TableRow::Fail(std::string_view attribute, std::string_view problem) const {
    const auto* given = node_->Find(attribute);
    const Where& where = given ? given->where : node_->where;
    throw TableError(fmt::format("{}:{}: {}: {}=\"{}\" {}", where.file, where.line, label_, attribute,
                                 node_->Get(attribute), problem));
}
