/*
 * Loads XML into a tree of nodes in which each element and attribute knows its file and line.
 * pugixml parses the text, then `Reader` copies the result recursively and turns byte offsets into
 * line numbers. The nodes own their strings, so neither the parsed document nor the source text
 * has to outlive the call. Only the file name is a view, into storage that never shrinks.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <pugixml.hpp>
#include <set>

#include "engine/core/content.h"
#include "engine/core/log.h"

namespace {

// Every `Where` holds just a view of the name. Elements of a std::set don't move and none is
// erased here, so the view stays good until the program's statics are destroyed.
std::string_view Intern(std::string_view fileName) {
    static std::set<std::string> names;
    return *names.emplace(fileName).first;
}

/// Turns a document into nodes. It is walked in reading order, so lines are counted as it goes.
struct Reader {
    // Counts only the line breaks since the last call, so a whole document costs one pass. An
    // offset behind `counted` is raised to it and gives the line already reached.
    Where At(ptrdiff_t offset) {
        const size_t end = std::clamp<size_t>(offset, counted, xml.size());
        where.line += static_cast<int>(std::count(xml.begin() + counted, xml.begin() + end, '\n'));
        counted = end;
        return where;
    }

    Node Read(pugi::xml_node element) {
        Node node{element.name(), {}, {}, element.text().get(), At(element.offset_debug())};
        for (pugi::xml_attribute attribute : element.attributes()) {
            // Both names point into the parser's one buffer, so their distance is the distance in
            // the text.
            const Where at = At(element.offset_debug() + (attribute.name() - element.name()));
            // The repeat is logged, yet `Set` still lets the later value win.
            if (node.Find(attribute.name())) at.Error(fmt::format("\"{}\" is given twice", attribute.name()));
            node.Set({attribute.name(), attribute.value(), at});
        }
        for (pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_element) node.children.push_back(Read(child));
        }
        return node;
    }

    std::string_view xml;
    Where where;
    size_t counted = 0;
};

}  // namespace

void Where::Error(std::string_view problem) const {
    Log::Error("{}:{}: {}", file, line, problem);
}

std::optional<Node> Node::Load(std::string_view path) {
    if (const auto xml = Content::Read(path)) return FromText(*xml, path);
    Log::Error("{} is missing", path);
    return {};
}

std::optional<Node> Node::FromText(std::string_view xml, std::string_view fileName) {
    Reader reader{xml, {Intern(fileName), 1}};
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (result) return reader.Read(document.document_element());
    reader.At(result.offset).Error(result.description());
    return {};
}

const Node::Attribute* Node::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string_view Node::Get(std::string_view name, std::string_view otherwise) const {
    const Attribute* attribute = Find(name);
    return attribute ? attribute->value : otherwise;
}

void Node::Set(Attribute attribute) {
    const auto found = std::ranges::find(attributes, attribute.name, &Attribute::name);
    (found == attributes.end() ? attributes.emplace_back() : *found) = std::move(attribute);
}

std::optional<std::string> Node::Take(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return {};
    // The value is moved out first, since erasing invalidates `found`.
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}
