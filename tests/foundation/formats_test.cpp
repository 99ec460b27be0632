#include <gtest/gtest.h>

#include "foundation/collections/dictionary_extensions.h"
#include "foundation/collections/enumerable_extensions.h"
#include "foundation/collections/level_data.h"
#include "foundation/collections/queue_extensions.h"
#include "foundation/format/color_calculator.h"
#include "foundation/format/number_extensions.h"
#include "foundation/format/string_extensions.h"
#include "foundation/serialization/util_file.h"
#include "foundation/time/date_time_extensions.h"

namespace {

using namespace Kestrix;

TEST(Formats, NumbersAndDurationsRead) {
    using FloatExtensions::RemainSecondsToText;
    const std::pair<std::string, const char*> cases[] = {
        {RemainSecondsToText(90061), "1D 1:01:01"},
        {RemainSecondsToText(3605), "1:00:05"},
        {RemainSecondsToText(119.5f), "02:00"},
        {RemainSecondsToText(-3), "00"},
        {RemainSecondsToText(86700, TimeFormat::DefaultHours), "24:05:00"},
        {RemainSecondsToText(7207, TimeFormat::KoreanFullText), " 2시간 7초"},
        {RemainSecondsToText(3.25f, TimeFormat::EnglishFullTextMilli), " 3.3s"},
        {IntExtensions::ToStringWithComma(-1234567), "-1,234,567"},
        {DoubleExtensions::ToStringWithComma(999.5), "1,000"},
        {TextFormat::EnglishShort.ToString(1500), "1.5K"},
        {TextFormat::EnglishShort.ToString(100), "100"},
        {TextFormat::Korean.ToString(123456789), "1.2억"},
        {TextFormat::EnglishNoFloat.ToString(2500000), "2M"},
        {TextFormat::ToStringWithComma(100.4, 0), "100"},
        {TextFormat::ToStringWithComma(1234.5, 2), "1,234.5"},
        {TextFormat::ToStringWithComma(2.001, 2), "2"},
        {LongExtensions::ToStringKorean(50003), "5만3"},
        {FloatExtensions::ToText(1, 2, 3, 4.2f), "1D 2:03:05"},
        {FloatExtensions::ToText(1, 0, 0, 5, TimeFormat::EnglishFullText), "1d 5s"},
        {LongExtensions::ToStringKorean(100000001), "1억1"},
        {LongExtensions::ToStringKoreanShort(123456789, true, 1), "1.3억"},
        {UtilFile::FileLengthToString(1048575), "1024 KB"},
        {StringExtensions::GetFileNameFromUrl("https://example.org/a/b%20c.png?d=e/f"), "b c.png"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Formats, ArithmeticNeitherOverflowsNorRounds) {
    EXPECT_EQ(IntExtensions::Digits(99999999), 8);
    EXPECT_EQ(LongExtensions::Digits(INT64_MIN), 19);
    EXPECT_EQ(IntExtensions::nCr(30, 20), 30045015);
    EXPECT_NEAR(IntExtensions::GetProbability(4, 1, 52, 5), 0.2995, 1e-4);
    EXPECT_EQ(IntExtensions::SafeAdd(2147483000, 1000), INT32_MAX);
    EXPECT_EQ(LongExtensions::SafeMoneyAdd(10, -20), 0);
    EXPECT_EQ(FloatExtensions::MakeMinAngle(-190), 170);
}

TEST(Dates, DaysWeeksAndMonthsTurnAtMidnight) {
    using namespace DateTimeExtensions;
    const DateTime sunday(2024, 9, 1, 23, 59, 30);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(RemainSecondsUntilNextWeek(sunday), 30);
    EXPECT_EQ(WeekNumberOfMonth(sunday), 4);
    EXPECT_FALSE(HasDayPassed(sunday, sunday.AddSeconds(29)));
    EXPECT_TRUE(HasDayPassed(sunday, sunday.AddDays(-1)));
    EXPECT_FALSE(HasWeekPassed(sunday, sunday.AddSeconds(30)));
    EXPECT_TRUE(HasWeekPassed(sunday, sunday.AddSeconds(31)));
    EXPECT_TRUE(HasMonthPassed(DateTime(2023, 12, 15), DateTime(2024, 1, 2)));
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);

    const DateTime local(sunday.Ticks(), DateTimeKind::Local);
    EXPECT_LT(local.ToBinary(), 0);
    EXPECT_EQ(DateTime::FromBinary(local.ToBinary()), local);
}

TEST(Collections, WeightsMapProgressOntoEntries) {
    const Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
    ColorCalculator ramp;
    EXPECT_EQ(ramp.GetColor(0.5f), (Color{0, 0, 0, 0}));
    ramp.SetListValues({ColorValue(1, red), std::nullopt, ColorValue(2, green), ColorValue(1, blue)});
    EXPECT_EQ(ramp.GetColor(0.2f), red);
    EXPECT_EQ(ramp.GetColor(0.5f), (Color{0.5f, 0.5f, 0}));
    EXPECT_EQ(ramp.GetColor(0.8f), blue);

    // Some of these sums round up, which leaves a remainder after the last weight.
    for (int count = 1; count < 30; ++count) {
        ramp.SetListValues(ColorCalculator::List(count, ColorValue(0.1f, red)));
        EXPECT_EQ(ramp.GetIndex01(1), count - 1);
    }
}

TEST(Collections, EditsKeepTheOrderOfTheRest) {
    std::vector stack{1, 2, 1, 3};
    EXPECT_TRUE(StackExtensions::Remove(stack, 1));
    EXPECT_EQ(stack, (std::vector{1, 2, 3}));
    EXPECT_EQ(ArrayExtensions::ClampGetAt(stack, 7), 3);
    EXPECT_TRUE(std::ranges::is_permutation(EnumerableExtensions::Shuffle(stack, 4), stack));

    std::deque<int> queue;
    for (const int element : ListExtensions::ReverseIterator(stack)) queue.push_back(element);
    QueueExtensions::MoveHeadToTail(queue);
    QueueExtensions::RemoveRange(queue, std::vector{1});
    EXPECT_EQ(queue, (std::deque{2, 3}));

    struct Rank {
        int level() const { return from; }
        int from;
    };
    const LevelData<Rank> ranks{{{10}, {20}, {30}}};
    for (const auto& [level, expected] : {std::pair{5, 10}, {10, 20}, {40, 30}}) {
        EXPECT_EQ(ranks.GetData(level)->from, expected) << level;
    }
    EXPECT_FALSE(LevelData<Rank>().GetData(1));

    int key = 5;
    EXPECT_FALSE(DictionaryExtensions::TryPickRandomKey(OrderedMap<int, int>(), key));
    EXPECT_EQ(key, 0);
}

}  // namespace
