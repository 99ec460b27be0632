#pragma once

#include "engine/scene/component.h"

class Renderer;

/// Dresses the underground room for the dungeon level that is being played.
class MapBonusObjectComponent : public Component {
public:
    void Describe(Schema& schema) override;

    /// On any other stage than a dungeon level the room goes back to its authored look.
    void SetMapRenderer();

    std::vector<Ref<Renderer>> wallMesh, wallMesh2, objectMesh;
    /// A picture for each difficulty level, level 1 first.
    std::vector<std::string> wallMaterial, wallMaterial2, objectMaterial;

    void OnCreate() override;

private:
    /// The authored pictures of walls, floor and ornaments.
    std::vector<std::pair<Ref<Renderer>, std::string>> authored_;
};
