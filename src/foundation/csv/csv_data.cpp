/*
 * Turns CSV text into a grid whose first row names the columns, and reads cells as text, numbers
 * or booleans. Both constructors go through `Load` to `ParseCSV`, which builds the grid and the
 * map from name to column. Getters that take a name resolve it with `FindColumn`, and the numeric
 * ones meet in `GetNumber`. Numbers and booleans that can't be read give a fallback instead of an
 * exception.
 */
#include "foundation/csv/csv_data.h"

#include <algorithm>
#include <cctype>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "foundation/format/number_format.h"
#include "foundation/serialization/file_io.h"

namespace Kestrix {
namespace {

// Only `text` is lowered, so the other word must already be in lower case. The `unsigned char`
// parameter keeps bytes above 127 within the range that `std::tolower` accepts.
bool IsWord(std::string_view text, std::string_view lowerCaseWord) {
    return std::ranges::equal(text, lowerCaseWord, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

// The placeholders of these four messages must keep the order in which `GetNumber` passes its
// arguments: table, column, line.
constexpr const char* kIntFailed = "CSVData GetInt failed. table = [{0}], ColIndex = [{1}], LineIndex = [{2}]";
constexpr const char* kLongFailed = "CSVData GetLong failed. table = [{0}], ColIndex = [{1}], LineIndex = [{2}]";
constexpr const char* kFloatFailed = "CSVData GetFloat failed. table = [{0}], ColIndex = [{1}], LineIndex = [{2}]";
constexpr const char* kDoubleFailed = "CSVData GetDouble failed. table = [{0}], ColIndex = [{1}], LineIndex = [{2}]";

}  // namespace

std::optional<TextResource> TextResource::Load(std::string_view path) {
    std::optional<std::string> text = Content::Read(path);
    if (!text) return std::nullopt;
    return TextResource{std::string(path), std::move(*text)};
}

CSVData::CSVData(const std::string& szTablePath) {
    // A file that can't be read or parsed is logged here, and the object is still constructed.
    try {
        Load(szTablePath, FileIo::ReadText(szTablePath));
    } catch (const std::exception& error) {
        Log::Error("Error :{0}, {1}", szTablePath, error.what());
    }
}

CSVData::CSVData(const TextResource* textAsset) {
    if (!textAsset || textAsset->text.empty()) {
        Log::Error("Error : textAsset null");
        return;
    }
    try {
        Load(textAsset->name, textAsset->text);
    } catch (const std::exception& error) {
        Log::Error("Error :{0}, {1}", textAsset->name, error.what());
    }
}

void CSVData::Load(const std::string& name, std::string_view text) {
    if (ParseCSV(text)) {
        // The name is stored only after a successful parse; later error messages quote it as the
        // table.
        m_szTablePath = name;
    } else {
        Log::Error("Error :{0}", name);
    }
}

bool CSVData::ParseCSV(std::string_view szCSV) {
    if (szCSV.empty()) return false;
    m_szGrid = CSVGrid(szCSV);
    m_dicColIndex.clear();
    for (int column = 0; column < m_szGrid.Width(); ++column) {
        const std::optional<std::string_view> name = m_szGrid.At(column, 0);
        // With CR LF line ends, the last column is only the empty cell that the carriage return makes.
        if (column == m_szGrid.Width() - 1 && name.value_or("").empty()) break;
        // Names must be unique, since the map holds one column for each: a header of id,name,id
        // fails at column 2.
        if (!name || !m_dicColIndex.emplace(*name, column).second) {
            Log::Error("CSVData ParseCSV failed. ColIndex = [{0}], ColName = [{1}] : {2}", column, name.value_or(""),
                       name ? "the name is used twice" : "the header has no such cell");
            return false;
        }
    }
    // The header isn't counted, yet line indices go to the grid unshifted. With 11 rows the count
    // is 10, and the data lines are 1 to 10, not 0 to 9.
    m_iLineCount = m_szGrid.Height() - 1;
    return true;
}

std::optional<int> CSVData::FindColumn(std::string_view name) const {
    if (const auto found = m_dicColIndex.find(name); found != m_dicColIndex.end()) return found->second;
    // A miss is logged here for every lookup by name, so callers needn't report it again.
    Log::Error("CSVData GetColumnIndex failed. table = [{0}], ColName = [{1}]", m_szTablePath, name);
    return std::nullopt;
}

int CSVData::GetColumnIndex(std::string_view szColName) const {
    // An unknown name gives 0, which is also the first column's index; `TryParseColumnIndex` tells
    // the two apart.
    return FindColumn(szColName).value_or(0);
}

bool CSVData::TryParseColumnIndex(std::string_view szColName, int& index) const {
    const std::optional<int> column = FindColumn(szColName);
    index = column.value_or(0);
    return column.has_value();
}

std::optional<std::string> CSVData::GetString(int iLineIndex, std::string_view szColName) const {
    const std::optional<int> column = FindColumn(szColName);
    return column ? GetString(iLineIndex, *column) : std::nullopt;
}

std::optional<std::string> CSVData::GetString(int iLineIndex, int iColIndex) const {
    // Copies the cell, so the result doesn't depend on the grid's lifetime. A cell outside the
    // grid stays empty, without a log entry.
    return std::optional<std::string>(m_szGrid.At(iColIndex, iLineIndex));
}

template <class T>
T CSVData::GetNumber(fmt::format_string<const std::string&, int, int> failure, int line, std::optional<int> column,
                     T fallback, bool passEmpty) const {
    // The column is empty only when a lookup by name failed, and `FindColumn` has logged that.
    if (!column) return fallback;
    // A cell outside the grid reads as an empty one, so `passEmpty` silences both cases.
    const std::string_view cell = m_szGrid.At(*column, line).value_or("");
    if (passEmpty && cell.empty()) return fallback;
    if (const std::optional<T> number = NumberFormat::Parse<T>(cell)) return *number;
    // The message arrives as a parameter, so it is formatted at run time.
    Log::Write(Log::Level::Error,
               fmt::vformat(fmt::string_view(failure), fmt::make_format_args(m_szTablePath, *column, line)));
    return fallback;
}

int CSVData::GetInt(int iLineIndex, std::string_view szColName, int iDefault, bool bPassEmpty) const {
    // The type of the default selects the number type that `GetNumber` parses, here `int`.
    return GetNumber(kIntFailed, iLineIndex, FindColumn(szColName), iDefault, bPassEmpty);
}

int CSVData::GetInt(int iLineIndex, int iColIndex, int iDefault, bool bPassEmpty) const {
    // A column given by index skips the lookup; one out of range ends up as an empty cell.
    return GetNumber(kIntFailed, iLineIndex, iColIndex, iDefault, bPassEmpty);
}

std::int64_t CSVData::GetLong(int iLineIndex, std::string_view szColName, std::int64_t iDefault,
                              bool bPassEmpty) const {
    return GetNumber(kLongFailed, iLineIndex, FindColumn(szColName), iDefault, bPassEmpty);
}

std::int64_t CSVData::GetLong(int iLineIndex, int iColIndex, std::int64_t iDefault, bool bPassEmpty) const {
    return GetNumber(kLongFailed, iLineIndex, iColIndex, iDefault, bPassEmpty);
}

float CSVData::GetFloat(int iLineIndex, std::string_view szColName, float fDefault, bool bPassEmpty) const {
    return GetNumber(kFloatFailed, iLineIndex, FindColumn(szColName), fDefault, bPassEmpty);
}

float CSVData::GetFloat(int iLineIndex, int iColIndex, float fDefault, bool bPassEmpty) const {
    return GetNumber(kFloatFailed, iLineIndex, iColIndex, fDefault, bPassEmpty);
}

double CSVData::GetDouble(int iLineIndex, std::string_view szColName, double dDefault, bool bPassEmpty) const {
    return GetNumber(kDoubleFailed, iLineIndex, FindColumn(szColName), dDefault, bPassEmpty);
}

double CSVData::GetDouble(int iLineIndex, int iColIndex, double dDefault, bool bPassEmpty) const {
    return GetNumber(kDoubleFailed, iLineIndex, iColIndex, dDefault, bPassEmpty);
}

bool CSVData::GetBool(int iLineIndex, std::string_view szColName) const {
    const std::optional<int> column = FindColumn(szColName);
    if (!column) return false;
    // Surrounding blanks and letter case don't matter: " TRUE " is true. Any word but the two,
    // such as 1 or an empty cell, is logged and read as false.
    const std::string_view word = Trim(m_szGrid.At(*column, iLineIndex).value_or(""));
    if (IsWord(word, "true")) return true;
    if (!IsWord(word, "false")) {
        Log::Error("CSVData GetBool failed. table = [{0}], ColName = [{1}], LineIndex = [{2}]", m_szTablePath,
                   szColName, iLineIndex);
    }
    return false;
}

}  // namespace Kestrix
