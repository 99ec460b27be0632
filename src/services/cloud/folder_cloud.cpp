/*
 * Keeps the cloud save and the standings as two files in a folder. Signing in tests the folder and
 * opens the way for saving and loading. Save takes a snapshot of the variables that have been set
 * and queues it in writes_; the worker writes it and marks it done, and EndTick turns that into an
 * answer. Load waits for the worker, then merges the file into the variables. Standings are held
 * in the preferences too, so they can rise without a sign-in. Jobs for the worker touch only what
 * they have captured, so the other members need no lock.
 */
#include "services/cloud/folder_cloud.h"

#include <fmt/format.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "services/crypto/crypto.h"
#include "services/overlays/overlays.h"
#include "services/preferences/preferences.h"
#include "services/result_queue.h"
#include "services/settings/settings.h"
#include "services/storage/files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kBackupName = "backup.save";
constexpr const char* kStandingsName = "standings.json";

constexpr const char* kInstallIdKey = "Cloud.InstallId";
constexpr const char* kRestoredRevisionKey = "Cloud.RestoredRevision";
constexpr const char* kStandingsKey = "Cloud.Standings";

// Twelve bytes come out as 16 characters of base64, with no padding.
std::string RandomId() {
    return Crypto::ToBase64(Crypto::RandomBytes(12));
}

std::string Attribute(const Settings::Row& row, std::string_view name) {
    const auto found = row.find(name);
    return found == row.end() ? "" : found->second;
}

std::string ScoreKey(const std::string& leaderboardId) {
    return "score/" + leaderboardId;
}

/// Whatever is not a whole number under a name is passed over. False if the text is no set of standings at all.
bool MergeStandings(std::map<std::string, std::int64_t>& standings, const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    // Unreadable text parses to a discarded value, which is no object either. An empty text, as
    // from a missing file, counts as a set with nothing in it.
    if (!json.is_object()) return text.empty();
    for (const auto& [key, value] : json.items()) {
        // The higher one wins: with 120 held, a 90 from the text changes nothing. A key seen for
        // the first time starts from 0.
        if (value.is_number_integer()) standings[key] = std::max(standings[key], value.get<std::int64_t>());
    }
    return true;
}

}  // namespace

FolderCloud::FolderCloud(fs::path folder, const Settings& settings, Preferences& preferences, ResultQueue& results,
                         bool waitForDisk)
    : folder_(std::move(folder)),
      settings_(settings),
      preferences_(preferences),
      results_(results),
      waitForDisk_(waitForDisk) {
    MergeStandings(standings_, preferences_.GetString(kStandingsKey));
}

std::string FolderCloud::DisplayName() const {
    return settings_.Text("CloudDisplayName");
}

void FolderCloud::Start(bool cloudSaveEnabled, bool autoSignIn, bool autoCloudLoad) {
    saveEnabled_ = cloudSaveEnabled;
    results_.Post([this] { onInitializeComplete(); });
    if (autoSignIn) SignIn(autoCloudLoad, {});
}

void FolderCloud::SignIn(bool autoCloudLoad, std::function<void(bool signedIn)> done) {
    results_.Post([this, autoCloudLoad, done] {
        // Only the last step of the path is made: a missing parent is most likely a drive that is not mounted.
        std::error_code error;
        // A folder that is there already is no failure, so the outcome is judged by the next line
        // and not by `error`.
        fs::create_directory(folder_, error);
        const bool usable = fs::is_directory(folder_, error) && access(folder_.c_str(), R_OK | W_OK) == 0;
        // signedIn_ has to be set before SyncStandings, which does nothing without it. Signing in
        // again with the same outcome leaves `changed` false, so onSignedInChanged stays quiet.
        const bool changed = std::exchange(signedIn_, usable) != usable;
        if (usable) {
            // Made well before the first backup, so that it is safely stored by the time a backup bears it.
            // Damaged, they would make this install's own backup look like another's, which silent backups then
            // leave alone.
            for (const char* key : {kInstallIdKey, kRestoredRevisionKey}) TakeBackFromLastGoodCopy(key);
            if (!preferences_.HasKey(kInstallIdKey)) preferences_.SetString(kInstallIdKey, RandomId());
            SyncStandings();
        } else {
            Log::Warning("can't use the cloud folder {}", folder_.string());
        }
        if (changed) onSignedInChanged(usable);
        if (!usable) onSignInFailed();
        if (done) done(usable);
        if (usable && autoCloudLoad) Load();
    });
}

void FolderCloud::TakeBackFromLastGoodCopy(const char* key) {
    // With neither an entry nor a copy, as on a first run, the function returns further down and
    // SignIn makes a new id.
    if (preferences_.HasKey(key) && !preferences_.FailsItsSeal(key)) return;
    const auto copy = preferences_.LastGoodValue(key);
    const std::string* text = copy ? std::get_if<std::string>(&*copy) : nullptr;
    if (!text) return;
    Log::Error("the saved {} is damaged or missing: it has been taken from the last good copy", key);
    preferences_.SetString(key, *text);
}

CloudVariable& FolderCloud::Variable(const std::string& key, PersistenceType type, CloudVariable::Value value,
                                     CloudVariable::Value defaultValue) {
    // A key that exists keeps its type and value, and the other arguments are ignored. Map nodes
    // don't move, so the reference stays good while more variables are added.
    return variables_.try_emplace(key, key, type, std::move(value), std::move(defaultValue)).first->second;
}

void FolderCloud::Save() {
    // Made now, so that it holds the values of this moment; a quit waits for it to be written.
    const bool saving = signedIn_ && saveEnabled_;
    if (saving) WriteBackup();
    // Standings go to the folder even with cloud saves turned off. Without a sign-in SyncStandings
    // returns early and the flag stays up.
    if (standingsChanged_) SyncStandings();
    if (!saving) results_.Post([this] { onSaveComplete(false); });
    AnswerWritten();
}

void FolderCloud::EndTick() {
    // A standings write that failed on the worker becomes a pending change again, for the next
    // Save to retry.
    if (standingsFailed_->exchange(false)) standingsChanged_ = true;
    AnswerWritten();
}

void FolderCloud::AnswerWritten() {
    // Stops at the first write still in hand, so that the answers keep the order of the saves.
    while (!writes_.empty() && writes_.front()->done) {
        const std::shared_ptr<Write> write = writes_.front();
        writes_.pop_front();
        Answer(*write);
    }
}

void FolderCloud::OnDisk(std::function<void()> job) {
    if (waitForDisk_) return job();
    disk_.Post(std::move(job));
}

void FolderCloud::Load() {
    results_.Post([this] {
        // Stays so when signed out or with saves turned off, as MergeBackup isn't called then;
        // otherwise MergeBackup sets the fault itself.
        loadFault_ = BackupFault::Unreachable;
        onLoadComplete(signedIn_ && saveEnabled_ && MergeBackup());
    });
}

std::optional<CloudBackup> FolderCloud::ReadBackup() const {
    // The file may still be the older one, so a second Save in a row builds on the newest text
    // handed over.
    if (!writes_.empty()) return CloudBackup::Decode(writes_.back()->text);
    return CloudBackup::Decode(Files::Read(folder_ / kBackupName).value_or(""));
}

// A backup is known if this install wrote it or last restored it. Say machine B restores revision
// r1, written by machine A: B may now build on it. Once A saves again as r2, B has to load that
// before it counts as known.
bool FolderCloud::IsKnown(const CloudBackup& backup) const {
    return backup.writer == preferences_.GetString(kInstallIdKey) ||
           backup.revision == preferences_.GetString(kRestoredRevisionKey);
}

bool FolderCloud::HasBackup() const {
    // A link or anything else in its place, or a damaged one, is no backup that a restore would take.
    return !writes_.empty() || (Files::KindOf(folder_ / kBackupName) == Files::Kind::File && ReadBackup());
}

bool FolderCloud::HoldsForeignSave() const {
    if (writes_.empty() && Files::KindOf(folder_ / kBackupName) == Files::Kind::Absent) return false;
    const auto backup = ReadBackup();
    return !backup || !IsKnown(*backup);
}

void FolderCloud::WriteBackup() {
    const auto previous = ReadBackup();
    // A known backup is the starting point, so its entries for keys that have no variable here, or
    // one that was never set, live on.
    const bool known = previous && IsKnown(*previous);
    // Another player's values must not show through where this save has none.
    CloudBackup backup = known ? *previous : CloudBackup();
    backup.writer = preferences_.GetString(kInstallIdKey);
    backup.revision = RandomId();
    const auto write = std::make_shared<Write>();
    for (const auto& [key, variable] : variables_) {
        if (variable.writeTime_ == 0) continue;
        backup.entries[key] = {variable.value_, variable.writeTime_};
        write->values[key] = {variable.value_, variable.writeTime_};
    }
    write->text = backup.Encode();
    write->replacesForeignSave = !known;
    writes_.push_back(write);
    OnDisk([file = folder_ / kBackupName, write] {
        // A file is copied, so that it stays where it is should the write fail; a link or anything else that is not a
        // file is moved itself, never followed.
        bool keptAside = true;
        if (write->replacesForeignSave) {
            const Files::Kind kind = Files::KindOf(file);
            if (kind == Files::Kind::File) {
                keptAside = Files::Copy(file, Files::UnusedName(file, "replaced"));
            } else if (kind != Files::Kind::Absent) {
                keptAside = Files::MoveAside(file, "replaced").has_value();
            }
        }
        // If the old save couldn't be kept, nothing is written and the save is answered as failed.
        write->written = keptAside && Files::WriteAtomically(file, write->text);
        // Set last, as the other thread reads `written` only after it has seen `done`.
        write->done = true;
    });
}

void FolderCloud::Answer(const Write& write) {
    if (write.written) {
        for (auto& [key, variable] : variables_) {
            const auto saved = write.values.find(key);
            if (saved == write.values.end()) continue;
            // If the variable has been Set since the snapshot, its time or value differs and it
            // stays unsaved, without which it couldn't win a merge under Latest.
            if (saved->second.first == variable.value_ && saved->second.second == variable.writeTime_) {
                variable.unsaved_ = false;
            }
        }
    } else {
        Log::Warning("can't write the backup {}", (folder_ / kBackupName).string());
    }
    results_.Post([this, written = write.written] { onSaveComplete(written); });
}

bool FolderCloud::MergeBackup() {
    // What a write in hand leaves may not be what it meant to, so the file itself is read.
    disk_.Wait();
    const fs::path file = folder_ / kBackupName;
    Files::Fault fault = Files::Fault::None;
    const std::optional<std::string> text = Files::Read(file, fault);
    if (!text) {
        switch (fault) {
            case Files::Fault::Missing:
                Log::Warning("there is no {}, so nothing was restored", file.string());
                loadFault_ = BackupFault::Missing;
                break;
            case Files::Fault::TooLarge:
                Log::Warning("{} is too large to be a backup, so nothing was restored", file.string());
                loadFault_ = BackupFault::TooLarge;
                break;
            default:
                Log::Warning("{} is a link, not a file or out of reach, so nothing was restored", file.string());
                loadFault_ = BackupFault::Unreadable;
                break;
        }
        return false;
    }
    const auto backup = CloudBackup::Decode(*text);
    if (!backup || backup->entries.empty()) {
        Log::Warning("{} is damaged, so nothing was restored", file.string());
        loadFault_ = BackupFault::Damaged;
        return false;
    }
    loadFault_ = BackupFault::None;
    std::vector<std::string> changed;
    for (auto& [key, variable] : variables_) {
        // Cleared only once the backup has been read, so a failed load leaves the flags of the
        // last successful one.
        variable.wasInBackup_ = variable.damagedInBackup_ = false;
        const auto entry = backup->entries.find(key);
        if (entry == backup->entries.end()) continue;
        // A value of another type, or one that its type can't hold, is refused as a damaged record would be.
        if (!entry->second.value || entry->second.value->index() != variable.value_.index()) {
            // Both are set, as the key was there but its value wasn't taken. A "long" for an int
            // variable ends here even if the number is small.
            variable.wasInBackup_ = variable.damagedInBackup_ = true;
            continue;
        }
        // Merge may overwrite the value, so a copy is needed to report only real changes: under
        // Highest, a cloud value of 40 against a set 50 leaves the key out.
        const CloudVariable::Value before = variable.value_;
        variable.Merge(*entry->second.value, entry->second.writeTime);
        if (variable.value_ != before) changed.push_back(key);
    }
    // From here on IsKnown accepts this backup. It comes before the event, so that a listener that
    // saves builds on it.
    preferences_.SetString(kRestoredRevisionKey, backup->revision);
    if (!changed.empty()) onNewCloudValues(changed);
    return true;
}

// The key is built on the id, not the position, so unlocks survive a reordering of the setting. A
// position out of range gives "", which UnlockAchievement reports as unknown.
std::string FolderCloud::AchievementKey(int position) const {
    const auto& achievements = settings_.List("Achievements");
    if (position < 0 || position >= std::ssize(achievements)) return "";
    return "achievement/" + Attribute(achievements[position], "id");
}

std::int64_t FolderCloud::Standing(const std::string& key) const {
    const auto found = standings_.find(key);
    return found == standings_.end() ? 0 : found->second;
}

void FolderCloud::RaiseStanding(const std::string& key, std::int64_t value) {
    // With a best of 300, a 250 ends here. As a missing standing reads as 0, a first score of 0 or
    // less does too.
    if (value <= Standing(key)) return;
    standings_[key] = value;
    standingsChanged_ = true;
    StoreStandings();
}

void FolderCloud::StoreStandings() {
    preferences_.SetString(kStandingsKey, nlohmann::json(standings_).dump());
}

void FolderCloud::SyncStandings() {
    if (!signedIn_) return;
    const fs::path file = folder_ / kStandingsName;
    if (const Files::Kind kind = Files::KindOf(file); kind == Files::Kind::Link || kind == Files::Kind::Other) {
        // Kept as it is for whoever put it there, and never followed.
        const auto aside = Files::MoveAside(file, "damaged");
        Log::Warning("{} is not a file{}", file.string(),
                     aside ? fmt::format("; it has been set aside as {}", aside->filename().string()) : "");
    }
    const std::string stored = Files::Read(file).value_or("");
    if (!MergeStandings(standings_, stored)) {
        // Other machines' achievements may be in there, for whoever can mend it.
        std::error_code error;
        const fs::path aside = Files::UnusedName(file, "damaged");
        fs::rename(file, aside, error);
        Log::Warning("{} is damaged; it has been set aside as {}", file.string(), aside.filename().string());
    }
    if (standings_.empty()) return;
    StoreStandings();
    const std::string merged = nlohmann::json(standings_).dump(1) + '\n';
    // Lowered before the write, which can raise it again through standingsFailed_.
    standingsChanged_ = false;
    // The map is sorted, so equal standings give equal text and the file isn't touched.
    if (merged == stored) return;
    OnDisk([file, merged, failed = standingsFailed_] {
        if (!Files::WriteAtomically(file, merged)) *failed = true;
    });
    // With waitForDisk_ a failure is known by now; one that comes later from the worker is picked
    // up in EndTick.
    if (standingsFailed_->exchange(false)) standingsChanged_ = true;
}

void FolderCloud::UnlockAchievement(int position) {
    if (const std::string key = AchievementKey(position); !key.empty()) {
        RaiseStanding(key, 1);
    } else {
        Log::Error("settings.xml lists no achievement at position {}", position);
    }
}

bool FolderCloud::IsAchievementUnlocked(int position) const {
    return Standing(AchievementKey(position)) > 0;
}

std::string FolderCloud::LeaderboardId(std::string_view internalName) const {
    for (const Settings::Row& board : settings_.List("Leaderboards")) {
        if (Attribute(board, "name") == internalName) return Attribute(board, "id");
    }
    return "";
}

void FolderCloud::SubmitScore(const std::string& leaderboardId, std::int64_t score) {
    RaiseStanding(ScoreKey(leaderboardId), score);
}

std::int64_t FolderCloud::BestScore(const std::string& leaderboardId) const {
    return Standing(ScoreKey(leaderboardId));
}

void FolderCloud::ShowAchievements() {
    SyncStandings();
    std::vector<Overlays::Row> rows;
    for (const Settings::Row& achievement : settings_.List("Achievements")) {
        // The number of rows so far is the achievement's position, which holds only while each
        // achievement adds exactly one row.
        const bool unlocked = IsAchievementUnlocked(static_cast<int>(rows.size()));
        rows.push_back({Attribute(achievement, "title"), Attribute(achievement, "text"),
                        unlocked ? "Unlocked" : "Locked", unlocked});
    }
    Overlays::ShowList("ACHIEVEMENTS", rows);
}

void FolderCloud::ShowLeaderboard(const std::string& leaderboardId) {
    SyncStandings();
    std::vector<Overlays::Row> rows;
    for (const Settings::Row& board : settings_.List("Leaderboards")) {
        const std::string id = Attribute(board, "id");
        if (!leaderboardId.empty() && id != leaderboardId) continue;
        rows.push_back({Attribute(board, "title"), "Your best, on all your machines", std::to_string(BestScore(id))});
    }
    Overlays::ShowList("BEST SCORES", rows);
}
