#pragma once

#include <array>

#include "data/main_root.h"
#include "engine/scene/template.h"
#include "presentation/effects/stage_links.h"

class BaseballController;
class GrayscaleEffect;
class GuidelineComponent;
struct LevelDesignData;

/// Runs one stage at a time: loads it, counts its timers from the start to the result screen, leads from wave to
/// wave and keeps the buffs (game_play_buffs.cpp). It also puts balls into play and hits them (game_play_swing.cpp),
/// and tells the pick-ups where the batter and the pet are and grants what they bring (game_play_pick_ups.cpp).
class GamePlaySystem : public Singleton<GamePlaySystem>, public PickUpStage {
public:
    enum class BuffType { NONE, SIZEUP, MAGNET, NOCOOL, POWER };
    enum class WaveCameraState {
        None,
        StartWaveCamera,
        StartJumpCamera,
        MovingWaveCamera,
        EndWaveCamera,
        EndWaveJumpCamera,
        WaitReadyGame
    };
    using DropTable = std::array<int, 100>;

    struct BuffInfo {
        BuffType Type = BuffType::NONE;
        float BuffDelayTime = 0;
        float BuffBlinkTime = 0;
        bool BuffBlink = false;
    };

    /// The strike zone stands this far left of the stage's camera, and so does the line at which zombies stop.
    static constexpr float kZoneOffset = 19;
    static constexpr float kZoneY = -3.6f;

    void Describe(Schema& schema) override;
    void OnFrame() override;

    void InitGameSetting();

    /// Opens the HUD and waits for somebody to call `StartGame`.
    void StartWait();
    /// Play, or a boss's entrance, begins after that long.
    void StartGame(float sec);
    void EndWait();
    void EndGame(float sec);
    /// The target has been reached: moves on to the next wave, or answers false if there is none.
    bool GetWaveMode();
    void PreloadingGroundBody();
    /// Takes a guide that has been put in its place as the stage's, pops it in and has balls pitched above it.
    void SetGuide(GuidelineComponent& guide);

    /// Starts a buff, or starts it again.
    void SetBuffSkill(BuffType buffType);
    void AddBuffSkill(int slot, BuffType buffType);
    void RemoveBuffSkill(int slot);

    std::optional<Vec3> BatterPosition() override;
    std::optional<Vec3> PetPosition() override;
    void GrantDrop(DropType drop) override;
    void GrantSeconds(float seconds) override;

    /// The pet's pitch of a slot's ball, or of a ball from a supply drop.
    void OnCreateBaseball(int slot, float dropY);
    void OnCreateActiveBaseball(const std::string& typeName, float dropY);
    /// A ball thrown by a zombie; nothing if the slot is empty.
    Ref<BaseballController> OnCreateMonsterBaseball(int slot, Vec3 dropPosition);
    void OnCreatePitchingBaseball(int slot, Vec3 dropPosition);
    /// Launches every ball that is in the strike zone.
    void OnSwingEvent();
    /// The guide's preview ends here; the swing never waits for it.
    void DelaySwing() {}
    void DrawGuideLine(BaseballController& ball);

    /// The stage's camera x, to which every position of the stage is relative.
    float TargetCameraPosition() const { return targetCameraPosition; }
    /// Where pitched balls appear.
    Vec3 CreateBallPosition() const { return createBallPosition; }
    float PlayGameSecond() const { return playGameSec; }
    /// What is left of the start timer.
    float StartDealyGameSec() const { return startDealyGameSec; }
    int WaveCount() const { return waveCount; }
    int CurrentPatternLevelID() const { return currentPatternLevelID; }

    /// Set by the stage as it starts.
    float targetCameraPosition = 0;
    Vec3 createBallPosition{-20, 2, 0};
    Ref<GuidelineComponent> GuideComponent;
    /// Seconds played, but for pauses and the siren.
    float playGameSec = 0;
    float startDealyGameSec = 0;
    /// The stage whose level popup the stage path opened last.
    int mainGameLevelID = 0;
    /// The present wave, from 0.
    int waveCount = 0;
    /// The design whose zombies are being played: the stage's own, or the wave's.
    int currentPatternLevelID = 0;
    std::array<BuffInfo, 5> arrBuffInfo;
    Ref<GrayscaleEffect> failedComponent;

    /// How many brain zombies, brains in blocks and treasure boxes a stage gets; stages walk through these.
    DropTable SpawnBrainZombieProb{}, BoxObjectBrainProb{}, BoxObjectTreasureProb{};

    /// The bosses' dialogues have been seen in this launch.
    bool kingSkip = false, nunuSkip = false;

    // Set in the scene.
    Template GroundPrefab, GuidelinePrefab;
    Ref<Object> London, Bonus;
    /// Effects that run out of sight for a moment at launch, so that their first use in play loads nothing.
    Ref<Object> PreloadingParticlePrefab;
    /// Units a second at which a magnet ball pulls a coin.
    float MagnetTest = 80;
    /// Half the height of the power band.
    float powerRatio = 0;
    /// With `powerTest`, a hit ball has this gravity scale and its impulse is multiplied by `impulseplus`.
    bool powerTest = false;
    float gravity = 1, impulseplus = 1;
    /// Swings launch nothing.
    bool advancedMode = false;
    /// No path is drawn.
    bool MouseTestMode = false;

protected:
    void OnAttach() override;

private:
    void OnSceneEventChanged(SceneReason reason);
    void OnMainGameEventChanged(GameReason reason);
    void LoadStage();
    void mainGameLoading(const LevelDesignData& design);
    void arcadeMainGameLoading(const LevelDesignData& design);
    void BringTheCar(const LevelDesignData& design);
    void SetBattle(Vec3 camPos);
    void ShowStreet(const LevelDesignData& design);
    void LeaveStage();
    void BeginWave();
    void UpdateWaveCamera();
    void BeginPlay();
    void ShowOutcome();
    void ResultScoreCalculate();
    void SetFailureFade(bool on);
    void ReleaseGuide();
    void UpdateBuffs();
    void RemoveAllBuffs();

    /// Where the ball goes, by where it is in the zone. Marks a lob as one.
    Vec2 AimAt(BaseballController& ball);
    /// Decides whether it is a power shot, with the sound and flash of the hit.
    void JudgePower(BaseballController& ball, float hitRatio) const;
    /// Sets the body up for its flight and answers the impulse to give it.
    Vec2 PrepareFlight(BaseballController& ball, Vec2 impulse) const;

    Ref<Object> groundPrefab, guidelineObject;
    bool startGame = false, endGame = false;
    float endDelayGameSec = 0;
    bool failedCameraEvent = false;
    /// Seconds into the grey fade of a lost stage, and the seconds that it takes.
    float failedDealySec = 0;
    float failedDuration = 2;
    WaveCameraState waveCameraState = WaveCameraState::StartWaveCamera;
    float cameraDealySec = 0;
    /// Where a glide to the next wave starts, and the seconds that it takes.
    float currentCameraPosition = 0, cameraDuration = 0;
    bool preloadingParticleActive = true;
    float preloadingParticleActiveDelaySec = 3;
};
