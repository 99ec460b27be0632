/*
 * Exercises the foundation components in a fresh engine for each test: singletons, a pool,
 * routines, timers, moves, labels, a touch pad and others. A test puts components on new objects,
 * by type through Make or by name through a template, lets the engine tick or run, and reads back
 * their state or the captured log. Checks that an object is gone come after a tick, when a Ref to
 * it tests false. A log capture has to be opened before the step whose messages it should hold.
 */
#include <gtest/gtest.h>

#include "engine/animation/clip_player.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/frame_pacing.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "foundation/behaviour/managed_singleton.h"
#include "foundation/behaviour/static_behaviour.h"
#include "foundation/components/billboard.h"
#include "foundation/components/child_maker.h"
#include "foundation/components/frame_rate_manager.h"
#include "foundation/components/text_mesh_outline.h"
#include "foundation/extensions/scene_object_extensions.h"
#include "foundation/extensions/transform_extension.h"
#include "foundation/input/virtual_pad.h"
#include "foundation/logging/log_manager.h"
#include "foundation/motion/delay_value.h"
#include "foundation/motion/move_behaviour.h"
#include "foundation/pool/pool_behaviour.h"
#include "foundation/routine/interval_processor.h"

namespace {

using namespace Kestrix;

// Counts its log-outs, which shows whether a refused duplicate was still being told of them.
struct Account : ManagedSingleton<Account> {
    void OnLogOut() override { ++logOuts; }
    int logOuts = 0;
};
struct Umpire : StaticBehaviour<Umpire> {};
struct Pellet : PoolBehaviour<Pellet> {};
// Holds two clones to begin with, few enough for a test to make it grow by taking a third.
struct PelletPool : ObjectPool<Pellet> {
    PelletPool() {
        isRegistered = true;
        m_iPoolSize = 2;
        m_templateObject = Template::FromText("<Object name='Pellet'><Pellet/></Object>");
    }
};

}  // namespace

// The pool's template names Pellet in its text, while the other types here are made by type.
REGISTER_COMPONENT(Pellet);

namespace {

struct Components : testing::Test {
    template <class T>
    static Ref<T> Make() {
        return Object::Create("test")->AddComponent<T>();
    }

    Engine engine;
};

// Lasts far longer than the tests run, so a routine that ends did not get there by waiting.
Routine SleepLong() {
    co_await Seconds(100);
}

TEST_F(Components, ASingletonIsMadeOnceAndNotAfterItsEnd) {
    const Ref<Account> first = Account::Instance();
    // An instance already exists, so this second one is gone after the next tick and the log-out
    // reaches only the first.
    const Ref<Account> duplicate = Make<Account>();
    engine.Tick();
    Account::LogOut();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(first->logOuts, 1);
    first->GetObject()->Destroy();
    engine.Tick();
    // Once the instance has been destroyed, asking for it does not make another.
    EXPECT_FALSE(Account::Instance());
}

TEST_F(Components, AnInactiveInstanceStandsAsideAndIsRefusedOnceActivated) {
    const Ref<Object> parked = Object::Create("parked");
    parked->SetActive(false);
    const Ref<Account> idle = parked->AddComponent<Account>();
    // The component on the inactive object has not claimed the place, so asking for the instance
    // makes a new one on an object named after the type.
    const Ref<Account> live = Account::Instance();
    EXPECT_NE(live.Get(), idle.Get());
    EXPECT_EQ(live->GetObject()->Name(), "(anonymous namespace).Account");
    // Switching the object on turns its component into a duplicate, and the whole object is
    // removed, not just the component.
    parked->SetActive(true);
    engine.Tick();
    EXPECT_FALSE(parked);
    EXPECT_EQ(Account::Instance(), live);
    Account::LogOut();
    EXPECT_EQ(live->logOuts, 1);
}

TEST_F(Components, APoolGrowsAndOutlivesARefusedNamesake) {
    Log::Capture log;
    const Ref<PelletPool> pool = Make<PelletPool>();
    // The second pool is refused with one error, and its end must not take away the first pool's
    // clones.
    Make<PelletPool>()->GetObject()->Destroy();
    engine.Tick();
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(pool->inactiveCount(), 2);

    // The third call finds the pool empty, so a new clone is made.
    const Ref<Pellet> pellets[] = {pool->PopInstance(), pool->PopInstance(), pool->PopInstance()};
    pellets[0]->BackToPool();
    // Giving the same clone back twice counts once. Of the three, one is then idle, one was
    // destroyed and one is still out.
    pellets[0]->BackToPool();
    pellets[1]->GetObject()->Destroy();
    engine.Tick();
    EXPECT_FALSE(pellets[0]->IsActive());
    EXPECT_EQ(pool->inactiveCount(), 1);
    EXPECT_EQ(pool->activeCount(), 1);
    EXPECT_TRUE(log.Contains("Do not Destroy ManagedObject"));
}

TEST_F(Components, AnIdleCloneThatIsDestroyedLeavesTheRestInOrderAndACutOffOneGoesQuietly) {
    const Ref<PelletPool> pool = Make<PelletPool>();
    engine.Tick();
    const Ref<Pellet> first = pool->PopInstance(), second = pool->PopInstance(), third = pool->PopInstance();
    pool->PushInstance(first);
    pool->PushInstance(second);
    pool->PushInstance(third);
    {
        Log::Capture log;
        // The destroyed clone lies in the middle of the idle ones. The others keep their order,
        // and the last one given back is the first to come out: third, then first.
        second->GetObject()->Destroy();
        engine.Tick();
        EXPECT_TRUE(log.Contains("Do not Destroy ManagedObject"));
    }
    EXPECT_EQ(pool->inactiveCount(), 2);
    EXPECT_EQ(pool->PopInstance(), third);
    EXPECT_EQ(pool->PopInstance(), first);

    Log::Capture log;
    // Cut off from the pool, the clone is no longer taken back, stays active and can be destroyed
    // without a message.
    third->DelInstance();
    third->BackToPool();
    EXPECT_TRUE(third->IsActive());
    third->GetObject()->Destroy();
    engine.Tick();
    EXPECT_TRUE(log.lines.empty());
    // Only the first clone still belongs to the pool and is out, so one comes back.
    pool->PushAllInstances();
    EXPECT_EQ(pool->inactiveCount(), 1);
    EXPECT_EQ(pool->activeCount(), 0);
}

TEST_F(Components, AHolderRunsOneRoutineAndIgnoresItsWaits) {
    const Ref<RoutineHolder> holder = Make<RoutineHolder>();
    int finished = 0;
    const Callback count = [&] { ++finished; };
    // A wait of zero ends within the call itself, so the count is already 1 when StartCo returns.
    EXPECT_FALSE(holder->StartCo(RoutineHolder::CoWaitForSeconds(0), count).IsRunning());
    EXPECT_TRUE(holder->StartCo(SleepLong(), count).IsRunning());
    Log::Capture log;
    // The holder is busy, so this routine is refused with a message and its callback is never
    // called.
    EXPECT_FALSE(holder->StartCo(SleepLong(), count).IsRunning());
    EXPECT_TRUE(log.Contains("is still running"));
    // One tick is enough to end the wait of a hundred seconds, since the holder steps on without
    // honouring it.
    engine.Tick();
    EXPECT_EQ(finished, 2);

    holder->StartCo(SleepLong(), count);
    holder->SetActive(false);
    // The routine was cut off when the holder was switched off, so stopping it now does not call
    // the callback.
    holder->StopCo(true);
    EXPECT_EQ(finished, 2);
}

TEST_F(Components, TimersFollowTheirOwnClocks) {
    int scaled = 0, real = 0;
    const Ref<Object> object = Template::FromText("<Object><DestroyTimer/></Object>").Instantiate();
    IntervalProcessor::CreateProcessor(object, 0.5f, {[&] { ++scaled; }});
    IntervalProcessor::CreateProcessor(object, 0.5f, {[&] { ++real; }})->SetRealtime(true);
    // With scaled time standing still, the first processor keeps to its one call at the start. The
    // real-time one fires at 0, 0.5 and 1.0 s, three calls in 1.2 s. The destroy timer waits for
    // scaled time too, so the object lives on until time runs again.
    Clock::SetTimeScale(0);
    engine.Run(1.2f);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(real, 3);
    EXPECT_TRUE(object);
    Clock::SetTimeScale(1);
    engine.Run(1.1f);
    EXPECT_FALSE(object);
}

TEST_F(Components, MovesReplaceEachOtherAndEndWithTheirTarget) {
    const Ref<MoveBehaviour> mover = Make<MoveBehaviour>();
    const Ref<Object> target = Object::Create("target");
    target->SetPosition({10, 0, 0});
    int finished = 0;
    mover->MoveFor(Vec3(0, 9, 0), 1, [&] { ++finished; });
    // The new move replaces the first, which calls its callback at once although it never arrived.
    // The scaling runs beside the move.
    mover->MoveFor(target, 1);
    mover->ScaleFor(3, 1);
    EXPECT_EQ(finished, 1);
    engine.Run(0.5f);
    target->Destroy();
    engine.Run(0.6f);
    // The target vanished halfway, so the mover stays near 5 of 10, while the scaling still
    // reaches 3.
    EXPECT_NEAR(mover->Position().x, 5.1f, 0.2f);
    EXPECT_EQ(mover->transform()->LocalScale().x, 3);

    mover->SetPosition(Vec3(0));
    mover->StartRoutine(TransformExtension::CoJumpFor(mover->transform(), {4, 0, 7}, {10, 1}));
    engine.Run(0.5f);
    // Halfway through the jump x is 2 of 4 and the height 2.5. The z of 7 is not followed and
    // stays at 0.
    EXPECT_LT(glm::distance(mover->Position(), Vec3(2, 2.5f, 0)), 1e-3f);
}

TEST_F(Components, ALabelCountsDownInItsTint) {
    const Ref<Label> label = Make<Label>();
    DelayValue value;
    value.SetDuration(1);
    value.SetNegativeColor({1, 0, 0});
    value.SetDelayValue(9000, 1000);
    // The value has run down from 9000 to 1000 by now, and the label keeps the colour for falling
    // values even at the end.
    engine.Run(1.1f);
    value.UpdateValue(label);
    value.UpdateColor(label);
    EXPECT_EQ(label->Text(), "1,000");
    EXPECT_EQ(label->GetColor(), value.negativeColor());
    // The count starts at 2 and lasts 1, so at 2.25 a quarter has passed: 1000 * 0.25 = 250.
    EXPECT_EQ(DelayValue::LerpValue(0, 1000, 2, 1, 2.25f), 250);
}

TEST_F(Components, AnOutlineIsEightFainterCopies) {
    const Ref<TextMesh> text = Make<TextMesh>();
    text->SetAlpha(0.5f);
    TextMeshEx::SetOutlineText(text, "one");
    engine.Tick();
    // A second call gives the new text to the outline without adding another eight children.
    TextMeshEx::SetOutlineText(text, "two");
    ASSERT_EQ(text->GetObject()->ChildCount(), 8);
    const Ref<TextMesh> copy = text->GetObject()->Child(7)->GetComponent<TextMesh>();
    EXPECT_EQ(copy->text, "two");
    EXPECT_EQ(copy->GetColor().a, 0.25f);

    BehaviourExtensions::SafeDestroyChildren(text);
    // The children are off the list at once, though the objects themselves are checked only after
    // the next tick.
    EXPECT_EQ(text->GetObject()->ChildCount(), 0);
    engine.Tick();
    EXPECT_FALSE(copy);
}

TEST_F(Components, TheFrameRateIsAskedForAndShown) {
    Template::FromText("<Object><FrameRateManager m_isShowFrameRate='true'/></Object>").Instantiate();
    FrameRateManager::SetManualFrameRate(30);
    EXPECT_EQ(FramePacing::Get().targetFrameRate, 30);
    FrameRateManager::RestoreFrameRate();
    EXPECT_EQ(FramePacing::Get().targetFrameRate, 60);
    EXPECT_EQ(FramePacing::Get().vSyncCount, 0);
    engine.Run(3);
    // The test makes no label of its own, so the one found here comes from the manager.
    EXPECT_EQ(Scene::Get().FindComponent<Label>()->Text(), "60 fps");
}

TEST_F(Components, ThePadFollowsAFingerWithinItsCircle) {
    const Ref<Object> root = Template::FromText(R"(<Object><UIRoot/>
        <Widget name="Pad" size="300 300" pivot="bottomLeft"><VirtualPad/></Widget></Object>)")
                                 .Instantiate();
    const Ref<VirtualPad> pad = root->GetComponentInChildren<VirtualPad>();
    engine.Tick();
    // The pad covers 0 to 300, with its middle at 150. A finger in the corner is 149 away on both
    // axes, outside the circle, so the input is drawn back to length 1, which is 0.707 on each
    // axis.
    Input::Press(UIRoot::ToWindow(Vec2(299, 299) / UIRoot::kUnitsPerWorld));
    engine.Tick();
    EXPECT_NEAR(pad->input().x, 0.707f, 0.01f);
    Input::Release();
    engine.Tick();
    EXPECT_EQ(pad->input().x, 0);
}

TEST_F(Components, TheFirstStaticBehaviourStaysCurrent) {
    Log::Capture log;
    const Ref<Umpire> first = Make<Umpire>();
    // The second one is reported and destroyed, and neither its arrival nor its end displaces the
    // first.
    Make<Umpire>()->GetObject()->Destroy();
    engine.Tick();
    EXPECT_EQ(Umpire::GetInstance<Umpire>(), first);
    EXPECT_TRUE(log.Contains("is already exist!!"));
}

TEST_F(Components, AChildMakerMakesFindsAndClears) {
    const Ref<ChildMaker> maker = Make<ChildMaker>();
    // Without a template there is nothing to clone, so no child comes back.
    EXPECT_FALSE(maker->CreateChild<Pellet>());
    const Ref<Pellet> child = maker->CreateChild<Pellet>(Template::FromText("<Object><Pellet/></Object>"));
    EXPECT_EQ(maker->GetChild<Pellet>(0), child);
    EXPECT_FALSE(maker->GetChild<Pellet>(1));
    maker->ClearChildren();
    EXPECT_EQ(maker->childCount(), 0);
    engine.Tick();
    EXPECT_FALSE(child);
}

TEST_F(Components, ABillboardsUpIsTheChosenCameraAxis) {
    const Ref<Billboard> billboard = Make<Billboard>();
    // The camera is not turned, so its axes are those of the world and can be compared with
    // GetAxis directly.
    billboard->referenceCamera = Make<Camera>();
    for (const auto axis : {Billboard::Axis::up, Billboard::Axis::left, Billboard::Axis::forward}) {
        billboard->axis = axis;
        engine.Tick();
        EXPECT_LT(glm::distance(billboard->transform()->Up(), Billboard::GetAxis(axis)), 1e-4f);
    }
}

TEST_F(Components, AnAnimationIsHeldBackForItsDelay) {
    // Equal limits leave no room for chance: the delay is exactly 1 s, between the checks at 0.9
    // and 1.1 s.
    const Ref<Object> object =
        Template::FromText("<Object><RandomAniPlayer m_delayMin='1' m_delayMax='1'/></Object>").Instantiate();
    const Ref<ClipPlayer> player = object->AddComponent<ClipPlayer>();
    engine.Run(0.9f);
    EXPECT_FALSE(player->IsEnabled());
    engine.Run(0.2f);
    EXPECT_TRUE(player->IsEnabled());
}

TEST_F(Components, ThePlayLogSkipsColumnsWithoutAValue) {
    const Ref<LogManager> log = LogManager::Instance();
    EXPECT_EQ(log->Name(), "Kestrix.LogManager");
    // A column without a getter still has its name in the header, but the line's prefix leaves no
    // gap for it and goes straight on to B's 7.
    log->AddColumn("A", nullptr);
    log->AddColumn("B", [] { return std::string("7"); });
    EXPECT_EQ(log->GetColumnNames(), "시간,로그,A,B");
    EXPECT_TRUE(log->GetLogPrefix("hit").ends_with(",hit,7"));
}

}  // namespace
