/*
 * Copies monster rows in part, finds them by prefab name, and keeps the collection marks, which
 * live in the player's save under `MonsterID` and not in the row.
 */
#include "data/tables/monster_data_settings.h"

#include "data/state/saved_state.h"

// Cloning a blank row over this one keeps the very fields that `Clone` leaves alone.
void MonsterData::Release() {
    MonsterData().Clone(*this);
}

void MonsterData::Clone(MonsterData& target) const {
    // The target's own values go into the copy first, because the final move replaces the whole
    // target. A new field is therefore cloned unless it is restored here.
    MonsterData copy = *this;
    copy.Type = target.Type;
    copy.Helmet = target.Helmet;
    copy.Speed = target.Speed;
    copy.Damage = target.Damage;
    copy.DropGold = target.DropGold;
    copy.Score = target.Score;
    copy.RewardValue = target.RewardValue;
    copy.RewardType = target.RewardType;
    target = std::move(copy);
}

CollectionType MonsterData::WantedType() const {
    return static_cast<CollectionType>(MonsterDataSettings::MonsterRecordData().GetProgress(MonsterID).WantedType);
}

// Can be const since only the save changes.
void MonsterData::SetWantedType(CollectionType mark) const {
    MonsterDataSettings::MonsterRecordData().GetProgress(MonsterID).WantedType = static_cast<int>(mark);
    MonsterDataSettings::SaveMonsterRecordData();
}

MonsterRecord& MonsterDataSettings::MonsterRecordData() {
    return SavedState::Get().s_MonsterRecordData.ValueOrNew();
}

void MonsterDataSettings::SaveMonsterRecordData() {
    SavedState::Get().s_MonsterRecordData.SaveLocal();
}

int MonsterDataSettings::FindIDWithName(std::string_view monsterName) const {
    for (const auto& [id, monster] : DicMonsterData) {
        if (monster.PrefabName == monsterName) return id;
    }
    return 0;
}
