#pragma once

#include "stagerun/bat_holder.h"
#include "stagerun/lobby_avatar.h"

/// A character's model in the lobby or the shop, with the chosen bat in its hand.
class LobbyPlayerController : public LobbyAvatar {
public:
    LobbyPlayerController() : LobbyAvatar("IdleTrigger", idleDelaySec, false) {}

    void Describe(Schema& schema) override;

    /// Starts it idling with the current bat: the bat's lobby model if `isLobby` (the shop), else its stage model.
    void Set(bool isLobby);
    void ChangeBat(const std::string& batID) { bat_.Show(batID, playerBatRoot, lobby); }
    void SelectPlayer() { PlaySelection(); }

    Ref<Object> playerBatRoot;

private:
    BatHolder bat_;
    bool lobby = false;
    float idleDelaySec = 0;
};
