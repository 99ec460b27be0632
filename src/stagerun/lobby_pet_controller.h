#pragma once

#include "stagerun/lobby_avatar.h"

/// A pet's model in the lobby or the shop.
class LobbyPetController : public LobbyAvatar {
public:
    LobbyPetController() : LobbyAvatar("LobbyIdleTrigger", idleDelayTime, true) {}

    void OnEnable() override { StartIdling(); }

    void SelectPet() { PlaySelection(); }

private:
    float idleDelayTime = 0;
};
