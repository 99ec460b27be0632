#pragma once

#include "engine/scene/component.h"

class PetController;

/// Makes and owns the pet of a run.
class PetManager : public Singleton<PetManager> {
public:
    Ref<PetController> petController;
};
