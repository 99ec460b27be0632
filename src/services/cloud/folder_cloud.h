#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "services/cloud/cloud_backup.h"
#include "services/cloud/cloud_service.h"

class Preferences;
class ResultQueue;
class Settings;

/// The games service as a plain folder, which a file-syncing tool can carry between machines. Signing in means being
/// able to write there. `backup.save` is the cloud save, and `standings.json` has the achievements and best scores.
/// A save that this install does not know is kept under another name before it is replaced.
class FolderCloud : public CloudService {
public:
    FolderCloud(std::filesystem::path folder, const Settings& settings, Preferences& preferences, ResultQueue& results);

    std::string DisplayName() const override;

    void Start(bool cloudSaveEnabled, bool autoSignIn, bool autoCloudLoad) override;
    void SignIn(bool autoCloudLoad, std::function<void(bool signedIn)> done) override;
    bool IsSignedIn() const override { return signedIn_; }

    CloudVariable& Variable(const std::string& key, PersistenceType type, CloudVariable::Value value,
                            CloudVariable::Value defaultValue) override;
    void Save() override;
    void Load() override;
    bool HoldsForeignSave() const override;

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

    std::optional<CloudBackup> ReadBackup() const;
    bool IsKnown(const CloudBackup& backup) const;
    bool WriteBackup();
    bool MergeBackup();

    std::string AchievementKey(int position) const;
    std::int64_t Standing(const std::string& key) const;
    void RaiseStanding(const std::string& key, std::int64_t value);
    void StoreStandings();
    void SyncStandings();

    std::filesystem::path folder_;
    const Settings& settings_;
    Preferences& preferences_;
    ResultQueue& results_;
    std::map<std::string, CloudVariable> variables_;
    Standings standings_;
    bool saveEnabled_ = true;
    bool signedIn_ = false;
    /// The folder is brought up to date at sign-in and with each backup, not for every zombie killed.
    bool standingsChanged_ = true;
};
