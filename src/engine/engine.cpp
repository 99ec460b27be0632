/*
 * Builds the systems, advances them in a fixed order and takes them down again. A tick goes from
 * input through physics, frame hooks and tweens to the late hooks, then audio, and raises
 * `Settled` last. While the scene is modal, physics and tweens stand still, but hooks and routines
 * are still called.
 */
#include "engine/engine.h"

#include "engine/audio/audio_system.h"
#include "engine/core/guarded.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/scene/template_library.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_system.h"

namespace {

// Built on first use, so that registering works even while other statics are being initialised.
std::vector<void (*)()>& ShutdownResets() {
    static std::vector<void (*)()> resets;
    return resets;
}

}  // namespace

void AtShutdown(void (*reset)()) {
    if (std::ranges::find(ShutdownResets(), reset) == ShutdownResets().end()) ShutdownResets().push_back(reset);
}

struct Engine::Systems {
    TemplateLibrary templates;
    AudioSystem audio{!Engine::Get().Options().headless};
    PhysicsWorld physics;
    TweenSystem tweens;
    Graphics graphics;
    Input input;
    UISystem ui;

    // Last, so that it goes first: dying components still use the others.
    Scene scene;
};

Engine::Engine(const EngineOptions& options) : options_(options) {
    // Clock and random stream are set before the systems exist, so whatever these read as they are
    // built belongs to this run.
    Clock::Reset();
    if (options.date) Clock::SetNow(*options.date);
    Random::Seed(options.seed);
    systems_ = std::make_unique<Systems>();
}

Engine::~Engine() {
    systems_->scene.Clear();
    // The list is emptied before the resets run, so one that registers again doesn't disturb the
    // loop.
    for (const auto reset : std::exchange(ShutdownResets(), {})) reset();
}

void Engine::Tick() {
    Scene& scene = systems_->scene;
    // Read once, so a scene that turns modal midway doesn't split the tick: physics and tweens
    // either both run or both wait.
    const bool waiting = scene.Modal();
    systems_->graphics.RememberPoses();
    systems_->ui.RememberPoses();
    Clock::Advance(waiting);

    systems_->input.BeginTick();
    systems_->ui.DeliverInput();

    scene.RunHook(TickHook::PhysicsStep);
    if (!waiting) systems_->physics.Step(Clock::Delta());
    scene.RunRoutines(Wait::Phase::PhysicsStep);

    scene.RunHook(TickHook::Frame);
    scene.RunRoutines(Wait::Phase::Frame);
    scene.RunHook(TickHook::Animate);
    if (!waiting) systems_->tweens.Tick();

    scene.RunHook(TickHook::AfterFrame);
    scene.RunRoutines(Wait::Phase::EndOfFrame);

    scene.EndTick();
    systems_->audio.Tick();
    Guarded("the end of the tick", Settled);
}

void Engine::Run(float seconds) {
    // At 1/60 s a tick, 0.1 s makes 6 ticks; half a tick or less makes none.
    for (int ticks = RoundToInt(seconds / Clock::kTickSeconds); ticks > 0; --ticks) Tick();
}

void Engine::SetForeground(bool foreground) {
    // Being told the same state again does nothing.
    if (std::exchange(foreground_, foreground) == foreground) return;
    systems_->audio.SetSuspended(!foreground);
    systems_->scene.Broadcast([=](Component& component) { component.OnApplicationFocus(foreground); });
    systems_->scene.Broadcast([=](Component& component) { component.OnApplicationPause(!foreground); });
    Guarded("the change of focus", Settled);
}

void Engine::Shutdown() {
    // Set before the hooks run, so a quit hook that calls this again returns at once. The
    // destructor clears the scene but sends no quit hooks.
    if (std::exchange(shutDown_, true)) return;
    systems_->scene.Broadcast([](Component& component) { component.OnApplicationQuit(); });
    systems_->scene.Clear();
    Guarded("the quit", Settled);
}
