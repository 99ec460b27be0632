/*
 * Registers the component and, when it starts, makes the widget on its object touchable, if there
 * is one.
 */
#include "foundation/input/screen_look.h"

#include "engine/scene/schema.h"
#include "engine/ui/widget.h"

REGISTER_COMPONENT_AS(Kestrix::ScreenLook, "ScreenLook");

namespace Kestrix {

void ScreenLook::Describe(Schema& schema) {
    DESCRIBE_FIELDS(Sensitivity);
}

void ScreenLook::OnStart() {
    if (const Ref<Widget> widget = GetComponent<Widget>()) widget->SetTouchable(true);
}

}  // namespace Kestrix
