#include "screens/startup/ui_airborne_cinema.h"

#include "data/tables/string_data_settings.h"
#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "stagerun/game_play_system.h"
#include "stagerun/player_manager.h"
#include "waves/monster_manager.h"

REGISTER_COMPONENT(UIAirborneCinema);

namespace {

std::string Text(int id) {
    return StringDataSettings::instance->GetString(id);
}

}  // namespace

void UIAirborneCinema::Initialize() {
    DialogueScreen::Initialize();
    kingLanded_ = false;
    Play(Opening());
}

void UIAirborneCinema::HeroWaitMessage() {
    if (IsActive() && !kingLanded_) Play(Wondering());
}

void UIAirborneCinema::StartMessage() {
    kingLanded_ = true;
    Play(Audience());
}

Routine UIAirborneCinema::Opening() {
    co_await Hold(1);
    PlayerManager::instance->OnAirborneIdleTrigger();
    co_await Say(false, HeroPortrait(), Text(1001));
    PlayerManager::instance->OnAirborneTrigger();
    SoundManager::instance->FadeBGM(true, 1.5f);
}

Routine UIAirborneCinema::Wondering() {
    co_await Hold(4.5f);
    co_await Say(false, HeroPortrait(), Text(1002), 10, 2);
}

Routine UIAirborneCinema::Audience() {
    co_await Hold(0.1f);
    MonsterManager::instance->OnZombieBossTalk();
    co_await Say(true, "king_z", Text(1003));

    MonsterManager::instance->OnZombieBossTalkDisable();
    PlayerManager::instance->OnSmileTrigger();
    co_await Say(false, HeroPortrait(), Text(1004));

    PlaySound("king_laugh");
    MonsterManager::instance->OnZombieBossSmile(1);
    co_await Say(true, "king_z", Text(1005));
    SoundManager::instance->FadeBGM(true, 1);
    OnSkip();
}

void UIAirborneCinema::OnSkip() {
    MonsterManager::instance->OnZombieBossSmileDisable();
    kingLanded_ ? GamePlaySystem::instance->StartGame(1) : MonsterManager::instance->RestartGame();
    CloseSelf();
}
