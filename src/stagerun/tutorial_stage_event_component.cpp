/*
 * Runs the tutorial's opening as a state machine that `OnFrame` advances. Timed states pan along
 * the street and on to the doctor, whom the camera then follows until a clip event calls
 * `OnFollowRedCar`. At the car the dialogue starts and the machine idles in `EventWait` until
 * `MovingCameraScene` sends the camera to the stage, where play begins and this object is
 * destroyed. The states share one clock and one pair of camera positions, so each timed step has
 * to be started through `Enter` or `BeginGlide`.
 */
#include "stagerun/tutorial_stage_event_component.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/particle_system_manager.h"
#include "presentation/ui/gui_manager.h"
#include "screens/startup/ui_tutorial_cinema.h"
#include "stagerun/car_controller.h"
#include "stagerun/game_play_system.h"
#include "waves/monster_manager.h"

REGISTER_COMPONENT(TutorialStageEventComponent);

namespace {

constexpr float kIntroSize = 16, kPlaySize = 18, kZoomSeconds = 2.5f;
/// From the scene's own x.
constexpr float kPanEndX = 130, kFogEndX = 220;
constexpr float kPanSeconds = 6, kFogSeconds = 10, kToDoctorSeconds = 1, kFollowSeconds = 0.3f;
constexpr float kToCarSeconds = 2.5f, kDialogueDelaySeconds = 1, kToStageSeconds = 2.8f, kLingerSeconds = 0.2f;
/// Shares of their glides.
constexpr float kCryAt = 0.625f, kCryFadesAt = 0.92f, kChaseAt = 0.7f, kFirstZombieAt = 0.7f;
constexpr float kCryFadeSeconds = 0.5f, kBloodSeconds = 3;
constexpr Vec3 kBloodOffset{0, 0, -4};

float CameraX() {
    return Camera::Main()->Position().x;
}

void SetX(Object& object, float x) {
    object.SetXY({x, object.Position().y});
}

void SetCameraX(float x) {
    SetX(*Camera::Main()->GetObject(), x);
}

void Cry(ClipPlayer& balloon, std::string_view sound) {
    SoundManager::instance->PlaySound(sound);
    balloon.SetActive(true);
    balloon.Play();
}

void FadeAway(const ClipPlayer& balloon) {
    for (const auto& sprite : balloon.GetComponentsInChildren<SpriteRenderer>())
        Tween::Fade(sprite, 0, kCryFadeSeconds);
}

}  // namespace

void TutorialStageEventComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(StageAniTrans, CitizenTrans, DoctorTrans, GunTrans, HalfZombieBody, HalfZombieHead, HelpAnimation1,
                    HelpAnimation2, HahahaAnimation, fogObject);
}

void TutorialStageEventComponent::OnStart() {
    stageAnimator = StageAniTrans->GetComponent<Animator>();
    // Holds the actors still, and with them their clip events, until the camera is nearly at the
    // doctor.
    stageAnimator->SetEnabled(false);
    for (const auto& mesh : StageAniTrans->GetComponentsInChildren<Mesh>()) {
        const Ref<Material> material = mesh->GetMaterial();
        if (material->name.find("citizen_face") != std::string::npos) halfZombieHeadMaterial = material;
        if (material->name.find("citizen_body") != std::string::npos) halfZombieBodyMaterial = material;
    }

    // The object moves first, because everything below is measured from its new x. From x 0 it
    // goes to about 51.4, the camera starts at 201.4 and the pan ends at 181.4, so the view
    // travels 20 units to the left.
    SetX(*GetObject(), Position().x + startStagePosition);
    SetCameraX(Position().x + startCameraPosition);
    currentCameraSize = kIntroSize;
    Camera::Main()->size = currentCameraSize;
    BeginGlide(EventState::StartCamera, Position().x + kPanEndX, kPanSeconds);
    for (ClipPlayer* balloon : {HelpAnimation1, HelpAnimation2, HahahaAnimation}) balloon->SetActive(false);
    Tween::LocalMoveX(fogObject, kFogEndX, kFogSeconds);
}

// Clears the elapsed time and the damping speed, so that a new step doesn't inherit them from the
// one before.
void TutorialStageEventComponent::Enter(EventState state, float seconds) {
    eventState = state;
    cameraDuration = seconds;
    cameraDealySec = cameraVelocity = 0;
}

// Takes the camera's present x as the start, so any jump of the camera has to be made before this
// call.
void TutorialStageEventComponent::BeginGlide(EventState state, float targetX, float seconds) {
    Enter(state, seconds);
    currentCameraPosition = CameraX();
    targetCameraPosition = targetX;
}

float TutorialStageEventComponent::Advance() {
    // Each call adds the frame's time, so a state may call this or `Glide` only once a frame.
    return (cameraDealySec += Clock::Delta()) / cameraDuration;
}

float TutorialStageEventComponent::Glide() {
    const float share = Advance();
    // The clamp makes the camera rest on its target when a long frame carries the share past 1;
    // the unclamped share is returned for the callers' thresholds.
    SetCameraX(std::lerp(currentCameraPosition, targetCameraPosition, Clamp01(share)));
    return share;
}

void TutorialStageEventComponent::OnFrame() {
    switch (eventState) {
        case EventState::StartCamera: return PanAlongStreet();
        case EventState::MoveCamera:
            // Only one branch runs a frame. If a long frame jumps straight past 1, the animator is
            // still enabled first and the state changes on the next frame.
            if (const float share = Glide(); share > kChaseAt && !stageAnimator->IsEnabled()) {
                stageAnimator->SetEnabled(true);
            } else if (share >= 1) {
                Enter(EventState::FollowDoctor, kFollowSeconds);
            }
            return;
        case EventState::FollowDoctor:
            KeepLaughterWithDoctor();
            return SetCameraX(
                SmoothDamp(CameraX(), DoctorTrans->Position().x, cameraVelocity, cameraDuration, Clock::Delta()));
        case EventState::FollowRedCar:
            KeepLaughterWithDoctor();
            // Only the clock runs here, not `Glide`: the tween begun in `OnFollowRedCar` is
            // already moving the camera.
            if (Advance() < 1) return;
            Enter(EventState::EventRedCar, kFollowSeconds);
            return fogObject->SetActive(false);
        case EventState::EventRedCar:
            // Changes the state before the call, so the dialogue is started once and later frames
            // do nothing.
            eventState = EventState::EventWait;
            return GUIManager::instance->GetGameUI<UITutorialCinema>()->MessageStart(kDialogueDelaySeconds);
        case EventState::MovingGameCamera: return GlideToStage();
        default: return;
    }
}

void TutorialStageEventComponent::PanAlongStreet() {
    const float share = Glide();
    // In a pan of 6 seconds the cry comes at 3.75 and fades from 5.52. Each flag lets its branch
    // run once and then fall through to the next, so even a long frame skips no step, only spreads
    // them over the following frames.
    if (share >= kCryAt && !std::exchange(helpEnabled, true)) {
        Cry(*HelpAnimation1, "tuto_scream01");
    } else if (share >= kCryFadesAt && !std::exchange(helpEnabled2, true)) {
        FadeAway(*HelpAnimation1);
    } else if (share >= 1) {
        BeginGlide(EventState::MoveCamera, DoctorTrans->Position().x, kToDoctorSeconds);
    }
}

void TutorialStageEventComponent::GlideToStage() {
    const float share = Glide();
    // At 0.7 of 2.8 seconds, which is 1.96 seconds in, while the camera is still moving.
    if (share >= kFirstZombieAt) MonsterManager::instance->StartWaitGameEvent(0);
    if (share < 1) return;
    const Ref<Camera> camera = Camera::Main();
    Tween::Field(camera, camera->size, targetCameraSize, kZoomSeconds).Easing(Ease::InOutQuad);
    // Stops this branch from running again during the short wait before the object is destroyed.
    // The zoom lasts longer than that wait, but it acts on the camera, which is not part of this
    // scene.
    Enter(EventState::EndEvent, 0);
    GamePlaySystem::instance->StartWait();
    After(kLingerSeconds, [this] { GetObject()->Destroy(); });
}

void TutorialStageEventComponent::KeepLaughterWithDoctor() {
    SetX(*HahahaAnimation->GetObject(), DoctorTrans->Position().x);
}

void TutorialStageEventComponent::CitizenHelp(bool active) {
    // Ending the cry only fades the sprites; the balloon's object stays active.
    active ? Cry(*HelpAnimation2, "tuto_scream02") : FadeAway(*HelpAnimation2);
}

void TutorialStageEventComponent::CitizenBlood() {
    ParticleSystemManager::instance->SpawnParticleSystem("zombie_blood", GunTrans->Position() + kBloodOffset,
                                                         kBloodSeconds);
}

void TutorialStageEventComponent::DoctorLaugh(bool active) {
    if (active) HahahaAnimation->SetActive(true);
}

void TutorialStageEventComponent::OnFollowRedCar() {
    // `CurrentCarController` has to be set by now. This also fills `targetCameraPosition`, which
    // the tween below uses, and gives the state's clock the same length as the tween.
    BeginGlide(EventState::FollowRedCar, CurrentCarController->Position().x, kToCarSeconds);
    Tween::MoveX(Camera::Main(), targetCameraPosition, kToCarSeconds).Easing(Ease::InOutSine);
    // The citizen turns while the camera leaves for the car, using the materials that `OnStart`
    // found by name.
    halfZombieBodyMaterial->SetImage(HalfZombieBody);
    halfZombieHeadMaterial->SetImage(HalfZombieHead);
}

void TutorialStageEventComponent::MovingCameraScene() {
    BeginGlide(EventState::MovingGameCamera, GamePlaySystem::instance->TargetCameraPosition(), kToStageSeconds);
    currentCameraSize = Camera::Main()->size;
    targetCameraSize = kPlaySize;
    // The actors are no longer needed; this component keeps running to steer the last glide.
    StageAniTrans->SetActive(false);
}
