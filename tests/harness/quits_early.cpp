// A case whose process ends with status 0 before the case has finished, as a function under
// test that called exit(0) would end it. The test run must report it failed (see gtest_run.sh).
#include <gtest/gtest.h>

#include <cstdlib>

TEST(EarlyExit, ACaseWhoseProcessExitsZeroMidwayIsReportedFailed) {
    std::exit(0);
}
