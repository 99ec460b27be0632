#pragma once

#include <functional>
#include <list>

#include "data/persistence/cloud_value.h"
#include "data/persistence/encrypt_prefs.h"
#include "engine/core/log.h"
#include "foundation/serialization/binary_formatter.h"
#include "services/crypto/crypto.h"

namespace Kestrix::CloudSave {

/// A cloud value that is a text or a serializable record, kept as the Base64 of its serialization. It may hold
/// nothing, as it does until it is loaded. After changing a record in place, call `SaveLocal`.
template <class T>
class CloudData final : public CloudValue {
public:
    CloudData(std::string key, PersistenceType type, const std::optional<T>& initialValue = {},
              std::optional<T> defaultValue = {})
        : CloudValue(std::move(key), type, ToCloudString(initialValue), ToCloudString(defaultValue)),
          default_(std::move(defaultValue)) {
        Register();
    }

    const std::optional<T>& value() const { return m_localValue.back(); }
    /// The value, which is first made if there is none.
    T& ValueOrNew() { return value() ? *m_localValue.back() : m_localValue.back().emplace(); }
    /// Stores it at once.
    void SetValue(std::optional<T> newValue) {
        m_localValue.back() = std::move(newValue);
        Store();
    }
    const std::optional<T>& defaultValue() const { return default_; }
    /// A restore takes the backup's value only if this holds of it, as the game's own rules would have it.
    void Require(std::function<bool(const T&)> rule) { rule_ = std::move(rule); }

    static std::string ToCloudString(const std::optional<T>& value) {
        return value ? Crypto::ToBase64(defaultBinaryFormatter().Serialize(*value)) : "";
    }
    /// The inverse; an empty text stands for `defaultValue`. Throws SerializationError for a text that is no value of
    /// this type.
    static std::optional<T> ToCloudValue(const std::string& text, const std::optional<T>& defaultValue) {
        if (text.empty()) return defaultValue;
        const auto bytes = Crypto::FromBase64(text);
        if (!bytes) throw SerializationError("it is no Base64");
        return defaultBinaryFormatter().template Deserialize<T>(*bytes);
    }

    /// Shared by every value of this type, and made on first use.
    static const BinaryFormatter& defaultBinaryFormatter() {
        static const BinaryFormatter s_bfDefault(CreateDefaultSurrogate());
        return s_bfDefault;
    }

private:
    static SurrogateSelector CreateDefaultSurrogate() {
        SurrogateSelector surrogates;
        surrogates.Add(Vector3SerializationSurrogate());
        surrogates.Add(Vector2SerializationSurrogate());
        return surrogates;
    }

    void CommitCloud() override { cloudVariable()->Set(ToCloudString(value())); }
    bool PullCloud() override {
        const auto* text = std::get_if<std::string>(&cloudVariable()->Get());
        return text && Take(*text, rule_);
    }
    void PushLocal() const override { EncryptPrefs::SetString(key(), ToCloudString(value())); }
    bool PullLocal() override {
        const auto text = EncryptPrefs::Find<std::string>(key());
        return text && Take(*text);
    }
    void PullDefault() override { m_localValue.push_back(default_); }

    bool Take(const std::string& text, const std::function<bool(const T&)>& rule = {}) {
        try {
            std::optional<T> read = ToCloudValue(text, default_);
            if (read && rule && !rule(*read)) return false;
            m_localValue.push_back(std::move(read));
            return true;
        } catch (const SerializationError& fault) {
            Log::Error("{} does not deserialize: {}", key(), fault.what());
            return false;
        }
    }

    /// The last is the value. Those that loads have replaced stay before it, as screens may still point into them.
    std::list<std::optional<T>> m_localValue{1};
    std::optional<T> default_;
    std::function<bool(const T&)> rule_;
};

}  // namespace Kestrix::CloudSave
