/*
 * Plays each `.drive` script from a fixed seed and holds its answers and state hashes against
 * those stored beside it. `Play` gathers both into a `Played`, whose checkpoints point by index at
 * the exchange then running. `Departure` finds the first hash line that no longer matches,
 * `Compare` spells out field by field how an answer changed, and the test joins the two into one
 * failure message. With `PLONKFIELD_RECORD` set, the same run is written out as the new recording
 * instead of being compared.
 */
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "drive/state_hashes.h"
#include "engine/core/clock.h"
#include "support/game_test.h"

namespace {

using Json = nlohmann::json;

/// Each script here has every answer that it gets stored beside it, in NAME.answers, one a line, and the hashes of
/// the game's state every few ticks, in NAME.ticks.
const std::filesystem::path kFolder = std::filesystem::path(PLONKFIELD_TESTS_DIR) / "recorded";
// Printed in failure messages only. The variable it names has to stay the one that
// `AnswerAsRecorded` reads.
constexpr const char* kRecordAgain = "PLONKFIELD_RECORD=1 ./test -R RecordedRuns";
/// How many differences of one answer are worth reading.
constexpr size_t kDifferencesShown = 8;
/// A sixth of a second of play.
constexpr int kTicksBetweenHashes = 10;

// The stems of the scripts, which become both the test parameters and the test names. They are
// sorted because a directory is iterated in no specified order.
std::vector<std::string> Scripts() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
        if (entry.path().extension() == ".drive") names.push_back(entry.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

struct Exchange {
    std::string command;
    std::string answer;
};

struct Checkpoint {
    int tick = 0;
    /// The state's hashes, as `StateHashes::Text` writes them.
    std::string hashes;
    /// Of the command that was running.
    size_t exchange = 0;
};

// `Checkpoint::exchange` indexes `exchanges`, so the two lists only make sense together.
struct Played {
    std::vector<Exchange> exchanges;
    std::vector<Checkpoint> checkpoints;
};

/// The script played as the driver plays it with `--seed 7 --scene QuickStart`.
Played Play(const std::filesystem::path& script) {
    Driver driver({.seed = 7, .scene = "QuickStart"});
    Played run;
    int tick = 0;
    // `Execute` runs the ticks, and its exchange is appended only after it returns. During a
    // command `run.exchanges.size()` is therefore the index that the command's own exchange is
    // about to get. The first checkpoint falls at tick 10, not at 0.
    driver.WatchTicks([&] {
        if (++tick % kTicksBetweenHashes == 0) {
            run.checkpoints.push_back({tick, StateHashes::Now().Text(), run.exchanges.size()});
        }
    });
    std::ifstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        Driver::Answer answer = driver.Execute(line);
        // A line that yields no answer takes no place in the recording, so answer numbers count
        // answers and not lines of the script.
        if (answer.json.empty()) continue;
        EXPECT_TRUE(answer.ok) << answer.json;
        run.exchanges.push_back({line, std::move(answer.json)});
    }
    return run;
}

/// Where two answers differ, by the path of each field: "/zombies/2/x was 12.5, now 12.7".
void Compare(const Json& was, const Json& now, const std::string& path, std::vector<std::string>& differences) {
    // Only two objects or two arrays are descended into; everything else is compared whole. From
    // {"x":1,"y":2} to {"x":3,"z":4} this gives "/x was 1, now 3", "/y is gone" and "/z is new:
    // 4".
    if (was.type() == now.type() && (was.is_object() || was.is_array())) {
        if (was.is_array() && was.size() != now.size()) {
            differences.push_back(fmt::format("{} had {} items, now {}", path, was.size(), now.size()));
        }
        for (auto item = was.begin(); item != was.end(); ++item) {
            const size_t index = static_cast<size_t>(std::distance(was.begin(), item));
            const std::string key = was.is_object() ? item.key() : std::to_string(index);
            // Looked up before it is read, since `at` throws for a key or an index that isn't
            // there.
            const Json* counterpart = was.is_object() ? (now.contains(key) ? &now.at(key) : nullptr)
                                                      : (index < now.size() ? &now.at(index) : nullptr);
            if (counterpart) {
                Compare(*item, *counterpart, path + "/" + key, differences);
            } else if (was.is_object()) {
                // Items missing from the end of an array get no line of their own: the line about
                // its size has already told of them.
                differences.push_back(fmt::format("{}/{} is gone", path, key));
            }
        }
        // Likewise, extra array items are covered by the size line; only objects can have new keys
        // to name.
        if (!now.is_object()) return;
        for (const auto& [key, value] : now.items()) {
            if (!was.contains(key)) differences.push_back(fmt::format("{}/{} is new: {}", path, key, value.dump()));
        }
    } else if (was != now) {
        differences.push_back(fmt::format("{} was {}, now {}", path.empty() ? "/" : path, was.dump(), now.dump()));
    }
}

// Skips lines that start with '#', such as the heading that a recording puts at the top of
// `.ticks`. A file that can't be opened gives an empty list, not an error, which is why the test
// checks first that both files exist.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream text(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        if (!line.starts_with('#')) lines.push_back(line);
    }
    return lines;
}

/// "1234 1a2b3c4d …": the tick and the state's hashes there.
std::string CheckpointLine(const Checkpoint& checkpoint) {
    return fmt::format("{} {}", checkpoint.tick, checkpoint.hashes);
}

/// The first checkpoint at which the run no longer holds what was recorded, and what differs there; empty if none.
std::string Departure(const Played& run, const std::vector<std::string>& recorded) {
    // Lines are paired by position, and only as far as both lists go; a difference in length is
    // looked at once all of these pairs match.
    const size_t common = std::min(run.checkpoints.size(), recorded.size());
    for (size_t i = 0; i < common; ++i) {
        const Checkpoint& now = run.checkpoints[i];
        const std::string line = CheckpointLine(now);
        if (line == recorded[i]) continue;
        const std::vector<std::string_view> was = Split(recorded[i], " "), is = Split(line, " ");
        std::vector<std::string_view> differing;
        for (size_t field = 0; field < StateHashes::kFields.size(); ++field) {
            // Part 0 of the line is the tick, so the hash of field 0 is part 1. A hash that either
            // line lacks counts as differing.
            const size_t at = field + 1;
            if (at >= was.size() || at >= is.size() || was[at] != is[at])
                differing.push_back(StateHashes::kFields[field]);
        }
        // Ticks that ran after the last stored exchange have an index one past the end, and so no
        // command to name.
        const Exchange* during = now.exchange < run.exchanges.size() ? &run.exchanges[now.exchange] : nullptr;
        // The change arose somewhere after the previous checkpoint and no later than this one,
        // hence "by tick". Answers are counted from 1, as in the rest of the report.
        return fmt::format(
            "it departs by tick {} ({:.2f} s into the run), which it reaches during answer {}, to `{}`; it held at "
            "tick {}. There {} differ",
            now.tick, now.tick * Clock::kTickSeconds, now.exchange + 1, during ? during->command : "(none)",
            i == 0 ? 0 : run.checkpoints[i - 1].tick, fmt::join(differing, ", "));
    }
    if (run.checkpoints.size() == recorded.size()) return {};
    return fmt::format("it holds for {} ticks as recorded, but has now {} hashes where the recording had {}",
                       common * kTicksBetweenHashes, run.checkpoints.size(), recorded.size());
}

class RecordedRuns : public testing::TestWithParam<std::string> {};

// A change to how the game plays shows here, however small, on any compiler and in a build for any processor: if it is
// meant, record the answers again and say in the commit why they changed.
TEST_P(RecordedRuns, AnswerAsRecorded) {
    const std::filesystem::path script = kFolder / (GetParam() + ".drive");
    const std::filesystem::path recording = kFolder / (GetParam() + ".answers");
    const std::filesystem::path ticks = kFolder / (GetParam() + ".ticks");
    const Played run = Play(script);

    // Setting the variable to anything, even to nothing, turns recording on. The run then replaces
    // both files and returns before any comparison.
    if (std::getenv("PLONKFIELD_RECORD")) {
        std::ofstream out(recording);
        for (const Exchange& exchange : run.exchanges) out << exchange.answer << '\n';
        // Flushing first brings out errors that buffered output would otherwise hide until the
        // stream closes; a file that never opened fails here too.
        ASSERT_TRUE(out.flush()) << "can't write " << recording;
        std::ofstream hashes(ticks);
        hashes << fmt::format("# Every {} ticks: the tick, then the hashes of the {}\n", kTicksBetweenHashes,
                              fmt::join(StateHashes::kFields, ", "));
        for (const Checkpoint& checkpoint : run.checkpoints) hashes << CheckpointLine(checkpoint) << '\n';
        ASSERT_TRUE(hashes.flush()) << "can't write " << ticks;
        return;
    }
    for (const auto& file : {recording, ticks}) {
        ASSERT_TRUE(std::filesystem::exists(file))
            << script.string() << " has no " << file.filename().string() << "; make it with\n  " << kRecordAgain;
    }
    const std::vector<std::string> recorded = ReadLines(recording);
    std::vector<std::string> report;
    // Goes at the head of the report, as the hashes can place a change within ten ticks, while an
    // answer shows it only when a command ends.
    if (std::string departure = Departure(run, ReadLines(ticks)); !departure.empty()) {
        report.push_back(std::move(departure));
    }
    const std::vector<Exchange>& exchanges = run.exchanges;
    // Runs to the end of the longer list, so that answers which have vanished and answers which
    // are new are both reported.
    for (size_t i = 0; i < std::max(exchanges.size(), recorded.size()); ++i) {
        const std::string command = i < exchanges.size() ? exchanges[i].command : "(none)";
        if (i >= exchanges.size() || i >= recorded.size()) {
            report.push_back(fmt::format("answer {}, to `{}`: {}", i + 1, command,
                                         i < recorded.size() ? "no longer given" : "was not recorded"));
            continue;
        }
        // The exact text decides whether an answer has changed; parsing it as JSON only serves to
        // explain how.
        if (exchanges[i].answer == recorded[i]) continue;
        std::vector<std::string> differences;
        // The recorded line is parsed without exceptions, so a damaged recording doesn't throw out
        // of the test before the report is printed.
        Compare(Json::parse(recorded[i], nullptr, false), Json::parse(exchanges[i].answer), "", differences);
        // With 11 differences `more` is 3: the first 8 stay, and "and 3 more" follows. With 8 or
        // fewer nothing is cut.
        const size_t more = differences.size() - std::min(differences.size(), kDifferencesShown);
        differences.resize(differences.size() - more);
        if (more > 0) differences.push_back(fmt::format("and {} more", more));
        report.push_back(
            fmt::format("answer {}, to `{}`:\n      {}", i + 1, command, fmt::join(differences, "\n      ")));
    }
    EXPECT_TRUE(report.empty()) << fmt::format(
        "{} no longer plays as {} and {} record:\n  {}\nIf that is meant, record it again with\n  {}\n",
        script.string(), recording.filename().string(), ticks.filename().string(), fmt::join(report, "\n  "),
        kRecordAgain);
}

// What a failure says of where the run departs: the first tick whose hashes differ, and which of them.
TEST(RecordedTicks, NameTheFirstTickWhereTheRunDepartsAndWhatDiffersThere) {
    // Letters stand in for hashes, six to a tick. At tick 20 the second and the fifth differ,
    // which are zombies and score. At tick 30 the leading b is in the recording as well, so that
    // field isn't named.
    const std::vector<std::string> recorded = {"10 a a a a a a", "20 a a a a a a", "30 b a a a a a"};
    Played run{{{"wait 1", "{}"}, {"bot 20", "{}"}},
               {{10, "a a a a a a", 0}, {20, "a b a a c a", 1}, {30, "b b a a c b", 1}}};
    EXPECT_EQ(Departure(run, recorded),
              "it departs by tick 20 (0.33 s into the run), which it reaches during answer 2, to `bot 20`; it held at "
              "tick 10. There zombies, score differ");
    // With tick 20 mended, the departure moves on to tick 30, where the sixth hash, random,
    // differs too.
    run.checkpoints[1].hashes = "a a a a a a";
    EXPECT_EQ(Departure(run, recorded),
              "it departs by tick 30 (0.50 s into the run), which it reaches during answer "
              "2, to `bot 20`; it held at tick 20. There zombies, score, random differ");
    // Both remaining checkpoints match, so only the length is left to report: 2 common checkpoints
    // of 10 ticks each make 20.
    run.checkpoints = {{10, "a a a a a a", 0}, {20, "a a a a a a", 1}};
    EXPECT_EQ(Departure(run, recorded),
              "it holds for 20 ticks as recorded, but has now 2 hashes where the recording "
              "had 3");
    run.checkpoints.push_back({30, "b a a a a a", 1});
    EXPECT_EQ(Departure(run, recorded), "");
}

// The script's stem is the test's name, and GoogleTest takes only letters, digits and underscores
// there.
INSTANTIATE_TEST_SUITE_P(Scripts, RecordedRuns, testing::ValuesIn(Scripts()),
                         [](const auto& info) { return info.param; });

}  // namespace
