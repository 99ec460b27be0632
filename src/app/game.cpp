/*
 * Starts the engine, then the services, then the first scene, and shuts the engine down while both
 * members still exist.
 */
#include "app/game.h"

#include "engine/scene/scene.h"

Game::Game(const GameOptions& options) : engine_(options.engine), services_(options.services) {
    Scene::Get().Load(options.firstScene);
}

Game::~Game() {
    engine_.Shutdown();
}
