/*
 * Hands all callers one shared set of values, made on first use.
 */
#include "engine/render/frame_pacing.h"

#include "engine/core/current.h"

FramePacing& FramePacing::Get() {
    static FramePacing pacing;
    AtShutdown([] { pacing = {}; });
    return pacing;
}
