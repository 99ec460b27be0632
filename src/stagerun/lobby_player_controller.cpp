/*
 * Adds a bat to the shared idling model.
 */
#include "stagerun/lobby_player_controller.h"

#include "data/state/client_data_settings.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(LobbyPlayerController);

void LobbyPlayerController::Describe(Schema& schema) {
    LobbyAvatar::Describe(schema);
    DESCRIBE_FIELDS(playerBatRoot);
}

void LobbyPlayerController::Set(bool isLobby) {
    // Must be set before ChangeBat, which reads it to choose the bat's model.
    lobby = isLobby;
    StartIdling();
    ChangeBat(ClientDataSettings::CurrentBatID());
}
