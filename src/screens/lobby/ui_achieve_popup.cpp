/*
 * Builds one row for each entry of the achievement table and keeps the rows, so later calls only
 * redraw them. The chest handling comes from TreasureBoxPopup.
 */
#include "screens/lobby/ui_achieve_popup.h"

#include "data/tables/level_design_data_settings.h"
#include "engine/scene/schema.h"
#include "screens/lobby/ui_achieve.h"

REGISTER_COMPONENT(UIAchievePopup);

namespace {
constexpr float kFirstRowY = 120, kRowSpacing = 110;  // UI units
}

void UIAchievePopup::Describe(Schema& schema) {
    TreasureBoxPopup::Describe(schema);
    DESCRIBE_FIELDS(UIAchievePrefab);
    DESCRIBE_METHOD(OnCloseClick);
}

void UIAchievePopup::RefreshAchieveList() {
    for (const auto& row : achieveList) row->SetAchieveInfo();
    if (!achieveList.empty()) return;
    for (const auto& [id, data] : LevelDesignDataSettings::instance->DicAchieveData) {
        const Ref<Object> row = UIAchievePrefab.Instantiate(GetPart("ScrollPanel"));
        row->SetName(fmt::format("Row{}", id));
        // The row isn't in the list yet, so the list's size is its index: rows stand at 120, 10,
        // -100 and so on.
        row->SetLocalXY({0, kFirstRowY - kRowSpacing * achieveList.size()});
        achieveList.emplace_back(row->GetComponent<UIAchieve>())->Set(data);
    }
}

bool UIAchievePopup::CheckAchieve() {
    // The question may come before the popup was ever initialized, so the rows are built on
    // demand.
    if (achieveList.empty()) RefreshAchieveList();
    return std::ranges::any_of(achieveList, [](const Ref<UIAchieve>& row) { return row->GetAchieveClaim(); });
}

void UIAchievePopup::OnCloseClick() {
    PlaySound("button");
    Close();
}
