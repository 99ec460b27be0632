/*
 * Puts the tutorial behind a test, brings it into a running stage on request, and reads the game's
 * state for it through the singletons. The constructor only sets the tutorial number; a test that
 * needs the stage calls Enter first.
 */
#pragma once

#include "data/state/client_data_settings.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/particle_system_manager.h"
#include "presentation/ui/gui_manager.h"
#include "stagerun/game_play_system.h"
#include "stagerun/player_manager.h"
#include "support/game_test.h"
#include "waves/monster_manager.h"

/// A test on a quiet street, past the tutorial.
class QuietStageTest : public GameTest {
protected:
    QuietStageTest() { Do("set TutorialNumber -1"); }

    /// Plays the stage up to its start; none of its own zombies will come.
    void Enter(int stage = 100) {
        Do("stage {}; until StartGame", stage);
        // A million seconds lies far beyond the length of a test, so the entries stay in the list
        // but don't fall due.
        for (PreCreateMonsterData& entry : MonsterManager::instance->preCreateMonsterList) entry.CreateSec = 1e6f;
    }

    static float CameraX() { return GamePlaySystem::instance->TargetCameraPosition(); }
    static float BatterHealth() { return PlayerManager::instance->GetPlayerHealth(); }
    static ClientDataSettings& Player() { return *ClientDataSettings::instance; }
    static bool IsOpen(std::string_view screen) { return GUIManager::instance->IsOpen(screen); }
    // Counts entries, so an effect listed twice gives 2 and one that isn't playing gives 0.
    static int Effects(std::string_view name) {
        return std::ranges::count(ParticleSystemManager::instance->PlayingEffects(), name);
    }
    static int Sounds(std::string_view name) {
        return std::ranges::count(SoundManager::instance->PlayingSounds(), name);
    }
};
