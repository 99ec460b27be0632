#pragma once

#include <atomic>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/worker.h"
#include "services/cloud/cloud_backup.h"
#include "services/cloud/cloud_service.h"

class Preferences;
class ResultQueue;
class Settings;

/// The games service as a plain folder, which a file-syncing tool can carry between machines. Signing in means being
/// able to write there. `backup.save` is the cloud save, and `standings.json` has the achievements and best scores.
/// A save that this install does not know is kept under another name before it is replaced.
///
/// A backup is made of the values of the moment it is asked for, and written on a thread of its own while play goes on,
/// as the writes wait for the disk; its answer comes at the end of a tick once it is written. With `waitForDisk`, as
/// for tests and the driver, the writes are made at once, so that runs repeat.
class FolderCloud : public CloudService {
public:
    FolderCloud(std::filesystem::path folder, const Settings& settings, Preferences& preferences, ResultQueue& results,
                bool waitForDisk = false);

    /// Gives the answers of the backups written since the last call, before the results are delivered.
    void EndTick();

    std::string DisplayName() const override;

    void Start(bool cloudSaveEnabled, bool autoSignIn, bool autoCloudLoad) override;
    void SignIn(bool autoCloudLoad, std::function<void(bool signedIn)> done) override;
    bool IsSignedIn() const override { return signedIn_; }

    CloudVariable& Variable(const std::string& key, PersistenceType type, CloudVariable::Value value,
                            CloudVariable::Value defaultValue) override;
    void Save() override;
    void Load() override;
    BackupFault LastLoadFault() const override { return loadFault_; }
    bool HoldsForeignSave() const override;
    bool HasBackup() const override;

    void UnlockAchievement(int position) override;
    bool IsAchievementUnlocked(int position) const override;
    std::string LeaderboardId(std::string_view internalName) const override;
    void SubmitScore(const std::string& leaderboardId, std::int64_t score) override;
    std::int64_t BestScore(const std::string& leaderboardId) const override;
    void ShowAchievements() override;
    void ShowLeaderboard(const std::string& leaderboardId) override;

private:
    /// Best results by id; an unlocked achievement counts 1. They only ever rise, so two sets merge without conflict.
    using Standings = std::map<std::string, std::int64_t>;

    /// A backup handed to the disk, until its answer is given.
    struct Write {
        std::string text;
        bool replacesForeignSave = false;
        /// The values as they were backed up: only those still the same are marked saved.
        std::map<std::string, std::pair<CloudVariable::Value, std::int64_t>> values;
        std::atomic<bool> done = false;
        bool written = false;
    };

    /// The backup as it will be once the writes in hand are done.
    std::optional<CloudBackup> ReadBackup() const;
    bool IsKnown(const CloudBackup& backup) const;
    void WriteBackup();
    /// Gives the answers of the backups written so far, in order.
    void AnswerWritten();
    void Answer(const Write& write);
    /// Runs a write that waits for the disk on the worker's thread, or at once with `waitForDisk`.
    void OnDisk(std::function<void()> job);
    bool MergeBackup();

    std::string AchievementKey(int position) const;
    std::int64_t Standing(const std::string& key) const;
    void RaiseStanding(const std::string& key, std::int64_t value);
    void StoreStandings();
    /// Takes the entry from the last good copy if the save holds it damaged or not at all, and the copy soundly.
    void TakeBackFromLastGoodCopy(const char* key);
    void SyncStandings();

    std::filesystem::path folder_;
    const Settings& settings_;
    Preferences& preferences_;
    ResultQueue& results_;
    std::map<std::string, CloudVariable> variables_;
    Standings standings_;
    bool saveEnabled_ = true;
    BackupFault loadFault_ = BackupFault::None;
    bool signedIn_ = false;
    /// The folder is brought up to date at sign-in and with each backup, not for every zombie killed.
    bool standingsChanged_ = true;
    bool waitForDisk_;
    std::deque<std::shared_ptr<Write>> writes_;
    std::shared_ptr<std::atomic<bool>> standingsFailed_ = std::make_shared<std::atomic<bool>>(false);
    /// Last, so that the writes in hand are done before the rest goes.
    Worker disk_;
};
