/*
 * Gathers rig files into layers of named entries, without working out what the attributes mean
 * together. `Read` copies the contents of the file that is extended and then lays the file's own
 * elements over them through `AddLayer` and `AddTo`. Nothing is merged attribute by attribute: an
 * entry collects its elements in order, and `Entry::Giving` later picks the last one that has the
 * attribute. Elements are plain pointers into the nodes that the source owns, so they are valid
 * only as long as it lives.
 */
#include "engine/animation/rig_source.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/parse.h"

std::vector<std::string> SplitRigList(std::string_view text, std::string_view separators) {
    const std::vector<std::string_view> pieces = Split(text, separators);
    // Copies the pieces, since the views point into `text`, which callers often pass as a
    // temporary.
    return {pieces.begin(), pieces.end()};
}

float RigSource::Element::Number(const char* attribute, float fallback) const {
    // The fallback is for a missing attribute only; a malformed one is reported instead.
    return Has(attribute) ? ToNumber(Text(attribute)) : fallback;
}

float RigSource::Element::ToNumber(std::string_view text) const {
    float value = 0;
    if (!Parse(text, value)) Error(fmt::format("'{}' is not a number", text));
    return value;
}

std::vector<RigSource::Element> RigSource::Element::Children() const {
    std::vector<Element> children;
    for (const Node& child : xml->children) children.push_back({&child});
    return children;
}

void RigSource::Element::Error(std::string_view message) const {
    xml->where.Error(message);
}

void RigSource::Element::Allow(std::string_view attributes) const {
    // The spaces around both sides make whole words match, so that `fad` doesn't pass as a part of
    // `fade`.
    const std::string known = fmt::format(" {} ", attributes);
    for (const Node::Attribute& attribute : xml->attributes) {
        if (known.find(fmt::format(" {} ", attribute.name)) == std::string::npos) {
            Error(fmt::format("<{}> has no attribute '{}'", xml->tag, attribute.name));
        }
    }
}

RigSource::Element RigSource::Entry::Giving(const char* attribute) const {
    // Searches from the back because later elements override earlier ones. An attribute that is
    // present but empty counts as given, which lets an extending file cancel an inherited value.
    const auto node = std::find_if(nodes.rbegin(), nodes.rend(), [&](const Element& n) { return n.Has(attribute); });
    return node == nodes.rend() ? Element{} : *node;
}

const RigSource::Entry* RigSource::Layer::Find(std::string_view entryName) const {
    const auto entry = std::ranges::find(entries, entryName, &Entry::name);
    return entry == entries.end() ? nullptr : &*entry;
}

const RigSource::Contents& RigSource::Read(const std::string& path) {
    const std::string name = "rigs/" + path + ".xml";
    if (const auto known = contents_.find(name); known != contents_.end()) return known->second;
    return Read(name, Node::Load(name));
}

const RigSource::Contents& RigSource::Read(const std::string& name, std::optional<Node> file) {
    // Entered first, so that rigs which extend each other in a ring end instead of recursing.
    Contents& contents = contents_[name];
    // The entry stays, with its one base layer, so a missing file is not looked for again.
    if (!file) return contents;

    // A deque doesn't move its nodes when it grows, so elements of files read earlier keep
    // pointing at the right place.
    const Element root{&files_.emplace_back(std::move(*file))};
    root.Allow("extends prefix default");
    // Must come before the file's own parts, as it replaces the whole entry. If `a` extends `b`
    // and `b` extends `a`, the inner read of `a` finds the still empty entry, and `b` ends up with
    // just its own parts.
    if (root.Has("extends")) contents = Read(root.Text("extends"));
    if (root.Has("prefix")) contents.prefix = root.Text("prefix");
    if (root.Has("default")) contents.layers[0].defaultGiver = root;
    for (const Element& node : root.Children()) {
        if (node.Is("Layer")) {
            AddLayer(contents, node);
        } else if (node.Is("Param")) {
            node.Allow("name value");
            contents.parameters.push_back(node);
        } else {
            AddTo(contents.layers[0], node);
        }
    }
    return contents;
}

void RigSource::AddLayer(Contents& contents, const Element& node) {
    node.Allow("name weight additive extends default");
    const std::string name = node.Text("name");
    // The search skips the base layer at index 0, and a layer without a name is added as a new one
    // each time.
    auto layer = std::find_if(contents.layers.begin() + 1, contents.layers.end(),
                              [&](const Layer& other) { return !name.empty() && other.name == name; });
    if (layer == contents.layers.end()) layer = contents.layers.emplace(layer);
    // Overwrites everything the layer had inherited, name included, so the attributes and children
    // of this element have to follow it.
    if (node.Has("extends")) *layer = Read(node.Text("extends")).layers[0];
    layer->name = name;
    layer->weight = node.Number("weight", layer->weight);
    if (node.Has("additive")) layer->additive = node.Flag("additive");
    if (node.Has("default")) layer->defaultGiver = node;
    for (const Element& child : node.Children()) AddTo(*layer, child);
}

void RigSource::AddTo(Layer& layer, const Element& node) {
    if (node.Is("Always")) {
        node.Allow("except");
        layer.always.push_back(node);
        return;
    }
    if (!node.Is("State") && !node.Is("Clip")) return node.Error(fmt::format("<{}> is unknown here", node.xml->tag));

    const std::string clipAttributes = "name length loop move like gain phase mirror reverse replace remove";
    node.Allow(node.Is("Clip") ? clipAttributes
                               : clipAttributes + " on while from except then fade out final priority");
    const std::string name = node.Text("name");
    if (name.empty()) return node.Error("a clip or state needs a name");
    if (node.Flag("remove")) {
        // Drops all that was gathered under the name; a later element of that name starts afresh
        // at the end.
        std::erase_if(layer.entries, [&](const Entry& entry) { return entry.name == name; });
        return;
    }
    auto entry = std::ranges::find(layer.entries, name, &Entry::name);
    if (entry == layer.entries.end()) entry = layer.entries.insert(entry, Entry{name});
    // Once a state, an entry stays one, so a `Clip` of the same name can adjust its clip without
    // undoing that.
    entry->isState |= node.Is("State");
    entry->nodes.push_back(node);
}
