#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

class Renderer;
class UIElement;

/// What shows a bone: its widget or panel, its renderer, or failing those all the renderers below it.
/// A mesh is coloured through its tint, which leaves the material's colour to the game's flashes.
class BoneLook {
public:
    BoneLook() = default;
    explicit BoneLook(Object& bone);

    Color GetColor() const;
    bool IsVisible() const;
    std::string Image() const;

    void SetTint(Color tint);
    void SetAlpha(float alpha);
    void SetVisible(bool visible);
    void SetImage(const std::string& image);

private:
    Ref<UIElement> element_;
    std::vector<Ref<Renderer>> renderers_;
};
