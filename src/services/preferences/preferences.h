#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/worker.h"

class PreferenceDatabase;

/// The stored key-value preferences, which hold the player's whole save.
///
/// Reads and writes hit memory. Everything written in one tick reaches `preferences.db` as one transaction, so a
/// purchase is all or nothing even if the process is killed. A damaged file is set aside, and whatever can still be
/// read from it is laid over the last good copy. A commit that fails is reported once and retried until it works; what
/// is still unsaved at the end is kept beside the save and taken up by the next run. A save that can only be read, as
/// on a full disk, is played from all the same.
///
/// A commit only hands its pages to the system; what waits for the disk (renewing the last good copy, folding the
/// journal into the file and starting it afresh) is done on a thread of its own. The journal is folded every few
/// seconds of play, with each renewal of the copy, when asked (as at a change of scene) and at the end, so that a
/// journal lost after a kill takes little with it. While a fold finishes, a tick's writes wait in memory and go with
/// the next tick's, in one transaction. Every commit raises the save's generation, which the copy bears too: a launch
/// that finds the copy newer than the file, as a lost journal leaves it, plays from the copy.
///
/// A value that the game finds damaged can be taken from the last good copy as the launch found it. One that the copy
/// can't mend either is held there as it was, so that renewing the copy never spreads a value that started afresh.
///
/// Each entry is stored with a seal of its key and value, so that a changed byte anywhere in it shows; such an entry
/// reads as missing and never reaches the copy sealed afresh.
///
/// Nothing is written while `mayWrite` answers false, as it does while another game might be using the folder.
class Preferences {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;
    /// Seals by key, as they were found.
    using Seals = std::map<std::string, std::string, std::less<>>;

    /// Throws StartupError if the save is there but out of reach: playing on would look like a new game.
    explicit Preferences(std::filesystem::path folder, std::function<bool()> mayWrite = {});
    /// Commits, and renews the last good copy.
    ~Preferences();

    /// A missing entry, one of another type, or one that fails its seal reads as `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    /// Whether there is an entry, however damaged.
    bool HasKey(std::string_view key) const;
    /// Whether the entry's seal shows that its key or its value has changed since it was written. Such an entry reads
    /// as missing, and stays out of the last good copy, until it is written again.
    bool FailsItsSeal(std::string_view key) const { return brokenSeals_.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Commits now rather than at the tick's end. False if the disk refused; the writes then stay pending.
    bool Save();
    /// Whether the disk refuses the save, which is retried now and then until it works.
    bool IsFailing() const { return failing_; }

    /// What the player is still to be told about the repairs of his save, a line each, kept in the save itself so
    /// that a run which ends before it can tell him leaves it to the next. A line is kept once. A save rebuilt from
    /// what was left of it and the last good copy notes "rebuilt", then "read KEY" for each entry read back from the
    /// damaged file and "copy KEY" for each taken from the copy; one that gave way to a newer copy, "newer copy".
    std::vector<std::string> Notices() const;
    void AddNotice(std::string_view line);
    void ClearNotices();
    /// Whether the last good copy held the entry at launch, sound or not.
    bool LastGoodCopyHolds(std::string_view key) const { return lastGood_.contains(key); }
    /// The entry as the last good copy held it at launch: nothing if it held none, or one that fails its seal.
    std::optional<Value> LastGoodValue(std::string_view key) const;
    /// Keeps the last good copy's entry for this key as it is, or absent, through every renewal of this run.
    void HoldInLastGoodCopy(std::string_view key);
    /// Counts up with every commit.
    std::int64_t Generation() const { return generation_; }
    /// Folds the journal into the file, on the disk's thread.
    void Fold();
    /// The commit at each tick's end, which after a failure tries again only now and then, and which leaves the writes
    /// to the next tick while a fold finishes.
    void EndTick();
    /// Writes nothing more, not even at the end: the run is ending before its save could be trusted, as when the save
    /// was written under another key.
    void Abandon() { abandoned_ = true; }
    /// Returns once the writes that wait for the disk, made while play goes on, are done.
    void WaitForDisk() { disk_.Wait(); }

    /// Appends a stored text that its reader can't make sense of to `unreadable.txt` in the data folder, so that
    /// overwriting the entry loses nothing. The same text is kept only once.
    void KeepAside(std::string_view name, std::string_view text);
    /// The entry's text as stored, even where its seal fails; empty if there is none or it is no text.
    std::string StoredText(std::string_view key) const;

    const Entries& All() const { return entries_; }

private:
    void Set(std::string_view key, Value value);
    bool MayWrite() const { return !abandoned_ && (!mayWrite_ || mayWrite_()); }
    void RemoveHalfWrittenCopies() const;
    void Load();
    bool ReadWithoutWriting(const std::filesystem::path& file);
    void TakeUnsavedChanges();
    /// That of the changes that the last run could not save: -1 if there are none, or they can't be read.
    std::int64_t UnsavedGeneration() const;
    void Recover(const std::string& reason);
    /// False, with nothing written, if a fold is finishing and `mayWait` is false.
    bool Commit(bool mayWait);
    /// Save, which while a fold finishes either waits for it or leaves the writes pending.
    bool Store(bool mayWait);
    bool Rebuild();
    void ReadLastGoodCopy();
    void TakeLastGoodCopy();
    /// The entries as the last good copy should have them: the save's, but for the held ones and those that fail their
    /// seals, which keep the copy's. `kept` gets the seals to keep of the copy's own entries that fail theirs.
    Entries LastGoodImage(Seals& kept) const;
    /// Finds in `seals` the entries that fail theirs, and takes them from it; those without one are left to be
    /// sealed at the next commit.
    Seals Verify(const Entries& entries, Seals& seals, bool sealTheRest);
    /// Takes these entries as the whole save, those that fail their seals staying so, and adds their notices to the
    /// save's own if `withNotices`.
    void TakeWhole(Entries whole, const Seals& broken, bool withNotices);
    /// A copy that holds changes which the file has yet to take is newer than the file.
    std::int64_t CopyGeneration() const { return generation_ + (pendingKeys_.empty() ? 0 : 1); }
    void WriteLastGoodCopy();

    std::filesystem::path folder_;
    std::function<bool()> mayWrite_;
    std::unique_ptr<PreferenceDatabase> database_;
    Entries entries_;
    std::set<std::string, std::less<>> pendingKeys_;
    std::int64_t generation_ = 0;
    /// The last good copy as read at launch; held entries keep their values from here.
    Entries lastGood_;
    Seals lastGoodBroken_;
    std::int64_t lastGoodGeneration_ = 0;
    /// The entries of the save whose seals fail, with the seals they were found with.
    Seals brokenSeals_;
    /// Why the last good copy could not be read, when the disk rather than its content was at fault.
    std::string lastGoodFault_;
    std::set<std::string, std::less<>> heldKeys_;
    bool abandoned_ = false;
    bool foldIsDue_ = false;
    int ticksUntilFold_ = 0;
    bool failing_ = false;
    bool copyIsStale_ = false;
    bool unsavedIsPending_ = false;
    bool needsRebuild_ = false;
    int ticksUntilRetry_ = 0;
    int ticksUntilCopy_ = 0;
    std::atomic<bool> copying_ = false;
    std::atomic<bool> copyFailed_ = false;
    std::atomic<bool> checkpointing_ = false;
    /// Held by a commit, and by the disk's thread while it folds the end of the journal and starts it afresh: a commit
    /// in between would start the journal itself, and wait for the disk in the middle of a tick.
    std::mutex journal_;
    /// Last, so that its jobs are done while everything that they use is still there.
    Worker disk_;
};
