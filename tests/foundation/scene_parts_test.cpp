#include <gtest/gtest.h>

#include "engine/animation/clip_player.h"
#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/frame_pacing.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "foundation/components/frame_rate_manager.h"
#include "foundation/components/text_mesh_outline.h"
#include "foundation/csv/csv_reader.h"
#include "foundation/events/event_toggle.h"
#include "foundation/extensions/rect_extensions.h"
#include "foundation/extensions/scene_object_extensions.h"
#include "foundation/extensions/transform_extension.h"
#include "foundation/input/virtual_pad.h"
#include "foundation/pool/pool_particle.h"
#include "foundation/routine/destroy_timer.h"
#include "foundation/routine/detached_routine.h"
#include "foundation/routine/routine_holder.h"

namespace {

using namespace Kestrix;

/// Writes down what reaches it, for the templates below to bind.
struct Notebook : Component {
    void Describe(Schema& schema) override {
        schema.Elements("Toggle", [&](Schema& element) { toggle.Describe(element); });
        DESCRIBE_METHOD(Shown);
        DESCRIBE_METHOD(Hidden);
        DESCRIBE_METHOD(Clicked);
    }
    void Shown(bool on) { notes.push_back(on ? "shown" : "not shown"); }
    void Hidden(bool on) { notes.push_back(on ? "hidden" : "not hidden"); }
    void Clicked() { notes.emplace_back("clicked"); }

    EventToggle toggle;
    std::vector<std::string> notes;
};

/// A pool of one puff of dust, whose particles live half a second.
struct PuffPool : ObjectPool<PoolParticle> {
    PuffPool() {
        isRegistered = true;
        m_szPoolName = "puffs";
        m_iPoolSize = 1;
        m_templateObject = Template::FromText(R"(<Object name="Puff"><PoolParticle/>
            <ParticleSystem name="Dust" burst="3" life="0.5" duration="0.1"/></Object>)");
    }
};

struct Host : Component {};

}  // namespace

REGISTER_COMPONENT(Notebook);

namespace {

struct SceneParts : testing::Test {
    Engine engine;
};

Routine SleepLong() {
    co_await Seconds(100);
}

Routine EndAtOnce() {
    co_return;
}

TEST_F(SceneParts, APooledEffectGoesBackByItselfOnceItsParticlesHaveDied) {
    const Ref<PuffPool> pool = Object::Create("pool")->AddComponent<PuffPool>();
    engine.Tick();
    ASSERT_EQ(pool->inactiveCount(), 1);

    const Ref<PoolParticle> puff = pool->PopInstance();
    const Ref<ParticleSystem> dust = puff->GetComponentInChildren<ParticleSystem>();
    engine.Tick();
    EXPECT_EQ(dust->ParticleCount(), 3);
    engine.Run(0.4f);
    EXPECT_EQ(pool->activeCount(), 1);
    engine.Run(0.2f);
    EXPECT_EQ(pool->activeCount(), 0);
    EXPECT_EQ(pool->inactiveCount(), 1);
    EXPECT_FALSE(puff->IsActive());

    // Taken back early, it is stopped and emptied, and handed out again it plays from the start.
    EXPECT_EQ(pool->PopInstance(), puff);
    engine.Tick();
    EXPECT_EQ(dust->ParticleCount(), 3);
    pool->PushInstance(puff);
    EXPECT_EQ(dust->ParticleCount(), 0);
    EXPECT_FALSE(dust->IsPlaying());
    EXPECT_EQ(pool->PopInstance(), puff);
    engine.Tick();
    EXPECT_EQ(dust->ParticleCount(), 3);
}

TEST_F(SceneParts, ADetachedRoutineRunsOnTheBehaviourItIsGivenAndAlwaysReportsAStop) {
    DetachedRoutine routine;
    const Ref<Host> host = Object::Create("host")->AddComponent<Host>();
    int finished = 0;
    const Callback count = [&] { ++finished; };

    EXPECT_FALSE(routine.StartRoutine(nullptr, SleepLong(), count).IsRunning());
    EXPECT_FALSE(routine.isRunning());
    EXPECT_FALSE(routine.StartRoutine(host, EndAtOnce(), count).IsRunning());
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(routine.isRunning());

    // A wait of half a second on the game clock, which stands still at time scale 0.
    EXPECT_TRUE(routine.StartRoutine(host, DetachedRoutine::CoWaitForSeconds(0.5f), count).IsRunning());
    {
        Log::Capture log;
        EXPECT_FALSE(routine.StartRoutine(host, SleepLong(), count).IsRunning());
        EXPECT_TRUE(log.Contains("is still running"));
    }
    Clock::SetTimeScale(0);
    engine.Run(1);
    Clock::SetTimeScale(1);
    engine.Run(0.4f);
    EXPECT_TRUE(routine.isRunning());
    engine.Run(0.2f);
    EXPECT_FALSE(routine.isRunning());
    EXPECT_EQ(finished, 2);

    // Unlike a holder's, a stop always reports, but only once.
    routine.StartRoutine(host, SleepLong(), count);
    routine.StopRoutine(nullptr);
    EXPECT_TRUE(routine.isRunning());
    routine.StopRoutine(host);
    routine.StopRoutine(host);
    EXPECT_FALSE(routine.isRunning());
    EXPECT_EQ(finished, 3);

    // Switching the behaviour's object off ends the routine silently and frees the slot.
    routine.StartRoutine(host, SleepLong(), count);
    host->SetActive(false);
    engine.Tick();
    EXPECT_FALSE(routine.isRunning());
    host->SetActive(true);
    EXPECT_TRUE(routine.StartRoutine(host, SleepLong(), count).IsRunning());
    EXPECT_EQ(finished, 3);
}

TEST_F(SceneParts, AToggleRaisesItsTwoEventsFromOneSwitch) {
    const Ref<Notebook> notebook =
        Template::FromText(R"(<Object><Notebook><Toggle enabled="Shown" disabled="Hidden"/></Notebook></Object>)")
            .Instantiate()
            ->GetComponent<Notebook>();
    const struct {
        void (EventToggle::*call)(bool) const;
        bool on;
        std::vector<std::string> notes;
    } cases[] = {
        {&EventToggle::Set, true, {"shown", "not hidden"}},
        {&EventToggle::Set, false, {"not shown", "hidden"}},
        {&EventToggle::SetEnables, false, {"not shown"}},
        {&EventToggle::SetDisables, true, {"hidden"}},
    };
    for (const auto& c : cases) {
        notebook->notes.clear();
        (notebook->toggle.*c.call)(c.on);
        EXPECT_EQ(notebook->notes, c.notes) << c.on;
    }
}

TEST_F(SceneParts, AnInstantiaterMakesSomeChildrenAtOnceAndTheRestOnItsFirstFrame) {
    const Ref<Object> maker = Template::FromText(R"(<Object position="5 0">
        <ObjectInstantiater m_objAwakes="EffectKit/Poof" m_objStarts="EffectKit/Splash, EffectKit/Impact"/>
        </Object>)")
                                  .Instantiate();
    ASSERT_EQ(maker->ChildCount(), 1);
    EXPECT_EQ(maker->Child(0)->Name(), "Poof");
    engine.Tick();
    ASSERT_EQ(maker->ChildCount(), 3);
    EXPECT_EQ(maker->Child(1)->Name(), "Splash");
    EXPECT_EQ(maker->Child(2)->Name(), "Impact");
    // Each keeps its own place, now under the maker.
    EXPECT_EQ(maker->Child(2)->LocalPosition(), Vec3(0));
    EXPECT_EQ(maker->Child(2)->Position(), Vec3(5, 0, 0));
}

TEST_F(SceneParts, ALookAreaTakesTheTouchesFromWhatLiesUnderIt) {
    const Ref<Object> root = Template::FromText(R"(<Object><UIRoot/><Notebook/>
        <Widget name="Under" size="400 400" onClick="Clicked"/>
        <Widget name="Look" size="400 400"><ScreenLook/></Widget></Object>)")
                                 .Instantiate();
    const Ref<Notebook> notebook = root->GetComponent<Notebook>();
    const auto click = [&] {
        Input::Press(UIRoot::ToWindow(Vec2(0)));
        engine.Tick();
        Input::Release();
        engine.Tick();
    };
    click();
    EXPECT_TRUE(notebook->notes.empty());
    root->Child(1)->SetActive(false);
    click();
    EXPECT_EQ(notebook->notes, std::vector<std::string>{"clicked"});
}

TEST_F(SceneParts, AReaderComponentPrintsTheTableWithoutItsEmptyEdge) {
    const CSVReader::LineFirstGrid lines = CSVReader::SplitCsvGrid2("a\nb,\"c,d\"");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (std::vector<std::optional<std::string>>{"a", std::nullopt}));
    EXPECT_EQ(lines[1], (std::vector<std::optional<std::string>>{"b", "c,d"}));

    {
        Log::Capture log;
        CSVReader::DebugOutputGrid(CSVReader::SplitCsvGrid("ID,Name\r\n1,\"Bo\"\"b\"\r\n"));
        EXPECT_TRUE(log.Contains("ID|Name|\n1|Bo\"b|\n")) << log.lines.front();
    }

    Log::Capture log;
    Template::FromText(R"(<Object><CSVReader csvFile="texts/strings.csv"/></Object>)").Instantiate();
    engine.Tick();
    const CSVGrid table(*Content::Read("texts/strings.csv"));
    EXPECT_GE(table.Width(), 12);
    EXPECT_TRUE(log.Contains(fmt::format("size = {},{}", table.Width(), table.Height())));
    EXPECT_TRUE(log.Contains("ID|Korean|English|"));
}

TEST_F(SceneParts, RectanglesAreBuiltMeasuredAndGrown) {
    using namespace RectExtensions;
    const struct {
        Rect rect, expected;
    } cases[] = {
        {GetRect(Vec3(4, 1, 9), Vec3(0, 3, -2)), {0, 1, 4, 2}},
        {GetRect(Vec3(0, 3, 0), Vec3(4, 1, 0)), {0, 1, 4, 2}},
        {GetRect(Vec3(1, 1, 0), 4), {-1, -1, 4, 4}},
        {Extends(Rect{0, 0, 2, 2}, Rect{5, -1, 1, 1}), {0, -1, 6, 3}},
        {Extends(Rect{0, 0, 10, 10}, 1), {-1, -1, 11, 11}},
        {Extends(Rect{0, 0, 10, 10}, Vec2(2, 3)), {-2, -3, 12, 13}},
        {GetWorldRect(nullptr), {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rect, c.expected) << c.expected.x << " " << c.expected.y << " " << c.expected.width;
    }

    const Ref<Widget> widget = Template::FromText(R"(<Object position="2 1" scale="0.5">
        <Widget size="4 2" pivot="bottomLeft"/></Object>)")
                                   .Instantiate()
                                   ->GetComponent<Widget>();
    EXPECT_EQ(GetWorldRect(widget), (Rect{2, 1, 2, 1}));
}

TEST_F(SceneParts, AWidgetIsResizedOverTimeAndLeftAloneOnceGone) {
    using TransformExtension::CoSizingFor;
    const Ref<Widget> widget = Object::Create("panel")->AddComponent<Widget>();
    widget->SetSize({100, 100});
    widget->StartRoutine(CoSizingFor(widget, {300, 50, 9}, 1));
    engine.Run(0.5f);
    EXPECT_NEAR(widget->Size().x, 200, 3);
    EXPECT_NEAR(widget->Size().y, 75, 1);
    engine.Run(0.6f);
    EXPECT_EQ(widget->Size(), Vec2(300, 50));

    widget->StartRoutine(CoSizingFor(widget, {10, 10, 0}, 0));
    EXPECT_EQ(widget->Size(), Vec2(10, 10));

    // A routine run elsewhere ends quietly when its widget goes.
    const Ref<Host> host = Object::Create("host")->AddComponent<Host>();
    const RoutineHandle sizing = host->StartRoutine(CoSizingFor(widget, {90, 90, 0}, 1));
    engine.Run(0.3f);
    widget->GetObject()->Destroy();
    engine.Tick();
    engine.Tick();
    EXPECT_FALSE(sizing.IsRunning());
}

TEST_F(SceneParts, AnOutlineSurroundsItsTextBehindItAndNeedsOne) {
    const Ref<TextMesh> text = Template::FromText("<Object><TextMesh/><TextMeshOutline pixelSize='2'/></Object>")
                                   .Instantiate()
                                   ->GetComponent<TextMesh>();
    engine.Tick();
    const Ref<Object> object = text->GetObject();
    ASSERT_EQ(object->ChildCount(), 8);
    const Vec3 expected[] = {{0, 2, 0.05f},  {2, 2, 0.05f},   {2, 0, 0.05f},  {0, -2, 0.05f},
                             {2, -2, 0.05f}, {-2, -2, 0.05f}, {-2, 0, 0.05f}, {-2, 2, 0.05f}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(object->Child(i)->Name(), "outline");
        EXPECT_EQ(object->Child(i)->LocalPosition(), expected[i]) << i;
    }

    const Ref<TextMeshOutline> bare = Object::Create("bare")->AddComponent<TextMeshOutline>();
    engine.Tick();
    bare->UpdateText();
    EXPECT_EQ(bare->GetObject()->ChildCount(), 0);
}

TEST_F(SceneParts, ATimerThatSwitchesOffIsArmedAgainByEachEnabling) {
    const Ref<Object> lamp =
        Template::FromText("<Object><DestroyTimer m_fTime='1' m_bDisable='true'/></Object>").Instantiate();
    for (int enabling = 0; enabling < 2; ++enabling) {
        engine.Run(0.9f);
        EXPECT_TRUE(lamp->IsActive()) << enabling;
        engine.Run(0.2f);
        EXPECT_FALSE(lamp->IsActive()) << enabling;
        engine.Run(2);
        lamp->SetActive(true);
    }
    EXPECT_TRUE(lamp);
}

TEST_F(SceneParts, TheFrameRateManagerAppliesAndLogsOnlyRealChanges) {
    Log::Capture log;
    const auto changes = [&] {
        std::vector<std::string> lines;
        for (const std::string& line : std::exchange(log.lines, {})) {
            if (line.find("FrameRateManager.") != std::string::npos)
                lines.push_back(line.substr(line.find("FrameRateManager.")));
        }
        return lines;
    };
    Template::FromText("<Object><FrameRateManager m_iVSyncCount='2'/></Object>").Instantiate();
    EXPECT_EQ(FramePacing::Get().vSyncCount, 2);
    EXPECT_EQ(FramePacing::Get().targetFrameRate, -1);
    EXPECT_EQ(changes(), std::vector<std::string>{"FrameRateManager.ApplyVSyncCount(2) : previous vSyncCount = 1"});

    Template::FromText("<Object><FrameRateManager/></Object>").Instantiate();
    FrameRateManager::SetManualFrameRate(30);
    FrameRateManager::RestoreFrameRate();
    FrameRateManager::RestoreFrameRate();
    EXPECT_EQ(changes(), (std::vector<std::string>{
                             "FrameRateManager.ApplyVSyncCount(0) : previous vSyncCount = 2",
                             "FrameRateManager.ApplyFrameRate(60) : previous targetFrameRate = -1",
                             "FrameRateManager.ApplyFrameRate(30) : previous targetFrameRate = 60",
                             "FrameRateManager.ApplyFrameRate(60) : previous targetFrameRate = 30",
                         }));

    // A request that repeats the one held changes nothing.
    Template::FromText("<Object><FrameRateManager/></Object>").Instantiate();
    FrameRateManager::currentVSyncCount().SetValue(2);
    EXPECT_EQ(FramePacing::Get().vSyncCount, 0);
    EXPECT_TRUE(changes().empty());
}

TEST_F(SceneParts, ThePadsStickTravelsAThirdOfTheAreaAndComesBack) {
    const Ref<Object> root = Template::FromText(R"(<Object><UIRoot/>
        <Widget name="Pad" size="300 300" pivot="bottomLeft"><VirtualPad m_tranStick="@Stick"/>
          <Widget name="Stick" size="60 60" position="150 150"/></Widget></Object>)")
                                 .Instantiate();
    const Ref<VirtualPad> pad = root->GetComponentInChildren<VirtualPad>();
    const Ref<Object> stick = root->Child(0)->Child(0);
    const auto at = [](float x, float y) { return UIRoot::ToWindow(Vec2(x, y) / UIRoot::kUnitsPerWorld); };
    engine.Tick();
    Input::Press(at(150, 150));
    engine.Tick();
    EXPECT_LT(glm::length(pad->input()), 0.01f);
    Input::Move(at(299.5f, 150));
    engine.Tick();
    EXPECT_NEAR(pad->input().x, 1, 0.01f);
    EXPECT_NEAR(pad->input().y, 0, 0.01f);
    EXPECT_NEAR(stick->LocalPosition().x, 250, 0.5f);
    EXPECT_NEAR(stick->LocalPosition().y, 150, 0.5f);
    Input::Release();
    engine.Tick();
    EXPECT_EQ(pad->input(), Vec3(0));
    EXPECT_EQ(Vec2(stick->LocalPosition()), Vec2(150, 150));
}

TEST_F(SceneParts, ObjectsAreSwitchedAndLabelledInGroupsSkippingTheAbsent) {
    using namespace SceneObjectExtensions;
    std::vector<Ref<Object>> objects{Object::Create("a"), {}, Object::Create("c")};
    const struct {
        int index;
        bool a, c;
    } cases[] = {{0, true, false}, {2, false, true}, {-1, false, false}, {3, false, false}};
    for (const auto& c : cases) {
        SetActiveIndex(objects, c.index);
        EXPECT_EQ(objects[0]->IsActiveSelf(), c.a) << c.index;
        EXPECT_EQ(objects[2]->IsActiveSelf(), c.c) << c.index;
    }
    SetActiveAll(objects, true);
    EXPECT_TRUE(objects[0]->IsActive() && objects[2]->IsActive());

    std::vector<Ref<Label>> labels{objects[0]->AddComponent<Label>(), {}};
    SetTextAll(labels, "ready");
    EXPECT_EQ(labels[0]->Text(), "ready");
}

TEST_F(SceneParts, AMoveAtASpeedTakesNoFrameMoreThanItsDistanceNeeds) {
    using TransformExtension::CoMoveTo;
    const Ref<RoutineHolder> holder = Object::Create("runner")->AddComponent<RoutineHolder>();
    const Ref<Object> runner = holder->GetObject();
    EXPECT_FALSE(holder->StartCo(CoMoveTo(runner, {3, 4, 0}, 0)).IsRunning());
    EXPECT_EQ(runner->Position(), Vec3(3, 4, 0));

    // Five units at ten a second: half a second, which is thirty ticks.
    holder->StartCo(CoMoveTo(runner, {3, 9, 0}, 10));
    engine.Run(0.25f);
    EXPECT_NEAR(runner->Position().y, 6.5f, 0.01f);
    for (int tick = 0; tick < 15; ++tick) engine.Tick();
    EXPECT_EQ(runner->Position(), Vec3(3, 9, 0));
    EXPECT_FALSE(holder->isRunning());
}

TEST_F(SceneParts, ATurnGoesThroughEachAngleAsGivenAndALayerReachesOnlyWhatLiesBelow) {
    using namespace TransformExtension;
    const Ref<RoutineHolder> holder = Object::Create("turner")->AddComponent<RoutineHolder>();
    const Ref<Object> turner = holder->GetObject();
    // The start is folded into -180 to 180 degrees, the destination is taken as it is.
    const struct {
        float start, destination, halfWay;
    } cases[] = {{0, 270, 135}, {0, -90, -45}, {350, 10, 0}, {200, 100, -30}};
    for (const auto& c : cases) {
        turner->SetLocalEuler({0, 0, c.start});
        holder->StartCo(CoRotateFor(turner, Vec3(0, 0, c.destination), 1));
        engine.Run(0.5f);
        EXPECT_NEAR(turner->LocalEuler().z, c.halfWay, 0.5f) << c.start << " to " << c.destination;
        engine.Run(0.6f);
        EXPECT_EQ(turner->LocalEuler().z, c.destination);
        EXPECT_FALSE(holder->isRunning());
    }

    const Ref<Object> child = Object::Create("child", turner);
    const Ref<Object> grandchild = Object::Create("grandchild", child);
    const int ownLayer = turner->Layer();
    SetChildLayer(turner, ownLayer + 3);
    EXPECT_EQ(turner->Layer(), ownLayer);
    EXPECT_EQ(child->Layer(), ownLayer + 3);
    EXPECT_EQ(grandchild->Layer(), ownLayer + 3);
}

TEST_F(SceneParts, AnAnimationHeldBackOnRealTimeStartsWhileTheGameStandsStill) {
    const Ref<Object> object =
        Template::FromText("<Object><RandomAniPlayer m_delayMin='1' m_delayMax='1' m_unscaledTime='true'/></Object>")
            .Instantiate();
    const Ref<ClipPlayer> player = object->AddComponent<ClipPlayer>();
    Clock::SetTimeScale(0);
    engine.Run(0.9f);
    EXPECT_FALSE(player->IsEnabled());
    engine.Run(0.2f);
    EXPECT_TRUE(player->IsEnabled());
}

}  // namespace
