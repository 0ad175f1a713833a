// The program run as a real process: its exact stdout bytes, stderr and exit status.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "exit_statuses.h"
#include "support.h"
#include "transcript.h"

namespace {

const std::string kDriver = DRIVER_PATH;
// The same program linked over the allocation seam, driven by STACK1_FAIL_ALLOC.
const std::string kSeamedDriver = SEAMED_DRIVER_PATH;

constexpr int kStatusWritten = exit_statuses::kTranscriptWritten.status;
constexpr int kStatusWriteError = exit_statuses::kOutputNotWritten.status;
// Shells on POSIX systems show main's -1 as 255; Windows keeps the whole -1.
#ifdef _WIN32
constexpr int kStatusWithoutStack = -1;
#else
constexpr int kStatusWithoutStack = exit_statuses::kStackNotMade.status;
#endif

const std::string kTranscript = as_text(kTranscriptLines);

struct ArgsCase {
    const char *name;
    std::vector<std::string> args;  // cppcheck-suppress unusedStructMember ; read through GetParam
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ArgsCase &c, std::ostream *os) {
    *os << c.name;
}

class DriverArgs : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(DriverArgs, WritesTheExactTranscriptAndExitsZero) {
#ifdef _WIN32
    if (std::string(GetParam().name) == "Long") {
        GTEST_SKIP() << "a Windows command line holds at most 32767 characters";
    }
#endif
    const Outcome run = run_program(kDriver, GetParam().args);
    EXPECT_EQ(run.out, kTranscript);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, kStatusWritten);
}

INSTANTIATE_TEST_SUITE_P(Arguments, DriverArgs,
                         ::testing::Values(ArgsCase{"None", {}}, ArgsCase{"Empty", {""}},
                                           ArgsCase{"FormatDirectives", {"%s%s%n", "%d", "%%"}},
                                           ArgsCase{"LineBreaks", {"a\nb", "\n", "\r\n"}},
                                           ArgsCase{"Options", {"--help", "-v", "-"}},
                                           ArgsCase{"Many", std::vector<std::string>(1000, "arg")},
                                           ArgsCase{"Long", {std::string(100000, 'x')}}),
                         [](const ::testing::TestParamInfo<ArgsCase> &param_info) {
                             return param_info.param.name;
                         });

// Fails each allocation in turn, once and from then on: every failure is reported on stdout
// alone with status -1, and once the allocations are exhausted the run is whole.
TEST(DriverUnderFailingHeap, ReportsCouldNotCreateStackWithStatusMinusOneUntilCreationSucceeds) {
    for (const char *mode : {"", "+"}) {
        int failed_runs = 0;
        for (int fail_at = 1;; ++fail_at) {
            const std::string plan = std::to_string(fail_at) + mode;
            SCOPED_TRACE("STACK1_FAIL_ALLOC=" + plan);
            ASSERT_LE(fail_at, 10) << "the program never got its stack";
            const Outcome run =
                run_program(kSeamedDriver, {}, Stdout::kCaptured, "STACK1_FAIL_ALLOC=" + plan);
            EXPECT_EQ(run.err, "");
            if (run.status == kStatusWritten) {
                EXPECT_EQ(run.out, kTranscript);
                break;
            }
            ++failed_runs;
            EXPECT_EQ(run.out, as_text("could not create stack\n"));
            EXPECT_EQ(run.status, kStatusWithoutStack);
        }
        EXPECT_EQ(failed_runs, 2);
    }
}

struct WriteErrorCase {
    const char *name;
    Stdout out;
    const char *env;  // for the seamed program; empty runs the program as shipped
    int error;        // the reason expected on stderr, or 0 where the platform picks it
    int status;
    // /dev/full and a closed stdout exist on POSIX systems only
    bool posix_only;  // cppcheck-suppress unusedStructMember ; read on Windows
};

void PrintTo(const WriteErrorCase &c, std::ostream *os) {
    *os << c.name;
}

class DriverWriteError : public ::testing::TestWithParam<WriteErrorCase> {};

const std::string kWriteError = "driver_stack1: write error: ";

TEST_P(DriverWriteError, ReportsTheReasonOnStderrAndNeverExitsZero) {
    const WriteErrorCase &c = GetParam();
#ifdef _WIN32
    if (c.posix_only) {
        GTEST_SKIP() << "Windows has no /dev/full, and a child cannot start with stdout closed";
    }
#endif
    const std::string env = c.env;
    const Outcome run = run_program(env.empty() ? kDriver : kSeamedDriver, {}, c.out, env);
    if (c.error != 0) {
        EXPECT_EQ(run.err, kWriteError + std::strerror(c.error) + "\n");
    } else {
        EXPECT_EQ(run.err.rfind(kWriteError, 0), 0U) << run.err;
        EXPECT_GT(run.err.size(), kWriteError.size() + 1) << "a reason follows";
    }
    EXPECT_EQ(run.status, c.status);
}

// A handle that cannot be written has a platform's own reason: EBADF on POSIX systems.
#ifdef _WIN32
constexpr int kReadOnlyError = 0;
#else
constexpr int kReadOnlyError = EBADF;
#endif

INSTANTIATE_TEST_SUITE_P(
    Stdout, DriverWriteError,
    ::testing::Values(
        WriteErrorCase{"FullDisk", Stdout::kDevFull, "", ENOSPC, kStatusWriteError, true},
        WriteErrorCase{"Closed", Stdout::kClosed, "", EBADF, kStatusWriteError, true},
        WriteErrorCase{"FullDiskUnbuffered", Stdout::kDevFull, "STACK1_UNBUFFERED=1", ENOSPC,
                       kStatusWriteError, true},
        WriteErrorCase{"FullDiskAfterFailedCreate", Stdout::kDevFull, "STACK1_FAIL_ALLOC=1", ENOSPC,
                       kStatusWithoutStack, true},
        WriteErrorCase{"ReadOnly", Stdout::kReadOnly, "", kReadOnlyError, kStatusWriteError, false},
        WriteErrorCase{"ReadOnlyUnbuffered", Stdout::kReadOnly, "STACK1_UNBUFFERED=1",
                       kReadOnlyError, kStatusWriteError, false},
        WriteErrorCase{"ReadOnlyAfterFailedCreate", Stdout::kReadOnly, "STACK1_FAIL_ALLOC=1",
                       kReadOnlyError, kStatusWithoutStack, false}),
    [](const ::testing::TestParamInfo<WriteErrorCase> &param_info) {
        return param_info.param.name;
    });

// Into a pipe that nobody reads, a POSIX program ends by SIGPIPE, quietly, as the other tools of
// a pipeline do; Windows has no such signal, so there it is a write error like any other.
TEST(DriverBrokenPipe, EndsBySigpipeOnPosixAndReportsAWriteErrorOnWindows) {
    const Outcome run = run_program(kDriver, {}, Stdout::kBrokenPipe);
#ifdef _WIN32
    EXPECT_EQ(run.err.rfind(kWriteError, 0), 0U) << run.err;
    EXPECT_EQ(run.status, kStatusWriteError);
#else
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 1000 + SIGPIPE);
#endif
}

}  // namespace
