#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

struct Node;

/// Names an authored tree of objects: "Monster/BasicZombie" is `templates/Monster/BasicZombie.xml`, which is read
/// on first use. docs/templates.md describes the format.
class Template {
public:
    Template() = default;
    Template(std::string resourcePath);
    Template(const char* resourcePath) : Template(std::string(resourcePath)) {}
    /// Any content file in the same format, such as a scene or a movie.
    static Template FromFile(std::string file);
    static Template FromText(std::string_view xml);

    const std::string& Path() const { return path_; }
    /// The name that its instances have.
    std::string Name() const;
    /// Quietly tells whether there is such a template.
    bool Exists() const;
    explicit operator bool() const { return Exists(); }
    /// It is only there to be extended.
    bool IsAbstract() const;

    /// With its authored local pose. A missing template is a logged error and gives nothing.
    Ref<Object> Instantiate(Object* parent = nullptr) const;
    /// At a world position and turned by `angle` degrees, both set before any hook runs.
    Ref<Object> Instantiate(Vec3 position, float angle = 0, Object* parent = nullptr) const;

private:
    struct Binding;

    std::shared_ptr<const Node> Resolve() const;
    Ref<Object> Instantiate(Object* parent, const Vec3* position, float angle) const;
    static Object& Build(const Node& node, Object* parent, std::vector<Binding>& bindings);

    std::string path_;
    std::string file_;
    std::shared_ptr<const Node> inline_;
};
