#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/csv/csv_grid.h"

namespace Kestrix {

/// A text from the game's content, with the name that messages call it by.
struct TextResource {
    /// By its path in the content, such as "texts/strings.csv"; empty if there is no such file.
    static std::optional<TextResource> Load(std::string_view path);

    std::string name;
    std::string text;
};

/// A read-only table whose first line names the columns; data lines are 1 to `GetLineCount()`. A load or a read that
/// fails is logged as an error and answered with an empty table or the default. Only an index outside the grid
/// throws, `std::out_of_range`.
class CSVData {
public:
    CSVData() = default;
    /// Loads a file.
    explicit CSVData(const std::string& szTablePath);
    /// Loads a resource, which may be null.
    explicit CSVData(const TextResource* textAsset);

    bool ParseCSV(std::string_view szCSV);

    /// The index of the last line, which is empty when the text ends in a line feed.
    int GetLineCount() const { return m_iLineCount; }
    /// 0 for an unknown name.
    int GetColumnIndex(std::string_view szColName) const;
    bool TryParseColumnIndex(std::string_view szColName, int& index) const;

    /// Empty when the line has no such cell.
    std::optional<std::string> GetString(int iLineIndex, std::string_view szColName) const;
    std::optional<std::string> GetString(int iLineIndex, int iColIndex) const;

    /// With `bPassEmpty`, an empty or absent cell gives the default without an error.
    int GetInt(int iLineIndex, std::string_view szColName, int iDefault = 0, bool bPassEmpty = false) const;
    int GetInt(int iLineIndex, int iColIndex, int iDefault = 0, bool bPassEmpty = false) const;
    std::int64_t GetLong(int iLineIndex, std::string_view szColName, std::int64_t iDefault = 0,
                         bool bPassEmpty = false) const;
    std::int64_t GetLong(int iLineIndex, int iColIndex, std::int64_t iDefault = 0, bool bPassEmpty = false) const;
    float GetFloat(int iLineIndex, std::string_view szColName, float fDefault = 0, bool bPassEmpty = false) const;
    float GetFloat(int iLineIndex, int iColIndex, float fDefault = 0, bool bPassEmpty = false) const;
    double GetDouble(int iLineIndex, std::string_view szColName, double dDefault = 0, bool bPassEmpty = false) const;
    double GetDouble(int iLineIndex, int iColIndex, double dDefault = 0, bool bPassEmpty = false) const;

    /// The words "true" and "false" in any case.
    bool GetBool(int iLineIndex, std::string_view szColName) const;

private:
    void Load(const std::string& name, std::string_view text);
    std::optional<int> FindColumn(std::string_view name) const;
    template <class T>
    T GetNumber(fmt::format_string<const std::string&, int, int> failure, int line, std::optional<int> column,
                T fallback, bool passEmpty) const;

    CSVGrid m_szGrid;
    std::map<std::string, int, std::less<>> m_dicColIndex;
    std::string m_szTablePath;
    int m_iLineCount = 0;
};

}  // namespace Kestrix
