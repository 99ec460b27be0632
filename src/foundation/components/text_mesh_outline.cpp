/*
 * Builds one offset copy of a text mesh for each outline entry and keeps the copies matched to the
 * source. `OnStart` creates them with the source's material and draw order, then `UpdateText`
 * copies text, font, layout and faded colour. Later changes to the source show in the copies only
 * after another `UpdateText`.
 */
#include "foundation/components/text_mesh_outline.h"

#include "engine/render/text_mesh.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT_AS(Kestrix::TextMeshOutline, "TextMeshOutline");

namespace Kestrix {
namespace {

/// How far the copies lie behind the text, in local units.
constexpr float kCopyDepth = 0.05f;

}  // namespace

void TextMeshOutline::Outline::Describe(Schema& schema) {
    DESCRIBE_FIELDS(m_offset);
}

void TextMeshOutline::Outline::CopyDrawOrder(const TextMesh& source) const {
    if (copy) copy->SetDrawOrder(source.DrawOrder());
}

void TextMeshOutline::Describe(Schema& schema) {
    DESCRIBE_FIELDS(pixelSize, outlineColor);
    // Read into a separate list, so that a template without `Outline` elements keeps the eight
    // defaults.
    std::vector<Outline> authored;
    schema.List("Outline", authored);
    if (!authored.empty()) m_arrOutlines = std::move(authored);
}

void TextMeshOutline::OnCreate() {
    m_txtMesh = GetComponent<TextMesh>();
}

void TextMeshOutline::OnStart() {
    m_bStarted = true;
    if (!m_txtMesh || m_arrOutlines.empty()) return;
    matOutline_ = *m_txtMesh->GetMaterial();
    for (Outline& outline : m_arrOutlines) {
        const Ref<Object> object = Object::Create("outline", GetObject());
        // Only x and y of the offset count: {1, -1, 0} with a `pixelSize` of 0.5 lands at (0.5,
        // -0.5, 0.05).
        object->SetLocalPosition({Vec2(outline.m_offset) * pixelSize, kCopyDepth});
        outline.copy = object->AddComponent<TextMesh>();
        *outline.copy->GetMaterial() = matOutline_;
        outline.CopyDrawOrder(*m_txtMesh);
    }
    UpdateText();
}

void TextMeshOutline::UpdateText() {
    // Calls before the first frame do nothing; `OnStart` ends with an update that catches up.
    if (!m_bStarted || !m_txtMesh || m_arrOutlines.empty()) return;
    const TextMesh& source = *m_txtMesh;
    // The copies overlap, so they have to fade faster than the text to seem to fade with it.
    outlineColor.a = source.GetColor().a * source.GetColor().a;
    // At a text opacity of 0.5 the copies get 0.25. This replaces whatever alpha `outlineColor`
    // had.
    for (const Outline& outline : m_arrOutlines) {
        if (!outline.copy) continue;
        TextMesh& copy = *outline.copy;
        copy.SetColor(outlineColor);
        copy.outlineColor = outlineColor;
        copy.text = source.text;
        copy.size = source.size;
        copy.font = source.font;
        copy.align = source.align;
        copy.maxWidth = source.maxWidth;
    }
}

void TextMeshEx::SetOutlineText(TextMesh* label, std::string text) {
    if (!label) return;
    label->text = std::move(text);
    if (const Ref<TextMeshOutline> outline = label->GetComponent<TextMeshOutline>()) {
        outline->UpdateText();
    } else {
        // The text is already set, so the new component picks it up when it starts.
        label->GetObject()->AddComponent<TextMeshOutline>();
    }
}

}  // namespace Kestrix
