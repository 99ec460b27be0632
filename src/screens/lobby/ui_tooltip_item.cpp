/*
 * Opens the one tooltip popup with this widget's texts and placement. A popup still open from
 * another widget is closed first, then filled by Set, and opened last.
 */
#include "screens/lobby/ui_tooltip_item.h"

#include "data/tables/string_data_settings.h"
#include "engine/scene/schema.h"
#include "engine/ui/panel.h"
#include "presentation/ui/gui_manager.h"
#include "screens/lobby/ui_tooltip_popup.h"

REGISTER_COMPONENT(UITooltipItem);

void UITooltipItem::Describe(Schema& schema) {
    DESCRIBE_FIELDS(tooltipPivot, tooltipOffset, tooltipSize, tooltipName, tooltipText, tooltipNameID, tooltipTextID);
    DESCRIBE_METHOD(OnOpenTooltip);
}

void UITooltipItem::OnOpenTooltip() {
    const auto localised = [](int id, const std::string& plain) {
        // A non-zero id wins even when a plain text is given.
        return id ? StringDataSettings::instance->GetString(id) : plain;
    };
    GUIManager& gui = *GUIManager::instance;
    gui.CloseGameUI<UITooltipPopup>();
    // The object must sit under a Panel, whose depth the popup uses to place itself above it.
    gui.GetGameUI<UITooltipPopup>()->Set(GetObject(), tooltipPivot, tooltipSize, tooltipOffset,
                                         GetComponentInParent<Panel>()->Depth(), localised(tooltipNameID, tooltipName),
                                         localised(tooltipTextID, tooltipText));
    gui.OpenGameUI<UITooltipPopup>();
}
