/*
 * Exercises the scene's life cycle by having components write each hook they receive into one
 * shared trace string, which the tests compare with the exact expected order. The fixture owns an
 * engine, makes traced objects and returns what a single tick wrote. Other tests cover routines,
 * modal objects, scene loading, poses, component lookup, sibling order, events and random ranges,
 * mostly through the same fixture.
 */
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/schema.h"

namespace {

// Shared by all tests and not reset between them, so text from an earlier test may still be here
// when the next begins.
std::string trace;

/// Writes its hooks to the trace, and runs what a test gives it in them.
struct Tracer : Component {
    // Public and taking a plain string, so that events can bind it as a listener as well as the
    // hooks using it.
    void Note(const char* hook) { trace += Name() + "." + hook + " "; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override {
        Note("frame");
        // Most tests leave this unset, so calling an empty Callback has to be harmless.
        onFrame();
    }
    void OnAfterFrame() override { Note("after"); }
    void OnDestroy() override {
        Note("destroy");
        onDestroy();
    }

    Callback onFrame, onDestroy;
};

/// Inherits most of its tick hooks and adds one.
struct Walker : Tracer {
    void OnAnimate() override { Note("animate"); }
};

/// Has no tick hooks at all.
struct Still : Component {
    void OnStart() override { trace += Name() + ".start "; }
};

}  // namespace

REGISTER_COMPONENT(Tracer);
REGISTER_COMPONENT(Walker);
REGISTER_COMPONENT(Still);

namespace {

struct SceneTest : testing::Test {
    Ref<Tracer> Add(const char* name, Object* parent = nullptr) {
        return Object::Create(name, parent)->AddComponent<Tracer>();
    }
    // Reading also empties the trace, so each check sees only what happened since the last one.
    std::string Trace() { return std::exchange(trace, ""); }
    // Clears first, so create, enable and disable hooks that ran between ticks do not appear in
    // the result.
    std::string Tick() {
        trace.clear();
        engine.Tick();
        return Trace();
    }

    Engine engine;
};

// Counts before the first wait, so starting the routine already adds one. It does not end by
// itself, and steps must outlive every resumption.
Routine Count(int* steps, float seconds) {
    for (;; co_await Seconds(seconds)) ++*steps;
}

TEST_F(SceneTest, HooksRunPhaseByPhaseAndInactiveObjectsAreOnlyCreated) {
    // Drops what earlier tests left, since the next check reads the trace without a tick to clear
    // it.
    Trace();
    const auto root =
        Template::FromText(R"(<Tracer name="a"><Tracer name="b"/><Tracer name="c" active="false"/></Tracer>)")
            .Instantiate();
    EXPECT_EQ(Trace(), "a.create b.create c.create a.enable b.enable ");
    EXPECT_EQ(Tick(), "a.start b.start a.step b.step a.frame b.frame a.after b.after ");
    root->SetActive(false);
    // Activating c under an inactive parent runs no hook; it is enabled only when root comes back.
    root->Find("c")->SetActive(true);
    EXPECT_EQ(Trace(), "a.disable b.disable ");
    EXPECT_EQ(Tick(), "");
    root->Find("b")->SetActive(false);
    root->SetActive(true);
    // Only c starts here. a was started in the first tick, and enabling it again does not repeat
    // that.
    EXPECT_EQ(Tick(), "c.start a.step c.step a.frame c.frame a.after c.after ");
}

TEST_F(SceneTest, EachHookKeepsTheOrderOfEnablingWhateverTheClassesOverride) {
    const auto a = Add("a");
    const auto w = Object::Create("w")->AddComponent<Walker>();
    Template::FromText(R"(<Still name="s"/>)").Instantiate();
    const auto c = Add("c");
    EXPECT_EQ(Tick(),
              "a.start w.start s.start c.start a.step w.step c.step a.frame w.frame c.frame w.animate a.after "
              "w.after c.after ");

    // Enabled again, it goes to the end of every list it is on; the holes left behind close.
    w->SetEnabled(false);
    w->SetEnabled(true);
    a->SetEnabled(false);
    Trace();
    EXPECT_EQ(Tick(), "c.step w.step c.frame w.frame w.animate c.after w.after ");
    a->SetEnabled(true);
    Trace();
    EXPECT_EQ(Tick(), "c.step w.step a.step c.frame w.frame a.frame w.animate c.after w.after a.after ");
    c->SetEnabled(false);
    Trace();
    EXPECT_EQ(Tick(), "w.step a.step w.frame a.frame w.animate w.after a.after ");
}

// Asking twice for the same object, or for a child of a doomed parent, must still destroy each one
// only once. The hooks of the current tick run to the end first, so b.after comes before
// a.disable.
TEST_F(SceneTest, DestructionWaitsForTheTicksEndAndMayCascadeFromHooks) {
    const auto a = Add("a"), child = Add("child", a->GetObject()), b = Add("b");
    a->onFrame = [&] {
        a->GetObject()->Destroy();
        a->GetObject()->Destroy();
        child->GetObject()->Destroy();
    };
    child->onDestroy = [&] {
        // The parent's reference still holds here, even though its own destroy hook has already
        // run.
        EXPECT_TRUE(a);
        // Requested while destruction is under way, b still goes in the same tick instead of
        // waiting for the next.
        b->GetObject()->Destroy();
    };
    EXPECT_TRUE(Tick().ends_with("b.after a.disable a.destroy child.disable child.destroy b.disable b.destroy "));
    EXPECT_EQ(Scene::Get().ObjectCount(), 0);

    const auto successor = Add("successor");
    EXPECT_FALSE(a || child || b) << "a reused slot must not revive old references";
    EXPECT_TRUE(successor);
}

TEST_F(SceneTest, AnEmptyReferenceIsLoggedAndOthersStillRun) {
    // The error is logged under the component whose hook was running, and b's frame hook still
    // runs after it.
    Add("a")->onFrame = [] { Ref<Tracer>()->Note("never"); };
    Add("b");
    Log::Capture log;
    EXPECT_NE(Tick().find("b.frame"), std::string::npos);
    EXPECT_TRUE(log.Contains("Tracer on a: used an empty Ref"));
}

TEST_F(SceneTest, RoutinesStepAtOnceFollowScaledTimeAndStopWithTheirObject) {
    const auto a = Add("a");
    int steps = 0;
    // One count at the start, then one at 0.5 and one at 1 second, makes 3. At half time scale
    // another second adds only 0.5 scaled seconds, hence 4.
    RoutineHandle handle = a->StartRoutine(Count(&steps, 0.5f));
    EXPECT_EQ(steps, 1);
    engine.Run(1);
    EXPECT_EQ(steps, 3);
    Clock::SetTimeScale(0.5f);
    engine.Run(1);
    EXPECT_EQ(steps, 4);

    a->SetActive(false);
    // Reactivating does not revive the routine; the count stays at 4 through the next two seconds.
    a->SetActive(true);
    EXPECT_FALSE(handle.IsRunning());
    engine.Run(2);
    const RoutineHandle next = a->StartRoutine(Count(&steps, 1));
    // The old handle refers to a finished routine, so stopping it must not touch the one just
    // started.
    handle.Stop();
    EXPECT_EQ(steps, 5);
    EXPECT_TRUE(next.IsRunning());
}

TEST_F(SceneTest, ARoutineAwaitsAnotherAndMayStopItself) {
    struct Steps {
        static Routine Inner() {
            co_await NextFrame();
            trace += "inner ";
        }
        static Routine Outer(RoutineHandle* self) {
            // Inner waits a frame, which lets StartRoutine return and fill the handle before Stop
            // is called through it.
            co_await Inner();
            self->Stop();
            // Stop does not cut the routine off at once. It runs on to its next co_await and is
            // not resumed after that, so "late" is not written.
            trace += "outer ";
            co_await NextFrame();
            trace += "late ";
        }
    };
    RoutineHandle handle;
    handle = Object::Create("a")->AddComponent<Component>()->StartRoutine(Steps::Outer(&handle));
    EXPECT_EQ(Tick(), "inner outer ");
    EXPECT_EQ(Tick(), "");
}

TEST_F(SceneTest, AModalObjectKeepsEverythingElseWaiting) {
    int steps = 0;
    Add("game")->StartRoutine(Count(&steps, 0));
    const auto movie = Add("movie");
    Tick();
    const double time = Clock::Time();
    Scene::Get().SetModal(movie->GetObject());
    // The modal object still gets this tick's hooks, since destruction waits for the end. Its
    // going also lifts the block, so game runs in the next tick.
    movie->GetObject()->Destroy();
    EXPECT_EQ(Tick(), "movie.step movie.frame movie.after movie.disable movie.destroy ");
    // One count at the start and one in the first tick; the modal tick adds none, and the clock
    // stands still too.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(Clock::Time(), time);
    EXPECT_EQ(Tick(), "game.step game.frame game.after ");
}

TEST_F(SceneTest, ALoadReplacesAllButKeptObjects) {
    Content::Mount(PLONKFIELD_TESTS_DIR "/engine/fixtures");
    // kept hangs under old, so it has to survive although its parent is destroyed by the load.
    const auto old = Add("old"), kept = Add("kept", old->GetObject());
    kept->GetObject()->KeepAcrossScenes();
    Scene::Get().Load("Fixture");
    EXPECT_TRUE(Scene::Get().IsLoading());
    Tick();
    EXPECT_FALSE(Scene::Get().IsLoading() || old);
    EXPECT_TRUE(kept && Scene::Get().Find("Newcomer"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    const auto parent = Template::FromText(R"(<Object position="3 4 5" rotation="90" scale="2"/>)").Instantiate();
    const auto child = Template::FromText("<Object/>").Instantiate({1, 2, 3}, 30);
    // In the parent's frame the child lands at x -1, y 1: the offset (-2, -2) turned back by 90
    // degrees and halved. With the parent at 180 degrees that becomes (2, -2), which added to (3,
    // 4) gives (5, 2).
    child->SetParent(parent);
    EXPECT_NEAR(glm::distance(child->Position(), Vec3(1, 2, 3)), 0, 1e-4);
    EXPECT_NEAR(child->Angle(), 30, 1e-3);
    EXPECT_EQ(child->WorldScale(), Vec3(1));
    parent->SetLocalAngle(180);
    EXPECT_NEAR(glm::distance(child->Position(), Vec3(5, 2, 3)), 0, 1e-4);
    // Placing a child by world position divides by the parent's scale, so zero must not leave an
    // infinite or undefined local position.
    parent->SetLocalScale(0);
    child->SetPosition({7, 7, 7});
    EXPECT_TRUE(std::isfinite(child->LocalPosition().x));
}

/// Something a component can be that is not a component itself.
struct Hearing {
    // The virtual destructor makes the type polymorphic, which the dynamic_cast back to Component
    // needs.
    virtual ~Hearing() = default;
};
struct Listener : Still, Hearing {};

TEST_F(SceneTest, AComponentIsFoundByItsOwnClassABaseOrAnInterfaceWhateverWasAskedBefore) {
    const Ref<Object> object = Object::Create("Mixed");
    const Component* walker = object->AddComponent<Walker>().Get();
    const Component* listener = object->AddComponent<Listener>().Get();
    // Asked twice each, so that the second answer comes from what the first left behind.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(object->GetComponent<Tracer>().Get(), walker);
        EXPECT_EQ(object->GetComponent<Walker>().Get(), walker);
        EXPECT_EQ(object->GetComponent<Still>().Get(), listener);
        EXPECT_EQ(object->GetComponent<Listener>().Get(), listener);
        EXPECT_EQ(dynamic_cast<const Component*>(ComponentCast<const Hearing>(listener)), listener);
        EXPECT_EQ(ComponentCast<const Hearing>(walker), nullptr);
        EXPECT_EQ(object->GetComponents<Tracer>().size(), 1u);
        // Still was just found on another object; that answer must not carry over to an object
        // whose only component is a Tracer.
        EXPECT_FALSE(Object::Create("Bare")->AddComponent<Tracer>()->GetObject()->GetComponent<Still>());
        EXPECT_EQ(ComponentCast<const Walker>(static_cast<const Component*>(nullptr)), nullptr);
    }
}

TEST_F(SceneTest, AChildCanBeMovedToAnyPlaceAmongItsSiblings) {
    const auto parent =
        Template::FromText(R"(<Object><Object name="a"/><Object name="b"/><Object name="c"/></Object>)").Instantiate();
    const auto names = [&] {
        std::string order;
        for (const auto& child : parent->Children()) order += child->Name();
        return order;
    };
    const Ref<Object> c = parent->FindChild("c");
    EXPECT_EQ(c->SiblingIndex(), 2);
    c->SetSiblingIndex(0);
    EXPECT_EQ(names(), "cab");
    c->SetSiblingIndex(1);
    EXPECT_EQ(names(), "acb");
    // An index past the end is clamped to the last place.
    c->SetSiblingIndex(9);
    EXPECT_EQ(names(), "abc");
}

TEST_F(SceneTest, AnEventWalksItsListAsItStoodAndSkipsTheDestroyed) {
    const auto a = Add("a"), b = Add("b"), c = Add("c");
    Event<const char*> event;
    // Runs first on every call, before the other listeners. In the first call it removes one of
    // the two entries for a, which is skipped at once, while the added c waits for the next call.
    event.Add([&](const char*) {
        event.Remove({a, &Tracer::Note});
        event.Add({c, &Tracer::Note});
    });
    for (const auto& listener : {a, a, b}) event.Add({listener, &Tracer::Note});
    Trace();
    event("1");
    EXPECT_EQ(Trace(), "a.1 b.1 ");
    b->GetObject()->Destroy();
    Tick();
    // The second a is removed, b is destroyed, and the c added during this very call waits, so
    // just the c from the first call answers.
    event("2");
    EXPECT_EQ(Trace(), "c.2 ");
}

TEST(RandomStream, RangesKeepTheirBoundsEvenWhenEmptyOrReversed) {
    // The first bound is included and the second is not, in either direction: from 5 to 2 gives 5,
    // 4 or 3. Equal bounds give that value.
    const struct { int from, to, least, most; } cases[] = {{2, 5, 2, 4}, {3, 3, 3, 3}, {5, 2, 3, 5}, {-2, 0, -2, -1}};
    RandomStream stream(7);
    for (const auto& c : cases) {
        std::set<int> seen;
        // A hundred draws from at most three values make missing an end very unlikely, and the
        // fixed seed makes the outcome repeatable.
        for (int i = 0; i < 100; ++i) seen.insert(stream.Range(c.from, c.to));
        EXPECT_EQ(*seen.begin(), c.least);
        EXPECT_EQ(*seen.rbegin(), c.most);
    }
}

}  // namespace
