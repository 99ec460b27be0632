#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/core/current.h"
#include "engine/core/node.h"

/// Reads templates and works out their inheritance, parameters, repeats and styles, once each. What it gives is a
/// plain tree: `Object` nodes whose children are components and further objects.
class TemplateLibrary : public Current<TemplateLibrary> {
public:
    using Variables = std::map<std::string, std::string, std::less<>>;

    static std::string FileOf(std::string_view resourcePath);

    bool Has(const std::string& file);
    bool IsAbstract(const std::string& file);
    /// Null if the file is missing or malformed.
    std::shared_ptr<const Node> Find(const std::string& file);
    std::shared_ptr<const Node> Resolve(Node source);

private:
    const Node* Source(const std::string& file);
    Node Expand(const std::string& file, const Variables& arguments, const Where& from);
    Node ExpandRoot(Node source, Variables variables);
    /// Lays what `source` says over `object`.
    void Overlay(Node& object, Node source, const Variables& passedOn = {});
    void OverlayChild(Node& object, Node child, size_t inherited);
    void OverlayComponent(Node& object, Node component, size_t inherited);
    void ApplyStyles(Node& component);

    std::map<std::string, std::optional<Node>> sources_;
    std::map<std::string, std::shared_ptr<const Node>> resolved_;
    std::optional<std::map<std::string, Node, std::less<>>> styles_;
    int depth_ = 0;
};
