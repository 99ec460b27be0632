#pragma once

#include <string>
#include <vector>

#include "data/tables/data_table.h"
#include "engine/core/math.h"

class BlockObjectComponent;
class ZombieController;

/// One level of anything that has a skill: a ball, bat, batter, pet, active skill, buff or block. A flying ball also
/// keeps its hit state here. The tables' records are patterns: `Clone` one before changing it.
struct SKillParameters {
    /// Back to a blank record with no use limit. The two hit lists stay as they are.
    void Release();
    /// Copies everything but the hit history into `rhs`, which keeps its two lists and forgets its last hits.
    void Clone(SKillParameters& rhs) const;

    std::string MainType;
    int Level = 0;
    /// The price of leaving this level.
    int UpgradeGold = 0;
    float Damage = 0;
    float CooldownSec = 0;
    /// -1 for no limit.
    int Limits = 0;
    /// Uses; -1 for no limit.
    int Count = 0;
    float Range = 0;
    float SlowDelaySec = 0;
    float SpeedReductionRatio = 0;
    /// In percent.
    int PenetrationDamageReduction = 0;
    float FireDelaySec = 0;
    float FireDeal = 0;
    float PoisonDelaySec = 0;
    float PoisonDeal = 0;
    int CooldownReduction = 0;
    float PauseDealySec = 0;
    float StunDealySec = 0;
    float BuffSkillDelaySec = 0;
    bool BuffMode = false;
    int Health = 0;
    /// The total experience at which this level ends.
    int LevelupNeedExp = 0;
    float HitDelaySec = 0;
    float HealthBarrier = 0;
    float DamageReduceRatio = 0;
    float AddPowerShotRange = 0;
    float AddMeleeDamageRatio = 0;
    float SirenCooldownReduction = 0;
    float SirenAddCastTime = 0;
    float AddHitAllBaseballDamage = 0;
    float AddGoldRatio = 0;
    float AddExpRatio = 0;
    int AddSlot = 0;
    float BallCooldownReduceRatio = 0;
    float AddBuffTimeRatio = 0;
    float SkillBallCooldownReduceRatio = 0;
    float LottoPowerShotStunTime = 0;
    float AddDefaultBallDamageRatio = 0;
    float AddDamageRatio = 0;
    float AddHealth = 0;
    float LifeStealRatio = 0;
    float BatDamage = 0;
    int FirstAid = 0;

    // Set in play, never by the tables.
    Ref<ZombieController> LastHitZombieController;
    Ref<BlockObjectComponent> LastHitBlockObject;
    int PenetrationCount = 0;
    int HitCount = 0;
    /// The ball has become a mine, lying at `PickMinePosition`.
    bool PickMine = false;
    int DetonatorMine = 0;
    float DetonatorDelaySec = 0;
    float MineDetonatorRadius = 3;
    bool IsBigBall = false;
    bool IsPowerShot = false;
    bool UsedFirstAid = false;
    Vec2 PickMinePosition{0};
    std::vector<Ref<ZombieController>> LastHitZombieControllerList;
    std::vector<Ref<BlockObjectComponent>> LastHitBlockObjectList;
};

/// Parameters by level, from 1 without gaps.
using SkillLevels = DataTable<int, SKillParameters>;

/// The nearest level that exists, as a save may be older or newer than the tables.
int ClampLevel(int level, const SkillLevels& levels);
