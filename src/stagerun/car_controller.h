#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "presentation/audio/sound_context.h"

class Animator;

/// The bus. Creating it creates the pet and the batter; its clips drive it in and, by their events, zoom the camera,
/// reveal the stage and let the two out. In play it carries the pet and the guide, and sounds the siren skill.
class CarController : public Component {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { sirenSound.Release(); }

    void EventTrigger(std::string_view triggerName);
    /// Ends an event car's wait.
    void StopEvent();
    void SetSirenActiveSkill(float dealySec);
    /// Puts the strike zone in front of the batter, and has pitches drop into it.
    void CreateGuideline();
    void StartReact(int value);
    void AnimationSpeed(float fSpeed);

    // Clip events, in the order of an arrival.
    void ArriveEvent();
    void BreakEvent();
    void OpenEvent();
    void OnDoorEvent();

    /// The strike zone that it puts in front of the batter.
    Template GuidelinePrefab;
    Ref<Object> PetParentObject;
    /// The skill's sound waves, and the flashing light.
    Ref<Object> sirenEffect;
    Ref<Object> sirenEffect2;
    /// The intro's script drives it, and its door lets nobody out. Set it before the car's first tick.
    bool EventCar = false;
    Vec3 guidelinePos{0};

private:
    Routine LetOut();
    void SwitchSiren(bool on);

    Ref<Animator> carAnimator;
    bool createPet = false;
    bool enabledSirenSkill = false;
    /// Seconds left of the siren skill, and of the arrival's light.
    float pauseDealySec = 0;
    float sirenDelaySec = 0;
    SoundContext sirenSound;
};
