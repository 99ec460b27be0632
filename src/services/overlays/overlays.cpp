/*
 * Puts up notices, lists and pictures by opening an Overlay from a template and filling in its
 * named parts. No state is kept here, since each overlay sees to its own closing.
 */
#include "services/overlays/overlays.h"

#include "engine/render/picture.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "services/overlays/overlay.h"

namespace Overlays {
namespace {

// The template must have an object of this name that carries a Label.
void SetText(Object& root, std::string_view label, const std::string& text) {
    root.Find(label)->GetComponent<Label>()->SetText(text);
}

}  // namespace

void ShowNotice(const std::string& text) {
    const Template look("Services/Notice");
    // Earlier notices are found by the template's name, so this has to come before the new one
    // opens, or it would be destroyed too.
    for (const auto& root : Scene::Get().Roots()) {
        if (root->Name() == look.Name()) root->Destroy();
    }
    if (const auto notice = Overlay::Open(look)) SetText(*notice->GetObject(), "Text", text);
}

void ShowList(const std::string& title, const std::vector<Row>& rows) {
    const auto list = Overlay::Open("Services/List");
    if (!list) return;
    SetText(*list->GetObject(), "Title", title);
    float drop = 0;
    for (const Row& row : rows) {
        const Ref<Object> line =
            Template(row.earned ? "Services/ListRow" : "Services/ListRowDimmed").Instantiate(list->Holder);
        // Rows are stacked downwards by their own heights: after rows of 40 and 30, the third sits
        // at -70.
        line->SetLocalXY({0, -drop});
        drop += line->GetComponent<Widget>()->Height();
        SetText(*line, "Title", row.title);
        SetText(*line, "Text", row.text);
        SetText(*line, "Value", row.value);
    }
}

void ShowPicture(const std::string& picture, std::function<void()> closed) {
    if (const auto advert = Overlay::Open("Services/Advert", std::move(closed))) {
        advert->Holder->GetComponent<Sprite>()->SetSprite(picture);
    }
}

bool HasPicture(const std::string& picture) {
    return Picture::Exists(picture);
}

}  // namespace Overlays
