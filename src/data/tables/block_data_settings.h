#pragma once

#include <memory>

#include "data/tables/mystery_box_data.h"
#include "data/tables/skill_parameters.h"
#include "engine/scene/component.h"

enum class BlockType { BASIC, COIN, UNBREAK, INVISIBLE, MYSTERY };

/// One kind of stage object.
struct BlockData {
    /// Blanks everything but `DropDataList`.
    void Release() {
        BlockData blank;
        blank.DropDataList = std::move(DropDataList);
        *this = std::move(blank);
    }
    /// Copies the name, the hit and destruction effects, the sounds and the rewards.
    void Clone(BlockData& target) const {
        target.PrefabName = PrefabName;
        target.ParticlePrefabName = ParticlePrefabName;
        target.HitPrefabName = HitPrefabName;
        target.HitSoundName = HitSoundName;
        target.DestroySoundName = DestroySoundName;
        target.Score = Score;
        target.EarnGold = EarnGold;
    }

    std::string PrefabName;
    std::string MissionSprite;
    /// The effects of appearing, of being destroyed and of being hit.
    std::string SpawnPrefabName;
    std::string ParticlePrefabName;
    std::string HitPrefabName;
    std::vector<std::string> HitSoundName;
    std::vector<std::string> DestroySoundName;
    BlockType Type = BlockType::BASIC;
    int Score = 0;
    int EarnGold = 0;
    std::vector<DropData> DropDataList;
    /// Never null, and shared by every copy of the row.
    std::shared_ptr<SKillParameters> BlockSkillParameter = std::make_shared<SKillParameters>();
};

/// The kinds of stage object, by the name of their object.
class BlockDataSettings : public Singleton<BlockDataSettings> {
public:
    DataTable<std::string, BlockData> DicBlockData;
};
