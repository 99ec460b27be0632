/*
 * Each Pulse adds the frame's time to a timer and blends the helmet's colour by the share of the
 * period that has passed.
 */
#include "zombies/special/lit_bomb.h"

#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "engine/scene/schema.h"

void LitBomb::Describe(Schema& schema) {
    DESCRIBE_FIELDS(HelmetMesh, DefaultHelmetColor, LoopHelmetColor, HelmetColorDuration);
}

void LitBomb::Pulse() {
    HelmetColorLifeTime += Clock::Delta();
    // Wrapping before the blend keeps the share under 1, so the colour climbs and then snaps back.
    if (HelmetColorLifeTime >= HelmetColorDuration) HelmetColorLifeTime = 0;
    HelmetMesh->SetColor(Lerp(DefaultHelmetColor, LoopHelmetColor, HelmetColorLifeTime / HelmetColorDuration));
}
