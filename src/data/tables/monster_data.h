#pragma once

#include <string>

#include "engine/core/math.h"

enum class MonsterType { NONE, HUMAN, NORMAL, ELITE, EVENT, BOSS };
enum class RewardType { GOLD, JEWEL };
/// A kind's mark in the collection: never defeated, reward waiting, reward taken. The numbers are stored in saves.
enum class CollectionType { NONE, CHECK, CLAIM };

/// One kind of zombie, or of other actor that the waves create. Each zombie keeps its own copy.
struct MonsterData {
    /// An alpha of 0 says that the row gives no tint; a given one has alpha 255.
    static constexpr Color kNoTint{150, 150, 150, 0};

    /// Both leave out the type, helmet, speed, damage and rewards.
    void Release();
    void Clone(MonsterData& target) const;

    /// The saved collection mark; a write is saved at once.
    CollectionType WantedType() const;
    void SetWantedType(CollectionType mark) const;

    int MonsterID = 0;
    std::string Name;
    MonsterType Type = MonsterType::NONE;
    std::string PrefabName;
    std::string MissionSprite;
    std::string ParticlePrefabName;
    std::string DeathParticleName;
    std::string GroundParticleName;
    std::string HeadTypeName;
    std::string BodyTypeName;
    std::string HelmetTypeName;
    std::string HeadSoundName;
    std::string BodySoundName;
    std::string DeathSoundName;
    int Helmet = 0;
    int Health = 0;
    int ArmorHealth = 0;
    int HeadArmorHealth = 0;
    float Armor = 0;
    float HeadArmor = 0;
    float Speed = 0;
    float Damage = 0;
    float DefaultAttackDelaySec = 0;
    int DropGold = 0;
    int Score = 0;
    int RewardValue = 0;
    ::RewardType RewardType = ::RewardType::GOLD;
    Color DefaultRGB = kNoTint;
    Color HitRGB = kNoTint;
    Color SlowHitRGB = kNoTint;
    Color FireHitRGB = kNoTint;
    Vec3 UIPos{0};
    Vec3 UIScale{0};
    std::string SpriteName;
};
