/*
 * Fills a scroll panel with ten entries and lets each redraw itself from its index. The entries
 * are made by the first Initialize and kept in emergencyList, so a later one only refreshes them.
 */
#include "screens/lobby/ui_emergency_popup.h"

#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "screens/lobby/ui_emergency.h"

REGISTER_COMPONENT(UIEmergencyPopup);

namespace {

constexpr int kEntryCount = 10;
constexpr float kFirstEntryY = 160, kEntrySpacing = 80;  // UI units
constexpr float kBlinkSeconds = 0.4f;

}  // namespace

void UIEmergencyPopup::Describe(Schema& schema) {
    DESCRIBE_FIELDS(UIEmergencyPrefab);
    DESCRIBE_METHOD(OnCloseClick);
}

void UIEmergencyPopup::Initialize() {
    const Ref<Label> title = GetLabel("TitleLabel");
    // A blink that was killed halfway leaves the title partly red, so white is set again as the
    // colour to swing from.
    Tween::KillOf(title);
    title->SetColor(Color{1, 1, 1, 1});
    Tween::Tint(title, Color{1, 0, 0, 1}, kBlinkSeconds).Easing(Ease::Linear).Yoyo();

    // Starts after the entries already made. Entry 0 lies at y 160, entry 1 at 80 and entry 9 at
    // 160 - 80 * 9 = -560.
    for (int i = static_cast<int>(emergencyList.size()); i < kEntryCount; ++i) {
        const Ref<Object> entry = UIEmergencyPrefab.Instantiate(GetPart("ScrollPanel"));
        entry->SetName(fmt::format("Entry{}", i));
        entry->SetLocalXY({0, kFirstEntryY - kEntrySpacing * i});
        emergencyList.push_back(entry->GetComponent<UIEmergency>());
    }
    RefreshEmergencyList();
}

void UIEmergencyPopup::Dispose() {
    Tween::KillAll();
}

void UIEmergencyPopup::RefreshEmergencyList() {
    for (int index = 0; const Ref<UIEmergency>& entry : emergencyList) entry->Set(index++);
}

void UIEmergencyPopup::OnCloseClick() {
    PlaySound("button");
    CloseSelf();
}
