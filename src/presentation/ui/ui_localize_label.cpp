/*
 * Writes the text for StringID into a label at creation and again at every change of language.
 */
#include "presentation/ui/ui_localize_label.h"

#include "data/state/client_data_settings.h"
#include "data/tables/string_data_settings.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"

REGISTER_COMPONENT(UILocalizeLabel);

void UILocalizeLabel::Describe(Schema& schema) {
    DESCRIBE_FIELDS(StringID, TargetText);
}

void UILocalizeLabel::OnCreate() {
    ClientDataSettings::OnChangeLanguage.Add({this, &UILocalizeLabel::OnChangeLanguage});
    // A label set in the template wins over the one on this object.
    if (!TargetText) TargetText = GetComponent<Label>();
    OnChangeLanguage();
}

void UILocalizeLabel::OnDestroy() {
    // The event is static and outlives this label, so the same object and method pair must be
    // taken off it.
    ClientDataSettings::OnChangeLanguage.Remove({this, &UILocalizeLabel::OnChangeLanguage});
}

void UILocalizeLabel::OnChangeLanguage() {
    // The first screens show before the texts are loaded, and keep their templates' words.
    const Ref<StringDataSettings> texts = StringDataSettings::instance;
    // A StringID of 0 leaves the label's own words alone.
    if (StringID == 0 || !TargetText || !texts || texts->DicStringData_stringIndex.empty()) return;
    TargetText->SetText(texts->GetString(StringID));
}
