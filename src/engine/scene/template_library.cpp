/*
 * Works out a template's source into the plain tree that instances are built from. Find and
 * Resolve lead to ExpandRoot, which settles parameters, substitutes variables and has Overlay lay
 * the source over an empty object. Overlay first expands the template named by extends, which
 * takes the same path again, then merges attributes, child objects and components over the result.
 * Removed nodes are blanked during the merge and dropped once it is done. Parsed files, trees from
 * Find and styles are cached, and depth_ counts nested expansions to stop circles.
 */
#include "engine/scene/template_library.h"

#include <filesystem>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/template_variables.h"

namespace {

/// Deeper than this, templates or styles must be extending each other in a circle.
constexpr int kMaxDepth = 32;

bool IsObjectAttribute(std::string_view name) {
    for (std::string_view own : {"name", "position", "rotation", "scale", "active", "layer", "tag", "extends", "under",
                                 "remove", "abstract"}) {
        if (name == own) return true;
    }
    return name.starts_with("with.");
}

bool IsStructure(const Node& node) {
    return node.tag == "Object" || node.tag == "Edit" || node.tag == "Gather";
}

/// Turns `<Sprite name="Icon" position="0 4" image="coin"/>` into an object that holds the component.
Node Unfold(Node shorthand) {
    Node object{"Object", {}, {}, {}, shorthand.where};
    Node component{shorthand.tag, {}, {}, shorthand.text, shorthand.where};
    for (auto& attribute : shorthand.attributes) {
        (IsObjectAttribute(attribute.name) ? object : component).attributes.push_back(std::move(attribute));
    }
    // Nested elements that are neither structure nor a registered component, such as the items of
    // a list field, stay with the component that reads them.
    for (Node& child : shorthand.children) {
        (IsStructure(child) || IsComponentName(child.tag) ? object : component).children.push_back(std::move(child));
    }
    object.children.insert(object.children.begin(), std::move(component));
    return object;
}

bool IsObjectNamed(const Node& node, std::string_view name) {
    return node.tag == "Object" && node.Get("name") == name;
}

/// The object whose direct child has this name, depth first.
Node* FindHolder(Node& object, std::string_view name) {
    // A match deep inside an earlier child comes before a direct one further on. The holder is
    // given rather than the match, since the caller needs its list of children.
    for (Node& child : object.children) {
        if (IsObjectNamed(child, name)) return &object;
        if (child.tag != "Object") continue;
        if (Node* holder = FindHolder(child, name)) return holder;
    }
    return nullptr;
}

/// Where a descendant stands, given its name or a path that starts with one: its holder, and its place there.
std::pair<Node*, size_t> Locate(Node& object, std::string_view path) {
    std::pair<Node*, size_t> found{};
    // For "Arm/Hand", Arm is sought at any depth below the object, then Hand at any depth below
    // Arm, so a path may skip levels. One name not found fails the whole path.
    for (std::string_view name : Split(path, "/")) {
        Node* holder = FindHolder(found.first ? found.first->children[found.second] : object, name);
        if (!holder) return {};
        const auto place =
            std::ranges::find_if(holder->children, [&](const Node& n) { return IsObjectNamed(n, name); });
        found = {holder, place - holder->children.begin()};
    }
    return found;
}

/// Takes the attributes that begin with the prefix out of the node.
TemplateLibrary::Variables TakePrefixed(Node& node, std::string_view prefix) {
    TemplateLibrary::Variables taken;
    std::erase_if(node.attributes, [&](const Node::Attribute& attribute) {
        return attribute.name.starts_with(prefix) &&
               taken.emplace(attribute.name.substr(prefix.size()), attribute.value).second;
    });
    return taken;
}

void DropRemoved(Node& object) {
    std::erase_if(object.children, [](const Node& child) { return child.tag.empty(); });
    for (Node& child : object.children) DropRemoved(child);
}

}  // namespace

std::string TemplateLibrary::FileOf(std::string_view resourcePath) {
    return fmt::format("templates/{}.xml", resourcePath);
}

bool TemplateLibrary::Has(const std::string& file) {
    return sources_.contains(file) || Content::Locate(file);
}

// Looks at the file's own attributes alone, so extending an abstract template doesn't make a
// template abstract.
bool TemplateLibrary::IsAbstract(const std::string& file) {
    const Node* source = Source(file);
    return source && source->Get("abstract") == "true";
}

const Node* TemplateLibrary::Source(const std::string& file) {
    if (!Has(file)) return nullptr;
    // The entry is added before loading, so a file that fails to load keeps an empty one and isn't
    // read again. Map entries don't move, so the pointer given stays good while further files are
    // loaded.
    const auto [entry, added] = sources_.try_emplace(file);
    if (added) entry->second = Node::Load(file);
    return entry->second ? &*entry->second : nullptr;
}

std::shared_ptr<const Node> TemplateLibrary::Find(const std::string& file) {
    std::shared_ptr<const Node>& resolved = resolved_[file];
    // With no arguments given, parameters take their defaults. A failure leaves a null entry, and
    // the next call asks Source again.
    if (!resolved && Source(file)) resolved = std::make_shared<Node>(Expand(file, {}, {}));
    return resolved;
}

std::shared_ptr<const Node> TemplateLibrary::Resolve(Node source) {
    return std::make_shared<Node>(ExpandRoot(std::move(source), {}));
}

Node TemplateLibrary::Expand(const std::string& file, const Variables& arguments, const Where& from) {
    const Node* source = Source(file);
    if (!source || depth_ == kMaxDepth) {
        from.Error(file + (source ? " extends itself" : " is missing"));
        return {"Object", {}, {}, {}, from};
    }
    Node named = *source;
    // The file's stem, "BasicZombie" for "templates/Monster/BasicZombie.xml", is set before
    // expansion, so it wins over a name inherited from the base. This works on a copy, as the
    // cached source is used again.
    if (!named.Find("name")) named.Set({"name", std::filesystem::path(file).stem(), named.where});
    ++depth_;
    Node object = ExpandRoot(std::move(named), arguments);
    --depth_;
    return object;
}

Node TemplateLibrary::ExpandRoot(Node source, Variables variables) {
    // Arguments that this template doesn't declare are meant for the one that it extends.
    Variables passedOn = variables;
    // Given speed=3 and hue=red where the template declares param.speed=1, speed keeps 3 and is
    // struck from passedOn, while hue goes on to the base. A default counts just where no argument
    // came.
    for (auto& [name, value] : TakePrefixed(source, "param.")) {
        passedOn.erase(name);
        variables.try_emplace(name, value);
    }
    if (!passedOn.empty() && !source.Find("extends")) {
        source.where.Error(fmt::format("this template has no parameter \"{}\"", passedOn.begin()->first));
    }
    // Must come before Overlay, so that extends and names may hold variables, and Repeat and If
    // have given way to their children.
    SubstituteVariables(source, variables);
    Node object{"Object", {}, {}, {}, source.where};
    Overlay(object, source.tag == "Object" ? std::move(source) : Unfold(std::move(source)), passedOn);
    DropRemoved(object);
    return object;
}

void TemplateLibrary::Overlay(Node& object, Node source, const Variables& passedOn) {
    Variables arguments = TakePrefixed(source, "with.");
    if (const auto base = source.Take("extends")) {
        // What came from outside overrides "with.": a hue=red passed on beats with.hue=blue here.
        for (const auto& [name, value] : passedOn) arguments[name] = value;
        object = Expand(FileOf(*base), arguments, source.where);
    } else if (!arguments.empty()) {
        source.where.Error("\"with.\" needs \"extends\" beside it");
    }
    for (auto& attribute : source.attributes) object.Set(std::move(attribute));

    // Only what was inherited is merged with, so siblings written side by side may share a name or a type.
    const size_t inherited = object.children.size();
    for (Node& child : source.children) {
        if (child.tag == "Gather") {
            const std::string folder(child.Get("folder"));
            for (const std::string& name : Content::List("templates/" + folder, ".xml")) {
                const std::string file = FileOf(folder + "/" + name);
                if (!IsAbstract(file)) object.children.push_back(Expand(file, {}, child.where));
            }
        } else if (IsStructure(child)) {
            OverlayChild(object, std::move(child), inherited);
        } else if (child.Find("name") || child.Find("extends") || child.Find("position")) {
            // With one of these three, a component's element is shorthand for a child object.
            // Without them it is a component of this object, even if it has a rotation or scale.
            OverlayChild(object, Unfold(std::move(child)), inherited);
        } else {
            OverlayComponent(object, std::move(child), inherited);
        }
    }
}

// An Edit reaches descendants at any depth, including ones just added, and "under" puts a new
// object into such a descendant. Otherwise the child merges with an inherited direct child of its
// name, or becomes a new one if there is none or it has no name.
void TemplateLibrary::OverlayChild(Node& object, Node child, size_t inherited) {
    const bool remove = child.Take("remove") == "true";
    const auto descendant = [&](std::string_view path) -> Node* {
        const auto [holder, place] = Locate(object, path);
        if (!holder) child.where.Error(fmt::format("there is no object \"{}\" here", path));
        return holder ? &holder->children[place] : nullptr;
    };

    Node* target = nullptr;
    if (child.tag == "Edit") {
        target = descendant(child.Take("name").value_or(""));
        if (const auto renamed = child.Take("rename")) child.Set({"name", *renamed, child.where});
    } else if (const auto under = child.Take("under")) {
        if (Node* holder = descendant(*under)) target = &holder->children.emplace_back(Node{"Object"});
    } else {
        for (size_t i = 0; !target && i < inherited && child.Find("name"); ++i) {
            if (IsObjectNamed(object.children[i], child.Get("name"))) target = &object.children[i];
        }
        if (!target) target = &object.children.emplace_back(Node{"Object"});
    }
    if (!target) return;
    if (remove) {
        // Marked now and dropped at the end, so that places stay as they are meanwhile.
        *target = {};
        return;
    }
    // Overlay will replace the target by the new base, name included, so the target's present name
    // is carried over unless a rename was given.
    if (child.tag == "Edit" && child.Find("extends") && !child.Find("name")) child.Set(*target->Find("name"));
    Overlay(*target, std::move(child));
}

void TemplateLibrary::OverlayComponent(Node& object, Node component, size_t inherited) {
    const bool remove = component.Take("remove") == "true";
    const auto replaces = component.Take("replaces");
    // Applied before the merge, so attributes from styles override inherited ones just as the
    // element's own do.
    ApplyStyles(component);
    const auto end = object.children.begin() + static_cast<ptrdiff_t>(inherited);
    const auto base = std::ranges::find(object.children.begin(), end, replaces.value_or(component.tag), &Node::tag);
    if (base == end) {
        if (remove || replaces) {
            return component.where.Error(fmt::format("no <{}> is inherited here", replaces.value_or(component.tag)));
        }
        object.children.push_back(std::move(component));
    } else if (remove) {
        *base = {};
    } else {
        // With "replaces", the inherited component changes its type in place and keeps the
        // attributes that aren't overridden. Attributes merge one by one, but new children replace
        // the inherited list whole.
        base->tag = component.tag;
        base->where = component.where;
        for (auto& attribute : component.attributes) base->Set(std::move(attribute));
        if (!component.children.empty()) base->children = std::move(component.children);
        if (!component.text.empty()) base->text = std::move(component.text);
    }
}

void TemplateLibrary::ApplyStyles(Node& component) {
    if (!styles_) {
        // The sheets are read once, when the first component is laid. A sheet that fails to load
        // adds nothing, and of two styles with one name the first stays.
        styles_.emplace();
        for (const std::string& name : Content::List("styles", ".xml")) {
            Node sheet = Node::Load("styles/" + name + ".xml").value_or(Node());
            for (Node& style : sheet.children) {
                const std::string key = style.Take("name").value_or("");
                if (!styles_->try_emplace(key, style).second) style.where.Error("style \"" + key + "\" exists already");
            }
        }
    }
    // The element's own attributes win, then its later styles; a style may have styles itself.
    for (int depth = 0; depth < kMaxDepth && component.Find("style"); ++depth) {
        const std::string list = *component.Take("style");
        const auto names = Split(list, ", ");
        // For "base, big" the last goes first and attributes already set are left alone, so big
        // beats base. As "style" was taken off above, a style's own one can land on the component
        // and start another round, up to kMaxDepth of them.
        for (auto name = names.rbegin(); name != names.rend(); ++name) {
            const auto style = styles_->find(*name);
            if (style == styles_->end()) {
                component.where.Error(fmt::format("unknown style \"{}\"", *name));
                continue;
            }
            for (const auto& attribute : style->second.attributes) {
                if (!component.Find(attribute.name)) component.Set(attribute);
            }
        }
    }
}
