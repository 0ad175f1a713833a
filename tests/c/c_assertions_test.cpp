// A C caller of the header's inline definitions, run as a process with a null argument: each
// silent function stops on the assertion that names the null argument, in the words a C caller
// is promised (NULL, as C spells it), before reading anything.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support.h"

namespace {

#ifndef NDEBUG
struct NullCase {
    const char *name;  // the call c_null_caller makes
    // the function called, which glibc's message names
    const char *function;   // cppcheck-suppress unusedStructMember ; read through GetParam
    const char *condition;  // the condition that fails, as the message prints it
};

void PrintTo(const NullCase &c, std::ostream *os) {
    *os << c.name;
}

class CCallerNullArgument : public ::testing::TestWithParam<NullCase> {};

TEST_P(CCallerNullArgument, StopsOnTheAssertionAsCWritesIt) {
    const NullCase &c = GetParam();
    const Outcome outcome = run_program(C_NULL_CALLER_PATH, {c.name});
    const std::string condition = c.condition;
#ifdef __GLIBC__
    // glibc names the function (as gcc names it, or by its signature, as clang does) first.
    const size_t function = outcome.err.find(c.function);
    EXPECT_NE(function, std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("Assertion `" + condition + "' failed", function), std::string::npos)
        << outcome.err;
#else
    EXPECT_NE(outcome.err.find(condition), std::string::npos) << outcome.err;
#endif
    EXPECT_NE(outcome.status, 0);
    EXPECT_NE(outcome.status, 2) << "the call returned";
}

INSTANTIATE_TEST_SUITE_P(
    EveryFunction, CCallerNullArgument,
    ::testing::Values(NullCase{"IsEmpty", "stack_is_empty", "s != NULL"},
                      NullCase{"Size", "stack_size", "s != NULL"},
                      NullCase{"IsFull", "stack_is_full", "s != NULL"},
                      NullCase{"PeekStack", "stack_peek", "s != NULL"},
                      NullCase{"PeekValue", "stack_peek", "value != NULL"},
                      NullCase{"PeekAtStack", "stack_peek_at", "s != NULL"},
                      NullCase{"PeekAtValue", "stack_peek_at", "value != NULL"},
                      NullCase{"TryPush", "stack_try_push", "s != NULL"},
                      NullCase{"TryPopStack", "stack_try_pop", "s != NULL"},
                      NullCase{"TryPopValue", "stack_try_pop", "value != NULL"},
                      NullCase{"Clear", "stack_clear", "s != NULL"},
                      NullCase{"CopyDestination", "stack_copy", "dst != NULL"},
                      NullCase{"CopySource", "stack_copy", "src != NULL"}),
    [](const ::testing::TestParamInfo<NullCase> &param_info) {
        return std::string(param_info.param.name);
    });
#endif

}  // namespace
