#pragma once

#include "engine/engine.h"
#include "services/services.h"

struct GameOptions {
    EngineOptions engine;
    ServiceOptions services;
    std::string firstScene = "Logo";
};

/// The whole game put together: the engine, the services and the first scene. Whoever owns it runs its ticks, be it
/// the window's loop or the driver; its end is the orderly quit.
class Game {
public:
    /// Throws StartupError.
    explicit Game(const GameOptions& options);
    ~Game();

    Engine& GetEngine() { return engine_; }

private:
    Engine engine_;
    Services services_;
};
