/*
 * Loads the game's own tables and checks that their values fit together and that the assets and
 * texts they name exist. The fixture loads the tables before a test body runs, its Need helpers
 * gather names that can't be found, and TearDown reports them in one failure, so a single run
 * shows the whole list instead of the first gap. Rules about values use direct expectations, which
 * also let the test go on. The last test stands apart from the fixture: it reads the files again
 * with its own loader, because it needs that loader's list of repeats.
 */
#include <set>

#include "app/data_manager.h"
#include "data/tables/active_skill_data_settings.h"
#include "data/tables/ball_kind.h"
#include "data/tables/baseball_data_settings.h"
#include "data/tables/block_data_settings.h"
#include "data/tables/car_data_settings.h"
#include "data/tables/gacha_data_settings.h"
#include "data/tables/level_design_data_settings.h"
#include "data/tables/mission_data_settings.h"
#include "data/tables/monster_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "data/tables/skill_data_settings.h"
#include "data/tables/string_data_settings.h"
#include "data/tables/table_loader.h"
#include "data_run.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/content.h"
#include "engine/render/picture.h"
#include "services/settings/settings.h"

namespace {

/// Loading alone checks the references from one table to another.
class ShippedTables : public DataTest {
protected:
    // GoogleTest builds a new fixture for each TEST_F, so both tests below load the tables afresh,
    // after the DataTest base has been set up.
    ShippedTables() { DataManager::instance->dataLoading(); }

    // Runs after the test body even when an expectation in it has failed, so the names gathered
    // until then are still reported.
    void TearDown() override {
        EXPECT_TRUE(missing_.empty()) << fmt::format("missing:\n  {}", fmt::join(missing_, "\n  "));
    }

    // Records a gap instead of failing at once. Kind and name together form the entry, so a
    // picture and a sound of the same name stay apart, while a picture that ten rows lack is
    // listed once.
    void Need(bool exists, std::string_view kind, std::string_view name) {
        if (!exists) missing_.insert(fmt::format("{} {}", kind, name));
    }
    // Unlike the helpers below, this one doesn't excuse an empty name. A caller whose path may be
    // empty has to test for that first, as the loop over active skills does.
    void NeedTemplate(const Template& source) { Need(source.Exists(), "template", source.Path()); }
    // An empty name means that the row has no picture, which is allowed. A name built with a
    // suffix is not empty, so it is looked up even if the part before the suffix is.
    void NeedPicture(const std::string& name) { Need(name.empty() || Picture::Exists(name), "picture", name); }
    void NeedSound(const std::string& name) { Need(name.empty() || AudioClip::Exists(name), "sound", name); }
    void NeedEffect(const std::string& name) {
        Need(name.empty() || Template("Effects/" + name).Exists(), "effect", name);
    }
    // Takes any row type that has these three fields: balls, main skills and active skills.
    void NeedEffects(const auto& row) {
        for (const std::string& name : {row.HitEffect, row.TrailEffect, row.FollowEffect}) NeedEffect(name);
    }
    // A look needs two templates: with the folder "Pet/" and the prefab "Hat" they are "Pet/Hat"
    // and "GUI/Pet/Hat". An empty Nation still asks for a picture, named "flag".
    void NeedLook(const LookData& look, const std::string& folder) {
        NeedTemplate(folder + look.PrefabName);
        NeedTemplate("GUI/" + folder + look.PrefabName);
        for (const std::string& name : {look.SpriteName, look.CostumeSpriteName, look.Nation + "flag"})
            NeedPicture(name);
    }
    // The member is itself a look, and each costume is another one in the same folder.
    void NeedMember(const auto& member, const std::string& folder) {
        NeedLook(member, folder);
        for (const auto& [id, costume] : member.DicCostumeData) NeedLook(costume, folder);
        for (const SkillTooltipData& ability : member.skillTooltipList) {
            NeedPicture(ability.image);
            // An ability without an image would pass the line above but be looked up as "_lock"
            // here.
            NeedPicture(ability.image + "_lock");
        }
    }

private:
    std::set<std::string> missing_;
};

// Levels must run 1, 2, 3 and so on without a gap, in the order in which the container gives them.
// With 1, 2, 4 the third comparison is 4 against 3 and fails.
void ExpectLevelsInOrder(const SkillLevels& levels, const std::string& owner) {
    EXPECT_FALSE(levels.empty()) << owner;
    int expected = 1;
    for (const auto& [level, parameters] : levels) EXPECT_EQ(level, expected++) << owner;
}

/// With a step that doesn't grow, one purchase could give two levels.
void ExpectGrowingExperience(const TeamMemberData& member) {
    // Comes first because the loop below compares neighbouring entries, which means little if a
    // level is missing.
    ExpectLevelsInOrder(member.DicSkillParameters, member.ID);
    // LevelupNeedExp is a running total, so the step is the difference between two levels. Totals
    // of 100, 250 and 450 give steps of 100, 150 and 200 and pass; 100 and 200 fail, as the second
    // step is no larger than the first. Starting from 0 also requires the first total to be
    // positive.
    int total = 0, step = 0;
    for (const auto& [level, parameters] : member.DicSkillParameters) {
        EXPECT_GT(parameters.LevelupNeedExp - total, step) << member.ID << " level " << level;
        // The exchange hands back the old total while storing the new one, so a single line yields
        // the step and moves on.
        step = parameters.LevelupNeedExp - std::exchange(total, parameters.LevelupNeedExp);
    }
}

TEST_F(ShippedTables, KeepToWhatTheGameAssumes) {
    const auto& paths = DataManager::instance->PathList;
    // A count of 0 means a table that is left out of the list, and 2 one that would be loaded
    // twice. The paths in the list carry no extension; the last test adds ".xml" itself.
    for (const std::string& name : Content::List("tables", ".xml")) {
        EXPECT_EQ(std::ranges::count(paths, "tables/" + name), 1) << name << " in PathList";
    }

    // Converted to int so that an index of -1, the value of a bat without an achievement, compares
    // as less than the count. Against an unsigned size it would turn into a huge number and fail.
    const int achievements = static_cast<int>(Services::Config().List("Achievements").size());
    for (const auto& [id, player] : PlayerDataSettings::instance->DicPlayerData) ExpectGrowingExperience(player);
    for (const auto& [id, pet] : PetDataSettings::instance->DicPetData) ExpectGrowingExperience(pet);
    std::set<ItemGrade> grades;
    for (const auto& [id, bat] : PlayerDataSettings::instance->DicBatData) {
        ExpectLevelsInOrder(bat.DicSkillParameters, id);
        EXPECT_LT(bat.AchievementIndex, achievements) << id;
        grades.insert(bat.Grade);
    }
    // The set drops duplicates, so this asks for bats of exactly five different grades, however
    // many bats there are.
    EXPECT_EQ(grades.size(), 5u);
    int shopIndex = 0;
    for (const auto& [type, ball] : BaseballDataSettings::instance->DicBaseballData) {
        ExpectLevelsInOrder(ball.DicSkillParameters, type);
        // The rules give an unknown kind no cooldown and no record of the zombies that it has hit.
        EXPECT_TRUE(BallKind::IsKnown(type)) << type << " is no kind of ball that the rules know";
        EXPECT_LT(ball.AchievementIndex, achievements) << type;
        // The counter advances only for balls with a shop index, because the left side ends the
        // test for the others. Indexes 1, 0, 2 pass; 1, 0, 3 fail, since 2 is due.
        EXPECT_TRUE(ball.ShopIndex == 0 || ball.ShopIndex == ++shopIndex) << type;
    }

    auto& designs = *LevelDesignDataSettings::instance;
    int stageIndex = 0;
    for (const auto& [id, stage] : designs.DicLevelDesignData) {
        EXPECT_LE(stage.MissionDesignList.size(), 3u) << "stage " << id;
        // Counted like the shop index: a stage whose NationIndex is 0 is exempt and uses up no
        // number.
        EXPECT_TRUE(stage.NationIndex == 0 || stage.StageIndex == ++stageIndex) << "stage " << id;
        for (const std::string& box : stage.MysteryBoxList)
            Need(designs.DicMysteryBoxData.Contains(box), "mystery box", box);
    }
    for (const auto& [id, achievement] : designs.DicAchieveData)
        EXPECT_EQ(achievement.AchieveRewardList.size(), 3u) << id;
    for (const auto& [id, text] : StringDataSettings::instance->DicStringData) {
        // Only these three languages are required; a text lacking in another one is shown in
        // English.
        EXPECT_FALSE(text.English.empty() || text.Japanese.empty() || text.Korean.empty()) << "text " << id;
    }
}

TEST_F(ShippedTables, EverythingThatTheyNameExists) {
    for (const auto& [id, player] : PlayerDataSettings::instance->DicPlayerData) {
        NeedMember(player, "Player/");
        NeedPicture(player.SkillSpriteName);
        NeedPicture(player.SkillSpriteName + "_off");
    }
    for (const auto& [id, pet] : PetDataSettings::instance->DicPetData) NeedMember(pet, "Pet/");
    for (const auto& [id, bat] : PlayerDataSettings::instance->DicBatData) {
        NeedTemplate(bat.batObject);
        NeedTemplate(bat.lobbyBatObject);
        NeedPicture(bat.SpriteName);
        NeedSound(bat.BatSound);
    }
    for (const auto& [type, ball] : BaseballDataSettings::instance->DicBaseballData) {
        // A ball that isn't sold needs no template for the shop.
        if (ball.ShopIndex > 0) NeedTemplate("GUI/Baseball/" + ball.BallName);
        NeedPicture(ball.SpriteName);
        NeedEffects(ball);
    }
    for (const auto& [type, skill] : SkillDataSettings::instance->DicMainSkillData) NeedEffects(skill);
    for (const auto& [type, skill] : ActiveSkillDataSettings::instance->DicActiveSkillData) {
        // The guard is needed because NeedTemplate would report an empty path as missing.
        if (!skill.ResourcePath.empty()) NeedTemplate(skill.ResourcePath);
        NeedEffects(skill);
    }
    for (const auto& [id, monster] : MonsterDataSettings::instance->DicMonsterData) {
        NeedTemplate("Monster/" + monster.PrefabName);
        NeedPicture(monster.MissionSprite);
        for (const auto& name : {monster.ParticlePrefabName, monster.DeathParticleName, monster.GroundParticleName})
            NeedEffect(name);
        for (const auto& name : {monster.HeadSoundName, monster.BodySoundName, monster.DeathSoundName}) NeedSound(name);
        // The interface shows need checking for these two types only. The checks above apply to
        // every monster, so they have to stay ahead of this line.
        if (monster.Type != MonsterType::NORMAL && monster.Type != MonsterType::BOSS) continue;
        NeedTemplate("GUI/Zombie/" + monster.PrefabName);
        NeedPicture(monster.SpriteName + "01");
        // The second picture depends on the helmet: a SpriteName of "Zed" with Helmet 3 needs
        // "Zed01" and "Zed04", and with any value other than 2 or 3 "Zed01" and "Zed02".
        NeedPicture(monster.SpriteName + (monster.Helmet == 2 ? "03" : monster.Helmet == 3 ? "04" : "02"));
    }
    for (const auto& [name, block] : BlockDataSettings::instance->DicBlockData) {
        NeedPicture(block.MissionSprite);
        for (const auto& effect : {block.SpawnPrefabName, block.ParticlePrefabName, block.HitPrefabName})
            NeedEffect(effect);
        for (const auto& sound : block.HitSoundName) NeedSound(sound);
        for (const auto& sound : block.DestroySoundName) NeedSound(sound);
    }
    for (const auto& [id, stage] : LevelDesignDataSettings::instance->DicLevelDesignData) {
        for (const std::string& design : stage.BlockList) NeedTemplate("DesignObject/" + design);
        for (const MissionDesignData& mission : stage.MissionDesignList) {
            const std::string sprite =
                MissionDataSettings::instance->GetMissionSprite(mission.MissionID, mission.Target);
            // Asks only whether the mission leads to a sprite at all. That the picture exists is
            // checked where the monsters, blocks and missions are gone through.
            Need(!sprite.empty(), "mission picture of", mission.Target);
        }
    }
    for (const auto& [id, mission] : MissionDataSettings::instance->DicMissionData) NeedPicture(mission.MissionSprite);
    for (const auto& [id, prize] : GachaDataSettings::instance->DicGachaData) NeedPicture(prize.Image);
    for (const auto& [id, car] : CarDataSettings::instance->DicCarData) NeedTemplate(car.CarObject);

    // The texts that the code asks for by number.
    for (const auto& [first, last] :
         {std::pair(1001, 1005), {2001, 2020}, {3004, 3006}, {10001, 10002}, {10010, 10021}, {11001, 11001}}) {
        // Both ends belong to the range, so the pair 11001, 11001 stands for a single text.
        for (int id = first; id <= last; ++id)
            Need(StringDataSettings::instance->DicStringData.Contains(id), "text", std::to_string(id));
    }
}

/// What a row states should be what sets it apart: a value that its table's defaults, or the game, would give it
/// anyway is noise to whoever reads the table, and hides the rows that differ; an attribute that nothing reads is
/// most likely misspelt.
TEST(ShippedTableRows, StateNothingThatTheyWouldHaveAnyway) {
    // The folder is declared before the run that uses it and is therefore destroyed after it.
    const TempFolder folder;
    const DataRun run(folder);
    TableLoader loader;
    // One loader takes every file, so that its repeats add up over all the tables.
    for (const std::string& path : DataManager::instance->PathList) loader.LoadFile(path + ".xml");
    EXPECT_TRUE(loader.Repeats().empty())
        << fmt::format("{} attributes:\n  {}", loader.Repeats().size(), fmt::join(loader.Repeats(), "\n  "));
}

}  // namespace
