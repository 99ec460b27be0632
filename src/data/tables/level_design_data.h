#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

enum class STAGETYPE { NORMAL, BOSS, BONUS, INFINITE };

/// One zombie to spawn. Its x positions are relative to the stage's camera.
struct PatternData {
    int MonsterID = 0;
    float CreateSec = 0;
    int CreateLine = 0;
    Vec3 RespawnPosition{0};
    float StopPosition = 0;
};

struct MissionDesignData {
    int MissionID = 0;
    /// A monster id or a block name; empty if any will do.
    std::string Target;
    int Condition = 0;
};

/// What one stage, or one wave of a dungeon, contains.
struct LevelDesignData {
    int ID = 0;
    int DifficultyLevel = 0;
    std::string StageName;
    std::string EventType;
    STAGETYPE Type = STAGETYPE::NORMAL;
    float MainCameraPosition = 0;
    int InfiniteDesignID = 0;
    int NationIndex = 0;
    int StageIndex = 0;
    float BonusTimeLimit = 0;
    bool Rain = false;
    bool AppearBrain = false;
    bool ArcadeMode = false;
    std::vector<std::string> MysteryBoxList;
    /// Templates under "DesignObject/".
    std::vector<std::string> BlockList;
    std::vector<PatternData> PatternList;
    std::vector<MissionDesignData> MissionDesignList;
};

struct MapDesignData {
    int MapID = 0;
    std::string MapName;
    std::string SpriteName;
    std::string BackSpriteName;
    int Priority = 0;
    bool OpenStage = false;
};

struct WaveDesignData {
    int WaveMapID = 0;
    bool MoveCamera = false;
};
