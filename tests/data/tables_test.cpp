/*
 * Feeds small XML documents, and in one test a CSV file, to the loading code and checks the rows
 * that come out. The fixture's Load parses the text and hands it to one loader, which fills the
 * shared settings instances; the tests then read those instances, not the loader, except where
 * they ask it for repeats. Rows from an earlier Load in the same test are still there for the
 * next, which several tests rely on. Tests outside the fixture build their own DataRun when they
 * need tables. Later tests cover what is computed from rows: stars, mission sprites, ownership and
 * achievements.
 */
#include "app/data_manager.h"
#include "data/state/client_data_settings.h"
#include "data/tables/baseball_data_settings.h"
#include "data/tables/block_data_settings.h"
#include "data/tables/car_data_settings.h"
#include "data/tables/level_design_data_settings.h"
#include "data/tables/mission_data_settings.h"
#include "data/tables/monster_data_settings.h"
#include "data/tables/pet_data_settings.h"
#include "data/tables/player_data_settings.h"
#include "data/tables/skill_data_settings.h"
#include "data/tables/string_data_settings.h"
#include "data/tables/table_loader.h"
#include "data_run.h"
#include "engine/core/content.h"
#include "services/cloud/cloud_service.h"
#include "services/http/http_client.h"
#include "services/preferences/preferences.h"
#include "support/local_server.h"

namespace {

class Tables : public DataTest {
protected:
    // The name given here is the one that appears in messages, as in "t.xml:3:". References
    // between tables are not checked by loading, so a test may name a monster that it hasn't
    // defined; CheckReferences is a separate call.
    void Load(std::string_view xml) { loader.Load(*Node::FromText(xml, "t.xml")); }

    TableLoader loader;
};

TEST_F(Tables, MonstersReadTheirValuesAndKeepDefaultsForTheRest) {
    Load(
        R"(<MonsterTable><a ID="7" Type="BOSS" PrefabName="Z" AttackDelaySec="1.5" DefaultRGB="200, 100,50" UIScale="1,2,3" Odd="x"/></MonsterTable>)");
    // Has the same PrefabName as the row before but a lower ID, which matters for the lookup by
    // name below.
    Load(R"(<MonsterTable><b ID="5" Type="boss" RewardType="1" PrefabName="Z" health="9"/></MonsterTable>)");
    Load(R"(<SomeOtherTable><c ID="x"/></SomeOtherTable>)");

    auto& monsters = *MonsterDataSettings::instance;
    const MonsterData& boss = monsters.DicMonsterData[7];
    EXPECT_EQ(boss.Type, MonsterType::BOSS);
    EXPECT_EQ(boss.DefaultAttackDelaySec, 1.5f);
    // Spaces around the numbers are accepted, and a colour with three numbers gets an alpha of
    // 255. The default HitRGB on the next line has an alpha of 0, so the two cases can be told
    // apart.
    EXPECT_EQ(boss.DefaultRGB, (Color{200, 100, 50, 255}));
    EXPECT_EQ(boss.HitRGB, (Color{150, 150, 150, 0}));
    EXPECT_EQ(boss.UIScale, Vec3(1, 2, 3));
    const MonsterData& vague = monsters.DicMonsterData[5];
    // A monster type that matches no name, here because of its case, reads as NONE and doesn't
    // stop the load.
    EXPECT_EQ(vague.Type, MonsterType::NONE);
    EXPECT_EQ(vague.RewardType, RewardType::GOLD);
    EXPECT_EQ(vague.Health, 0);
    // Rows 7 and 5 share this name. The one loaded first wins, not the one with the lower ID. An
    // ID of 0 means that no row has the name.
    EXPECT_EQ(monsters.FindIDWithName("Z"), 7);
    EXPECT_EQ(monsters.FindIDWithName("Y"), 0);

    // The capture has to exist before the lookup below, which writes the message that it looks
    // for.
    const Log::Capture log;
    EXPECT_EQ(monsters.DicMonsterData[99].Health, 0);
    EXPECT_TRUE(log.Contains("99"));
    // Asking for the unknown ID 99 gave a blank row but added none, so the table still holds only
    // 7 and 5.
    EXPECT_EQ(monsters.DicMonsterData.size(), 2u);
}

TEST_F(Tables, NestedRowsKeepTheirOrder) {
    // The blocks are named B then A, with a pattern between them, so neither sorting nor reading
    // only neighbouring elements would give the expected list.
    Load(R"(<LevelDesignTable><m ID="100"><s ID="3" Type="2" Brain="tRUE">
        <BlockPrefab BlockPrefabName="B"/><Pattern MonsterID="1" RespawnX="38"/><BlockPrefab BlockPrefabName="A"/>
        <MysteryBox box="gold"/><Mission MissionID="103" Condition="90"/><Mission MissionID="103" Condition="30"/>
        </s></m><m ID="101"/></LevelDesignTable>)");
    Load(
        R"(<InfiniteDesignTable><d ID="9"><w><r TypeName="GoldBox" EarnPrice="2"/><r/></w><w WaveMapID="3"/></d></InfiniteDesignTable>)");
    Load(R"(<MysteryTable><b id="gold" prob="0.5"><DropData Type="BRAIN" Max="3"/><Other/></b></MysteryTable>)");
    Load(
        R"(<CarTable><c ID="1" CarName="Van"><l Price="5" Level="2"><s MainType="Horn" Level="4"/></l></c></CarTable>)");

    auto& designs = *LevelDesignDataSettings::instance;
    const LevelDesignData& stage = designs.DicLevelDesignData[3];
    // An enum may be given by number: "2" is BONUS here. A number outside the enum is refused, as
    // TableFaults shows with "4".
    EXPECT_EQ(stage.Type, STAGETYPE::BONUS);
    // Written "tRUE" in the document, so the case of a truth value doesn't matter.
    EXPECT_TRUE(stage.AppearBrain);
    EXPECT_EQ(stage.BlockList, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(stage.MysteryBoxList, std::vector<std::string>{"gold"});
    // Only RespawnX is stated; the other two coordinates stay 0.
    EXPECT_EQ(stage.PatternList.at(0).RespawnPosition, Vec3(38, 0, 0));
    // The stage has two missions with ID 103, with conditions of 90 and 30. The first one counts,
    // and they are not added up.
    EXPECT_EQ(MissionDataSettings::TimeMissionSec(stage), 90);
    EXPECT_TRUE(designs.DicMapDesignData[100].OpenStage);
    EXPECT_FALSE(designs.DicMapDesignData[101].OpenStage);
    const auto& waves = designs.DicInfiniteData[9].WaveDesignDataList;
    EXPECT_EQ(waves.at(0).RewardDataList.at(0).RewardType, InfiniteRewardType::GoldBox);
    EXPECT_EQ(waves.at(1).WaveMapID, 3);
    // An assertion, because the next line reads element 0 and must not run on an empty list. The
    // size of 1 also shows that the unknown element Other is passed over.
    ASSERT_EQ(designs.DicMysteryBoxData["gold"].DropDataList.size(), 1u);
    EXPECT_EQ(designs.DicMysteryBoxData["gold"].DropDataList[0].type, DropType::BRAIN);
    // Car levels are found by their Level attribute and not by position: the only level of this
    // car is number 2.
    EXPECT_EQ(CarDataSettings::instance->DicCarData[1].DicCarLevel[2].DicSkillData["Horn"], 4);
}

TEST_F(Tables, CostumesCarryTheirOwnersSkillAndNeedAnId) {
    // The first costume has no CostumeID and is dropped, which is why one costume is expected from
    // two elements.
    Load(R"(<PetTable><p ID="P" PrefabName="Cat"><Costume PrefabName="None"/>
        <Costume CostumeID="1" PrefabName="Hat"><l Level="1" AddSlot="2"/></Costume>
        <SkillTooltip><t UnlockLevel="2" Text="a"/><t Text="b"/></SkillTooltip></p></PetTable>)");
    PetData& pet = PetDataSettings::instance->DicPetData["P"];
    ASSERT_EQ(pet.DicCostumeData.size(), 1u);
    // The lobby path is built from the costume's own prefab and not from the pet's "Cat".
    EXPECT_EQ(pet.DicCostumeData[1].LobbyPetObject.Path(), "GUI/Pet/Hat");
    // The level row in the document names no skill; its MainType is filled in with the ID of the
    // pet that owns the costume.
    EXPECT_EQ(pet.DicCostumeData[1].DicSkillParameters[1].MainType, "P");
    EXPECT_EQ(pet.skillTooltipList.at(1).text, "b");
    EXPECT_EQ(pet.DicSlotData.At(1), "BaseballDefault");
}

TEST_F(Tables, BlocksCopyTheSkillLevelThatTheyNameFromTheLastSkillTable) {
    // A second SkillTable replaces the first, so "Old" is gone afterwards. Monster tables behave
    // differently: in the first test two of them add up.
    Load(R"(<SkillTable><s MainType="Old"/></SkillTable>)");
    Load(R"(<SkillTable><s MainType="Tnt"><l Level="1" Damage="5"/><l Level="2" Damage="9"/></s></SkillTable>)");
    Load(
        R"(<BlockTable><b PrefabName="Box" HitSoundName=",a,,b"><s MainType="Tnt" Level="2"/></b><b PrefabName="Plain"/></BlockTable>)");

    EXPECT_FALSE(SkillDataSettings::instance->DicMainSkillData.Contains("Old"));
    auto& blocks = BlockDataSettings::instance->DicBlockData;
    EXPECT_EQ(blocks["Box"].BlockSkillParameter->Damage, 9);
    // A skill level that states no limit has -1, whereas the block without a skill below has 0.
    // The two values tell a copied level from a blank one.
    EXPECT_EQ(blocks["Box"].BlockSkillParameter->Limits, -1);
    // Empty pieces between commas are dropped, so ",a,,b" gives two names and not four.
    EXPECT_EQ(blocks["Box"].HitSoundName, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(blocks["Plain"].BlockSkillParameter->Limits, 0);
}

TEST_F(Tables, RowsTakeWhatTheyLackFromTheDefaultsOfTheirKind) {
    // Defaults are matched by element name, so rows that use them must be called Pattern or Stage,
    // and they reach rows nested deeper than the Defaults element. The second pattern and the
    // second stage state 0 and False on purpose, to show that a stated value wins even when it
    // equals the value of a blank row.
    Load(R"(<LevelDesignTable>
        <Defaults><Pattern RespawnX="38" StopPosition="-19"/><Stage Type="BOSS" Rain="True"/></Defaults>
        <m ID="100"><Stage ID="1"><Pattern MonsterID="1"/><Pattern RespawnX="12" StopPosition="0"/></Stage>
        <Stage ID="2" Type="BONUS" Rain="False"/></m></LevelDesignTable>)");
    Load(R"(<MonsterTable><Defaults><Monster HitRGB="1,0.8,0.7" Name="Zed"/></Defaults>
        <Monster ID="1"/><Monster ID="2" Name=""/></MonsterTable>)");
    Load(R"(<MonsterTable><Monster ID="3"/></MonsterTable>)");

    auto& designs = *LevelDesignDataSettings::instance;
    EXPECT_FALSE(designs.DicMapDesignData.Contains(0)) << "a Defaults element is a row";
    const LevelDesignData& first = designs.DicLevelDesignData[1];
    EXPECT_EQ(first.Type, STAGETYPE::BOSS);
    EXPECT_TRUE(first.Rain);
    // The first pattern states no position, so it takes 38 and -19 from the defaults; the second
    // keeps its own 12 and 0.
    EXPECT_EQ(first.PatternList.at(0).RespawnPosition, Vec3(38, 0, 0));
    EXPECT_EQ(first.PatternList.at(0).StopPosition, -19);
    EXPECT_EQ(first.PatternList.at(1).RespawnPosition, Vec3(12, 0, 0));
    EXPECT_EQ(first.PatternList.at(1).StopPosition, 0);
    EXPECT_EQ(designs.DicLevelDesignData[2].Type, STAGETYPE::BONUS);
    EXPECT_FALSE(designs.DicLevelDesignData[2].Rain);

    auto& monsters = MonsterDataSettings::instance->DicMonsterData;
    // The default colour is parsed like a stated one: three numbers and an alpha of 255.
    EXPECT_EQ(monsters[1].HitRGB, (Color{1, 0.8f, 0.7f, 255}));
    EXPECT_EQ(monsters[1].Name, "Zed");
    // An attribute that is present but empty counts as stated, so it hides the default "Zed".
    EXPECT_EQ(monsters[2].Name, "");
    // Defaults hold within their own document.
    EXPECT_EQ(monsters[3].HitRGB, (Color{150, 150, 150, 0}));
    EXPECT_EQ(monsters[3].Name, "");
    // Stating 0, False or an empty name is no repeat here, because without it the row would get
    // the default of its table.
    EXPECT_TRUE(loader.Repeats().empty()) << fmt::format("{}", fmt::join(loader.Repeats(), "\n"));
}

TEST_F(Tables, AttributesThatChangeNothingAreReported) {
    // RespawnX is written "38.0" against a default of "38", so the comparison has to be by value
    // and not by text. RespawnX="0" in the second pattern undoes that default and must not be
    // reported.
    Load(R"(<LevelDesignTable><Defaults><Pattern RespawnX="38" StopPositon="1"/></Defaults>
        <Map ID="0"><Stage ID="0" Type="NORMAL" Rain="False" Brain="True" MainCameraPosition="0.0" Rian="True">
        <Pattern MonsterID="1" RespawnX="38.0" RespawnY="0"/><Pattern MonsterID="1" RespawnX="0"/>
        <Mission MissionID="0" Target=""/></Stage></Map></LevelDesignTable>)");
    // Bat B states what a blank bat has, while bat C differs in its index, grade and price. Only
    // the costume on C is of no use, as nothing reads its PrefabName.
    Load(R"(<BatTable><Bat ID="B" AchievementIndex="-1" Grade="COMMON" UIPos="0,0,0"><L Level="1" Limits="-1"/></Bat>
        <Bat ID="C" AchievementIndex="0" Grade="RARE" Price="5"><Costume PrefabName="Hat"/></Bat></BatTable>)");

    // The keys, a default overridden by what the game would give and values that differ go unreported; a misspelt
    // attribute, or one where nothing reads it, is reported once the document is loaded.
    std::vector<std::string> attributes;
    for (const std::string& repeat : loader.Repeats()) {
        // Cuts out the attribute's name, the text between the last ": " and the next "=". In
        // "t.xml:3: Map 0 > Stage 0 > Pattern 1: RespawnX=" the search from the end skips the ": "
        // after the line number and leaves "RespawnX".
        const size_t start = repeat.rfind(": ") + 2;
        attributes.push_back(repeat.substr(start, repeat.find('=', start) - start));
    }
    // The order is part of the check. The first document gives seven repeats as its rows are read
    // and then its two unread names, StopPositon and Rian; the bats follow in the same way, ending
    // with PrefabName. The check below relies on RespawnX being at index 3.
    EXPECT_EQ(attributes, (std::vector<std::string>{"MainCameraPosition", "Rain", "Type", "RespawnX", "RespawnY",
                                                    "MissionID", "Target", "StopPositon", "Rian", "UIPos",
                                                    "AchievementIndex", "Grade", "Limits", "PrefabName"}));
    EXPECT_PRED_FORMAT2(testing::IsSubstring, "t.xml:3: Map 0 > Stage 0 > Pattern 1: RespawnX=\"38.0\" changes nothing",
                        loader.Repeats().at(3));
}

TEST(SkillParameters, PoisonIsClonedAndReleasedButHitListsStay) {
    SKillParameters pattern, ball;
    pattern.PoisonDeal = 70;
    pattern.PoisonDelaySec = 5;
    pattern.MineDetonatorRadius = 7;
    // The lists get different sizes, 5 and 2, so that a copied or emptied list would show in the
    // last check.
    pattern.LastHitBlockObjectList.resize(5);
    ball.LastHitBlockObjectList.resize(2);

    // The argument is the target: values go from the pattern into the ball.
    pattern.Clone(ball);
    EXPECT_EQ(ball.PoisonDeal, 70);
    EXPECT_EQ(ball.PoisonDelaySec, 5);
    ball.Release();
    EXPECT_EQ(ball.PoisonDeal, 0);
    // Release puts the radius back to 3, neither 0 nor the 7 of the pattern, so it restores
    // starting values instead of clearing everything.
    EXPECT_EQ(ball.MineDetonatorRadius, 3);
    EXPECT_EQ(ball.LastHitBlockObjectList.size(), 2u);
}

TEST(TablePackage, LoadsTheTablesThatAreNotLoadedYet) {
    LocalServer server;
    // The package is a JSON object from file path to file text. It holds only the car table, so
    // monsters have to come from somewhere else.
    server.Answer("/XmlDataBundle.assetBundle", 200, R"({"tables/cars.xml": "<CarTable/>"})");
    const TempFolder folder;
    // The server comes first because its address goes into the settings of the run, and it then
    // outlives the run.
    DataRun run(folder, {{"BundleURL", server.Address("")}});
    DataManager::instance->StartRoutine(DataManager::instance->XmlBundleDataDownload());
    // The download goes on while the engine ticks, so the test has to drive it. It stops as soon
    // as monsters appear and gives up after 5000 ticks of at least 1 ms each, so a download that
    // hangs ends in a failed check and not in an endless loop.
    for (int ticks = 0; ticks < 5000 && MonsterDataSettings::instance->DicMonsterData.size() == 0; ++ticks) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        run.engine.Tick();
    }
    EXPECT_TRUE(MonsterDataSettings::instance->DicMonsterData.Contains(100));
    // Only the one path in the answer counts as coming from the package, although the monsters are
    // loaded by now too.
    EXPECT_EQ(DataManager::instance->bundlePathList.size(), 1u);
}

TEST(TableFaults, NameTheFileRowAndAttribute) {
    const struct {
        const char* xml;
        const char* message;
    } cases[] = {
        {"<BatTable>\n<Bat ID='B'>\n<Level Level='2' BatDamage='1,5'/></Bat></BatTable>",
         "t.xml:3: Bat B > Level 2: BatDamage=\"1,5\""},
        {"<BatTable><Bat ID='B' Price='3000000000'/></BatTable>", "Bat B: Price="},
        {"<BatTable><Bat ID='B' UIPos='1,2'/></BatTable>", "Bat B: UIPos="},
        {"<BatTable><Bat ID='B'/><Bat ID='B'/></BatTable>", "Bat B: ID=\"B\" is there twice"},
        {"<BatTable><Bat ID='B'><L Level='1'/><L Level='1'/></Bat></BatTable>", "Level=\"1\" is there twice"},
        {"<MysteryTable><Box id='m' prob='nan'/></MysteryTable>", "Box m: prob="},
        {"<MysteryTable><Box id='m' invisible='yes'/></MysteryTable>", "Box m: invisible="},
        {"<BlockTable><Block PrefabName='T'><Skill MainType='Tnt'/></Block></BlockTable>",
         "Block T > Skill Tnt: MainType="},
        {"<LevelDesignTable><Map><Stage ID='4' Type='Boss'/></Map></LevelDesignTable>",
         "Stage 4: Type=\"Boss\" is none of NORMAL"},
        {"<LevelDesignTable><Map><Stage ID='4' Type='4'/></Map></LevelDesignTable>", "Stage 4: Type=\"4\" is none of"},
        {"<MysteryTable><Box id='m'><DropData Type='-1'/></Box></MysteryTable>",
         "Box m > DropData -1: Type=\"-1\" is none of"},
        {"<LevelDesignTable><Map><Stage ID='4'><Pattern MonsterID='8'/></Stage></Map></LevelDesignTable>",
         "MonsterID=\"8\" names no monster"},
        {"<LevelDesignTable><Map><Stage ID='4'><Mission MissionID='9'/></Stage></Map></LevelDesignTable>",
         "MissionID=\"9\" names no mission"},
        {"<LevelDesignTable><Map><Stage><Mission MissionID='102' Target='X'/></Stage></Map></LevelDesignTable>",
         "Target=\"X\" names no block"},
        {"<InfiniteDesignTable><Dungeon><Wave WaveMapID='6'/></Dungeon></InfiniteDesignTable>",
         "WaveMapID=\"6\" names no stage"},
        {"<CarTable><Car ID='1'><Level Level='1'><Skill MainType='Horn' Level='1'/></Level></Car></CarTable>",
         "MainType=\"Horn\" names no skill"},
        {"<PlayerTable/>", "PlayerTable has no row with ID=\"CHA_1_1\""},
        {"<BatTable><Defaults>\n<Bat Price='x'/></Defaults>\n<Bat ID='B'/></BatTable>", "t.xml:2: Bat B: Price=\"x\""},
        {"<BatTable><Defaults><Bat/></Defaults><Defaults><Bat/></Defaults></BatTable>", "Bat has its defaults twice"},
        {"<LevelDesignTable><Map ID='1'><Defaults><Stage Rain='True'/></Defaults></Map></LevelDesignTable>",
         "Map 1: Defaults stand at the top"},
    };
    const TempFolder folder;
    for (const auto& c : cases) {
        // A new run for each case keeps the rows of one from reaching the next, where they could
        // count as duplicates or satisfy a reference.
        const DataRun run(folder);
        try {
            TableLoader loader;
            // The real missions are needed so that mission 102 exists and the fault found is its
            // target X, while mission 9 is still unknown.
            loader.LoadFile("tables/missions.xml");
            loader.Load(*Node::FromText(c.xml, "t.xml"));
            // Finds faults that loading lets pass, such as a pattern whose monster isn't in any
            // table. Cases that already fail in Load don't get this far.
            loader.CheckReferences();
            // Reached only if nothing was thrown, which means that the faulty document was taken.
            ADD_FAILURE() << "accepted " << c.xml;
        } catch (const TableError& fault) {
            EXPECT_PRED_FORMAT2(testing::IsSubstring, c.message, fault.what());
        }
    }
}

TEST_F(Tables, TextsFollowTheLanguageAndFallBackToEnglish) {
    const TempFolder content;
    // ID is deliberately not the first column, so columns must be found by their heading. The rows
    // test a quoted comma, a written "\n" that becomes a line break, rows that end early and a row
    // without an ID.
    content.Write("texts/strings.csv",
                  "English,ID,Korean,Japanese,French,German,Spanish,Portuguese,ChineseSimplified,ChineseTraditional,"
                  "Indonesian\r\n"
                  "\"Hi, you\\nthere\",1,ko,ja,fr,,,,,,id\r\n"
                  "Second,2,ko\r\nThird,3,\r\nFourth,4,\r\nNo id,,x\r\n");
    // Must come before LoadTable, which reads the file from the mounted content.
    Content::Mount(content.Path());
    auto& texts = *StringDataSettings::instance;
    texts.LoadTable();
    Load(R"(<StringTable><s ID="5" English="Fifth" Japanese="go"/></StringTable>)");
    // Four rows come from the CSV file and one from the XML, so the second source adds to the
    // first. The row without an ID is left out.
    EXPECT_EQ(texts.DicStringData.size(), 5u);

    // Text 2 has no German and text 3 an empty Korean entry, so both fall back to English, as does
    // the unknown language 99. Text 6 has no row at all and gives the fixed placeholder.
    const struct {
        int language, id;
        const char* text;
    } cases[] = {
        {10, 1, "Hi, you\r\nthere"}, {23, 1, "ko"},    {22, 1, "ja"},     {14, 1, "fr"}, {20, 1, "id"},
        {15, 2, "Second"},           {23, 3, "Third"}, {99, 4, "Fourth"}, {22, 5, "go"}, {10, 6, "UNKNOWN_TEXT"}};
    for (const auto& c : cases) {
        ClientDataSettings::SetCurrentLanguage(c.language);
        EXPECT_EQ(texts.GetString(c.id), c.text) << c.language;
    }
    // Looks up a row by one of its translations and answers in the current language, which the
    // last case above left at 10, English. Texts 1 and 2 both have "ko" in Korean; the first one
    // is found.
    EXPECT_EQ(texts.GetString("ko"), "Hi, you\r\nthere");
    // Text 1 is already there from the CSV file, and a second row with its ID is refused.
    EXPECT_THROW(Load(R"(<StringTable><s ID="1"/></StringTable>)"), TableError);
}

TEST_F(Tables, StarsCountTheMissionsMet) {
    // With the score of 500 set below, the first is met exactly and the second missed by one,
    // which fixes the limit as inclusive. Kind 7 is unknown and counts as not met.
    const MissionDesignData met{MissionKind::Score, "", 500}, missed{MissionKind::Score, "", 501}, unknown{7, "", 0};
    const struct {
        std::vector<MissionDesignData> missions;
        STAGETYPE type;
        // A stage starts with one star and gains one for each mission met, up to three: no
        // missions give 1, one met gives 2, two give 3 and three still give 3. A bonus stage, or
        // tutorial 0, gives none.
        int tutorial, stars;
    } cases[] = {
        {{}, STAGETYPE::NORMAL, -1, 1},
        {{missed, unknown, met}, STAGETYPE::NORMAL, -1, 2},
        {{met, missed, met}, STAGETYPE::BOSS, -1, 3},
        {{met, met, met}, STAGETYPE::NORMAL, -1, 3},
        {{met}, STAGETYPE::BONUS, -1, 0},
        {{met}, STAGETYPE::NORMAL, 0, 0},
    };
    ClientDataSettings::instance->ResultScore = 500;
    for (const auto& c : cases) {
        ClientDataSettings::SetTutorialNumber(c.tutorial);
        LevelDesignData stage;
        stage.Type = c.type;
        stage.MissionDesignList = c.missions;
        // The difference of the addresses is the index of the case, which works only because the
        // loop takes each case by reference.
        EXPECT_EQ(MissionDataSettings::instance->MissionStarCount(stage), c.stars) << &c - cases;
    }
}

TEST_F(Tables, AMissionWithATargetShowsItsTarget) {
    Load(R"(<MissionTable><m ID="100" MissionSprite="any"/></MissionTable>)");
    Load(R"(<MonsterTable><m ID="131" MissionSprite="zombie"/></MonsterTable>)");
    Load(R"(<BlockTable><b PrefabName="Crate" MissionSprite="crate"/></BlockTable>)");
    const auto& missions = *MissionDataSettings::instance;
    EXPECT_EQ(missions.GetMissionSprite(100), "any");
    // The target is the monster's ID written as text, and the monster's sprite takes the place of
    // the mission's own "any".
    EXPECT_EQ(missions.GetMissionSprite(100, "131"), "zombie");
    // Mission 102 has no row in this test, so the sprite comes from the block alone.
    EXPECT_EQ(missions.GetMissionSprite(102, "Crate"), "crate");
    // The same monster that serves mission 100 gives nothing for mission 101: a target is looked
    // up according to the kind of mission. An empty result is what the test of the shipped tables
    // reports as a gap.
    EXPECT_EQ(missions.GetMissionSprite(101, "131"), "");
}

TEST_F(Tables, OnlyGainingAnItemUnlocksItsAchievement) {
    Load(R"(<BaseballTable><b Type="A" AchievementIndex="1"/></BaseballTable>)");
    Load(R"(<BatTable><b ID="B" AchievementIndex="2"/></BatTable>)");
    BaseballData& ball = BaseballDataSettings::instance->DicBaseballData["A"];
    BatData& bat = PlayerDataSettings::instance->DicBatData["B"];

    ball.Locked = true;
    // A ball keeps a count, so 5 stays 5, while a bat is owned or not and takes -3 as 0. Setting
    // the count of a ball is not the same as gaining it, so no achievement may be unlocked yet.
    ball.SetOwned(5);
    bat.SetOwned(-3);
    EXPECT_EQ(ball.Owned(), 5);
    EXPECT_EQ(bat.Owned(), 0);
    EXPECT_FALSE(Services::Cloud().IsAchievementUnlocked(1) || Services::Cloud().IsAchievementUnlocked(2));

    // Without an argument the call means gaining the ball: it lifts the lock and unlocks the
    // achievement.
    ball.SetOwned();
    // For a bat any positive number means owned, so 5 is stored as 1, and this first gain unlocks
    // its achievement.
    bat.SetOwned(5);
    EXPECT_FALSE(ball.Locked);
    EXPECT_EQ(bat.Owned(), 1);
    EXPECT_TRUE(Services::Cloud().IsAchievementUnlocked(1) && Services::Cloud().IsAchievementUnlocked(2));
}

TEST_F(Tables, AFreshRowReadsAsNotOwnedAtLevelOneWithoutSavingAndOwningIsAFlag) {
    Load(R"(<BaseballTable><b Type="A"/></BaseballTable>)");
    Load(R"(<BatTable><b ID="B"/></BatTable>)");
    Load(R"(<PlayerTable><p ID="P"><Costume CostumeID="1"/></p></PlayerTable>)");
    Load(R"(<PetTable><p ID="Q"/></PetTable>)");
    Load(R"(<MonsterTable><m ID="4"/></MonsterTable>)");
    const BaseballData& ball = BaseballDataSettings::instance->DicBaseballData["A"];
    BatData& bat = PlayerDataSettings::instance->DicBatData["B"];
    PlayerData& player = PlayerDataSettings::instance->DicPlayerData["P"];
    PetData& pet = PetDataSettings::instance->DicPetData["Q"];

    // A copy of all the saved preferences, taken before the getters are called, so that the
    // comparison further down shows whether reading alone has stored something.
    const auto before = Services::Prefs().All();
    EXPECT_EQ(std::tuple(ball.Owned(), ball.CurrentSkillLevel(), bat.Owned(), bat.CurrentSkillLevel()),
              std::tuple(0, 1, 0, 1));
    // Both are read through their common base, so one set of expectations covers player and pet.
    for (const TeamMemberData* member : std::initializer_list<const TeamMemberData*>{&player, &pet}) {
        EXPECT_EQ(std::tuple(member->Owned(), member->CurrentLevel(), member->CurrentExp(), member->CurrentCostumeID()),
                  std::tuple(0, 1, 0, 0))
            << member->ID;
    }
    EXPECT_EQ(player.GetCostumeProgress(1).CurrentSkillLevel, 1);
    EXPECT_EQ(MonsterDataSettings::instance->DicMonsterData[4].WantedType(), CollectionType::NONE);
    EXPECT_EQ(Services::Prefs().All(), before);

    // Going from 2 to 0 to 1 to -1 switches the flag on and off twice, so a setter that ignored a
    // write after the first would be noticed.
    const struct { int written, stored; } cases[] = {{2, 1}, {0, 0}, {1, 1}, {-1, 0}};
    for (const auto& c : cases) {
        player.SetOwned(c.written);
        pet.SetOwned(c.written);
        bat.SetOwned(c.written);
        EXPECT_EQ(std::tuple(player.Owned(), pet.Owned(), bat.Owned()), std::tuple(c.stored, c.stored, c.stored))
            << c.written;
    }
    // Shows that the comparison above can notice a write. The last case stores 0, the value that
    // an untouched row reads as, yet the preferences differ from those at the start.
    EXPECT_NE(Services::Prefs().All(), before);
}

}  // namespace
