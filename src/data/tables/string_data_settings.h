#pragma once

#include <string>

#include "data/tables/data_table.h"
#include "engine/scene/component.h"

/// One text in every language. English stands in for any that is empty.
struct StringData {
    int ID = 0;
    std::string Korean;
    std::string English;
    std::string Japanese;
    std::string French;
    std::string German;
    std::string Spanish;
    std::string Portuguese;
    std::string ChineseSimplified;
    std::string ChineseTraditional;
    std::string Indonesian;

    /// A row holds nothing that needs resetting.
    void Release() {}
};

/// The localised texts. They are looked up in the player's language of the moment, so whoever shows one asks again
/// on `ClientDataSettings::OnChangeLanguage`.
class StringDataSettings : public Singleton<StringDataSettings> {
public:
    void Describe(Schema& schema) override;

    /// Reads `StringTableAsset`. Throws TableError if it is missing or repeats an id.
    void LoadTable();
    /// Turns each written `\n` into CR LF. False if the id is taken.
    bool Add(StringData row);

    /// "UNKNOWN_TEXT" if there is no such text.
    std::string GetString(int id) const;
    std::string GetString(const std::string& koreanText) const;
    /// Keeps what is loaded: the XML texts add to the CSV ones.
    void Release() {}

    /// The CSV file, within the content.
    std::string StringTableAsset;
    DataTable<int, StringData> DicStringData;
    /// The first row that has each Korean text.
    OrderedMap<std::string, const StringData*> DicStringData_stringIndex;
};
