#include "services/preferences/preferences.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/core/log.h"
#include "services/preferences/preference_database.h"
#include "services/startup_error.h"
#include "services/storage/files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kDatabaseName = "preferences.db";
constexpr const char* kLastGoodName = "preferences.good.db";
constexpr const char* kUnreadableName = "unreadable.txt";
/// Ticks between attempts while the disk refuses commits.
constexpr int kRetryTicks = 60;
/// Ticks between renewals of the last good copy, which wait for the disk.
constexpr int kCopyTicks = 60 * 60;

/// A path that can't even be examined counts as there, so that it is never taken for a new game.
bool IsAbsent(const fs::path& file) {
    std::error_code error;
    return fs::status(file, error).type() == fs::file_type::not_found;
}

/// Keeps a copy of a database under a name of its own, and moves its journal there with it.
bool SetAside(const fs::path& file) {
    const fs::path aside = Files::UnusedName(file, "damaged");
    std::error_code error;
    if (!IsAbsent(file) && !fs::copy_file(file, aside, error)) return false;
    fs::remove(file.string() + "-shm", error);
    const fs::path journal = file.string() + "-wal";
    fs::rename(journal, aside.string() + "-wal", error);
    return IsAbsent(journal);
}

template <class T>
const T* Find(const Preferences::Entries& entries, std::string_view key) {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

Preferences::Preferences(fs::path folder) : folder_(std::move(folder)), ticksUntilCopy_(kCopyTicks) {
    Load();
}

Preferences::~Preferences() {
    if (!Save()) Log::Error("{} changed preferences could not be saved before quitting", pendingKeys_.size());
    if (copyIsStale_) WriteLastGoodCopy();
}

void Preferences::Load() {
    const fs::path file = folder_ / kDatabaseName;
    if (IsAbsent(file)) {
        if (!IsAbsent(folder_ / kLastGoodName)) Recover("it is missing");
        return;
    }
    try {
        database_ = std::make_unique<PreferenceDatabase>(file);
        database_->ReadInto(entries_);
        // The previous run may have been killed before it could renew the copy.
        WriteLastGoodCopy();
    } catch (const PreferenceDatabase::Failure& failure) {
        if (!failure.isDamage) throw StartupError(fmt::format("can't read {}: {}", file.string(), failure.what()));
        Recover(failure.what());
    }
}

void Preferences::Recover(const std::string& reason) {
    const std::size_t salvaged = entries_.size();
    const fs::path copy = folder_ / kLastGoodName;
    Entries lastGood;
    try {
        if (!IsAbsent(copy)) PreferenceDatabase(copy).ReadInto(lastGood);
    } catch (const PreferenceDatabase::Failure& failure) {
        if (!failure.isDamage) throw StartupError(fmt::format("can't read {}: {}", copy.string(), failure.what()));
        SetAside(copy);
    }
    entries_.merge(lastGood);
    Log::Error(
        "{} is damaged ({}) and has been set aside: {} entries were still readable, {} come from the last good copy",
        (folder_ / kDatabaseName).string(), reason, salvaged, entries_.size() - salvaged);
    if (!Rebuild()) throw StartupError(fmt::format("can't repair the save in {}", folder_.string()));
}

/// The damaged file stays in place until its replacement is whole, so a kill in between only repeats the recovery.
bool Preferences::Rebuild() {
    const fs::path file = folder_ / kDatabaseName;
    database_.reset();
    copyIsStale_ = true;
    return SetAside(file) && PreferenceDatabase::WriteWhole(file, entries_);
}

void Preferences::WriteLastGoodCopy() {
    copyIsStale_ = !PreferenceDatabase::WriteWhole(folder_ / kLastGoodName, entries_);
    ticksUntilCopy_ = kCopyTicks;
}

void Preferences::Commit() {
    const fs::path file = folder_ / kDatabaseName;
    try {
        if (IsAbsent(file) || (database_ && database_->HasMoved())) {
            throw PreferenceDatabase::Failure("the file can't be created", true);
        }
        if (!database_) database_ = std::make_unique<PreferenceDatabase>(file);
        database_->Write(entries_, pendingKeys_);
    } catch (const PreferenceDatabase::Failure& failure) {
        // Memory holds the whole save, so a file that is new, gone or damaged is simply written afresh.
        const bool wasThere = !IsAbsent(file);
        if (!failure.isDamage || !Rebuild()) throw;
        if (wasThere) Log::Error("{} was damaged during play; it has been set aside and rewritten", file.string());
    }
}

bool Preferences::Save() {
    if (pendingKeys_.empty()) return true;
    copyIsStale_ = true;
    try {
        Commit();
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
    return true;
}

void Preferences::EndTick() {
    if (!failing_ || --ticksUntilRetry_ <= 0) Save();
    if (ticksUntilCopy_ > 0) --ticksUntilCopy_;
    if (ticksUntilCopy_ == 0 && copyIsStale_) WriteLastGoodCopy();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<std::int64_t>(entries_, key);
    return value ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<double>(entries_, key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(entries_, key);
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
    if (const auto found = entries_.find(key); found != entries_.end() && found->second == value) return;
    entries_.insert_or_assign(std::string(key), std::move(value));
    pendingKeys_.emplace(key);
}

bool Preferences::HasKey(std::string_view key) const {
    return entries_.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (entries_.erase(std::string(key)) > 0) pendingKeys_.emplace(key);
}

void Preferences::DeleteAll() {
    for (const auto& entry : entries_) pendingKeys_.insert(entry.first);
    entries_.clear();
}

void Preferences::KeepAside(std::string_view name, std::string_view text) {
    const fs::path file = folder_ / kUnreadableName;
    const std::string line = fmt::format("{}\t{}\n", name, text);
    if (Files::Read(file).value_or("").find(line) != std::string::npos) return;
    std::ofstream stream(file, std::ios::app | std::ios::binary);
    if (!(stream << line << std::flush)) Log::Error("can't keep the unreadable '{}' in {}", name, file.string());
}
