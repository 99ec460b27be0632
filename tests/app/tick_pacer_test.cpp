/*
 * Plays ten seconds at each of four display rates and expects 600 ticks, give or take one, then 4
 * for a 30-second stall.
 */
#include "app/tick_pacer.h"

#include <gtest/gtest.h>

TEST(TickPacer, EveryDisplayGivesSixtyTicksASecondAndAStallNoBurst) {
    for (const int framesPerSecond : {30, 60, 75, 144}) {
        TickPacer pacer;
        int ticks = 0;
        for (int frame = 0; frame < framesPerSecond * 10; ++frame) ticks += pacer.Advance(1.0 / framesPerSecond);
        EXPECT_NEAR(ticks, 600, 1) << framesPerSecond;
        EXPECT_EQ(pacer.Advance(30), 4);
        // The rest of the stall is dropped, not owed to later frames.
        EXPECT_EQ(pacer.Advance(0), 0);
    }
}
