#pragma once

#include "engine/scene/component.h"

class Label;

/// Keeps a label showing a text of the localised table in the present language.
class UILocalizeLabel : public Component {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;
    void OnDestroy() override;

    void OnChangeLanguage();

    /// 0 leaves the label alone.
    int StringID = 0;
    /// The label on the same object, unless it is set.
    Ref<Label> TargetText;
};
