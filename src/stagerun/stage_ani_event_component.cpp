/*
 * Turns the events of the intro's animation into sounds and into calls on the tutorial scene.
 * `Describe` registers the handlers by name; those that change the scene go through
 * `tutorialStageComponent`, which is used unchecked and so has to be set before such an event
 * arrives.
 */
#include "stagerun/stage_ani_event_component.h"

#include "engine/scene/schema.h"
#include "presentation/audio/sound_manager.h"
#include "stagerun/tutorial_stage_event_component.h"

REGISTER_COMPONENT(StageAniEventComponent);

namespace {

void Play(std::string_view sound) {
    SoundManager::instance->PlaySound(sound);
}

}  // namespace

void StageAniEventComponent::Describe(Schema& schema) {
    DESCRIBE_FIELDS(tutorialStageComponent);
    DESCRIBE_METHOD(OnStepSoundEvent);
    DESCRIBE_METHOD(OnHelpEvent);
    DESCRIBE_METHOD(OnDoctorAttackWaitEvent);
    DESCRIBE_METHOD(OnCitizenFalldownSoundEvent);
    DESCRIBE_METHOD(OnCitizenDropSoundEvent);
    DESCRIBE_METHOD(OnDoctorSmileEvent);
    DESCRIBE_METHOD(OnDoctorEscapeSmileEvent);
    DESCRIBE_METHOD(OnFollowRedCar);
}

void StageAniEventComponent::OnStepSoundEvent(int type) {
    // Two samples alternate for each kind of walker, on separate counters: type 0 gives 01, 02, 01
    // and so on, any other type 03, 04, 03.
    Play(fmt::format("steps_concrete0{}", type == 0 ? stepDoctorSoundCount++ % 2 + 1 : stepSoundCount++ % 2 + 3));
}

void StageAniEventComponent::OnHelpEvent() {
    tutorialStageComponent->CitizenHelp(true);
}

void StageAniEventComponent::OnDoctorAttackWaitEvent() {
    Play("drz_anger");
}

void StageAniEventComponent::OnCitizenFalldownSoundEvent() {
    tutorialStageComponent->CitizenHelp(false);
    Play("citizen_hurt");
}

void StageAniEventComponent::OnCitizenDropSoundEvent() {
    Play("citizen_die");
    Play("drz_attack");
    tutorialStageComponent->CitizenBlood();
}

void StageAniEventComponent::OnDoctorSmileEvent() {
    Play("drz_smile");
}

void StageAniEventComponent::OnDoctorEscapeSmileEvent() {
    tutorialStageComponent->DoctorLaugh(true);
    Play("drz_laughing");
}

void StageAniEventComponent::OnFollowRedCar() {
    // `FollowDoctor` has no exit in the scene's `OnFrame`, so this event is what moves the scene
    // on.
    tutorialStageComponent->OnFollowRedCar();
}
