/*
 * Sorts the widgets and panels below a screen into one map per kind at creation, and answers
 * lookups from those maps. A lookup by name goes through Lookup or GetPart, and both fall back to
 * StandIn when they find nothing. Callers can therefore chain calls on the answer without a null
 * check.
 */
#include "presentation/ui/game_ui_base.h"

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/ui/gui_manager.h"

namespace {

/// "Sprite" or "sprite": the name of a part that nobody looks up.
bool IsAnonymous(std::string_view name, std::string_view anonymous) {
    // Only the first letter may differ in case: "Label" and "label" both match, while "LABEL" and
    // "Label2" do not and are indexed.
    return name == anonymous ||
           (!name.empty() && name[0] == std::tolower(anonymous[0]) && name.substr(1) == anonymous.substr(1));
}

template <class Part>
Ref<Object> ObjectIn(const GameUIBase::PartList<Part>& list, std::string_view name) {
    const auto found = list.find(name);
    return found != list.end() && found->second ? found->second->GetObject() : nullptr;
}

}  // namespace

template <class Part>
void GameUIBase::Index(PartList<Part>& list, Ref<Part> part, std::string_view anonymous) {
    if (IsAnonymous(part->Name(), anonymous)) return;
    // emplace leaves an entry that is already there untouched, which is how the first of a name
    // wins. A later part of that name is only logged, and can't be reached through this list.
    const auto [entry, added] = list.emplace(part->Name(), part);
    if (!added && entry->second != part) Log::Info("{} 같은게있따... {}", NameOf(typeid(*this)), part->Name());
}

template <class Part>
Ref<Part> GameUIBase::Lookup(const PartList<Part>& list, std::string_view name) {
    if (const auto found = list.find(name); found != list.end() && found->second) return found->second;
    const Ref<Object> standIn = StandIn(name);
    const Ref<Part> part = standIn->GetComponent<Part>();
    return part ? part : standIn->AddComponent<Part>();
}

void GameUIBase::OnCreate() {
    for (const Ref<Widget>& widget : GetComponentsInChildren<Widget>()) {
        // The derived kinds are tested first, and the last test compares the exact class. Any
        // other subclass of Widget is therefore logged and left out, not filed as a plain widget.
        if (const auto sprite = widget.As<Sprite>()) {
            Index(spriteList, sprite, "Sprite");
        } else if (const auto label = widget.As<Label>()) {
            Index(labelList, label, "Label");
        } else if (typeid(*widget.Get()) == typeid(Widget)) {
            Index(widgetList, widget, "Container");
        } else {
            Log::Info("{} 해당사항 없음... {}", NameOf(typeid(*this)), widget->Name());
        }
    }
    for (const Ref<Panel>& panel : GetComponentsInChildren<Panel>()) {
        Index(panelList, panel, "Panel");
        // A scroll view goes into both lists, so GetPanel finds it too, and GetPart needs no
        // search of its own for it.
        if (const auto scrollView = panel.As<ScrollView>()) Index(scrollViewList, scrollView, "Panel");
    }
    started = true;
}

Ref<Widget> GameUIBase::GetWidget(std::string_view name) {
    return Lookup(widgetList, name);
}

Ref<Sprite> GameUIBase::GetSprite(std::string_view name) {
    return Lookup(spriteList, name);
}

Ref<Label> GameUIBase::GetLabel(std::string_view name) {
    return Lookup(labelList, name);
}

Ref<Panel> GameUIBase::GetPanel(std::string_view name) {
    return Lookup(panelList, name);
}

Ref<ScrollView> GameUIBase::GetScrollView(std::string_view name) {
    return Lookup(scrollViewList, name);
}

Ref<Object> GameUIBase::GetPart(std::string_view name) {
    // The order decides when kinds share a name: a widget "Star" hides a sprite "Star". Find comes
    // last and can reach objects that were never indexed.
    Ref<Object> part = ObjectIn(widgetList, name);
    if (!part) part = ObjectIn(spriteList, name);
    if (!part) part = ObjectIn(labelList, name);
    if (!part) part = ObjectIn(panelList, name);
    if (!part) part = GetObject()->Find(name);
    return part ? part : StandIn(name);
}

SoundContext GameUIBase::PlaySound(std::string_view name) {
    return SoundManager::instance->PlaySound(name);
}

void GameUIBase::CloseSelf() {
    // typeid of *this gives the class of the actual screen, not GameUIBase, and that name is the
    // key in the registry.
    GUIManager::instance->CloseGameUI(NameOf(typeid(*this)));
}

void GameUIBase::ShowButton(std::string_view spriteName, bool shown) {
    const Ref<Sprite> button = GetSprite(spriteName);
    button->SetActive(shown);
    button->SetTouchable(shown);
}

void GameUIBase::SetTouchable(std::string_view partName, bool touchable) {
    if (const auto widget = GetPart(partName)->GetComponent<Widget>()) widget->SetTouchable(touchable);
}

std::string GameUIBase::Numbered(std::string_view prefix, int number) {
    return fmt::format("{}{}", prefix, number);
}

Ref<Object> GameUIBase::StandIn(std::string_view missingName) {
    Log::Error("{} has no part \"{}\"", NameOf(typeid(*this)), missingName);
    if (!standIn_) {
        // Below an inactive holder, so that it stays unseen even if it is switched on.
        const Ref<Object> holder = Object::Create("Missing", GetObject());
        holder->SetActive(false);
        standIn_ = Object::Create("StandIn", holder);
    }
    return standIn_;
}
