/*
 * Files the objects listed in guiObject under their own names at creation, passing over empty
 * entries.
 */
#include "presentation/ui/gui_object.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT(GUIObject);

void GUIObject::Describe(Schema& schema) {
    DESCRIBE_FIELDS(guiObject);
}

void GUIObject::OnCreate() {
    for (const Ref<Object>& object : guiObject) {
        if (object) dicGUIObjectList.Add(object->Name(), object);
    }
}
