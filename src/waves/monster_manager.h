#pragma once

#include "data/main_root.h"

class BlockObjectComponent;
class GameDesignComponent;
class NunuZombieComponent;
class ZombieController;
struct LevelDesignData;

/// A monster that was created in advance and waits for its time.
struct PreCreateMonsterData {
    bool Created = false;
    Vec3 createPos{0};
    Ref<ZombieController> component;
    float CreateSec = 0;
};

/// Owns the zombies and the design objects of a stage. It builds them from the design (preloading.cpp), releases the
/// zombies on its clock, counts the dead and declares the stage or the wave won.
class MonsterManager : public Singleton<MonsterManager> {
public:
    using Zombies = std::vector<Ref<ZombieController>>;

    /// Lower ids stand for no monster.
    static constexpr int kFirstMonsterID = 100;
    /// From a box's bursting to its zombie's stepping out.
    static constexpr float kUnboxingSeconds = 0.9f;

    void Describe(Schema& schema) override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void InitMonsterSetting();

    void MonsterPreloading();
    void TutorialMonsterPreloading();
    void ArcadeMonsterPreloading();
    void ReleaseWave();
    void SetNextWaveMonster();
    void StartWaveGame();

    /// Parked out of sight and filled from its row, but not yet set up. Nothing, and an error, for a bad id.
    Ref<ZombieController> CreateMonster(int monsterID) const;
    /// A boss's helper: watched but not counted. The caller places and activates it.
    Ref<ZombieController> AddSummonMonster(int MonsterID);
    /// One that has joined in play, and so raises the target.
    void AddZombieController(ZombieController& zombie);
    /// Shows a box bursting there, and answers the lane for its zombie.
    int BeginUnboxing(Vec2 position);
    void LetOutOfBox(ZombieController& zombie, Vec2 position);
    int GetLastCreateLine();
    /// Makes "DesignObject/" + name there and takes it into the stage; nothing if it is missing.
    Ref<GameDesignComponent> AddDesign(const std::string& name, Vec3 position);

    /// Starts the staged reveal of the stage's design objects.
    void RevealDesigns();
    /// The batter's swing strikes the zombies that have reached him.
    void OnBatHit();
    void PauseZombie(bool pause);
    void SetSirenActiveSkill(float dealySec);
    /// A citizen has reached safety there.
    void SetSuccessEvent(Vec3 lastPosition);
    /// The time mission has run out, and the police come.
    void TimeOverEvent();
    /// The tutorial's cue for its next group of zombies, or for its blocks.
    void StartWaitGameEvent(int num);
    void RestartGame() { updateGame = true; }
    /// The ball-throwing boss is beaten: the camera closes on him, and his own ending raises Success when it is over.
    void NunuClear(NunuZombieComponent& component);
    void EndBossEnding();

    void OnZombieBossSmile(int count);
    void OnZombieBossSmileDisable();
    void OnZombieBossTalk();
    void OnZombieBossTalkDisable();

    /// An empty id counts all.
    int GetDeadMonsterCount(const std::string& monsterId) const;
    int GetDestroyObjectCount(const std::string& blockId) const;
    /// Copies, so that a walk may change the stage. The zombies come newest first.
    Zombies LiveZombies() const;
    std::vector<Ref<BlockObjectComponent>> AllBlocks() const;

    /// The schedule.
    std::vector<PreCreateMonsterData>& PreloadingMonsterList() { return preCreateMonsterList; }
    Zombies& MonsterList() { return monsterList; }
    const std::vector<Ref<GameDesignComponent>>& BlockList() const { return blockList; }
    bool AllCreateMonster() const { return allCreateMonster; }
    float RealGameTime() const { return realGameTime; }
    /// The siren holds the spawn clock.
    bool EnabledSiren() const { return enabledSirenSkill; }
    float StartCreateSec() const { return startCreateSec; }
    void SetStartCreateSec(float seconds) { startCreateSec = seconds; }
    float EndCreateSec() const { return endCreateSec; }
    void SetEndCreateSec(float seconds) { endCreateSec = seconds; }

    std::vector<PreCreateMonsterData> preCreateMonsterList;
    /// Those that have been released, until they are removed.
    Zombies monsterList;
    std::vector<Ref<GameDesignComponent>> blockList;
    Ref<ZombieController> bossZombieController;
    bool allCreateMonster = false;
    /// The spawn clock, and the first and last times on it.
    float realGameTime = 0, startCreateSec = 0, endCreateSec = 0;
    /// How many deaths end the stage or the wave.
    int currentMaxZombieCount = 0;
    bool enabledSirenSkill = false;
    int SaveCitizenCount = 0;
    /// From 1 up, the number of treasure boxes in place of the drawn one.
    int testBoxCount = 0;

private:
    struct Death {
        Ref<ZombieController> zombie;
        int monsterID;
    };

    void Instance_ActiveSceneEventChanged(SceneReason reason);
    void Instance_ActiveMainGameEventChanged(GameReason reason);
    void ResetClock(bool running);
    void TearDown();
    void Release(PreCreateMonsterData& entry);
    void RemoveOneCorpse();
    void CountDeath(ZombieController& zombie);
    /// Closes in on `lastDeadZombiePosition` in slow motion; Success follows that many seconds later.
    void StartSuccessShot(float seconds);
    void DeclareSuccess();
    void HandOverWave();

    const LevelDesignData& BeginPreloading();
    void CreateDesigns(const LevelDesignData& design);
    void FurnishDesigns(const LevelDesignData& design, const char* brainRagdoll);
    void HideDesigns();
    void Schedule(const LevelDesignData& design, float startSec);
    std::optional<PreCreateMonsterData> CreateExtra(int monsterID, float x, int laneOffset);
    void AddBrainZombies(const LevelDesignData& design);
    void ChooseBoxCarriers(int count);

    bool updateGame = false;
    /// The stage has ended; only corpses are still cleared away.
    bool afterDestroy = false;
    std::vector<PreCreateMonsterData> preCreatePoliceMonsterList;
    std::vector<Death> deadMonsterList;
    /// Where the success shot looks: above the last counted death, or where a citizen reached safety.
    Vec3 lastDeadZombiePosition{0};
    bool cameraCinemaEvent = false;
    /// The beaten ball-throwing boss, whose ending is being shown.
    Ref<NunuZombieComponent> nunuZombieComponent;
    float currentCameraCinemaDealySec = 0;
    float pauseDealySec = 0;
    int lastPatternCreateLine = 0;
    /// The wave's target has been reached, and the street has yet to empty.
    bool startDelayWaveMode = false;
    /// The treasure boxes that the waves still have to share.
    int spawnBoxCount = 0;
};
