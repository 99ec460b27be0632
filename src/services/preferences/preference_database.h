#pragma once

#include <stdexcept>

#include "services/preferences/preferences.h"

struct sqlite3;

/// One SQLite file with the table `preferences(key, value, seal)`, and beside it the save's generation, a number that
/// rises with every commit so that of two copies of the save the newer can be told. An entry's seal is a digest of its
/// key and its value, so that a change of either, however small, shows; a save written before seals were kept has
/// none, and gains them as its entries are written. Every operation throws Failure when SQLite fails.
class PreferenceDatabase {
public:
    struct Failure : std::runtime_error {
        Failure(const std::string& message, bool isDamage) : std::runtime_error(message), isDamage(isDamage) {}
        /// The file's content is at fault, rather than the disk or the permissions.
        bool isDamage;
    };

    using Keys = std::set<std::string, std::less<>>;
    using Seals = Preferences::Seals;

    /// What an entry's seal should be.
    static std::string SealOf(std::string_view key, const Preferences::Value& value);

    /// Creates an empty file if there is none.
    explicit PreferenceDatabase(const std::filesystem::path& file);
    ~PreferenceDatabase();

    /// Opens the file alone to be read without writing anything beside it, as a folder that refuses writes requires.
    static std::unique_ptr<PreferenceDatabase> ForReading(const std::filesystem::path& file);

    /// Adds every row of the file and its journal to `entries`, read from copies of both in a temporary folder: SQLite
    /// reads a journal only with an index beside it, which a folder that refuses writes can't hold.
    static std::int64_t ReadCopyInto(const std::filesystem::path& file, Preferences::Entries& entries,
                                     Seals* seals = nullptr);

    /// Adds every row to `entries`, and its seal, where it has one, to `seals`; then verifies the file, and answers its
    /// generation: 0 for a save written before generations were kept. On a failure, `entries` has the rows that could
    /// be read.
    std::int64_t ReadInto(Preferences::Entries& entries, Seals* seals = nullptr);
    /// In one transaction, stores the entries of these keys, deletes the keys that have none, and marks the save with
    /// this generation. Each entry is sealed afresh, but for those in `kept`, which keep the seal that they were found
    /// with, so that a damaged value stays known as damaged.
    void Write(const Preferences::Entries& entries, const Keys& keys, std::int64_t generation, const Seals& kept = {});
    /// Puts the file in journal mode, as the first write would. A change of mode must have the file alone, so this
    /// is best done before anything else opens it, as a fold does.
    void PrepareToWrite();
    /// Whether the file has been deleted or replaced since it was opened, so that writes would go nowhere.
    bool HasMoved() const;
    /// Pages in the journal after the last write. Its changes are folded into the file only by Checkpoint, which
    /// waits for the disk.
    int JournalPages() const { return journalPages_; }

    /// Folds the journal's changes into the file, through a connection of its own, so that it may run beside the
    /// writes of another thread. A checkpoint that can't be made now is simply made later.
    static void Checkpoint(const std::filesystem::path& file);
    /// A connection of its own to an existing file, for folding its journal beside the writes of another thread.
    static std::unique_ptr<PreferenceDatabase> ForFolding(const std::filesystem::path& file);
    /// Reads the file and its journal as they are now until `LetGoOfJournal`. Meanwhile no other connection can start
    /// the journal afresh, even once all of it has been folded: each of its writes only appends to the journal.
    void HoldJournal();
    void LetGoOfJournal();
    /// Folds as much of the journal into the file as no reader still needs. True if the whole journal is folded.
    bool FoldJournal();
    /// Starts a wholly folded journal again from its head, by a write that changes nothing. The first write to a
    /// journal started afresh waits for the disk to hold the journal's new header; so that wait falls here, and the
    /// next commit of another connection only appends to the journal.
    void StartJournalAfresh();

    /// Replaces `file`, atomically, with a database of exactly these entries, sealed as by Write. With `asSave`, the
    /// file keeps its journal as the save does, so that its first commit needs no change of mode, which a reader that
    /// holds the file, as a fold does, would refuse. False if the disk refused.
    static bool WriteWhole(const std::filesystem::path& file, const Preferences::Entries& entries,
                           std::int64_t generation, const Seals& kept = {}, bool asSave = false);

private:
    class Statement;
    struct Writing;

    PreferenceDatabase(const std::string& name, int flags);

    void Execute(const char* sql);
    void Salvage(Preferences::Entries& entries, Seals* seals);
    bool HasSeals();
    std::int64_t Generation();
    void Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    /// The statements of a write, made at the first and kept for the next: after it, so that they go before it.
    std::unique_ptr<Writing> writing_;
    int journalPages_ = 0;
    /// Whether the table has its seals' column, as it has once this connection has written.
    bool sealed_ = false;
};
