// rpn.cpp run as a real process: its `f` prints every held value, top first, through
// Stack::values(), and leaves the stack as it was, so a second `f` prints the same and `d` still
// finds the top. Its exact stdout bytes, stderr and exit status.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "stack1.hpp"
#include "support.h"

namespace {

const std::string kRpn = RPN_PATH;

struct RpnCase {
    const char *name;
    std::vector<std::string> args;  // cppcheck-suppress unusedStructMember ; read through GetParam
    const char *out;                // cppcheck-suppress unusedStructMember ; lines, LF-separated
};

void PrintTo(const RpnCase &c, std::ostream *os) {
    *os << c.name;
}

class Rpn : public ::testing::TestWithParam<RpnCase> {};

TEST_P(Rpn, FPrintsEveryHeldValueTopFirstAndLeavesThemAllHeld) {
    const Outcome run = run_program(kRpn, GetParam().args);
    EXPECT_EQ(run.out, as_text(GetParam().out));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, Rpn,
    ::testing::Values(RpnCase{"OneTwoThree", {"1", "2", "3", "f"}, "3\n2\n1\n"},
                      RpnCase{"TwiceTheSame", {"1", "2", "3", "f", "f"}, "3\n2\n1\n3\n2\n1\n"},
                      RpnCase{"EmptyPrintsNothing", {"f", "f"}, ""},
                      RpnCase{"DuplicateAfterF", {"-1", "7", "f", "d", "f"}, "7\n-1\n7\n7\n-1\n"},
                      RpnCase{"RangeEnds",
                              {"-2147483648", "2147483647", "0", "f"},
                              "0\n2147483647\n-2147483648\n"}),
    [](const ::testing::TestParamInfo<RpnCase> &param_info) {
        return std::string(param_info.param.name);
    });

// A full stack's f prints all of it; a refused d then stops the run, and what f printed stays.
TEST(RpnFull, FPrintsAFullStackTopFirstAndAgainAfterARefusedPush) {
    std::vector<std::string> args;
    std::string listed;
    for (int i = 0; i < STACK_CAPACITY; ++i) {
        args.push_back(std::to_string(i * 3));
        listed.insert(0, std::to_string(i * 3) + "\n");
    }
    args.emplace_back("f");
    Outcome run = run_program(kRpn, args);
    EXPECT_EQ(run.out, as_text(listed));
    EXPECT_EQ(run.status, 0);

    args.emplace_back("d");  // refused: the run stops there, with what f printed kept
    args.emplace_back("f");
    run = run_program(kRpn, args);
    EXPECT_EQ(run.out, as_text(listed));
    EXPECT_EQ(run.err, as_text("rpn: d: stack full\n"));
    EXPECT_EQ(run.status, 1);
}

TEST(RpnRefusals, ARefusedCommandStopsTheRunWithItsReason) {
    for (const auto &[args, err] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"d"}, "rpn: d: stack empty\n"},
             {{"1", "x", "f"}, "rpn: x: not a command\n"},
             {{"2147483648"}, "rpn: 2147483648: not a command\n"},
             {{"12a"}, "rpn: 12a: not a command\n"}}) {
        const Outcome run = run_program(kRpn, args);
        EXPECT_EQ(run.out, "") << err;
        EXPECT_EQ(run.err, as_text(err));
        EXPECT_EQ(run.status, 1) << err;
    }
}

}  // namespace
