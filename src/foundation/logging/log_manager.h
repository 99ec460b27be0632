#pragma once

#include <fstream>

#include "foundation/behaviour/persistent_singleton.h"
#include "foundation/events/event_ex.h"

namespace Kestrix {

/// A comma-separated log of play in the data folder. It is switched off in this game: its file is never opened, so
/// every line is dropped.
class LogManager : public PersistentSingleton<LogManager> {
public:
    struct Column {
        std::string name;
        EventEx::TypeCheck<std::string> getValue;
    };

    static void LogLine(std::string_view argLogType, std::string_view argLogs);
    static void LogLine(std::string_view argLogs);

    /// In place of the base's, so that a later line can still make a new manager.
    void OnDestroy() override { ClosePlayLog(); }

    static constexpr bool isEnableLog() { return m_bEnableLog; }
    /// Stands in for the prefix on a line without one. `GetColumnNames` builds it.
    const std::string& emptyPrefix() const { return m_szEmptyPrefix; }

    void AddColumn(std::string argName, const EventEx::Check<std::string>& argValueFunction);
    /// The heading line.
    std::string GetColumnNames();
    /// The time, the type, and the value of each column that has one.
    virtual std::string GetLogPrefix(std::string_view argLogType) const;
    std::string GetLogFilePath() const;

    void OpenPlayLog() {}
    void ClosePlayLog() { m_writerLog.close(); }
    void WriteLinePrefix(std::string_view argLogType, std::string_view argLogs);
    void WriteLineCustom(std::string_view argLogs);

private:
    static constexpr bool m_bEnableLog = false;
    static constexpr std::string_view m_logName = "test";
    static constexpr std::string_view m_logFilePath = "LOG_PLAY_{0}.csv";

    std::vector<Column> m_columns;
    std::string m_szEmptyPrefix;
    std::ofstream m_writerLog;
};

}  // namespace Kestrix
