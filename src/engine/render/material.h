#pragma once

#include "engine/core/ref.h"
#include "engine/render/picture.h"

/// An actor's material colour that leaves its picture as drawn. White doubles it.
constexpr Color kNeutralColor = Color::Grey(0.5f);

/// How one renderer looks: its own picture and colour, under a name by which code can pick it out.
class Material : public Tracked {
public:
    /// A name that no picture has is a logged error, and shows nothing.
    void SetImage(std::string_view pictureName) { picture = Picture::Find(pictureName); }

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    std::string name;
    Color color;
    const Picture* picture = nullptr;
    bool additive = false;
};
