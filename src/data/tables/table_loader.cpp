/*
 * Fills the data settings singletons from XML tables and checks that the ids in them lead
 * somewhere. The root tag picks a loader, which reads a row into a fresh record, gathers its
 * nested levels or lists, and stores it under its key. References between tables are mostly queued
 * by Expect while rows load. CheckReferences runs them, so it has to be called once the last table
 * is in. Blocks are the exception: they copy their skill's parameters on the spot, so SkillTable
 * must come before BlockTable.
 */
#include "data/tables/table_loader.h"

#include "data/tables/active_skill_data_settings.h"
#include "data/tables/baseball_data_settings.h"
#include "data/tables/block_data_settings.h"
#include "data/tables/car_data_settings.h"
#include "data/tables/gacha_data_settings.h"
#include "data/tables/item_data_settings.h"
#include "data/tables/level_design_data_settings.h"
#include "data/tables/mission_data_settings.h"
#include "data/tables/monster_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "data/tables/skill_data_settings.h"
#include "data/tables/string_data_settings.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(ActiveSkillDataSettings);
REGISTER_COMPONENT(BaseballDataSettings);
REGISTER_COMPONENT(BlockDataSettings);
REGISTER_COMPONENT(CarDataSettings);
REGISTER_COMPONENT(GachaDataSettings);
REGISTER_COMPONENT(ItemDataSettings);
REGISTER_COMPONENT(LevelDesignDataSettings);
REGISTER_COMPONENT(MissionDataSettings);
REGISTER_COMPONENT(MonsterDataSettings);
REGISTER_COMPONENT(PetDataSettings);
REGISTER_COMPONENT(PlayerDataSettings);
REGISTER_COMPONENT(SkillDataSettings);

namespace {

/// The one map that is open from the start.
constexpr int kOpenMapID = 100;

// Shared by achievement tiers and dungeon prizes, so both tables spell their rewards alike.
const TableRow::Names kRewardNames = {"Gold", "Cash", "Brain", "SilverBox", "GoldBox"};

// Builds one level from the attributes of its element. A new attribute needs a field in
// SKillParameters and one more Read here.
SKillParameters ReadLevel(const TableRow& element, const std::string& mainType) {
    SKillParameters level;
    // Release gives Limits its -1 for no limit, where a new record has 0. It blanks the whole
    // record, so it must come before MainType is set.
    level.Release();
    level.MainType = mainType;
    element.Read("Level", level.Level)
        .Read("UpgradeGold", level.UpgradeGold)
        .Read("Damage", level.Damage)
        .Read("Cooldown", level.CooldownSec)
        .Read("Limits", level.Limits)
        .Read("Count", level.Count)
        .Read("Range", level.Range)
        .Read("SlowSecond", level.SlowDelaySec)
        .Read("SpeedReductionRatio", level.SpeedReductionRatio)
        .Read("PenetrationDamageReduction", level.PenetrationDamageReduction)
        .Read("FireSecond", level.FireDelaySec)
        .Read("FireDeal", level.FireDeal)
        .Read("PoisonSecond", level.PoisonDelaySec)
        .Read("PoisonDeal", level.PoisonDeal)
        .Read("CooldownReduction", level.CooldownReduction)
        .Read("PauseSecond", level.PauseDealySec)
        .Read("StunSecond", level.StunDealySec)
        .Read("BuffSecond", level.BuffSkillDelaySec)
        .Read("BuffMode", level.BuffMode)
        .Read("Health", level.Health)
        .Read("NeedExp", level.LevelupNeedExp)
        .Read("HitDelaySec", level.HitDelaySec)
        .Read("HealthBarrier", level.HealthBarrier)
        .Read("DamageReduceRatio", level.DamageReduceRatio)
        .Read("AddPowerShotRange", level.AddPowerShotRange)
        .Read("AddMeleeDamageRatio", level.AddMeleeDamageRatio)
        .Read("SirenCooldownReduction", level.SirenCooldownReduction)
        .Read("SirenAddCastTime", level.SirenAddCastTime)
        .Read("AddHitAllBaseballDamage", level.AddHitAllBaseballDamage)
        .Read("AddGoldRatio", level.AddGoldRatio)
        .Read("AddExpRatio", level.AddExpRatio)
        .Read("AddSlot", level.AddSlot)
        .Read("BallCooldownReduceRatio", level.BallCooldownReduceRatio)
        .Read("AddBuffTimeRatio", level.AddBuffTimeRatio)
        .Read("SkillBallCooldownReduceRatio", level.SkillBallCooldownReduceRatio)
        .Read("LottoPowerShotStunTime", level.LottoPowerShotStunTime)
        .Read("AddDefaultBallDamageRatio", level.AddDefaultBallDamageRatio)
        .Read("AddDamageRatio", level.AddDamageRatio)
        .Read("AddHealth", level.AddHealth)
        .Read("LifeStealRatio", level.LifeStealRatio)
        .Read("BatDamage", level.BatDamage)
        .Read("FirstAid", level.FirstAid);
    return level;
}

/// Reads each child of `parent` as one level.
void SetSkillData(const std::string& mainType, const TableRow& parent, SkillLevels& levels) {
    // The children's tags are not looked at, so under a ball or bat any child element is taken for
    // a level.
    for (const TableRow& element : parent.Children()) {
        SKillParameters level = ReadLevel(element, mainType);
        // The key is the number in the Level attribute, not the position among the children.
        // Calling this again with the same table adds to the levels already there.
        element.AddTo(levels, "Level", level.Level, level);
    }
}

// A template, so that skills, active skills and balls can share it just by having three fields of
// the same names.
template <class Row>
void ReadEffects(const TableRow& element, Row& row) {
    element.Read("HitEffect", row.HitEffect)
        .Read("TrailEffect", row.TrailEffect)
        .Read("FollowEffect", row.FollowEffect);
}

void LoadSkill(const TableRow& element) {
    MainSkillData skill;
    element.Read("MainType", skill.MainType).Read("Tooltip", skill.TooltipMessage);
    ReadEffects(element, skill);
    // MainType has to be read by now, because it is stamped on each level. The same holds for the
    // type or ID in the other loaders that call SetSkillData.
    SetSkillData(skill.MainType, element, skill.DicMainSkillParameters);
    // The record is stored last, once its levels are in it.
    element.AddTo(SkillDataSettings::instance->DicMainSkillData, "MainType", skill.MainType, skill);
}

void LoadActiveSkill(const TableRow& element) {
    // These two values are set by the code: the skill starts enabled and at level 1, the lowest a
    // level table has.
    ActiveSkillData skill{.Enabled = true, .CurrentSkillLevel = 1};
    element.Read("Type", skill.TypeName)
        .Read("ResourcePath", skill.ResourcePath)
        .Read("ConsumePrice", skill.ConsumePrice)
        .Read("Tooltip", skill.Tooltip);
    ReadEffects(element, skill);
    SetSkillData(skill.TypeName, element, skill.DicSkillParameters);
    element.AddTo(ActiveSkillDataSettings::instance->DicActiveSkillData, "Type", skill.TypeName, skill);
}

void LoadBall(const TableRow& element) {
    BaseballData ball;
    element.Read("ID", ball.ID)
        .Read("Name", ball.BallName)
        .Read("Type", ball.TypeName)
        .Read("SpriteName", ball.SpriteName)
        .Read("Tooltip", ball.Tooltip)
        .Read("Blurb", ball.Blurb)
        .Read("ZombieBall", ball.ZombieBall)
        .Read("ShopIndex", ball.ShopIndex)
        .Read("Price", ball.Price)
        .Read("UnlockStage", ball.UnlockStage)
        .Read("AchievementIndex", ball.AchievementIndex);
    ReadEffects(element, ball);
    SetSkillData(ball.TypeName, element, ball.DicSkillParameters);
    // Balls are keyed by Type, not by ID. The starting ball is looked up by the same key in
    // CheckReferences.
    element.AddTo(BaseballDataSettings::instance->DicBaseballData, "Type", ball.TypeName, ball);
}

void LoadBat(const TableRow& element) {
    BatData bat;
    element.Read("ID", bat.ID)
        .Read("Name", bat.Name)
        .Read("PrefabName", bat.PrefabName)
        .Read("SpriteName", bat.SpriteName)
        .Read("BatSound", bat.BatSound)
        .Read("Tooltip", bat.Tooltip)
        .Read("Price", bat.Price)
        .Read("UIPos", bat.UIPos)
        .Read("UIRot", bat.UIRot)
        .Read("AchievementIndex", bat.AchievementIndex)
        .ReadIfKnown("Grade", bat.Grade, {"COMMON", "UNCOMMON", "RARE", "EPIC", "LEGENDARY"});
    // Both paths come from PrefabName, so they must follow the Read above. A PrefabName of "Wood"
    // gives "Bat/Wood" and "GUI/Bat/Wood".
    bat.batObject = "Bat/" + bat.PrefabName;
    bat.lobbyBatObject = "GUI/Bat/" + bat.PrefabName;
    // A bat has no type of its own, so its ID serves as the MainType of its levels.
    SetSkillData(bat.ID, element, bat.DicSkillParameters);
    element.AddTo(PlayerDataSettings::instance->DicBatData, "ID", bat.ID, bat);
}

// Reads what players, pets and their costumes have in common. The two lambdas below add the name
// and the object paths.
void ReadLook(const TableRow& element, LookData& look) {
    element.Read("PrefabName", look.PrefabName)
        .Read("SpriteName", look.SpriteName)
        .Read("CostumeSpriteName", look.CostumeSpriteName)
        .Read("Nation", look.Nation)
        .Read("Price", look.Price);
}

/// Of a batter or one of his costumes.
const auto kReadPlayerLook = [](const TableRow& element, auto& look) {
    // A generic lambda rather than a function template, so that it can be passed to ReadTeamMember
    // as one argument and still accept both a batter and a costume.
    ReadLook(element, look);
    element.Read("PlayerName", look.PlayerName);
    look.PlayerObject = "Player/" + look.PrefabName;
    look.LobbyPlayerObject = "GUI/Player/" + look.PrefabName;
};

// The pet's counterpart of kReadPlayerLook: a PrefabName of "Dog" gives "Pet/Dog" and
// "GUI/Pet/Dog".
const auto kReadPetLook = [](const TableRow& element, auto& look) {
    ReadLook(element, look);
    element.Read("PetName", look.PetName);
    look.PetObject = "Pet/" + look.PrefabName;
    look.LobbyPetObject = "GUI/Pet/" + look.PrefabName;
};

// Reads the part that players and pets share. Costume comes first because callers must name it,
// while Member follows from the argument.
template <class Costume, class Member>
void ReadTeamMember(const TableRow& element, Member& member, const auto& readLook) {
    // The ID is needed first: it is stamped as MainType on the member's levels and on those of the
    // costumes.
    element.Read("ID", member.ID);
    readLook(element, member);
    // Here the levels sit one step deeper than in the other tables, inside SkillData elements. If
    // there are several, their levels go into the same table.
    for (const TableRow& levels : element.Children("SkillData"))
        SetSkillData(member.ID, levels, member.DicSkillParameters);
    for (const TableRow& tooltips : element.Children("SkillTooltip")) {
        for (const TableRow& line : tooltips.Children()) {
            // This reference holds only until the next emplace_back, which may move the list's
            // elements, so the line is read in full before the loop goes on.
            SkillTooltipData& tooltip = member.skillTooltipList.emplace_back();
            line.Read("UnlockLevel", tooltip.UnlockLevel)
                .Read("Image", tooltip.image)
                .Read("Text", tooltip.text)
                .Read("Desc", tooltip.desc);
        }
    }
    for (const TableRow& child : element.Children("Costume")) {
        Costume costume;
        child.Read("CostumeID", costume.CostumeID);
        // A costume numbered below 1 is dropped before its look and levels are read. Costume 1 is
        // thus the first that can be stored.
        if (costume.CostumeID < 1) continue;
        readLook(child, costume);
        // The levels go into the costume's own table but carry the member's ID as MainType, not
        // the costume's.
        SetSkillData(member.ID, child, costume.DicSkillParameters);
        child.AddTo(member.DicCostumeData, "CostumeID", costume.CostumeID, costume);
    }
}

void LoadPet(const TableRow& element) {
    PetData pet;
    ReadTeamMember<PetCostumeData>(element, pet, kReadPetLook);
    element.Read("Tooltip", pet.Tooltip).Read("DropPosition", pet.DropPosition);
    // Slot 1 of a pet holds the starting ball whatever the table says. CheckReferences makes sure
    // that BaseballTable has that ball.
    pet.DicSlotData.Add(1, BaseballDataSettings::kStartingBall);
    element.AddTo(PetDataSettings::instance->DicPetData, "ID", pet.ID, pet);
}

void LoadMonster(const TableRow& element) {
    MonsterData monster;
    element.Read("ID", monster.MonsterID)
        .Read("Name", monster.Name)
        .Read("PrefabName", monster.PrefabName)
        .Read("MissionSprite", monster.MissionSprite)
        .Read("ParticlePrefabName", monster.ParticlePrefabName)
        .Read("DeathParticleName", monster.DeathParticleName)
        .Read("GroundParticleName", monster.GroundParticleName)
        .Read("HeadType", monster.HeadTypeName)
        .Read("BodyType", monster.BodyTypeName)
        .Read("HelmetType", monster.HelmetTypeName)
        .Read("HeadSoundName", monster.HeadSoundName)
        .Read("BodySoundName", monster.BodySoundName)
        .Read("DeathSoundName", monster.DeathSoundName)
        .Read("Helmet", monster.Helmet)
        .Read("Health", monster.Health)
        .Read("ArmorHealth", monster.ArmorHealth)
        .Read("HeadArmorHealth", monster.HeadArmorHealth)
        .Read("Armor", monster.Armor)
        .Read("HeadArmor", monster.HeadArmor)
        .Read("Speed", monster.Speed)
        .Read("Damage", monster.Damage)
        .Read("AttackDelaySec", monster.DefaultAttackDelaySec)
        .Read("DropGold", monster.DropGold)
        .Read("Score", monster.Score)
        .Read("RewardValue", monster.RewardValue)
        .Read("DefaultRGB", monster.DefaultRGB)
        .Read("HitRGB", monster.HitRGB)
        .Read("SlowHitRGB", monster.SlowHitRGB)
        .Read("FireHitRGB", monster.FireHitRGB)
        .Read("UIPos", monster.UIPos)
        .Read("UIScale", monster.UIScale)
        .Read("SpriteName", monster.SpriteName)
        .ReadIfKnown("Type", monster.Type, {"NONE", "HUMAN", "NORMAL", "ELITE", "EVENT", "BOSS"})
        .ReadIfKnown("RewardType", monster.RewardType, {"GOLD", "JEWEL"});
    // MonsterID is the key that stage patterns and kill missions refer to.
    element.AddTo(MonsterDataSettings::instance->DicMonsterData, "ID", monster.MonsterID, monster);
}

void LoadMap(const TableRow& element) {
    MapDesignData map;
    element.Read("ID", map.MapID)
        .Read("MapName", map.MapName)
        .Read("NationIndex", map.Priority)
        .Read("SpriteName", map.SpriteName)
        .Read("BackSpriteName", map.BackSpriteName);
    // Decided by the ID and not by an attribute: map 100 is open, map 101 is not.
    map.OpenStage = map.MapID == kOpenMapID;
    element.AddTo(LevelDesignDataSettings::instance->DicMapDesignData, "ID", map.MapID, map);
}

// Reads a block and copies into it the skill level that its child element names.
void LoadBlock(const TableRow& element) {
    BlockData block;
    element.Read("PrefabName", block.PrefabName)
        .Read("MissionSprite", block.MissionSprite)
        .Read("SpawnPrefabName", block.SpawnPrefabName)
        .Read("ParticlePrefabName", block.ParticlePrefabName)
        .Read("HitPrefabName", block.HitPrefabName)
        .Read("HitSoundName", block.HitSoundName)
        .Read("DestroySoundName", block.DestroySoundName)
        .Read("Score", block.Score)
        .Read("EarnGold", block.EarnGold);
    for (const TableRow& child : element.Children()) {
        std::string mainType;
        int level = 0;
        child.Read("MainType", mainType).Read("Level", level);
        // The lookup happens now and not through Expect, because the parameters themselves are
        // copied below. A BlockTable loaded before SkillTable therefore fails here.
        const MainSkillData* skill = SkillDataSettings::instance->DicMainSkillData.Find(mainType);
        // The next line dereferences the skill, so Fail must not return. The check on the level
        // relies on the same.
        if (!skill) child.Fail("MainType", "is not in the skill table, which must be loaded first");
        const SKillParameters* parameters = skill->DicMainSkillParameters.Find(level);
        if (!parameters) child.Fail("Level", "is no level of that skill");
        // A block has a single parameter record, so with several children the last one decides.
        // Clone leaves the table's pattern untouched.
        parameters->Clone(*block.BlockSkillParameter);
    }
    element.AddTo(BlockDataSettings::instance->DicBlockData, "PrefabName", block.PrefabName, block);
}

void LoadMission(const TableRow& element) {
    MissionData mission;
    element.Read("ID", mission.MissionID)
        .Read("MissionName", mission.MissionName)
        .Read("MissionSprite", mission.MissionSprite);
    // Stage missions refer to this ID, and LoadStage compares it with MissionKind to tell what a
    // target means.
    element.AddTo(MissionDataSettings::instance->DicMissionData, "ID", mission.MissionID, mission);
}

void MysteryData(const TableRow& element) {
    MysteryBoxData box;
    element.Read("id", box.boxID).Read("prob", box.prob).Read("invisible", box.invisible);
    // Drops are kept in file order; children with another tag are passed over.
    for (const TableRow& child : element.Children("DropData")) {
        DropData& drop = box.DropDataList.emplace_back();
        child.Read("Type", drop.type, {"NONE", "GOLD", "BRAIN", "MUSHROOM", "MAGNET", "REFRESH", "NOCOOL", "POWER"})
            .Read("Min", drop.min)
            .Read("Max", drop.max);
    }
    element.AddTo(LevelDesignDataSettings::instance->DicMysteryBoxData, "id", box.boxID, box);
}

void LoadGacha(const TableRow& element) {
    GachaData prize;
    element.Read("ID", prize.ID)
        .Read("Name", prize.Name)
        .Read("Reward", prize.Reward)
        .Read("Grade", prize.Grade)
        .Read("Image", prize.Image)
        .ReadIfKnown("Type", prize.Type, {"NONE", "COIN", "JEWEL", "BRAIN", "ENERGY", "COSTUME", "BAT", "BALL", "BOX"});
    element.AddTo(GachaDataSettings::instance->DicGachaData, "ID", prize.ID, prize);
}

void LoadAchievement(const TableRow& element) {
    AchieveData achievement;
    achievement.Release();
    element.Read("ID", achievement.achieveID)
        .Read("AchieveName", achievement.achieveName)
        .Read("AchieveText", achievement.achieveText);
    // Each child, whatever its tag, becomes one reward tier, in the order of the file.
    for (const TableRow& child : element.Children()) {
        AchieveRewardData& tier = achievement.AchieveRewardList.emplace_back();
        child.Read("GoalValue", tier.GoalValue)
            .Read("RewardValue", tier.RewardValue)
            .Read("RewardType", tier.RewardType, kRewardNames);
    }
    element.AddTo(LevelDesignDataSettings::instance->DicAchieveData, "ID", achievement.achieveID, achievement);
}

void LoadString(const TableRow& element) {
    StringData text;
    text.Release();
    // The XML table supplies three languages. The other fields stay empty, so lookups in those
    // languages fall back to English.
    element.Read("ID", text.ID)
        .Read("Korean", text.Korean)
        .Read("English", text.English)
        .Read("Japanese", text.Japanese);
    // Going through Add gives these texts the same newline conversion and Korean index as the CSV
    // rows. An id that the CSV file has already taken counts as a repeat too.
    if (!StringDataSettings::instance->Add(std::move(text))) element.Fail("ID", "is there twice");
}

// Throws unless the table has the row that a new player depends on. The table and key names serve
// only the message.
void RequireStartingItem(const auto& table, std::string_view tableName, std::string_view keyName, const char* key) {
    if (!table.Contains(key))
        throw TableError(
            fmt::format("{} has no row with {}=\"{}\", which every player starts with", tableName, keyName, key));
}

}  // namespace

template <class Table, class Key>
void TableLoader::Expect(const Table& table, Key key, const TableRow& element, std::string attribute,
                         std::string what) {
    // The table is captured by reference because it may still be empty now and is looked at when
    // the check runs. It must outlive the loader's checks, as the settings singletons' tables do.
    // The key, row and texts are copied, since the caller's records are gone by then.
    checks_.push_back([=, &table] {
        if (!table.Contains(key)) element.Fail(attribute, "names no " + what);
    });
}

void TableLoader::LoadFile(const std::string& file) {
    // Declared outside the block so that the document survives it while the log capture ends
    // before the rows are loaded.
    std::optional<Node> document;
    {
        const Log::Capture faults;
        document = Node::Load(file);
        // The last captured error becomes the exception's message, which counts on Node::Load
        // logging one whenever it fails. No row has been added at this point.
        if (!document) throw TableError(faults.errors.back());
    }
    Load(std::move(*document));
}

void TableLoader::Load(Node document) {
    // The document is moved into documents_ before any row is made from it, because the checks
    // queued below keep rows after this call returns.
    const TableRow root(documents_.emplace_back(std::move(document)));
    const std::string& table = root.Tag();
    // Done ahead of the loop, so that it cannot undo rows that this document adds.
    if (table == "SkillTable") SkillDataSettings::instance->Release();
    if (table == "StringTable") StringDataSettings::instance->Release();
    // The tag is the same for the whole loop, so one branch at most applies. A root with an
    // unlisted tag loads no rows. Rows are stored one at a time, so those before a faulty one stay
    // in the settings.
    for (const TableRow& element : root.Children()) {
        if (table == "SkillTable") LoadSkill(element);
        if (table == "ActiveSkillTable") LoadActiveSkill(element);
        if (table == "BaseballTable") LoadBall(element);
        if (table == "BatTable") LoadBat(element);
        if (table == "PlayerTable") LoadPlayer(element);
        if (table == "PetTable") LoadPet(element);
        if (table == "MonsterTable") LoadMonster(element);
        if (table == "BlockTable") LoadBlock(element);
        if (table == "MissionTable") LoadMission(element);
        if (table == "MysteryTable") MysteryData(element);
        if (table == "GachaTable") LoadGacha(element);
        if (table == "AchieveTable") LoadAchievement(element);
        if (table == "CarTable") LoadCar(element);
        if (table == "StringTable") LoadString(element);
        if (table == "InfiniteDesignTable") LoadDungeon(element);
        // The elements of this table are maps and their children are stages, so one element feeds
        // two tables. LoadMap does not go through the children itself.
        if (table == "LevelDesignTable") {
            for (const TableRow& stage : element.Children()) LoadStage(stage);
            LoadMap(element);
        }
    }
    // Waits for the loop to end, so that the skills of this document are in the table.
    if (table == "SkillTable") SkillDataSettings::instance->SkillLog();
    repeats_.insert(repeats_.end(), root.Repeats().begin(), root.Repeats().end());
    // Has to follow the loop: until the loaders have read their attributes, these would still
    // count as unread. The lines join the repeats in one list.
    for (std::string& line : root.Unread()) repeats_.push_back(std::move(line));
}

// Call this after the last table. Stages name dungeons and dungeons name stages, so no load order
// could satisfy both while loading. The checks run in the order they were queued, and the first
// that throws ends the run. The list is not cleared, so a second call repeats the checks.
void TableLoader::CheckReferences() const {
    for (const auto& check : checks_) check();
    // The starting items come from constants, not from a row, so no queued check covers them.
    RequireStartingItem(PlayerDataSettings::instance->DicPlayerData, "PlayerTable", "ID",
                        PlayerDataSettings::kStartingPlayer);
    RequireStartingItem(PlayerDataSettings::instance->DicBatData, "BatTable", "ID", PlayerDataSettings::kStartingBat);
    RequireStartingItem(PetDataSettings::instance->DicPetData, "PetTable", "ID", PetDataSettings::kStartingPet);
    RequireStartingItem(BaseballDataSettings::instance->DicBaseballData, "BaseballTable", "Type",
                        BaseballDataSettings::kStartingBall);
}

void TableLoader::LoadPlayer(const TableRow& element) {
    PlayerData player;
    ReadTeamMember<CostumeData>(element, player, kReadPlayerLook);
    element.Read("SpecialSkill", player.SpeicialSkill).Read("SkillSpriteName", player.SkillSpriteName);
    // An empty SpecialSkill means the batter has none, so there is nothing to look up.
    if (!player.SpeicialSkill.empty()) {
        Expect(ActiveSkillDataSettings::instance->DicActiveSkillData, player.SpeicialSkill, element, "SpecialSkill",
               "active skill");
    }
    element.AddTo(PlayerDataSettings::instance->DicPlayerData, "ID", player.ID, player);
}

void TableLoader::LoadCar(const TableRow& element) {
    CarData car;
    element.Read("ID", car.CarID).Read("CarName", car.CarName).Read("StartPosition", car.StartPosition);
    // CarName doubles as the object's name: "Truck" gives "Car/Truck".
    car.CarObject = "Car/" + car.CarName;
    for (const TableRow& child : element.Children()) {
        CarLevel level;
        child.Read("Level", level.Level).Read("Price", level.Price);
        for (const TableRow& skill : child.Children()) {
            std::string mainType;
            int skillLevel = 0;
            skill.Read("MainType", mainType).Read("Level", skillLevel);
            Expect(SkillDataSettings::instance->DicMainSkillData, mainType, skill, "MainType", "skill");
            // The car keeps the skill's level number and no copy of its parameters, which is why
            // CarTable, unlike BlockTable, may be loaded before SkillTable.
            skill.AddTo(level.DicSkillData, "MainType", mainType, skillLevel);
        }
        child.AddTo(car.DicCarLevel, "Level", level.Level, level);
    }
    element.AddTo(CarDataSettings::instance->DicCarData, "ID", car.CarID, car);
}

// Reads one stage with its blocks, boxes, monster patterns and missions, and queues a check for
// the ids it names in other tables.
void TableLoader::LoadStage(const TableRow& element) {
    LevelDesignDataSettings& designs = *LevelDesignDataSettings::instance;
    const auto& monsters = MonsterDataSettings::instance->DicMonsterData;

    LevelDesignData stage;
    element.Read("ID", stage.ID)
        .Read("StageName", stage.StageName)
        .Read("EventType", stage.EventType)
        .Read("MainCameraPosition", stage.MainCameraPosition)
        .Read("InfiniteDesignID", stage.InfiniteDesignID)
        .Read("NationIndex", stage.NationIndex)
        .Read("StageIndex", stage.StageIndex)
        .Read("BonusTimeLimit", stage.BonusTimeLimit)
        .Read("Rain", stage.Rain)
        .Read("Brain", stage.AppearBrain)
        .Read("ArcadeMode", stage.ArcadeMode)
        .Read("Type", stage.Type, {"NORMAL", "BOSS", "BONUS", "INFINITE"});
    // 0 stands for a stage without a dungeon and is not checked.
    if (stage.InfiniteDesignID != 0)
        Expect(designs.DicInfiniteData, stage.InfiniteDesignID, element, "InfiniteDesignID", "dungeon");

    for (const TableRow& child : element.Children("BlockPrefab")) {
        // The entry is made only if the attribute is there; otherwise an element without it would
        // leave an empty name in the list.
        if (child.Has("BlockPrefabName")) child.Read("BlockPrefabName", stage.BlockList.emplace_back());
    }
    for (const TableRow& child : element.Children("MysteryBox")) {
        if (child.Has("box")) child.Read("box", stage.MysteryBoxList.emplace_back());
    }
    for (const TableRow& child : element.Children("Pattern")) {
        PatternData& pattern = stage.PatternList.emplace_back();
        child.Read("MonsterID", pattern.MonsterID)
            .Read("CreateSec", pattern.CreateSec)
            .Read("CreateLine", pattern.CreateLine)
            .Read("RespawnX", pattern.RespawnPosition.x)
            .Read("RespawnY", pattern.RespawnPosition.y)
            .Read("StopPosition", pattern.StopPosition);
        // The ID is passed by value, so the check does not depend on the pattern, which may move
        // as the list grows.
        Expect(monsters, pattern.MonsterID, child, "MonsterID", "monster");
    }
    for (const TableRow& child : element.Children("Mission")) {
        MissionDesignData& mission = stage.MissionDesignList.emplace_back();
        child.Read("MissionID", mission.MissionID).Read("Target", mission.Target).Read("Condition", mission.Condition);
        Expect(MissionDataSettings::instance->DicMissionData, mission.MissionID, child, "MissionID", "mission");
        // A mission may go without a target. Its MissionID has already been queued for checking
        // above.
        if (mission.Target.empty()) continue;
        // What Target means depends on the mission. For a kill it is a monster's number, so the
        // attribute is read again as an int: "12" stays text in the mission and is looked up as
        // 12. For a destroy mission it is a block's PrefabName. Targets of other missions are not
        // checked.
        if (mission.MissionID == MissionKind::Kill) {
            int monsterID = 0;
            child.Read("Target", monsterID);
            Expect(monsters, monsterID, child, "Target", "monster");
        } else if (mission.MissionID == MissionKind::Destroy) {
            Expect(BlockDataSettings::instance->DicBlockData, mission.Target, child, "Target", "block");
        }
    }
    element.AddTo(designs.DicLevelDesignData, "ID", stage.ID, stage);
}

// Reads a dungeon as a list of waves in file order, each with its own prizes.
void TableLoader::LoadDungeon(const TableRow& element) {
    LevelDesignDataSettings& designs = *LevelDesignDataSettings::instance;
    InfiniteData dungeon;
    element.Read("ID", dungeon.LevelID).Read("Difficulty", dungeon.DifficultyLevel);
    for (const TableRow& child : element.Children()) {
        InfiniteWavePatternData& wave = dungeon.WaveDesignDataList.emplace_back();
        child.Read("WaveMapID", wave.WaveMapID);
        // Despite its name, WaveMapID is looked up among the stages, not the maps. This is the
        // other half of the circle with InfiniteDesignID in LoadStage.
        Expect(designs.DicLevelDesignData, wave.WaveMapID, child, "WaveMapID", "stage");
        for (const TableRow& prize : child.Children()) {
            InfiniteRewardData& reward = wave.RewardDataList.emplace_back();
            prize.Read("TypeName", reward.RewardType, kRewardNames).Read("EarnPrice", reward.EarnPrice);
        }
    }
    // The dungeon is stored under the ID that a stage gives as its InfiniteDesignID.
    element.AddTo(designs.DicInfiniteData, "ID", dungeon.LevelID, dungeon);
}
