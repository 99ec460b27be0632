/*
 * Registers the pet's model, whose own code is in the header.
 */
#include "stagerun/lobby_pet_controller.h"

#include "engine/scene/schema.h"

REGISTER_COMPONENT(LobbyPetController);
