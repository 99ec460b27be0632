/*
 * Plays a short exchange before a boss fight as a coroutine that waits for each line: the boss's
 * taunt, the batter's answer, then the cry of the current pet. The scene's own end and a skip both
 * go through EndDialog, which starts the fight and closes the screen.
 */
#include "screens/startup/ui_nunu_cinema.h"

#include "data/state/client_data_settings.h"
#include "data/tables/string_data_settings.h"
#include "engine/scene/schema.h"
#include "stagerun/player_manager.h"
#include "waves/monster_manager.h"
#include "zombies/bosses/boss_zombie_component.h"

REGISTER_COMPONENT(UINunuCinema);

namespace {

constexpr const char* kTaunt = "애송이녀석! 여기까지 오다니 대단하군.\r\n하지만 이곳이 네 무덤이 될 것이다. 우하하!";
constexpr const char* kAnswer = "끝날때까진 끝난게 아니야! 덤벼!";

constexpr float kLineSeconds = 2;

using enum DialogueScreen::MessageSprite;

struct PetCry {
    const char* id;
    DialogueScreen::MessageSprite portrait;
    const char* text;
};
constexpr PetCry kPetCries[] = {{"PET_1", saru, "우키키!"}, {"PET_2", jack, "플레이 볼!"}, {"PET_3", yang, "렛츠 고!"}};
/// A pet with no cry of its own still takes its turn, silently, under the batter's face.
constexpr PetCry kNoCry = {"", mike_01, ""};

// Matches by the start of the id, so an id such as PET_2_1 gets the cry of PET_2. The result
// refers to a constant and may be held across a wait.
const PetCry& CryOf(const std::string& petId) {
    const auto cry = std::ranges::find_if(kPetCries, [&](const PetCry& cry) { return petId.starts_with(cry.id); });
    return cry == std::end(kPetCries) ? kNoCry : *cry;
}

std::string Translated(const std::string& korean) {
    return korean.empty() ? korean : StringDataSettings::instance->GetString(korean);
}

}  // namespace

void UINunuCinema::Initialize() {
    DialogueScreen::Initialize();
    nunuCinemaState = NunuCinemaState::NunuStartDialog;
    nunuState = false;
    Play(Scene());
}

Routine UINunuCinema::NunuBalloon(std::string text, MessageSprite portrait) {
    return Say(nunuState, portrait, std::move(text));
}

// Each step sets nunuState before its line, because NunuBalloon reads the side at the moment it is
// called.
Routine UINunuCinema::Scene() {
    using enum NunuCinemaState;
    co_await Hold(1);
    nunuCinemaState = NunuMessage0;
    nunuState = true;
    nextMessageDelaySec = kLineSeconds;
    PlaySound("drz_laughing02");
    PlaySound("nunu_laugh");
    MonsterManager::instance->OnZombieBossSmile(2);
    co_await NunuBalloon(Translated(kTaunt), MessageSprite::dr_Z);

    nunuCinemaState = NunuMessage1;
    nunuState = false;
    nextMessageDelaySec = kLineSeconds;
    MonsterManager::instance->OnZombieBossSmileDisable();
    PlayerManager::instance->OnSmileTrigger();
    co_await NunuBalloon(Translated(kAnswer), HeroPortrait());

    nunuCinemaState = NunuEndDialog;
    nunuState = false;
    nextMessageDelaySec = kLineSeconds;
    const PetCry& cry = CryOf(ClientDataSettings::CurrentPetID());
    co_await NunuBalloon(Translated(cry.text), cry.portrait);
    EndDialog();
}

void UINunuCinema::OnSkip() {
    nunuCinemaState = NunuCinemaState::NunuWait;
    EndDialog();
}

void UINunuCinema::EndDialog() {
    // The scene has already stopped the smile by its second line, but a skip during the taunt
    // comes here with the boss still smiling.
    MonsterManager::instance->OnZombieBossSmileDisable();
    BossZombieComponent::StartFight();
    CloseSelf();
}
