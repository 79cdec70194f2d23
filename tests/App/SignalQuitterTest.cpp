#include "App/SignalQuitter.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <unistd.h>

using namespace vantle;

// Start-up work can hold the GUI thread (a slow disk, a huge file); a signal
// then still ends the process within a moment, though no loop runs to take it.
TEST(SignalQuitterDeathTest, ASignalEndsAStartUpThatRunsNoLoop)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SignalQuitter quitter;
            ::raise(SIGTERM);
            for (int second = 0; second < 10; ++second)
                ::sleep(1);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(128 + SIGTERM), "");
}
