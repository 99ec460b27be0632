/*
 * Writes play data as comma-separated lines, each behind a prefix. The static calls find the
 * singleton and pass the line on; the member writers put either live column values or a stored
 * blank prefix in front. `GetColumnNames` has to run before lines without a type are written, as
 * it builds that blank prefix.
 */
#include "foundation/logging/log_manager.h"

#include "engine/scene/schema.h"
#include "foundation/format/string_extensions.h"
#include "foundation/time/date_time.h"
#include "services/services.h"

REGISTER_COMPONENT_AS(Kestrix::LogManager, "LogManager");

namespace Kestrix {

using StringExtensions::Attach;

void LogManager::LogLine(std::string_view argLogType, std::string_view argLogs) {
    if (const Ref<LogManager> manager = Instance()) manager->WriteLinePrefix(argLogType, argLogs);
}

void LogManager::LogLine(std::string_view argLogs) {
    if (const Ref<LogManager> manager = Instance()) manager->WriteLineCustom(argLogs);
}

void LogManager::AddColumn(std::string argName, const EventEx::Check<std::string>& argValueFunction) {
    m_columns.push_back({std::move(argName), EventEx::TypeCheck<std::string>(argValueFunction)});
}

// The blank prefix is built on the first call and then kept, so columns belong before that call.
std::string LogManager::GetColumnNames() {
    std::string heading = "시간,로그";
    std::string blanks = ",,";
    for (const Column& column : m_columns) {
        heading = Attach(heading, column.name, ",");
        blanks = Attach(blanks, " ", ",");
    }
    if (m_szEmptyPrefix.empty()) m_szEmptyPrefix = blanks + " --> ,";
    return heading;
}

std::string LogManager::GetLogPrefix(std::string_view argLogType) const {
    std::string prefix = fmt::format("{},{}", DateTime::Now().ToString(), argLogType);
    for (const Column& column : m_columns) prefix = Attach(prefix, column.getValue.Call(), ",");
    return prefix;
}

// With the name `test` the pattern gives `LOG_PLAY_test.csv`.
std::string LogManager::GetLogFilePath() const {
    return (Services::DataPath() / fmt::format(m_logFilePath, m_logName)).string();
}

// The open check comes first, so the columns' value functions are not called for a line that would
// be dropped.
void LogManager::WriteLinePrefix(std::string_view argLogType, std::string_view argLogs) {
    if (m_writerLog.is_open()) m_writerLog << GetLogPrefix(argLogType) << ", " << argLogs << '\n';
}

void LogManager::WriteLineCustom(std::string_view argLogs) {
    if (m_writerLog.is_open()) m_writerLog << m_szEmptyPrefix << ", " << argLogs << '\n';
}

}  // namespace Kestrix
