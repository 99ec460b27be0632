#include "services/cloud/cloud_variable.h"

#include <chrono>

CloudVariable::CloudVariable(std::string key, PersistenceType type, Value value, Value defaultValue)
    : key_(std::move(key)), type_(type), value_(std::move(value)), default_(std::move(defaultValue)) {}

void CloudVariable::Set(Value value) {
    value_ = std::move(value);
    // The machine's own clock, since the time is compared with those of other machines.
    writeTime_ = std::chrono::system_clock::now().time_since_epoch() / std::chrono::microseconds(1);
    unsaved_ = true;
}

void CloudVariable::Merge(const Value& cloudValue, std::int64_t cloudTime) {
    wasInBackup_ = true;
    // A variable that was never set holds only its initial value, which has no claim.
    bool keepOwn = writeTime_ != 0;
    switch (type_) {
        case PersistenceType::Latest: keepOwn &= unsaved_ && writeTime_ > cloudTime; break;
        case PersistenceType::Highest: keepOwn &= value_ > cloudValue; break;
        case PersistenceType::Lowest: keepOwn &= value_ < cloudValue; break;
    }
    if (keepOwn) return;
    value_ = cloudValue;
    writeTime_ = cloudTime;
    unsaved_ = false;
}
