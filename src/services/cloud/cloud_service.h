#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "services/cloud/cloud_variable.h"

/// Why the last load of the cloud save failed. A backup too large to be one of ours, or one that is a link, not a file
/// or out of reach, is told apart from one that isn't there.
enum class BackupFault { None, Unreachable, Missing, Damaged, TooLarge, Unreadable };

/// The games service: sign-in, the cloud save, achievements and leaderboards. Every result arrives at the end of a
/// tick, never from inside the call that asked for it.
class CloudService {
public:
    virtual ~CloudService() = default;

    /// The name to call the service by in messages, without quotes.
    virtual std::string DisplayName() const = 0;

    virtual void Start(bool cloudSaveEnabled, bool autoSignIn, bool autoCloudLoad) = 0;
    virtual void SignIn(bool autoCloudLoad, std::function<void(bool signedIn)> done = {}) = 0;
    virtual bool IsSignedIn() const = 0;

    /// Creates the variable, or answers the one that has this key. It lives as long as the service.
    virtual CloudVariable& Variable(const std::string& key, PersistenceType type, CloudVariable::Value value,
                                    CloudVariable::Value defaultValue) = 0;
    /// Backs up the variables; onSaveComplete tells how it went.
    virtual void Save() = 0;
    /// Merges the backup into the variables. With no backup, or a damaged one, it fails and changes nothing.
    virtual void Load() = 0;
    virtual BackupFault LastLoadFault() const = 0;
    /// Whether the cloud holds a save that this install has neither written nor restored: one that only the player
    /// may decide to overwrite.
    virtual bool HoldsForeignSave() const = 0;
    /// Whether there is a backup that a restore would take: a file that reads as one, if only in part.
    virtual bool HasBackup() const = 0;

    /// `position` counts from 0 in the setting `Achievements`. Unlocks and scores are kept until a sign-in.
    virtual void UnlockAchievement(int position) = 0;
    virtual bool IsAchievementUnlocked(int position) const = 0;
    /// The service's id for a leaderboard in the setting `Leaderboards`, such as "TOTAL_KILL"; "" if unknown.
    virtual std::string LeaderboardId(std::string_view internalName) const = 0;
    virtual void SubmitScore(const std::string& leaderboardId, std::int64_t score) = 0;
    virtual std::int64_t BestScore(const std::string& leaderboardId) const = 0;

    /// The overlays cover the game, whose ticks wait until the player closes them.
    virtual void ShowAchievements() = 0;
    /// An empty id shows every leaderboard.
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;

    Event<> onInitializeComplete;
    Event<bool> onSignedInChanged;
    Event<> onSignInFailed;
    Event<bool> onSaveComplete;
    Event<bool> onLoadComplete;
    /// The keys whose values a load has changed, just before its onLoadComplete.
    Event<const std::vector<std::string>&> onNewCloudValues;
};
