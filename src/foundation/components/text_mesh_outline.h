#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

class TextMesh;

namespace Kestrix {

/// Outlines the text mesh on its object with offset copies behind it, which it builds on its first frame.
class TextMeshOutline : public Component {
public:
    struct Outline {
        void Describe(Schema& schema);
        /// Makes the copy sort with the text.
        void CopyDrawOrder(const TextMesh& source) const;

        Vec3 m_offset{0};  ///< In steps of `pixelSize`.
        Ref<TextMesh> copy;
    };

    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnStart() override;

    /// Brings the copies up to date with the text and its opacity.
    void UpdateText();

    float pixelSize = 1;  ///< Local units.
    Color outlineColor{0, 0, 0, 1};

private:
    /// `<Outline m_offset="x y"/>` elements in the template replace these eight.
    std::vector<Outline> m_arrOutlines = {{{0, 1, 0}},  {{1, 1, 0}},   {{1, 0, 0}},  {{0, -1, 0}},
                                          {{1, -1, 0}}, {{-1, -1, 0}}, {{-1, 0, 0}}, {{-1, 1, 0}}};
    /// Also its renderer: a text mesh draws itself.
    Ref<TextMesh> m_txtMesh;
    /// The text's material as it was on the first frame, which every copy is given.
    Material matOutline_;
    bool m_bStarted = false;
};

namespace TextMeshEx {

/// Sets the text, and gives it an outline if it has none.
void SetOutlineText(TextMesh* label, std::string text);

}  // namespace TextMeshEx

}  // namespace Kestrix
