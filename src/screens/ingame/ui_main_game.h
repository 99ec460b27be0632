#pragma once

#include <array>

#include "engine/tween/tween.h"
#include "presentation/effects/stage_links.h"
#include "presentation/ui/game_ui_base.h"
#include "screens/ingame/mission_board.h"
#include "stagerun/game_play_system.h"

class BlockObjectComponent;
class Slider;

/// The HUD of a stage, and the player's controller. ui_main_game.cpp has its life, counters and gauges,
/// ui_main_game_controls.cpp the ball and swing buttons, and ui_main_game_skills.cpp the special and paid skills.
class UIMainGame : public GameUIBase, public PickUpCounters {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void Initialize() override;
    void Dispose() override;
    void OnFrame() override;

    /// The HUD, open or not; empty until the screens are made.
    static Ref<UIMainGame> Find();

    /// Where its counters lie in the main camera's world.
    Vec3 GetCoinTarget() override;
    Vec3 GetBrainTarget() override;
    Vec3 GetTimeTarget() override;
    std::vector<Rect> BarAreas() override;

    /// These run a counter up to the stored value.
    void UpdateGold() override;
    void UpdateCash();
    void UpdateBrain() override;
    void UpdateScore() override;
    /// Pulses the time mission's icon.
    void UpdateTime() override { missions_.PulseTimeIcon(); }
    void TimeSoundPause(bool pause) { missions_.PauseHurrySound(pause); }

    /// Counts 3, 2, 1 along with the run's start timer.
    void SetStartCount();
    void SetWaveComplete();
    void SetUpdateWaveMode() { SetEquipBaseballState(); }
    void SetTweenNextWave();

    /// Slots count from 0.
    void SetBuffIcon(int slot, GamePlaySystem::BuffType buffType);
    void ReleaseBuffIcon(int slot);
    void UpdateBuffIcon(int slot, bool blink);

    /// The backdrop of the result screen, with its effect and its rays.
    void SetResultWindow();
    void ReleaseResultWindow();
    void ReleaseShine();

    void OnPauseGame();

    /// Rebuilds the ball buttons from the slots.
    void SetEquipBaseballState();
    /// Kept for callers that announce a new ball slot; the buttons follow the slots through SetEquipBaseballState.
    void AddBaseballSlot(int /*slot*/) {}
    void OnPitchingEvent() { TapBallButton(1); }
    void OnPitchingEvent2() { TapBallButton(2); }
    void OnPitchingEvent3() { TapBallButton(3); }
    void OnPitchingEvent4() { TapBallButton(4); }
    /// A pitch request for "Button" and a number, as a held button and the reserved ball make it. It never reserves.
    void OnPitchingEventTest(const std::string& slot);
    /// One pitch of the default ball, or of the supply ball that stands in for it, when the pet and the ball are ready.
    /// Pitching by itself, the pet also waits until its last throw has let go of its ball; a tap only waits until it is
    /// out of its throw.
    void AutoPitchingEvent(bool tapped = false);
    void OnSwingEvent();
    void OnSwingRelease();
    void OnAutoClick();
    /// Whether the pet pitches by itself; a stored preference.
    static bool autoThrow();

    /// Reveals the special skill's button.
    void SetSpecialSkillEnable();
    /// Uses the batter's special skill, whichever it is.
    void OnUseCarSirenActiveSkill();
    /// Each arms its paid skill, which pauses the game, or cancels it if it is armed.
    void OnUseAirborneTNTActiveSkill() { TapPaidSkill(1); }
    void OnUseAirborneParachuteActiveSkill() { TapPaidSkill(2); }
    void OnUseDebtorActiveSkill() { TapPaidSkill(3); }
    /// Pays for the armed skill and fires it.
    void OnActiveSkillUse();
    /// Drops the TNT above that x, or nothing if it is not ready.
    Ref<BlockObjectComponent> SpawnActiveTNT(Vec3 pos);
    /// Does what the tutorial's present step asks of the HUD.
    void TutorialEnable();

    Ref<Object> rainEffect;
    Ref<Object> thunderEffect;
    Ref<Object> WaveZombieParticle;
    Ref<Object> ClearBackEffect;

private:
    static constexpr int kPaidSkills = 3;
    static constexpr Color kTutorialGrey = Color::Grey(0.588f);

    static bool InTutorial();
    static Vec3 WorldUnder(Vec3 uiPosition);
    void OnMainGameEventChanged(GameReason reason);
    void HoldForQuitQuestion();
    /// Shows `shown` in that label, at once or by a short count to `goal`, with that sound while it rises.
    void Reset(std::string_view label, int& shown, Tween& count, int value);
    void RunUp(std::string_view label, int& shown, int& offset, Tween& count, int goal, SoundContext& sound,
               std::string_view soundName);
    void Pulse(std::string_view icon);
    void ShowWaveNumbers();
    void ShowWaveDisplay();
    void SlideBarsIn();
    void UpdateWaveDisplay();
    void OnUpdateWave(float value);
    void CountBrains();
    void UpdateHealth();
    Routine CountDown();

    void SetUpControls();
    void ShowAutoThrow();
    void UpdateControls();
    /// The cooldowns of the ball buttons and of the skills.
    void PitchingUpdate();
    void UpdateBallButton(int button);
    void TapBallButton(int button);
    /// Has the pet throw that button's ball if both are ready, and answers whether it did. `byItself` also waits for
    /// the last throw's release.
    bool Pitch(int button, bool byItself = false);
    void ReserveSlot(int slot);
    void OnButtonPress(Ref<Object> button);
    void OnButtonRelease(Ref<Object> button);

    void SetUpSkills();
    void UpdateSkillCooldowns();
    void UpdateAffordability();
    /// Paid skills are numbered from 1. One without a row has no price.
    std::optional<int> PriceOf(int skill) const;
    bool CanAfford(int skill) const;
    void TapPaidSkill(int skill);
    /// Arms a skill, or with 0 puts the armed one back.
    void EnableActiveWidget(int activeNum);
    /// The armed skill, or 0.
    int ArmedSkill() const;
    void PayFor(int skill);
    void StartCutIn();
    void ActiveLumoStart();
    void UpdateCutIn();

    /// What each counter shows, and by how much it last fell behind the stored value.
    int currentGold = 0;
    int offsetGold = 0;
    int currentCash = 0;
    int offsetCash = 0;
    int offsetScore = 0;
    int currentScore = 0;
    Tween goldCount_, cashCount_, scoreCount_;
    SoundContext scoringSound;
    SoundContext coinupSound;
    bool updateBrain = false;
    float originBrain = 0;
    float currentBrain = 0;
    /// Brains that were left to count when the counting began.
    float offsetBrain = 0;
    float updateBrainTime = 0;

    MissionBoard missions_{*this};
    /// The countdown has shown "start".
    bool isStart = false;
    bool waveStart = false;
    bool waveFlag = false;
    float waveDelay = 0;
    Ref<Slider> zombieCounterSlider;

    /// A ball button is held down, and which was tapped last.
    bool buttonPress = false;
    int buttonPressSlot = 0;

    /// Which paid skill is armed, waiting for its confirmation.
    std::array<bool, kPaidSkills> activeUse{};
    /// How often each price has doubled in this run.
    std::array<int, kPaidSkills> activeUseCount{};
    /// The debtor's cut-in has slid in and is playing.
    bool ActiveLumo = false;
    float ActiveLumoDelaySec = 0;
    float ActiveLumoAniDelaySec = 0;
    int ActiveLumoAniCount = 0;
    /// What the back key's question paused, to go on with when it is answered "no".
    GameReason heldForQuit = GameReason::None;
};
