#pragma once

/// The stage ids that the rules know.
namespace StageID {

constexpr int kTutorial = 0;
constexpr int kFirstStory = 100;
/// The story's ids end below this.
constexpr int kStoryEnd = 1000;
constexpr int kFirstEmergency = 2000;
constexpr int kFirstDungeon = 20000, kLastDungeon = 20002;

constexpr bool IsDungeon(int id) {
    return id >= kFirstDungeon && id <= kLastDungeon;
}
constexpr bool IsEmergency(int id) {
    return id >= kFirstEmergency && !IsDungeon(id);
}

}  // namespace StageID
