/*
 * Plays the bus's part in a run by passing calls and clip events on to its animator, the camera,
 * the sounds and the managers. An ordinary car starts its run clip in OnStart, and the clip's
 * events then lead to OnDoorEvent, which starts the routine that places the pet and the batter. An
 * event car waits until StopEvent. Two countdowns in OnFrame share the flashing light: one for the
 * arrival and one for the siren skill.
 */
#include "stagerun/car_controller.h"

#include "data/state/client_data_settings.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "presentation/audio/sound_manager.h"
#include "screens/ingame/ui_main_game.h"
#include "stagerun/camera_manager.h"
#include "stagerun/game_play_system.h"
#include "stagerun/guideline_component.h"
#include "stagerun/pet_manager.h"
#include "stagerun/player_manager.h"
#include "waves/monster_manager.h"

REGISTER_COMPONENT(CarController);

namespace {

constexpr float kArrivalLightSeconds = 6;
constexpr float kPlayCameraSize = 18;
constexpr float kZoomSeconds = 1;

// The x of these is from the car; y and z are the world's.
constexpr Vec3 kPetExit(0.01401f, -8, 60.3f);
constexpr Vec3 kBatterExit(-5.32756f, -8, 61.75902f);
constexpr Vec3 kGuidePlace(3, GamePlaySystem::kZoneY, 2);

bool IsTutorialOver() {
    return ClientDataSettings::TutorialNumber() < 0;
}

}  // namespace

void CarController::Describe(Schema& schema) {
    DESCRIBE_FIELDS(GuidelinePrefab, PetParentObject, sirenEffect, sirenEffect2);
    DESCRIBE_METHOD(ArriveEvent);
    DESCRIBE_METHOD(BreakEvent);
    DESCRIBE_METHOD(OpenEvent);
    DESCRIBE_METHOD(OnDoorEvent);
}

void CarController::OnCreate() {
    carAnimator = GetComponent<Animator>();
    if (PetManager::instance) PetManager::instance->CreatePet();
    if (PlayerManager::instance) PlayerManager::instance->CreatePlayer();
}

void CarController::OnStart() {
    // EventCar is read here and picks the opening clip, so setting it later no longer changes how
    // the car begins.
    if (EventCar) {
        carAnimator->SetBool("EventBool", true);
        carAnimator->SetTrigger("EventWaitTrigger");
    } else {
        sirenDelaySec = kArrivalLightSeconds;
        sirenEffect2->SetActive(true);
        carAnimator->SetTrigger("RunTrigger");
    }
}

void CarController::OnFrame() {
    // The zombies' hold waits during a pause, and the siren has to end with it.
    if (enabledSirenSkill && !MainRoot::IsPaused()) {
        pauseDealySec -= Clock::Delta();
        if (pauseDealySec <= 0) SwitchSiren(false);
    }
    if (sirenDelaySec > 0) {
        sirenDelaySec -= Clock::Delta();
        // The skill uses the same light, so an arrival that runs out meanwhile leaves it on and
        // SwitchSiren(false) turns it off later.
        if (sirenDelaySec <= 0 && !enabledSirenSkill) sirenEffect2->SetActive(false);
    }
}

void CarController::SetSirenActiveSkill(float dealySec) {
    // A second call replaces the time left and does not add to it: 3 seconds left and a new 5 make
    // 5.
    pauseDealySec = dealySec;
    SwitchSiren(true);
}

void CarController::SwitchSiren(bool on) {
    enabledSirenSkill = on;
    // The held sound is released in both directions, so a repeated activation gives up the earlier
    // one before storing its own.
    sirenSound.Release();
    if (on) sirenSound = SoundManager::instance->PlaySound("siren", true);
    if (const auto hud = UIMainGame::Find()) hud->TimeSoundPause(on);
    sirenEffect->SetActive(on);
    sirenEffect2->SetActive(on);
    carAnimator->SetBool("SirenSkillBool", on);
}

void CarController::EventTrigger(std::string_view triggerName) {
    carAnimator->SetTrigger(triggerName);
}

void CarController::StopEvent() {
    sirenDelaySec = kArrivalLightSeconds;
    carAnimator->SetBool("EventBool", false);
}

void CarController::StartReact(int value) {
    // The digit follows a fixed zero: 2 fires "React02Trigger".
    carAnimator->SetTrigger(fmt::format("React0{}Trigger", value));
}

void CarController::AnimationSpeed(float fSpeed) {
    carAnimator->SetSpeed(fSpeed);
}

void CarController::CreateGuideline() {
    GamePlaySystem& game = *GamePlaySystem::instance;
    // With the car at x 10 the zone lands at x 13, and SetGuide then has pitches drop at x 12.
    guidelinePos = kGuidePlace + Vec3(Position().x, 0, 0);
    const Ref<Object> guide = GuidelinePrefab.Instantiate(guidelinePos, 0, GetObject());
    if (!guide) return;
    game.SetGuide(*guide->GetComponent<GuidelineComponent>());
    if (const auto hud = UIMainGame::Find()) hud->SetSpecialSkillEnable();
}

void CarController::ArriveEvent() {
    if (!IsTutorialOver()) return;
    const Ref<Camera> camera = Camera::Main();
    Tween::Field(camera, camera->size, kPlayCameraSize, kZoomSeconds).Easing(Ease::InOutQuad);
    MonsterManager::instance->RevealDesigns();
}

void CarController::BreakEvent() {
    SoundManager::instance->PlaySound("car_break");
}

void CarController::OpenEvent() {
    SoundManager::instance->PlaySound("car_dooropen");
    if (!IsTutorialOver()) return;
    // The follow has to end first, or it would go on moving the camera away from the place set
    // below.
    CameraManager::instance->ReleaseFollow();
    Object& camera = *Camera::Main()->GetObject();
    camera.SetLocalXY({GamePlaySystem::instance->TargetCameraPosition(), camera.LocalPosition().y});
}

void CarController::OnDoorEvent() {
    // The exchange lets only the first door event start the routine, however often the clip raises
    // it.
    if (!EventCar && !std::exchange(createPet, true)) StartRoutine(LetOut());
}

Routine CarController::LetOut() {
    // This tick's posing is under way without them: they would show for a frame, standing under the bus.
    do {
        co_await NextFrame();
    } while (MainRoot::IsPaused());
    // The position is read after the wait, so the two appear beside the car where it stands by
    // then.
    const Vec3 here(Position().x, 0, 0);
    PetManager::instance->ActivePet(here + kPetExit);
    PlayerManager::instance->ActivePlayer(here + kBatterExit);
}
