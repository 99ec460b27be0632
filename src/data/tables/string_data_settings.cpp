/*
 * Loads the localised texts from a CSV file and answers lookups by id or by Korean text. LoadTable
 * passes its rows through Add, which stores them and indexes them by their Korean text. Both
 * lookups then choose the language at the moment of the call.
 */
#include "data/tables/string_data_settings.h"

#include "data/state/client_data_settings.h"
#include "data/tables/table_row.h"
#include "engine/core/content.h"
#include "engine/scene/schema.h"
#include "foundation/csv/csv_data.h"
#include "services/device/device.h"

REGISTER_COMPONENT(StringDataSettings);

namespace {

constexpr const char* kUnknownText = "UNKNOWN_TEXT";

// Loading, newline conversion and lookup all walk this list, so a new language needs its field in
// StringData and one entry here.
constexpr struct {
    SystemLanguage language;
    std::string_view name;
    std::string StringData::*text;
} kColumns[] = {
    {SystemLanguage::Korean, "Korean", &StringData::Korean},
    {SystemLanguage::English, "English", &StringData::English},
    {SystemLanguage::Japanese, "Japanese", &StringData::Japanese},
    {SystemLanguage::French, "French", &StringData::French},
    {SystemLanguage::German, "German", &StringData::German},
    {SystemLanguage::Spanish, "Spanish", &StringData::Spanish},
    {SystemLanguage::Portuguese, "Portuguese", &StringData::Portuguese},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", &StringData::ChineseSimplified},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", &StringData::ChineseTraditional},
    {SystemLanguage::Indonesian, "Indonesian", &StringData::Indonesian},
};

std::string InCurrentLanguage(const StringData& row) {
    const auto language = static_cast<SystemLanguage>(ClientDataSettings::CurrentLanguage());
    for (const auto& column : kColumns) {
        if (column.language == language && !(row.*column.text).empty()) return row.*column.text;
    }
    // Reached when the language has no column or its text is empty. The English text may itself be
    // empty.
    return row.English;
}

}  // namespace

void StringDataSettings::Describe(Schema& schema) {
    DESCRIBE_FIELDS(StringTableAsset);
}

void StringDataSettings::LoadTable() {
    if (StringTableAsset.empty()) return;
    const auto text = Content::Read(StringTableAsset);
    if (!text) throw TableError(StringTableAsset + " is missing");
    const Kestrix::TextResource resource{StringTableAsset, *text};
    const Kestrix::CSVData table(&resource);
    for (int line = 1; line <= table.GetLineCount(); ++line) {
        StringData row;
        row.ID = table.GetInt(line, "ID", 0, true);
        // A row whose ID is 0 is skipped, so blank ids do not count as repeats.
        if (row.ID == 0) continue;
        for (const auto& column : kColumns) row.*column.text = table.GetString(line, column.name).value_or("");
        if (!Add(row))
            throw TableError(fmt::format("{}:{}: ID=\"{}\" is there twice", StringTableAsset, line + 1, row.ID));
    }
}

bool StringDataSettings::Add(StringData row) {
    for (const auto& column : kColumns) {
        std::string& text = row.*column.text;
        // Both sequences are two characters long, and the new one holds no backslash, so searching
        // again from the same place moves on.
        for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\r\n");
    }
    // The id is taken out first because the row is moved from on the next line.
    const int id = row.ID;
    if (!DicStringData.Add(id, std::move(row))) return false;
    // The index stores this address, so it has to point at the row in the table and not at the
    // moved-from parameter.
    const StringData& added = DicStringData[id];
    if (!added.Korean.empty()) DicStringData_stringIndex.Add(added.Korean, &added);
    return true;
}

std::string StringDataSettings::GetString(int id) const {
    const StringData* row = DicStringData.Find(id);
    return row ? InCurrentLanguage(*row) : kUnknownText;
}

std::string StringDataSettings::GetString(const std::string& koreanText) const {
    const auto* row = DicStringData_stringIndex.Find(koreanText);
    return row ? InCurrentLanguage(**row) : kUnknownText;
}
