#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"

/// The scenery that stands behind screens without being one ("LobbyObject", "BasementObject"), by name.
class GUIObject : public Singleton<GUIObject> {
public:
    void Describe(Schema& schema) override;
    void OnCreate() override;

    std::vector<Ref<Object>> guiObject;
    OrderedMap<std::string, Ref<Object>> dicGUIObjectList;
};
