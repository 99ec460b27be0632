#include <functional>

#include "engine/render/graphics.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_system.h"
#include "ui_fixture.h"

namespace {

class WidgetDrawing : public UIFixture {
protected:
    /// How much red there is at that point, from 0 to 255.
    static int Red(const Bitmap& shot, Vec2 at) {
        const glm::ivec2 pixel = Pixels(at);
        return shot.bytes.at(4 * (pixel.y * shot.columns + pixel.x));
    }
};

TEST_F(WidgetDrawing, PanelsFillsAndModelsShowWhatTheyShould) {
    struct Probe {
        Vec2 at;
        int red;
    };
    const struct {
        std::string screen;
        std::vector<Probe> probes;
    } cases[] = {
        {"<Panel name='P' alpha='0.5'><Widget name='W' alpha='0.5'><Sprite name='S' size='50'/></Widget></Panel>",
         {{{0, 0}, 64}, {{30, 0}, 0}}},
        {"<Panel name='P' size='100' position='50 0'><Panel name='Q' size='400 20'><Sprite name='S' "
         "size='900'/></Panel></Panel>",
         {{{5, 0}, 255}, {{-5, 0}, 0}, {{105, 0}, 0}, {{50, 15}, 0}}},
        {"<Panel name='P' size='200' clip='hole'><Sprite name='S' size='900'/></Panel>",
         {{{0, 0}, 0}, {{95, 0}, 0}, {{105, 0}, 255}, {{-80, 80}, 255}}},
        {"<Sprite name='S' size='100' fillAmount='0.25'/>", {{{-30, 0}, 255}, {{-20, 0}, 0}}},
        {"<Sprite name='S' size='100' fill='vertical' invert='true' fillAmount='0.25'/>",
         {{{0, 30}, 255}, {{0, 20}, 0}}},
        {"<Sprite name='S' size='100' fill='radial' fillAmount='0.6'/>",
         {{{45, 45}, 255}, {{45, -45}, 255}, {{-10, -40}, 255}, {{-40, -10}, 0}, {{-10, 40}, 0}}},
        {"<Sprite name='S' size='100' image=''/><Sprite name='T' size='100' enabled='false'/>", {{{0, 0}, 0}}},
        // A model's z sorts its own parts, but never lifts them over a later widget.
        {R"(<UIModel name='M' scale='20' alpha='1'>
              <SpriteRenderer name='Near' image='shapes/square' size='4' position='0 0 -5' color='#800'/>
              <SpriteRenderer name='Far' image='shapes/square' size='10' color='#f00'/>
            </UIModel><Sprite name='S' size='20' color='#400'/>)",
         {{{0, 0}, 0x44}, {{30, 0}, 0x88}, {{80, 0}, 255}, {{110, 0}, 0}}},
    };
    for (const auto& c : cases) {
        Build(c.screen);
        const Bitmap shot = Graphics::Get().Capture();
        for (const Probe& probe : c.probes) {
            EXPECT_NEAR(Red(shot, probe.at), probe.red, 2) << c.screen << " at " << probe.at.x << ' ' << probe.at.y;
        }
    }
}

TEST_F(WidgetDrawing, WhatIsShownFollowsEveryChangeOfTheTree) {
    // The way through the interface's tree is kept from one picture to the next, so each change of the tree or of the
    // roots shows at once: a bright and a dark sprite lie on each other on the right, a clipping panel stands on the
    // left, and a second root, switched off, holds a sprite in the middle.
    Build(R"(<Panel name='Left' size='40' position='-60 0'><Widget name='Bare'/></Panel>
             <Widget name='Right' position='60 0'>
               <Sprite name='Bright' size='40'/><Sprite name='Dark' size='40' color='#400'/>
             </Widget>
             <Widget name='Holder'><UIRoot name='Inner' depth='1' enabled='false'><Sprite size='20'/></UIRoot></Widget>)");
    const Ref<Object> left = Find("Left"), bare = Find("Bare"), bright = Find("Bright");
    const Ref<UIRoot> inner = Get<UIRoot>("Inner");
    const struct {
        std::string_view what;
        std::function<void()> change;
        int onLeft, onRight, inMiddle;
        bool wideSeen;
    } cases[] = {
        {"as built", [] {}, 0, 0x44, 0, false},
        {"a sprite comes to a branch that had none",
         [&] { Template::FromText("<Sprite name='Wide' size='200' color='#800'/>").Instantiate(bare.Get()); }, 0x88,
         0x44, 0, true},
        {"a branch is switched off", [&] { left->SetActive(false); }, 0, 0x44, 0, false},
        {"and on again", [&] { left->SetActive(true); }, 0x88, 0x44, 0, true},
        {"siblings change places", [&] { bright->SetSiblingIndex(1); }, 0x88, 255, 0, true},
        {"an object moves into a clipping panel", [&] { bright->SetParent(bare.Get(), false); }, 255, 0x44, 0, true},
        {"a root comes", [&] { inner->SetEnabled(true); }, 255, 0x44, 255, true},
        {"and goes while its object stays", [&] { inner->SetEnabled(false); }, 255, 0x44, 0, true},
        {"an object goes",
         [&] {
             bright->Destroy();
             engine_.Tick();
         },
         0x88, 0x44, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const Bitmap shot = Graphics::Get().Capture();
        EXPECT_NEAR(Red(shot, {-60, 0}), c.onLeft, 2);
        EXPECT_NEAR(Red(shot, {60, 0}), c.onRight, 2);
        EXPECT_NEAR(Red(shot, {0, 0}), c.inMiddle, 2);
        // What tools and touches see follows the same way.
        const std::vector<WidgetReport> seen = UISystem::Get().VisibleWidgets();
        EXPECT_EQ(std::ranges::count(seen, std::string("Left/Bare/Wide"), &WidgetReport::path), c.wideSeen ? 1 : 0);
    }
}

}  // namespace
