#include <gtest/gtest.h>

#include "state/StateScene.h"

namespace {

using ClockGuardBoundaryTest = StateTest;

// Ten seconds behind the mark is drift; one more is a clock set back.
TEST_F(ClockGuardBoundaryTest, TheScreenComesUpOnlyPastTenSecondsBehindTheMark) {
    Start();
    EndTutorial();
    host.advanceClockWithFrames = false;
    const int mark = Mark();
    const struct {
        int behind;
        bool blocked;
    } cases[] = {{9, false}, {10, false}, {11, true}, {10, true}, {0, false}};
    // Once up, the screen stays until the clock reaches the mark, so 10 after 11 still blocks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behind);
        host.SetClock(mark - c.behind);
        host.Step(0.25f);
        EXPECT_EQ(Rollback().activeSelf(), c.blocked);
        EXPECT_EQ(Guard().cheating, c.blocked);
        EXPECT_EQ(Mark(), mark);
    }
}

}  // namespace
