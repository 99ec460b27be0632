#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/game_test.h"

namespace {

using Json = nlohmann::json;

/// Each script here has every answer that it gets stored beside it, in NAME.answers, one a line.
const std::filesystem::path kFolder = std::filesystem::path(PLONKFIELD_TESTS_DIR) / "recorded";
constexpr const char* kRecordAgain = "PLONKFIELD_RECORD=1 ./test -R RecordedRuns";
/// How many differences of one answer are worth reading.
constexpr size_t kDifferencesShown = 8;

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

/// The script played as the driver plays it with `--seed 7 --scene QuickStart`.
std::vector<Exchange> Play(const std::filesystem::path& script) {
    Driver driver({.seed = 7, .scene = "QuickStart"});
    std::ifstream lines(script);
    std::vector<Exchange> exchanges;
    for (std::string line; std::getline(lines, line);) {
        Driver::Answer answer = driver.Execute(line);
        if (answer.json.empty()) continue;
        EXPECT_TRUE(answer.ok) << answer.json;
        exchanges.push_back({line, std::move(answer.json)});
    }
    return exchanges;
}

/// Where two answers differ, by the path of each field: "/zombies/2/x was 12.5, now 12.7".
void Compare(const Json& was, const Json& now, const std::string& path, std::vector<std::string>& differences) {
    if (was.type() == now.type() && (was.is_object() || was.is_array())) {
        if (was.is_array() && was.size() != now.size()) {
            differences.push_back(fmt::format("{} had {} items, now {}", path, was.size(), now.size()));
        }
        for (auto item = was.begin(); item != was.end(); ++item) {
            const size_t index = static_cast<size_t>(std::distance(was.begin(), item));
            const std::string key = was.is_object() ? item.key() : std::to_string(index);
            const Json* counterpart = was.is_object() ? (now.contains(key) ? &now.at(key) : nullptr)
                                                      : (index < now.size() ? &now.at(index) : nullptr);
            if (counterpart) {
                Compare(*item, *counterpart, path + "/" + key, differences);
            } else if (was.is_object()) {
                differences.push_back(fmt::format("{}/{} is gone", path, key));
            }
        }
        if (!now.is_object()) return;
        for (const auto& [key, value] : now.items()) {
            if (!was.contains(key)) differences.push_back(fmt::format("{}/{} is new: {}", path, key, value.dump()));
        }
    } else if (was != now) {
        differences.push_back(fmt::format("{} was {}, now {}", path.empty() ? "/" : path, was.dump(), now.dump()));
    }
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream text(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

class RecordedRuns : public testing::TestWithParam<std::string> {};

// A change to how the game plays shows here, however small, on any compiler: if it is meant, record the answers
// again and say in the commit why they changed.
TEST_P(RecordedRuns, AnswerAsRecorded) {
    const std::filesystem::path script = kFolder / (GetParam() + ".drive");
    const std::filesystem::path recording = kFolder / (GetParam() + ".answers");
    const std::vector<Exchange> exchanges = Play(script);

    if (std::getenv("PLONKFIELD_RECORD")) {
        std::ofstream out(recording);
        for (const Exchange& exchange : exchanges) out << exchange.answer << '\n';
        ASSERT_TRUE(out.flush()) << "can't write " << recording;
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(recording))
        << script.string() << " has no recording; make one with\n  " << kRecordAgain;
    const std::vector<std::string> recorded = ReadLines(recording);
    std::vector<std::string> report;
    for (size_t i = 0; i < std::max(exchanges.size(), recorded.size()); ++i) {
        const std::string command = i < exchanges.size() ? exchanges[i].command : "(none)";
        if (i >= exchanges.size() || i >= recorded.size()) {
            report.push_back(fmt::format("answer {}, to `{}`: {}", i + 1, command,
                                         i < recorded.size() ? "no longer given" : "was not recorded"));
            continue;
        }
        if (exchanges[i].answer == recorded[i]) continue;
        std::vector<std::string> differences;
        Compare(Json::parse(recorded[i], nullptr, false), Json::parse(exchanges[i].answer), "", differences);
        const size_t more = differences.size() - std::min(differences.size(), kDifferencesShown);
        differences.resize(differences.size() - more);
        if (more > 0) differences.push_back(fmt::format("and {} more", more));
        report.push_back(
            fmt::format("answer {}, to `{}`:\n      {}", i + 1, command, fmt::join(differences, "\n      ")));
    }
    EXPECT_TRUE(report.empty()) << fmt::format(
        "{} no longer plays as {} records:\n  {}\nIf that is meant, record it again with\n  {}\n", script.string(),
        recording.filename().string(), fmt::join(report, "\n  "), kRecordAgain);
}

INSTANTIATE_TEST_SUITE_P(Scripts, RecordedRuns, testing::ValuesIn(Scripts()),
                         [](const auto& info) { return info.param; });

}  // namespace
