#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "presentation/audio/sound_context.h"

class Label;
class Panel;
class ScrollView;
class Sprite;
class Widget;

/// The base of every screen, and of list items that have named parts. At creation it indexes the parts below it by
/// their objects' names. Parts that are inactive then, or named just "Container", "Sprite", "Label" or "Panel", are
/// left out, and the first of a name wins. ui_motion.h has the ways in which popups and badges move.
class GameUIBase : public Component {
public:
    template <class Part>
    using PartList = std::map<std::string, Ref<Part>, std::less<>>;

    /// An override calls this first.
    void OnCreate() override;

    /// Runs at every opening, once the screen is active.
    virtual void Initialize() = 0;
    /// Runs at every closing, while the screen is still active.
    virtual void Dispose() = 0;

    /// A missing name is logged as an error and gives an unseen stand-in, so the answer is always safe to use.
    Ref<Widget> GetWidget(std::string_view name);
    Ref<Sprite> GetSprite(std::string_view name);
    Ref<Label> GetLabel(std::string_view name);
    Ref<Panel> GetPanel(std::string_view name);
    Ref<ScrollView> GetScrollView(std::string_view name);
    /// The object of a part of any kind; failing that, any object of that name below the screen.
    Ref<Object> GetPart(std::string_view name);

    /// One of a numbered family: `GetSprite("Star", 2)` is "Star2".
    Ref<Widget> GetWidget(std::string_view prefix, int number) { return GetWidget(Numbered(prefix, number)); }
    Ref<Sprite> GetSprite(std::string_view prefix, int number) { return GetSprite(Numbered(prefix, number)); }
    Ref<Label> GetLabel(std::string_view prefix, int number) { return GetLabel(Numbered(prefix, number)); }
    Ref<Object> GetPart(std::string_view prefix, int number) { return GetPart(Numbered(prefix, number)); }

    PartList<Widget> widgetList;
    PartList<Sprite> spriteList;
    PartList<Label> labelList;
    PartList<Panel> panelList;
    PartList<ScrollView> scrollViewList;
    /// The creation step has run.
    bool started = false;

protected:
    /// Once, at once and at its own pitch.
    static SoundContext PlaySound(std::string_view name);
    /// Closes this screen through the registry.
    void CloseSelf();
    /// A button that is both drawn and touchable, or neither.
    void ShowButton(std::string_view spriteName, bool shown);
    void SetTouchable(std::string_view partName, bool touchable);

private:
    static std::string Numbered(std::string_view prefix, int number);
    template <class Part>
    void Index(PartList<Part>& list, Ref<Part> part, std::string_view anonymous);
    template <class Part>
    Ref<Part> Lookup(const PartList<Part>& list, std::string_view name);
    Ref<Object> StandIn(std::string_view missingName);

    Ref<Object> standIn_;
};
