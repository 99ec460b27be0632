#pragma once

/// A logger that discards everything. Progress notes that are only of use while working on the library go here, so
/// that they stay in the code without filling the log.
namespace Kestrix::DebugEmpty {

constexpr bool developerConsoleVisible() {
    return false;
}
constexpr void SetDeveloperConsoleVisible(bool) {}
constexpr bool isDebugBuild() {
    return false;
}

constexpr void Break() {}
constexpr void DebugBreak() {}
constexpr void ClearDeveloperConsole() {}
constexpr void Assert(bool, const auto&...) {}
constexpr void DrawLine(const auto&...) {}
constexpr void DrawRay(const auto&...) {}
constexpr void Log(const auto&...) {}
constexpr void LogWarning(const auto&...) {}
constexpr void LogError(const auto&...) {}
constexpr void LogFormat(const auto&...) {}
constexpr void LogWarningFormat(const auto&...) {}
constexpr void LogErrorFormat(const auto&...) {}
constexpr void LogException(const auto&...) {}

}  // namespace Kestrix::DebugEmpty
