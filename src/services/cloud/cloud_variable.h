#pragma once

#include <cstdint>
#include <string>
#include <variant>

/// Which copy wins when a load finds that the device's differs from the cloud's.
enum class PersistenceType { Latest = 0, Highest = 1, Lowest = 2 };

/// One keyed value of the cloud save, as the device knows it. It keeps the type that it was created with.
class CloudVariable {
public:
    /// A date is kept as its ticks.
    using Value = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string>;

    CloudVariable(std::string key, PersistenceType type, Value value, Value defaultValue);

    const std::string& Key() const { return key_; }
    const Value& Get() const { return value_; }
    const Value& Default() const { return default_; }
    /// Only variables that have been set are saved; the others leave the cloud's copy as it is.
    void Set(Value value);

    /// Whether the last successful load found this key. If not, the variable holds nothing worth restoring.
    bool WasInBackup() const { return wasInBackup_; }
    /// Whether the last successful load found this key with a value that its type can't hold. The variable then keeps
    /// its own value.
    bool WasDamagedInBackup() const { return damagedInBackup_; }

private:
    friend class FolderCloud;

    /// Settles the cloud's copy, written at `cloudTime`, against this one.
    void Merge(const Value& cloudValue, std::int64_t cloudTime);

    std::string key_;
    PersistenceType type_;
    Value value_;
    Value default_;
    /// When the value was written, in microseconds since 1970; 0 while it is the initial one.
    std::int64_t writeTime_ = 0;
    bool unsaved_ = false;
    bool wasInBackup_ = false;
    bool damagedInBackup_ = false;
};
