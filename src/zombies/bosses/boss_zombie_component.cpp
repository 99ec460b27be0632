/*
 * Links a boss to the game's events: the main scene starts the fight if he is in CinemaWaitState,
 * and a failed game puts a living boss into FailedState before OnBatterDefeated runs.
 * OnFightStarted has to leave CinemaWaitState, or a repeated scene event would start the fight
 * again.
 */
#include "zombies/bosses/boss_zombie_component.h"

#include "engine/animation/animator.h"
#include "presentation/audio/sound_manager.h"
#include "stagerun/game_play_system.h"

void BossZombieComponent::StartFight() {
    SoundManager::instance->FadeBGM(true, 1);
    GamePlaySystem::instance->StartGame(1);
}

void BossZombieComponent::OnSetUp() {
    BasicZombieComponent::OnSetUp();
    if (!MainRoot::instance) return;
    MainRoot::instance->ActiveSceneEventChanged.Add({this, &BossZombieComponent::OnSceneEventChanged});
    MainRoot::instance->ActiveMainGameEventChanged.Add({this, &BossZombieComponent::OnMainGameEventChanged});
}

void BossZombieComponent::OnSceneEventChanged(SceneReason reason) {
    if (reason == SceneReason::MainGameScene && patternState == PatternState::CinemaWaitState) OnFightStarted();
}

void BossZombieComponent::OnMainGameEventChanged(GameReason reason) {
    if (reason != GameReason::Failed || destroy) return;
    patternState = PatternState::FailedState;
    OnBatterDefeated();
}

void BossZombieComponent::WatchLaugh(std::string_view state) {
    // NormalizedTime counts loops: with smileCount 3 the laugh ends once it passes 2, in the third
    // loop.
    if (IsInState(state) && zombieAnimator->NormalizedTime() > smileCount - 1) ZombieSmileDisable();
}

float BossZombieComponent::StageX() const {
    return Position().x - GamePlaySystem::instance->TargetCameraPosition();
}
