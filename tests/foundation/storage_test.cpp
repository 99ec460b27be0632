#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "foundation/csv/csv_data.h"
#include "foundation/sample_records.h"
#include "foundation/serialization/serializer.h"
#include "foundation/serialization/util_file.h"

namespace {

using namespace Kestrix;
using Bytes = std::vector<std::uint8_t>;

void ExpectFull(const std::optional<Sample::Record>& read) {
    const Sample::Record full = Sample::FullRecord();
    ASSERT_TRUE(read);
    EXPECT_TRUE(std::ranges::equal(read->entries, full.entries));
    EXPECT_TRUE(read->seen && read->ratio == full.ratio && read->best == full.best);
    EXPECT_TRUE(read->aim == full.aim && read->place == full.place);
    EXPECT_TRUE(read->chain && read->chain->next && !read->chain->next->next);
}

TEST(Serializer, ARecordReadsBackFieldForField) {
    const BinaryFormatter formatter = Sample::Formatter();
    ExpectFull(Serializer::DeSerialize<Sample::Record>(formatter.Serialize(Sample::FullRecord()), &formatter));

    const std::string path = testing::TempDir() + "record-" + std::to_string(getpid()) + ".json";
    UtilFile::SaveObjectToJson(Sample::FullRecord(), path, true);
    ExpectFull(UtilFile::LoadJsonToObject<Sample::Record>(path));
    std::filesystem::remove(path);
    EXPECT_FALSE(UtilFile::LoadJsonToObject<Sample::Record>(path));
}

TEST(Serializer, AStringIsLaidOutAsTheStandardSays) {
    const Bytes expected = {0, 1, 0, 0, 0, 255, 255, 255, 255, 1, 0, 0, 0, 0, 0, 0, 0, 6, 1, 0, 0, 0, 2, 'h', 'i', 11};
    EXPECT_EQ(BinaryFormatter().Serialize(std::string("hi")), expected);
}

TEST(Serializer, BadStreamsGiveTheDefaultAndANullRootGivesNone) {
    const BinaryFormatter formatter = Sample::Formatter();
    const Bytes whole = formatter.Serialize(Sample::FullRecord());
    std::vector<Bytes> bad = {formatter.Serialize(Sample::Entry())};
    for (auto end = whole.begin(); end != whole.end(); ++end) bad.emplace_back(whole.begin(), end);
    for (const Bytes& stream : bad) {
        Log::Capture log;
        EXPECT_EQ(Serializer::DeSerialize<Sample::Record>(stream, &formatter, Sample::Record{.ratio = 9})->ratio, 9);
        EXPECT_TRUE(log.Contains("DeSerialize Error!!"));
    }
    EXPECT_THROW(BinaryFormatter().Deserialize<Sample::Record>(whole), SerializationError) << "no surrogates";
    EXPECT_FALSE(Serializer::DeSerialize<int>(formatter.Serialize(std::optional<int>()), nullptr, 5));

    Bytes cycle = formatter.Serialize(Sample::Link());
    cycle.resize(cycle.size() - 2);
    for (const std::uint8_t byte : {9, 1, 0, 0, 0, 11}) cycle.push_back(byte);  // Its null becomes the root.
    EXPECT_THROW(formatter.Deserialize<Sample::Link>(cycle), SerializationError);
}

TEST(Csv, LinesSplitIntoCells) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"a,,b", {"a", "", "b"}},
        {",a", {"", "a"}},
        {"a,b,", {"a", "b"}},
        {"a,b\r", {"a", "b", ""}},
        {"", {}},
        {"\"a\"b", {"a", "b"}},
        {"\"a,b\",c", {"a,b", "c"}},
        {"\"abc", {"\"abc"}},
        {"\"\"", {"\"\""}},
    };
    for (const auto& [line, cells] : cases) EXPECT_EQ(CSVGrid::SplitLine(line), cells) << line;
    EXPECT_EQ(CSVGrid("\"say \"\"hi\"\"\"").At(0, 0), "say \"hi\"");
}

TEST(Csv, ColumnsAreFoundWithEitherLineEndAndFailuresGiveDefaults) {
    for (const char* text : {"ID,Note,Rate\r\n +7 ,,1.5\r\n", "ID,Note,Rate\n +7 ,,1.5\n"}) {
        CSVData table;
        ASSERT_TRUE(table.ParseCSV(text));
        EXPECT_EQ(table.GetLineCount(), 2);
        EXPECT_EQ(table.GetInt(1, "ID"), 7);
        EXPECT_EQ(table.GetFloat(1, "Rate"), 1.5f);
        EXPECT_EQ(table.GetInt(1, "Note", 3, true), 3);
        EXPECT_THROW(table.GetString(3, 0), std::out_of_range);

        Log::Capture log;
        EXPECT_FALSE(table.GetString(1, "French"));
        EXPECT_EQ(table.GetInt(1, "Rate", 4), 4);
        EXPECT_FALSE(table.ParseCSV("A,A\r\n"));
        EXPECT_EQ(log.errors.size(), 3u);
    }
}

}  // namespace
