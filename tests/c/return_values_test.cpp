// Every row of return_values.h, the table the manual pages are held to, run at every fill level
// its case covers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "levels.h"
#include "return_values.h"
#include "stack1.h"
#include "support.h"

namespace {

// The depths at which a stack_peek_at row is tried on a stack holding `held` values: both ends
// of its case, none where the case cannot arise.
std::vector<int32_t> depths_in_case(const std::string &when, int32_t held) {
    if (when == "depth is at least 0 and below the stack's size") {
        return held > 0 ? std::vector<int32_t>{0, held - 1} : std::vector<int32_t>{};
    }
    if (when == "depth is negative or not below the stack's size") {
        return {std::numeric_limits<int32_t>::min(), -1, held, std::numeric_limits<int32_t>::max()};
    }
    ADD_FAILURE() << "a stack_peek_at row names an unknown case: " << when;
    return {};
}

// Whether a stack holding `held` values is in the case a row names.
bool in_case(const char *when, int32_t held) {
    const std::string w = when;
    if (w.rfind("depth ", 0) == 0) {
        return !depths_in_case(w, held).empty();
    }
    if (w == "the stack is empty") {
        return held == 0;
    }
    if (w == "the stack is not empty") {
        return held != 0;
    }
    if (w == "the stack is full") {
        return held == STACK_CAPACITY;
    }
    if (w == "the stack is not full") {
        return held != STACK_CAPACITY;
    }
    ADD_FAILURE() << "a row names an unknown case: " << w;
    return false;
}

// Calls the named function on s and returns its result; stack_peek_at at depth.
int32_t call(const char *function, stack *s, int32_t depth) {
    const std::string f = function;
    int32_t value = 0;
    if (f == "stack_peek_at") {
        return stack_peek_at(s, depth, &value);
    }
    if (f == "stack_try_push") {
        return stack_try_push(s, 7);
    }
    if (f == "stack_try_pop") {
        return stack_try_pop(s, &value);
    }
    if (f == "stack_peek") {
        return stack_peek(s, &value);
    }
    if (f == "stack_is_empty") {
        return stack_is_empty(s);
    }
    if (f == "stack_is_full") {
        return stack_is_full(s);
    }
    if (f == "stack_pop") {
        int32_t result = 0;
        static_cast<void>(stdout_of([&] { result = stack_pop(s); }));
        return result;
    }
    ADD_FAILURE() << "a row names an unknown function: " << f;
    return 0;
}

class ReturnValues : public ::testing::TestWithParam<levels::Level> {};

TEST_P(ReturnValues, EachFunctionReturnsWhatItsManualPageStatesForTheCase) {
    const int32_t held = GetParam().held;
    for (const return_values::Row &row : return_values::kRows) {
        if (!in_case(row.when, held)) {
            continue;
        }
        const bool at_depths = std::string(row.when).rfind("depth ", 0) == 0;
        for (const int32_t depth :
             at_depths ? depths_in_case(row.when, held) : std::vector<int32_t>{0}) {
            stack *const s = stack_create();
            ASSERT_NE(s, nullptr);
            for (int32_t i = 0; i < held; ++i) {
                // A stored -1 would let stack_pop's empty case pass by accident.
                ASSERT_EQ(stack_try_push(s, i == 0 ? 5 : i), 1);
            }
            EXPECT_EQ(call(row.function, s, depth), row.result)
                << row.function << " when " << row.when << " (depth " << depth << ")";
            stack_free(s);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ReturnValues, levels::all(), levels::name);

}  // namespace
