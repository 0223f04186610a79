/*
 * Checks that the real reading stays in range and that nested overrides each answer their own
 * percent.
 */
#include "platform/system/memory_load.h"

#include <gtest/gtest.h>

TEST(MemoryLoad, ReadsAPercentOfTheMachine) {
    const int load = SystemMemoryLoadPercent();
    EXPECT_GE(load, 0);
    EXPECT_LE(load, 100);
}

TEST(MemoryLoad, ScopedLoadsNestAndRestore) {
    {
        ScopedMemoryLoad high(90);
        EXPECT_EQ(SystemMemoryLoadPercent(), 90);
        {
            ScopedMemoryLoad full(100);
            EXPECT_EQ(SystemMemoryLoadPercent(), 100);
        }
        // The inner scope's destructor put back the 90 it had saved, not the real load.
        EXPECT_EQ(SystemMemoryLoadPercent(), 90);
    }
}
