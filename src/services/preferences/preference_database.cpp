#include "services/preferences/preference_database.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstring>

#include "services/crypto/crypto.h"
#include "services/storage/files.h"

/// A prepared statement whose failures throw.
class PreferenceDatabase::Statement {
public:
    Statement(const PreferenceDatabase& database, const char* sql) : database_(database) {
        database_.Check(sqlite3_prepare_v2(database_.connection_.get(), sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;

    /// True if there is a row to read; otherwise the statement is ready to run again.
    bool Step() {
        const int code = sqlite3_step(statement_);
        if (code == SQLITE_ROW) return true;
        if (code != SQLITE_DONE) database_.Check(code);
        Reset();
        return false;
    }

    void Reset() { sqlite3_reset(statement_); }

    void Bind(int index, std::int64_t value) { database_.Check(sqlite3_bind_int64(statement_, index, value)); }
    void Bind(int index, double value) { database_.Check(sqlite3_bind_double(statement_, index, value)); }
    void Bind(int index, const std::string& value) {
        database_.Check(sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
    }

    bool IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

    Preferences::Value Value(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement_, column)};
            case SQLITE_FLOAT: return sqlite3_column_double(statement_, column);
            default: return Text(column);
        }
    }

private:
    const PreferenceDatabase& database_;
    sqlite3_stmt* statement_ = nullptr;
};

/// Each commit would otherwise compile them all again, which takes longer than the writing itself.
struct PreferenceDatabase::Writing {
    explicit Writing(const PreferenceDatabase& database) : database(database) {}

    /// Each in turn, the first time: a statement can only be compiled once the table that it uses is there.
    Statement& Make(std::unique_ptr<Statement>& statement, const char* sql) {
        if (!statement) statement = std::make_unique<Statement>(database, sql);
        // A write that failed half way may have left it unfinished.
        statement->Reset();
        return *statement;
    }

    /// So that none of them is left running through the rollback of a write that failed.
    void Reset() {
        for (auto* statement : {&begin, &preferencesTable, &store, &erase, &generationTable, &mark, &commit}) {
            if (*statement) (*statement)->Reset();
        }
    }

    const PreferenceDatabase& database;
    std::unique_ptr<Statement> begin, preferencesTable, store, erase, generationTable, mark, commit;
};

namespace {

/// SQLite follows a link in the save's own name, and then keeps its journal beside the file that the link leads to;
/// SQLITE_OPEN_NOFOLLOW refuses that. It opens the journal and the index beside the save without following links, but
/// would wait for ever on a pipe in their place, or where the save should be. Anything there but a plain file is no
/// file of ours.
void CheckIsPlain(const std::filesystem::path& file, bool withJournal) {
    using Files::Kind;
    const Kind kind = Files::KindOf(file);
    if (kind == Kind::Link) throw PreferenceDatabase::Failure("it is a link, which the game doesn't follow", true);
    if (kind == Kind::Other) throw PreferenceDatabase::Failure("it is not a file", true);
    if (!withJournal) return;
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        if (const Kind beside = Files::KindOf(file.string() + companion);
            beside == Kind::Link || beside == Kind::Other) {
            throw PreferenceDatabase::Failure(fmt::format("its {} is not a file", companion), false);
        }
    }
}

}  // namespace

PreferenceDatabase::PreferenceDatabase(const std::filesystem::path& file)
    : PreferenceDatabase((CheckIsPlain(file, true), file.string()),
                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW) {}

PreferenceDatabase::~PreferenceDatabase() = default;

PreferenceDatabase::PreferenceDatabase(const std::string& name, int flags) : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    connection_.reset(connection);
    Check(code);
}

std::unique_ptr<PreferenceDatabase> PreferenceDatabase::ForReading(const std::filesystem::path& file) {
    constexpr int kFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW;
    // Read as it is, alone: what lies beside it is not read.
    CheckIsPlain(file, false);
    std::string name = "file:";
    for (const char letter : file.string()) {
        if (letter == '%' || letter == '?' || letter == '#') {
            name += fmt::format("%{:02x}", letter);
        } else {
            name += letter;
        }
    }
    return std::unique_ptr<PreferenceDatabase>(new PreferenceDatabase(name + "?immutable=1", kFlags));
}

std::int64_t PreferenceDatabase::ReadCopyInto(const std::filesystem::path& file, Preferences::Entries& entries,
                                              Seals* seals) {
    namespace fs = std::filesystem;
    constexpr const char* kWhy = "its journal can only be read through a copy";
    std::error_code error;
    std::string folder = (fs::temp_directory_path(error) / "plonkfield-save-XXXXXX").string();
    if (error || !mkdtemp(folder.data())) throw Failure(fmt::format("{}, and there is no folder for one", kWhy), false);
    const fs::path copy = fs::path(folder) / file.filename();
    CheckIsPlain(file, true);
    const bool copied = Files::Copy(file, copy) && Files::Copy(file.string() + "-wal", copy.string() + "-wal");
    std::int64_t generation = 0;
    try {
        if (!copied) throw Failure(fmt::format("{}, which failed", kWhy), false);
        generation = PreferenceDatabase(copy).ReadInto(entries, seals);
    } catch (const Failure&) {
        fs::remove_all(folder, error);
        throw;
    }
    fs::remove_all(folder, error);
    return generation;
}

void PreferenceDatabase::Check(int code) const {
    if (code == SQLITE_OK) return;
    // Our statements are fixed, so a plain SQLITE_ERROR means that the table is not what it should be.
    const bool isDamage = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    throw Failure(sqlite3_errmsg(connection_.get()), isDamage);
}

void PreferenceDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

std::string PreferenceDatabase::SealOf(std::string_view key, const Preferences::Value& value) {
    // The key's length first, so that no part of the key can pass for part of the value; then the value's type and its
    // exact bytes.
    std::string framed = fmt::format("{}:", key.size());
    framed += key;
    framed += static_cast<char>('0' + value.index());
    std::visit(
        [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::string>) {
                framed += held;
            } else {
                char bytes[sizeof(T)];
                std::memcpy(bytes, &held, sizeof(T));
                framed.append(bytes, sizeof(T));
            }
        },
        value);
    // Half the digest is plenty to notice damage, and keeps the table small.
    return Crypto::Sha256(Crypto::BytesOf(framed)).substr(0, 32);
}

bool PreferenceDatabase::HasSeals() {
    Statement column(*this, "SELECT count(*) FROM pragma_table_info('preferences') WHERE name = 'seal'");
    const bool has = column.Step() && column.Text(0) != "0";
    column.Reset();
    return has;
}

std::int64_t PreferenceDatabase::ReadInto(Preferences::Entries& entries, Seals* seals) {
    try {
        const bool sealed = HasSeals();
        Statement rows(*this,
                       sealed ? "SELECT key, value, seal FROM preferences" : "SELECT key, value FROM preferences");
        while (rows.Step()) {
            std::string key = rows.Text(0);
            if (seals) {
                if (sealed && !rows.IsNull(2)) {
                    seals->insert_or_assign(key, rows.Text(2));
                } else if (const auto found = seals->find(key); found != seals->end()) {
                    seals->erase(found);
                }
            }
            entries.insert_or_assign(std::move(key), rows.Value(1));
        }
        Statement verdict(*this, "PRAGMA integrity_check(1)");
        if (verdict.Step() && verdict.Text(0) != "ok") throw Failure("it fails its integrity check", true);
        return Generation();
    } catch (const Failure& failure) {
        if (failure.isDamage) Salvage(entries, seals);
        throw;
    }
}

std::int64_t PreferenceDatabase::Generation() {
    Statement table(*this, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'generation'");
    const bool kept = table.Step() && table.Text(0) != "0";
    table.Reset();
    if (!kept) return 0;
    Statement row(*this, "SELECT value FROM generation WHERE id = 1");
    if (!row.Step()) return 0;
    const Preferences::Value value = row.Value(0);
    row.Reset();
    const auto* number = std::get_if<std::int64_t>(&value);
    return number ? *number : 0;
}

void PreferenceDatabase::Salvage(Preferences::Entries& entries, Seals* seals) {
    // Closing must not fold the journal into a file that is about to be set aside as it is.
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const auto attempt = [](auto&& read) {
        try {
            read();
        } catch (const Failure&) {
            // Damage is expected here; the other reads may still get round it.
        }
    };
    // With this on, SQLite also reads a file that is shorter than its header says.
    attempt([&] { Execute("PRAGMA writable_schema = ON"); });

    // A scan stops at the first bad page, whereas a look-up by row number only fails on its own.
    constexpr std::int64_t kRowsToTry = 20'000;
    // A table whose description is lost is read without its seals, as an older save is.
    bool sealed = false;
    attempt([&] { sealed = HasSeals(); });
    attempt([&] {
        Statement row(*this, sealed ? "SELECT key, value, seal FROM preferences WHERE rowid = ?"
                                    : "SELECT key, value FROM preferences WHERE rowid = ?");
        for (std::int64_t number = 1; number <= kRowsToTry; ++number) {
            attempt([&] {
                row.Reset();
                row.Bind(1, number);
                if (!row.Step()) return;
                std::string key = row.Text(0);
                if (seals && sealed && !row.IsNull(2)) seals->insert_or_assign(key, row.Text(2));
                entries.insert_or_assign(std::move(key), row.Value(1));
            });
        }
    });
}

void PreferenceDatabase::PrepareToWrite() {
    if (writing_) return;
    // With a write-ahead log, NORMAL survives a kill at any moment without waiting for the disk at each commit.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    // In place of SQLite's own checkpoints, which would wait for the disk in the middle of a tick.
    sqlite3_wal_hook(
        connection_.get(),
        [](void* pages, sqlite3*, const char*, int count) {
            *static_cast<int*>(pages) = count;
            return SQLITE_OK;
        },
        &journalPages_);
    writing_ = std::make_unique<Writing>(*this);
}

void PreferenceDatabase::Write(const Preferences::Entries& entries, const Keys& keys, std::int64_t generation,
                               const Seals& kept) {
    PrepareToWrite();
    Writing& writing = *writing_;
    writing.Make(writing.begin, "BEGIN IMMEDIATE").Step();
    try {
        writing
            .Make(writing.preferencesTable,
                  "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value, seal TEXT)")
            .Step();
        // A save of an older build gains the column at its first write, before any statement that names it is made.
        if (!sealed_) {
            if (!HasSeals()) Execute("ALTER TABLE preferences ADD COLUMN seal TEXT");
            sealed_ = true;
        }
        Statement& store = writing.Make(writing.store,
                                        "INSERT INTO preferences(key, value, seal) VALUES (?1, ?2, ?3) "
                                        "ON CONFLICT(key) DO UPDATE SET value = ?2, seal = ?3");
        Statement& erase = writing.Make(writing.erase, "DELETE FROM preferences WHERE key = ?1");
        std::string seal;
        for (const std::string& key : keys) {
            const auto entry = entries.find(key);
            Statement& change = entry == entries.end() ? erase : store;
            change.Bind(1, key);
            if (entry != entries.end()) {
                std::visit([&](const auto& value) { change.Bind(2, value); }, entry->second);
                // Bound without a copy, so it must outlive the step.
                const auto found = kept.find(key);
                seal = found == kept.end() ? SealOf(key, entry->second) : found->second;
                change.Bind(3, seal);
            }
            change.Step();
        }
        writing
            .Make(writing.generationTable,
                  "CREATE TABLE IF NOT EXISTS generation(id INTEGER PRIMARY KEY, value INTEGER)")
            .Step();
        Statement& mark = writing.Make(
            writing.mark, "INSERT INTO generation VALUES (1, ?1) ON CONFLICT(id) DO UPDATE SET value = ?1");
        mark.Bind(1, generation);
        mark.Step();
        writing.Make(writing.commit, "COMMIT").Step();
    } catch (const Failure&) {
        writing.Reset();
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool PreferenceDatabase::HasMoved() const {
    int moved = 0;
    sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    return moved != 0;
}

void PreferenceDatabase::Checkpoint(const std::filesystem::path& file) {
    try {
        ForFolding(file)->FoldJournal();
    } catch (const Failure&) {
        // The writes go on into the journal, and the next checkpoint tries again.
    }
}

std::unique_ptr<PreferenceDatabase> PreferenceDatabase::ForFolding(const std::filesystem::path& file) {
    CheckIsPlain(file, true);
    std::unique_ptr<PreferenceDatabase> database(
        new PreferenceDatabase(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW));
    // A connection knows the file to be in journal mode only once it has read it.
    database->Execute("PRAGMA schema_version; PRAGMA synchronous = NORMAL");
    return database;
}

void PreferenceDatabase::HoldJournal() {
    Execute("BEGIN; SELECT count(*) FROM sqlite_master");
}

void PreferenceDatabase::LetGoOfJournal() {
    Execute("COMMIT");
}

bool PreferenceDatabase::FoldJournal() {
    int journalFrames = 0;
    int foldedFrames = 0;
    Check(sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &journalFrames,
                                    &foldedFrames));
    return journalFrames > 0 && foldedFrames == journalFrames;
}

void PreferenceDatabase::StartJournalAfresh() {
    Execute("BEGIN IMMEDIATE");
    try {
        // The number that SQLite keeps for the application, which nothing of ours reads, set to what it is.
        Statement version(*this, "PRAGMA user_version");
        const std::int64_t number = version.Step() ? std::get<std::int64_t>(version.Value(0)) : 0;
        version.Reset();
        Execute(fmt::format("PRAGMA user_version = {}", number).c_str());
        Execute("COMMIT");
    } catch (const Failure&) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool PreferenceDatabase::WriteWhole(const std::filesystem::path& file, const Preferences::Entries& entries,
                                    std::int64_t generation, const Seals& kept, bool asSave) {
    Keys keys;
    for (const auto& entry : entries) keys.insert(entry.first);
    PreferenceDatabase image(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY);
    image.Write(entries, keys, generation, kept);
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
        sqlite3_serialize(image.connection_.get(), "main", &size, 0), sqlite3_free);
    // An image in memory has no journal, and its header says so: the two bytes of the file format at 18 and 19, which
    // are 2 where the file keeps a write-ahead journal.
    constexpr sqlite3_int64 kFormatBytes = 20;
    if (bytes && asSave && size >= kFormatBytes) bytes.get()[18] = bytes.get()[19] = 2;
    return bytes &&
           Files::WriteAtomically(file, {reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)});
}
