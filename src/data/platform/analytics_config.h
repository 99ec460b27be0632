#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "foundation/events/event_ex.h"

namespace Kestrix {

/// The place for remotely set configuration. The game has no source of it, so every getter answers the caller's
/// default.
class AnalyticsConfig : public Component {
public:
    static EventEx::Value<bool>& isInitialized();
    static void Initialize(const std::map<std::string, std::any>& defaultConfigs) {}

    template <class T>
    static T GetValue(std::string_view key, T defaultValue) {
        return defaultValue;
    }
    static std::string GetString(std::string_view key, std::string defaultValue) { return GetValue(key, defaultValue); }
    static int64_t GetLong(std::string_view key, int64_t defaultValue) { return GetValue(key, defaultValue); }
    static double GetDouble(std::string_view key, double defaultValue) { return GetValue(key, defaultValue); }
    static int GetInt(std::string_view key, int defaultValue) { return GetValue(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue) { return GetValue(key, defaultValue); }
};

/// The place for a player's account. The game has none.
class UserIdentity : public Component {};

}  // namespace Kestrix
