#pragma once

#include "engine/scene/component.h"

class Animator;
class CarController;
class ClipPlayer;
class Material;

/// The scene that opens the tutorial stage: the camera follows a scream down the street, watches the doctor infect a
/// citizen and finds the bus, where `UITutorialCinema` takes over. Afterwards it glides to the stage and starts it.
class TutorialStageEventComponent : public Component {
public:
    enum class EventState {
        StartCamera,
        StopCamera,
        MoveCamera,
        FollowDoctor,
        FollowRedCar,
        EventRedCar,
        EventWait,
        MovingGameCamera,
        EndEvent,
    };

    void Describe(Schema& schema) override;
    void OnStart() override;
    void OnFrame() override;

    void CitizenHelp(bool active);
    void CitizenBlood();
    /// The laughter, once shown, stays.
    void DoctorLaugh(bool active);
    void OnFollowRedCar();
    /// The dialogue is over.
    void MovingCameraScene();

    Ref<CarController> CurrentCarController;
    EventState eventState = EventState::StartCamera;

private:
    void Enter(EventState state, float seconds);
    void BeginGlide(EventState state, float targetX, float seconds);
    /// Both answer the share of the step that has passed, which goes on beyond 1.
    float Advance();
    float Glide();
    void PanAlongStreet();
    void GlideToStage();
    void KeepLaughterWithDoctor();

    Ref<Object> StageAniTrans, CitizenTrans, DoctorTrans;
    /// The point of the doctor's needle.
    Ref<Object> GunTrans;
    /// Pictures of the infected citizen.
    std::string HalfZombieBody, HalfZombieHead;
    Ref<ClipPlayer> HelpAnimation1, HelpAnimation2, HahahaAnimation;
    Ref<Object> fogObject;

    Ref<Animator> stageAnimator;
    Ref<Material> halfZombieBodyMaterial, halfZombieHeadMaterial;
    /// How far right of the stage the scene plays, and how far right of that the camera starts.
    float startStagePosition = 51.35649f;
    float startCameraPosition = 150;
    float currentCameraPosition = 0, targetCameraPosition = 0;
    /// The camera's size as the last glide begins, and what it zooms to once there.
    float currentCameraSize = 0, targetCameraSize = 0;
    /// Seconds that the present step takes, and has taken.
    float cameraDuration = 0, cameraDealySec = 0;
    float cameraVelocity = 0;
    /// The first cry has been shown, and faded.
    bool helpEnabled = false, helpEnabled2 = false;
};
