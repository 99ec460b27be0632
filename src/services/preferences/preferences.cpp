#include "services/preferences/preferences.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "services/preferences/preference_database.h"
#include "services/startup_error.h"
#include "services/storage/files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kDatabaseName = "preferences.db";
constexpr const char* kLastGoodName = "preferences.good.db";
constexpr const char* kUnreadableName = "unreadable.txt";
constexpr const char* kUnsavedName = "preferences.unsaved.db";
/// The plain entry that holds what the player is still to be told about his save's repairs.
constexpr const char* kNoticeKey = "SaveNotice";
/// Ticks between attempts while the disk refuses commits.
constexpr int kRetryTicks = 60;
/// Ticks between renewals of the last good copy.
constexpr int kCopyTicks = 60 * 60;
/// Ticks from the launch to the first renewal, by when the game has read every value and held the damaged ones.
constexpr int kFirstCopyTicks = 5 * 60;
/// Ticks from a commit to the folding of the journal into the file: what a lost journal can take with it.
constexpr int kFoldTicks = 3 * 60;
/// The journal's length at which its changes are folded into the file, as SQLite itself would.
constexpr int kCheckpointPages = 1000;

/// A path that can't even be examined counts as there, so that it is never taken for a new game; so does a link that
/// leads nowhere.
bool IsAbsent(const fs::path& file) {
    return Files::KindOf(file) == Files::Kind::Absent;
}

/// Anything but a plain file where the save, its journal or its index should be.
bool IsStrange(const fs::path& file) {
    const Files::Kind kind = Files::KindOf(file);
    return kind == Files::Kind::Link || kind == Files::Kind::Other;
}

bool IsWritable(const fs::path& file) {
    return access(file.c_str(), W_OK) == 0;
}

/// Keeps a copy of a database under a name of its own, and moves its journal there with it. A link or anything else
/// that is not a file is moved there itself, and never followed.
bool SetAside(const fs::path& file) {
    const fs::path aside = Files::UnusedName(file, "damaged");
    std::error_code error;
    if (IsStrange(file)) {
        fs::rename(file, aside, error);
        if (error) return false;
    } else if (!IsAbsent(file) && !Files::Copy(file, aside)) {
        return false;
    }
    fs::remove(file.string() + "-shm", error);
    for (const char* journal : {"-wal", "-journal"}) {
        fs::rename(file.string() + journal, aside.string() + journal, error);
        if (!IsAbsent(file.string() + journal)) return false;
    }
    return true;
}

/// SQLite would fail on a link in place of the save's journal or index, or wait for ever on a pipe. Whatever journal
/// it held is lost, which the save's generation tells.
void SetStrangeCompanionsAside(const fs::path& file) {
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        const fs::path path = file.string() + companion;
        if (!IsStrange(path)) continue;
        const auto aside = Files::MoveAside(path, "damaged");
        Log::Error("{} is not a file of the save, so it has {}", path.string(),
                   aside ? fmt::format("been set aside as {}", aside->filename().string()) : "to go");
    }
}

template <class T>
const T* Find(const Preferences::Entries& entries, std::string_view key) {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

Preferences::Preferences(fs::path folder, std::function<bool()> mayWrite)
    : folder_(std::move(folder)), mayWrite_(std::move(mayWrite)), ticksUntilCopy_(kFirstCopyTicks) {
    RemoveHalfWrittenCopies();
    Load();
}

/// A kill while a copy was being written leaves its temporary file; this game alone uses the folder.
void Preferences::RemoveHalfWrittenCopies() const {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("preferences.") && name.find(".db.new-") != std::string::npos) fs::remove(entry, error);
    }
}

Preferences::~Preferences() {
    if (abandoned_) {
        disk_.Wait();
        return;
    }
    if (!Save()) {
        // Kept beside the save, which the next run brings up to date once the disk allows it. A game that has taken
        // the folder meanwhile has the newer save, though, which this would overwrite.
        // It holds changes that the file has yet to take, as the copy does, and so bears the copy's generation.
        const bool kept = MayWrite() && PreferenceDatabase::WriteWhole(folder_ / kUnsavedName, entries_,
                                                                       CopyGeneration(), brokenSeals_);
        Log::Error("{} changed preferences could not be saved before quitting{}", pendingKeys_.size(),
                   kept ? fmt::format("; they are kept in {}", kUnsavedName) : "");
    }
    disk_.Wait();
    // A game quit before it saved anything leaves no copy of nothing, which the next launch would take for a save
    // that has gone missing.
    const bool savedNothing = entries_.empty() && IsAbsent(folder_ / kDatabaseName);
    if ((copyIsStale_ || copyFailed_) && !savedNothing) {
        Seals kept;
        const Entries image = LastGoodImage(kept);
        if (MayWrite()) PreferenceDatabase::WriteWhole(folder_ / kLastGoodName, image, CopyGeneration(), kept);
    }
    // Closing would fold the journal too, but only where no other connection has the file open.
    if (database_ && MayWrite()) PreferenceDatabase::Checkpoint(folder_ / kDatabaseName);
}

void Preferences::Load() {
    const fs::path file = folder_ / kDatabaseName;
    ReadLastGoodCopy();
    // The previous run may have been killed before it could renew the copy, which is renewed soon after the launch.
    copyIsStale_ = true;
    if (IsAbsent(file)) {
        // An empty copy is all that a run that saved nothing left behind: nothing has been lost.
        if (!IsAbsent(folder_ / kLastGoodName) && !lastGood_.empty()) return Recover("it is missing");
        return TakeUnsavedChanges();
    }
    // Following a link would read and write whatever it leads to, anywhere.
    if (Files::KindOf(file) == Files::Kind::Link) return Recover("it is a link, which the game doesn't follow");
    if (IsStrange(file)) return Recover("it is not a file");
    if (MayWrite()) SetStrangeCompanionsAside(file);
    Seals seals;
    try {
        if (!MayWrite() || !IsWritable(file)) throw PreferenceDatabase::Failure("it is read-only", false);
        database_ = std::make_unique<PreferenceDatabase>(file);
        generation_ = database_->ReadInto(entries_, &seals);
        brokenSeals_ = Verify(entries_, seals, true);
        // A save rebuilt by an older build keeps no journal. Were it changed to keep one at the first commit, a fold
        // that reads the file meanwhile would refuse that commit the file.
        try {
            database_->PrepareToWrite();
        } catch (const PreferenceDatabase::Failure&) {
            // The first commit tries again.
        }
    } catch (const PreferenceDatabase::Failure& failure) {
        database_.reset();
        if (failure.isDamage) {
            brokenSeals_ = Verify(entries_, seals, false);
            return Recover(failure.what());
        }
        // A full disk or a read-only folder refuses even the files that reading needs beside the save.
        if (!ReadWithoutWriting(file)) {
            throw StartupError(fmt::format("can't read {}: {}", file.string(), failure.what()));
        }
    }
    if (!brokenSeals_.empty()) {
        Log::Error("{} entries of {} fail their seals, and read as missing", brokenSeals_.size(), file.string());
    }
    // Changes that the last run could not save make a save as new as the copy that it wrote beside them.
    if (lastGoodGeneration_ > generation_ && UnsavedGeneration() < lastGoodGeneration_) TakeLastGoodCopy();
    TakeUnsavedChanges();
}

std::int64_t Preferences::UnsavedGeneration() const {
    const fs::path unsaved = folder_ / kUnsavedName;
    if (IsAbsent(unsaved)) return -1;
    try {
        Entries whole;
        return PreferenceDatabase::ForReading(unsaved)->ReadInto(whole);
    } catch (const PreferenceDatabase::Failure&) {
        return -1;
    }
}

Preferences::Seals Preferences::Verify(const Entries& entries, Seals& seals, bool sealTheRest) {
    Seals broken;
    for (const auto& [key, value] : entries) {
        const auto seal = seals.find(key);
        if (seal == seals.end()) {
            if (sealTheRest) pendingKeys_.insert(key);
        } else if (seal->second != PreferenceDatabase::SealOf(key, value)) {
            broken.insert(seals.extract(seal));
        }
    }
    return broken;
}

void Preferences::TakeWhole(Entries whole, const Seals& broken, bool withNotices) {
    // What the player is still to be told stays to be told, whatever the other file says.
    const std::vector<std::string> notices = Notices();
    if (!withNotices) whole.erase(kNoticeKey);
    std::vector<std::string> gone;
    for (const auto& entry : entries_) {
        if (!whole.contains(entry.first) && entry.first != kNoticeKey) gone.push_back(entry.first);
    }
    for (const std::string& key : gone) DeleteKey(key);
    for (auto& [key, value] : whole) Set(key, std::move(value));
    for (const auto& [key, seal] : broken) {
        brokenSeals_.insert_or_assign(key, seal);
        pendingKeys_.insert(key);
    }
    for (const std::string& line : notices) AddNotice(line);
}

void Preferences::ReadLastGoodCopy() {
    const fs::path copy = folder_ / kLastGoodName;
    if (IsAbsent(copy)) return;
    try {
        Seals seals;
        lastGoodGeneration_ = PreferenceDatabase::ForReading(copy)->ReadInto(lastGood_, &seals);
        lastGoodBroken_ = Verify(lastGood_, seals, false);
    } catch (const PreferenceDatabase::Failure& failure) {
        lastGood_.clear();
        lastGoodBroken_.clear();
        lastGoodGeneration_ = 0;
        if (!failure.isDamage) {
            lastGoodFault_ = fmt::format("can't read {}: {}", copy.string(), failure.what());
            return Log::Warning("{}", lastGoodFault_);
        }
        Log::Error("{} is damaged ({}) and has been set aside", copy.string(), failure.what());
        SetAside(copy);
    }
}

/// The file lags behind its copy when its journal has gone missing or been cut short since the copy was made.
void Preferences::TakeLastGoodCopy() {
    Log::Error("{} is older than its last good copy (commit {} against {}): it has lost changes, so the copy is used",
               (folder_ / kDatabaseName).string(), generation_, lastGoodGeneration_);
    TakeWhole(lastGood_, lastGoodBroken_, false);
    generation_ = lastGoodGeneration_;
    AddNotice("newer copy");
}

std::optional<Preferences::Value> Preferences::LastGoodValue(std::string_view key) const {
    if (lastGoodBroken_.contains(key)) return std::nullopt;
    const auto found = lastGood_.find(key);
    return found == lastGood_.end() ? std::nullopt : std::optional(found->second);
}

void Preferences::HoldInLastGoodCopy(std::string_view key) {
    heldKeys_.emplace(key);
}

Preferences::Entries Preferences::LastGoodImage(Seals& kept) const {
    Entries image = entries_;
    // Told once from the save, never again from a copy that the save gives way to.
    image.erase(kNoticeKey);
    std::set<std::string, std::less<>> copied = heldKeys_;
    for (const auto& entry : brokenSeals_) copied.insert(entry.first);
    for (const std::string& key : copied) {
        if (const auto found = lastGood_.find(key); found != lastGood_.end()) {
            image.insert_or_assign(key, found->second);
            if (const auto seal = lastGoodBroken_.find(key); seal != lastGoodBroken_.end()) kept.insert(*seal);
        } else {
            image.erase(key);
        }
    }
    return image;
}

bool Preferences::ReadWithoutWriting(const fs::path& file) {
    // Without changes waiting in the journal the file alone is the save, and reading it so leaves nothing beside it.
    // Otherwise the journal must be read too, as the file alone would look like an older save; SQLite would write an
    // index beside the two to read them, so copies of them are read instead.
    std::error_code error;
    const bool journalHoldsChanges = fs::file_size(file.string() + "-wal", error) > 0 && !error;
    Seals seals;
    try {
        entries_.clear();
        if (journalHoldsChanges) {
            generation_ = PreferenceDatabase::ReadCopyInto(file, entries_, &seals);
        } else {
            generation_ = PreferenceDatabase::ForReading(file)->ReadInto(entries_, &seals);
        }
        brokenSeals_ = Verify(entries_, seals, true);
    } catch (const PreferenceDatabase::Failure& failure) {
        if (!failure.isDamage) return false;
        brokenSeals_ = Verify(entries_, seals, false);
        Recover(failure.what());
        return true;
    }
    Log::Warning("{} can only be read: the disk refuses to change it", file.string());
    return true;
}

void Preferences::TakeUnsavedChanges() {
    const fs::path unsaved = folder_ / kUnsavedName;
    if (IsAbsent(unsaved)) return;
    Entries whole;
    Seals seals;
    try {
        PreferenceDatabase::ForReading(unsaved)->ReadInto(whole, &seals);
    } catch (const PreferenceDatabase::Failure& failure) {
        Log::Error("{} can't be read ({}), so the changes that it held are lost", unsaved.string(), failure.what());
        std::error_code error;
        fs::rename(unsaved, Files::UnusedName(unsaved, "damaged"), error);
        return;
    }
    // It holds the whole save as the last run left it, which is newer than the file it couldn't change.
    const Seals broken = Verify(whole, seals, false);
    TakeWhole(std::move(whole), broken, true);
    unsavedIsPending_ = true;
    Log::Info("{} changes that the last run could not save are back", pendingKeys_.size());
}

void Preferences::Recover(const std::string& reason) {
    // Rebuilt without it, the save would lose whatever only the copy still holds.
    if (!lastGoodFault_.empty()) throw StartupError(lastGoodFault_);
    const std::size_t salvaged = entries_.size();
    // What the player will be told, kept in the rebuilt file itself: which entries were read back from the damaged
    // one, and which came from the copy.
    std::size_t copied = 0;
    AddNotice("rebuilt");
    for (const auto& entry : entries_) {
        if (entry.first != kNoticeKey) AddNotice("read " + entry.first);
    }
    for (const auto& [key, value] : lastGood_) {
        if (key == kNoticeKey || entries_.contains(key)) continue;
        ++copied;
        entries_.emplace(key, value);
        pendingKeys_.insert(key);
        if (const auto seal = lastGoodBroken_.find(key); seal != lastGoodBroken_.end()) brokenSeals_.insert(*seal);
        AddNotice("copy " + key);
    }
    generation_ = std::max(generation_, lastGoodGeneration_);
    Log::Error(
        "{} is damaged ({}) and has been set aside: {} entries were still readable, {} come from the last good copy",
        (folder_ / kDatabaseName).string(), reason, salvaged, copied);
    TakeUnsavedChanges();
    if (Rebuild()) return;
    // Played from memory until the disk lets the repaired save replace the damaged one.
    Log::Error("the repaired save can't be written to {} yet", folder_.string());
    needsRebuild_ = true;
    for (const auto& entry : entries_) pendingKeys_.insert(entry.first);
}

/// The damaged file stays in place until its replacement is whole, so a kill in between only repeats the recovery.
bool Preferences::Rebuild() {
    const fs::path file = folder_ / kDatabaseName;
    disk_.Wait();
    database_.reset();
    copyIsStale_ = true;
    return SetAside(file) && PreferenceDatabase::WriteWhole(file, entries_, ++generation_, brokenSeals_, true);
}

/// Of the save as it is now, written while play goes on.
void Preferences::WriteLastGoodCopy() {
    ticksUntilCopy_ = kCopyTicks;
    copyIsStale_ = !MayWrite();
    if (copyIsStale_) return;
    copying_ = true;
    Seals kept;
    Entries image = LastGoodImage(kept);
    disk_.Post([this, entries = std::move(image), kept = std::move(kept), generation = CopyGeneration()] {
        if (!PreferenceDatabase::WriteWhole(folder_ / kLastGoodName, entries, generation, kept)) copyFailed_ = true;
        copying_ = false;
    });
    Fold();
}

void Preferences::Fold() {
    if (!database_ || !MayWrite() || checkpointing_.exchange(true)) return;
    foldIsDue_ = false;
    disk_.Post([this, file = folder_ / kDatabaseName] {
        try {
            const auto reader = PreferenceDatabase::ForFolding(file);
            const auto database = PreferenceDatabase::ForFolding(file);
            // Most of the journal is folded while the ticks go on committing, which the reader keeps from starting the
            // journal afresh themselves; what they add meanwhile is folded, and the journal started afresh, while they
            // leave their writes for later.
            reader->HoldJournal();
            database->FoldJournal();
            const std::scoped_lock journal(journal_);
            reader->LetGoOfJournal();
            if (database->FoldJournal()) database->StartJournalAfresh();
        } catch (const PreferenceDatabase::Failure&) {
            // The writes go on into the journal, and the next fold tries again.
        }
        checkpointing_ = false;
    });
}

bool Preferences::Commit(bool mayWait) {
    const fs::path file = folder_ / kDatabaseName;
    if (!MayWrite()) throw PreferenceDatabase::Failure("the data folder refuses writes", false);
    if (needsRebuild_) {
        if (!Rebuild()) throw PreferenceDatabase::Failure("the disk refuses to replace the damaged save", false);
        needsRebuild_ = false;
        return true;
    }
    try {
        // Released before a rebuild below, which waits for the disk's thread.
        std::unique_lock journal(journal_, std::defer_lock);
        if (mayWait) {
            journal.lock();
        } else if (!journal.try_lock()) {
            return false;
        }
        if (IsAbsent(file) || (database_ && database_->HasMoved())) {
            throw PreferenceDatabase::Failure("the file can't be created", true);
        }
        // SQLite would open it for reading only, and leave a journal beside it that only reading could use.
        if (!database_ && !IsWritable(file)) throw PreferenceDatabase::Failure("it is read-only", false);
        if (!database_) SetStrangeCompanionsAside(file);
        if (!database_) database_ = std::make_unique<PreferenceDatabase>(file);
        database_->Write(entries_, pendingKeys_, generation_ + 1, brokenSeals_);
        ++generation_;
        if (!foldIsDue_) ticksUntilFold_ = kFoldTicks;
        foldIsDue_ = true;
        if (database_->JournalPages() >= kCheckpointPages) Fold();
    } catch (const PreferenceDatabase::Failure& failure) {
        // Memory holds the whole save, so a file that is new, gone or damaged is simply written afresh.
        const bool wasThere = !IsAbsent(file);
        if (!failure.isDamage || !Rebuild()) throw;
        if (wasThere) Log::Error("{} was damaged during play; it has been set aside and rewritten", file.string());
    }
    return true;
}

bool Preferences::Save() {
    return Store(true);
}

bool Preferences::Store(bool mayWait) {
    if (abandoned_) return false;
    if (pendingKeys_.empty()) return true;
    copyIsStale_ = true;
    try {
        if (!Commit(mayWait)) return false;
    } catch (const PreferenceDatabase::Failure& failure) {
        if (!failing_) {
            Log::Error("can't save to {}: {}; will keep trying", (folder_ / kDatabaseName).string(), failure.what());
        }
        failing_ = true;
        ticksUntilRetry_ = kRetryTicks;
        return false;
    }
    if (failing_) Log::Info("saving works again, and nothing was lost");
    failing_ = false;
    pendingKeys_.clear();
    if (std::exchange(unsavedIsPending_, false)) {
        std::error_code error;
        fs::remove(folder_ / kUnsavedName, error);
    }
    return true;
}

void Preferences::EndTick() {
    if (abandoned_) return;
    if (!failing_ || --ticksUntilRetry_ <= 0) Store(false);
    if (copyFailed_.exchange(false)) copyIsStale_ = true;
    if (foldIsDue_ && --ticksUntilFold_ <= 0) Fold();
    if (ticksUntilCopy_ > 0) --ticksUntilCopy_;
    if (ticksUntilCopy_ == 0 && copyIsStale_ && !copying_) WriteLastGoodCopy();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = FailsItsSeal(key) ? nullptr : Find<std::int64_t>(entries_, key);
    return value ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = FailsItsSeal(key) ? nullptr : Find<double>(entries_, key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = FailsItsSeal(key) ? nullptr : Find<std::string>(entries_, key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void Preferences::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Preferences::Set(std::string_view key, Value value) {
    const auto broken = brokenSeals_.find(key);
    if (const auto found = entries_.find(key);
        found != entries_.end() && found->second == value && broken == brokenSeals_.end()) {
        return;
    }
    if (broken != brokenSeals_.end()) brokenSeals_.erase(broken);
    entries_.insert_or_assign(std::string(key), std::move(value));
    pendingKeys_.emplace(key);
}

bool Preferences::HasKey(std::string_view key) const {
    return entries_.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (const auto broken = brokenSeals_.find(key); broken != brokenSeals_.end()) brokenSeals_.erase(broken);
    if (entries_.erase(std::string(key)) > 0) pendingKeys_.emplace(key);
}

void Preferences::DeleteAll() {
    for (const auto& entry : entries_) pendingKeys_.insert(entry.first);
    entries_.clear();
    brokenSeals_.clear();
}

std::string Preferences::StoredText(std::string_view key) const {
    const auto found = entries_.find(key);
    const auto* text = found == entries_.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : std::string();
}

std::vector<std::string> Preferences::Notices() const {
    std::vector<std::string> lines;
    const std::string text = GetString(kNoticeKey);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

void Preferences::AddNotice(std::string_view line) {
    std::vector<std::string> lines = Notices();
    if (std::find(lines.begin(), lines.end(), line) != lines.end()) return;
    std::string text = GetString(kNoticeKey);
    text.append(line).push_back('\n');
    Set(kNoticeKey, std::move(text));
}

void Preferences::ClearNotices() {
    DeleteKey(kNoticeKey);
}

void Preferences::KeepAside(std::string_view name, std::string_view text) {
    if (abandoned_) return;
    const fs::path file = folder_ / kUnreadableName;
    const std::string line = fmt::format("{}\t{}\n", name, text);
    if (Files::Read(file).value_or("").find(line) != std::string::npos) return;
    Files::Fault fault = Files::Append(file, line);
    if (fault == Files::Fault::Link || fault == Files::Fault::NotAFile) {
        // Whatever is in its place is kept as it is, and a file of our own made there.
        if (const auto aside = Files::MoveAside(file, "damaged")) {
            Log::Error("{} was not a file, so it has been set aside as {}", file.string(), aside->filename().string());
            fault = Files::Append(file, line);
        }
    }
    if (fault != Files::Fault::None) Log::Error("can't keep the unreadable '{}' in {}", name, file.string());
}
