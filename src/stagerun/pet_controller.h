#pragma once

#include "engine/scene/component.h"

/// The pet that pitches.
class PetController : public Component {};
