/*
 * Each row is a light view on one node of the parsed document, joined to the rest by a shared
 * record of defaults, repeats and the attributes read so far. The root row gathers the defaults
 * first, and rows handed out by Children then look values up by their own tag. Reading an
 * attribute marks it, whether it is the element's own or a default, so Unread gives its full
 * answer only after the loaders have finished. Rows keep pointers to nodes and attributes, so the
 * document must outlive them and stay unchanged. Errors carry the file, the line and the path of
 * keys down to the row.
 */
#include "data/tables/table_row.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/parse.h"

namespace {

/// The alpha that marks a tint as given.
constexpr float kGivenTintAlpha = 255;

// Infinity and NaN count as failures. By then `number` may already have been overwritten, which
// does no harm as long as the callers give up on false.
bool ParseFinite(std::string_view text, float& number) {
    return Parse(text, number) && std::isfinite(number);
}

// Needs exactly three parts. With "1,2,x" the first two axes are already set when the third fails,
// so the result is only to be used on true.
bool ParseVector(std::string_view text, Vec3& vector) {
    const auto parts = Split(text, ",");
    if (parts.size() != 3) return false;
    for (int axis = 0; axis < 3; ++axis) {
        if (!ParseFinite(parts[axis], vector[axis])) return false;
    }
    return true;
}

/// The element that holds a document's defaults.
constexpr std::string_view kDefaultsTag = "Defaults";

}  // namespace

TableRow::TableRow(const Node& root) : node_(&root), shared_(std::make_shared<Shared>()) {
    for (const Node& child : root.children) {
        if (child.tag != kDefaultsTag) continue;
        for (const Node& defaults : child.children) {
            // The tags of all `Defaults` elements under the root land in one map, so a tag that
            // comes back in a second `Defaults` element is a duplicate too.
            if (!shared_->defaults.emplace(defaults.tag, &defaults).second)
                throw TableError(fmt::format("{}:{}: {} has its defaults twice", defaults.where.file,
                                             defaults.where.line, defaults.tag));
        }
    }
}

// Sharing the one record lets an attribute read through a grandchild count as read when the root
// is asked for Unread.
TableRow::TableRow(const Node& node, std::string label, std::shared_ptr<Shared> shared)
    : node_(&node), label_(std::move(label)), shared_(std::move(shared)) {}

std::vector<TableRow> TableRow::Children(std::string_view tag) const {
    std::vector<TableRow> children;
    // An empty label marks the root, since every row made below gets a label of its own. The check
    // stands before the tag filter, so a misplaced `Defaults` is reported whichever tag was asked
    // for.
    for (const Node& child : node_->children) {
        // Only the root holds defaults; one further down would be passed over unseen.
        if (child.tag == kDefaultsTag && !label_.empty()) {
            throw TableError(fmt::format("{}:{}: {}: Defaults stand at the top of a document, and hold for all of it",
                                         child.where.file, child.where.line, label_));
        }
        if (child.tag == kDefaultsTag || (!tag.empty() && child.tag != tag)) continue;
        // By convention a row's first attribute is its key.
        std::string label = child.attributes.empty() ? child.tag : child.tag + " " + child.attributes.front().value;
        // The path starts at the root's children: the root's own tag is not part of it.
        children.push_back(TableRow(child, label_.empty() ? label : label_ + " > " + label, shared_));
    }
    return children;
}

const Node::Attribute* TableRow::Default(std::string_view name) const {
    const auto defaults = shared_->defaults.find(node_->tag);
    const Node::Attribute* fallback = defaults == shared_->defaults.end() ? nullptr : defaults->second->Find(name);
    // ReadWith asks for the default even when the element has its own value, so a default counts
    // as read as soon as one element of its tag is asked for that name.
    if (fallback) shared_->read.insert(fallback);
    return fallback;
}

// Has comes through here as well, so merely testing for an attribute marks it as read.
const Node::Attribute* TableRow::Given(std::string_view name) const {
    const Node::Attribute* own = node_->Find(name);
    if (own) shared_->read.insert(own);
    return own ? own : Default(name);
}

std::vector<std::string> TableRow::Unread() const {
    std::vector<std::string> unread;
    for (const Node::Attribute& attribute : node_->attributes) {
        // Attributes are told apart by address, so the same name and value on another element is a
        // separate entry.
        if (!shared_->read.contains(&attribute))
            unread.push_back(fmt::format("{}:{}: {}: {}=\"{}\" is read by nothing", attribute.where.file,
                                         attribute.where.line, label_.empty() ? node_->tag : label_, attribute.name,
                                         attribute.value));
    }
    for (const Node& child : node_->children) {
        // The children are walked by hand because Children leaves `Defaults` out, and defaults
        // that no element asked for must be reported as well.
        if (child.tag == kDefaultsTag) {
            for (const Node& defaults : child.children) {
                for (std::string& line : TableRow(defaults, "Defaults > " + defaults.tag, shared_).Unread())
                    unread.push_back(std::move(line));
            }
            continue;
        }
        // The same form as in Children, so that these lines name a row just as its errors do.
        std::string label = child.attributes.empty() ? child.tag : child.tag + " " + child.attributes.front().value;
        for (std::string& line : TableRow(child, label_.empty() ? label : label_ + " > " + label, shared_).Unread())
            unread.push_back(std::move(line));
    }
    return unread;
}

const TableRow& TableRow::Read(std::string_view name, std::string& text) const {
    ReadWith(name, text, [](const Node::Attribute& given, std::string& value) { value = given.value; });
    return *this;
}

const TableRow& TableRow::Read(std::string_view name, int& number) const {
    ReadWith(name, number, [&](const Node::Attribute& given, int& value) {
        if (!Parse(given.value, value)) Fail(given, "is not a whole number");
    });
    return *this;
}

const TableRow& TableRow::Read(std::string_view name, float& number) const {
    ReadWith(name, number, [&](const Node::Attribute& given, float& value) {
        if (!ParseFinite(given.value, value)) Fail(given, "is not a number");
    });
    return *this;
}

const TableRow& TableRow::Read(std::string_view name, bool& flag) const {
    ReadWith(name, flag, [&](const Node::Attribute& given, bool& value) {
        std::string word(Trim(given.value));
        // The cast matters: std::tolower is undefined for negative values other than EOF, which a
        // plain char may hold. The word is trimmed and lowered, so " TRUE " reads as true.
        for (char& letter : word) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        if (word != "true" && word != "false") Fail(given, "is neither True nor False");
        value = word == "true";
    });
    return *this;
}

const TableRow& TableRow::Read(std::string_view name, Vec3& vector) const {
    ReadWith(name, vector, [&](const Node::Attribute& given, Vec3& value) {
        if (!ParseVector(given.value, value)) Fail(given, "is not three numbers with commas between");
    });
    return *this;
}

const TableRow& TableRow::Read(std::string_view name, Color& tint) const {
    ReadWith(name, tint, [&](const Node::Attribute& given, Color& value) {
        Vec3 rgb(0);
        if (!ParseVector(given.value, rgb)) Fail(given, "is not three numbers with commas between");
        value = {rgb.x, rgb.y, rgb.z, kGivenTintAlpha};
    });
    return *this;
}

const TableRow& TableRow::Read(std::string_view name, std::vector<std::string>& commaList) const {
    // ReadWith works on this empty list instead of the caller's, so that an own attribute is
    // compared with the default alone and not with what the caller had gathered before.
    std::vector<std::string> items;
    ReadWith(name, items, [](const Node::Attribute& given, std::vector<std::string>& value) {
        // The value arrives holding the default's items. With a default of "a,b" and an own "c",
        // clearing leaves just "c" to be appended to the caller's list.
        value.clear();
        for (std::string_view item : Split(given.value, ",")) value.emplace_back(item);
    });
    commaList.insert(commaList.end(), items.begin(), items.end());
    return *this;
}

int TableRow::IndexOf(std::string_view text, Names names) {
    const auto found = std::ranges::find(names, text);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

int TableRow::Choose(const Node::Attribute& given, Names names) const {
    int index = IndexOf(given.value, names);
    // A name wins over a number. With three names "2" gives 2, while "3" and "-1" fail.
    if (index < 0 && (!Parse(given.value, index) || index < 0 || index >= static_cast<int>(names.size())))
        Fail(given, fmt::format("is none of {}, nor one of their numbers", fmt::join(names, ", ")));
    return index;
}

// AddTo finds the entry of a key by comparing this whole text, so the same attribute must give the
// same text on each call.
std::string TableRow::RepeatOf(std::string_view attribute) const {
    const auto* own = node_->Find(attribute);
    const Where& where = own ? own->where : node_->where;
    return fmt::format("{}:{}: {}: {}=\"{}\" changes nothing", where.file, where.line, label_, attribute,
                       node_->Get(attribute));
}

void TableRow::Fail(std::string_view attribute, std::string_view problem) const {
    // A value that came from the defaults is reported at its place there. Only when neither gives
    // one does the message point to the element itself.
    if (const Node::Attribute* given = Given(attribute)) Fail(*given, problem);
    throw TableError(
        fmt::format("{}:{}: {}: {}=\"\" {}", node_->where.file, node_->where.line, label_, attribute, problem));
}

void TableRow::Fail(const Node::Attribute& given, std::string_view problem) const {
    throw TableError(fmt::format("{}:{}: {}: {}=\"{}\" {}", given.where.file, given.where.line, label_, given.name,
                                 given.value, problem));
}
