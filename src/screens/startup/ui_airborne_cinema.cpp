/*
 * Plays the dialogue as three routines, started by Initialize, HeroWaitMessage and StartMessage.
 * Each waits a moment, then sets the state, the side and the pause for a line before awaiting it.
 * `kingLanded_` shuts out the alarm's line after the landing and decides in EndDialog how the game
 * goes on.
 */
#include "screens/startup/ui_airborne_cinema.h"

#include "data/tables/string_data_settings.h"
#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "stagerun/game_play_system.h"
#include "stagerun/player_manager.h"
#include "waves/monster_manager.h"

REGISTER_COMPONENT(UIAirborneCinema);

namespace {

constexpr float kLineSeconds = 2, kWonderingSeconds = 10, kWonderingSpeed = 2;
constexpr float kAlarmSeconds = 4.5f, kLandingSeconds = 0.1f;

std::string Text(int id) {
    return StringDataSettings::instance->GetString(id);
}

}  // namespace

void UIAirborneCinema::Initialize() {
    DialogueScreen::Initialize();
    enemyCinemaState = EnemyCinemaState::EnemyStartDialog;
    enemyState = kingLanded_ = false;
    Play(Opening());
}

void UIAirborneCinema::HeroWaitMessage() {
    // An alarm that comes after a skip has closed the screen, or after the landing, must not
    // replace what is playing.
    if (!IsActive() || kingLanded_) return;
    enemyCinemaState = EnemyCinemaState::HeroMessage1;
    Play(Wondering());
}

void UIAirborneCinema::StartMessage() {
    kingLanded_ = true;
    enemyCinemaState = EnemyCinemaState::EnemyMessage0;
    Play(Audience());
}

Routine UIAirborneCinema::EnemyBalloon(std::string text, MessageSprite portrait, float speed) {
    // `enemyState` is read at the call, so a routine sets it before asking for the line.
    return Say(enemyState, portrait, std::move(text), speed);
}

Routine UIAirborneCinema::Opening() {
    using enum EnemyCinemaState;
    co_await Hold(1);
    enemyCinemaState = HeroMessage0;
    enemyState = false;
    nextMessageDelaySec = kLineSeconds;
    PlayerManager::instance->OnAirborneIdleTrigger();
    co_await EnemyBalloon(Text(1001), HeroPortrait());

    enemyCinemaState = EnemyWait;
    enemyState = false;
    PlayerManager::instance->OnAirborneTrigger();
    // The opening ends without EndDialog: the screen stays up for the alarm or the landing.
    SoundManager::instance->FadeBGM(true, 1.5f);
}

Routine UIAirborneCinema::Wondering() {
    co_await Hold(kAlarmSeconds);
    enemyCinemaState = EnemyCinemaState::EnemyWait;
    enemyState = false;
    nextMessageDelaySec = kWonderingSeconds;
    co_await EnemyBalloon(Text(1002), HeroPortrait(), kWonderingSpeed);
}

Routine UIAirborneCinema::Audience() {
    using enum EnemyCinemaState;
    co_await Hold(kLandingSeconds);
    enemyCinemaState = EnemyMessage1;
    enemyState = true;
    nextMessageDelaySec = kLineSeconds;
    MonsterManager::instance->OnZombieBossTalk();
    co_await EnemyBalloon(Text(1003), MessageSprite::king_z);

    enemyCinemaState = EnemyMessage2;
    enemyState = false;
    nextMessageDelaySec = kLineSeconds;
    // Ends the talk begun for the king's line before the batter answers. The later smile is ended
    // in EndDialog instead, which a skip goes through as well.
    MonsterManager::instance->OnZombieBossTalkDisable();
    PlayerManager::instance->OnSmileTrigger();
    co_await EnemyBalloon(Text(1004), HeroPortrait());

    enemyCinemaState = EnemyEndDialog;
    enemyState = true;
    nextMessageDelaySec = kLineSeconds;
    PlaySound("king_laugh");
    MonsterManager::instance->OnZombieBossSmile(1);
    co_await EnemyBalloon(Text(1005), MessageSprite::king_z);
    SoundManager::instance->FadeBGM(true, 1);
    EndDialog();
}

void UIAirborneCinema::OnSkip() {
    enemyCinemaState = EnemyCinemaState::EnemyWait;
    EndDialog();
}

void UIAirborneCinema::EndDialog() {
    MonsterManager::instance->OnZombieBossSmileDisable();
    // StartGame is reached only if StartMessage has run; before that the monsters are merely set
    // going again.
    kingLanded_ ? GamePlaySystem::instance->StartGame(1) : MonsterManager::instance->RestartGame();
    CloseSelf();
}
