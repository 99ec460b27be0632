#pragma once

/// The ways out of a stage that the result screen and the pause menu share.
namespace StageExit {

/// Has every manager take the run down.
void EndRun();
/// Forgets the saved dungeon run if the selected stage is a dungeon.
void AbandonDungeon();
/// Opens the top bar and the lobby.
void OpenLobby();
/// Opens the screens on which the selected stage was chosen.
void ReopenChoice();

}  // namespace StageExit
