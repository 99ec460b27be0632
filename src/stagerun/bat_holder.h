#pragma once

#include <string>

#include "engine/scene/object.h"

/// The bat model in a character's hand, on a stage or in the lobby.
class BatHolder {
public:
    /// Hangs that bat under `hand` by its "Grip", in place of another. An id that the table lacks changes nothing.
    void Show(const std::string& batID, Object* hand, bool lobbyModel = false);

    const std::string& BatID() const { return currentBatID; }
    Ref<Object> Model() const { return currentBatObject; }

private:
    Ref<Object> currentBatObject;
    std::string currentBatID = "BAT_C_1";
};
