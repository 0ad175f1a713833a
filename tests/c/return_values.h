// What the functions that report through their result return, case by case, as their comments
// in the header state it; the table tests run every row.
#pragma once

#include <cstdint>

namespace return_values {

struct Row {
    const char *function;
    int32_t result;
    // "the stack is empty", "... not empty", "... full" or "... not full"; for stack_peek_at,
    // "depth is at least 0 and below the stack's size" or "... negative or not below ...".
    const char *when;
};

inline constexpr Row kRows[] = {
    {"stack_try_push", 1, "the stack is not full"},
    {"stack_try_push", 0, "the stack is full"},
    {"stack_try_pop", 1, "the stack is not empty"},
    {"stack_try_pop", 0, "the stack is empty"},
    {"stack_peek", 1, "the stack is not empty"},
    {"stack_peek", 0, "the stack is empty"},
    {"stack_is_empty", 1, "the stack is empty"},
    {"stack_is_empty", 0, "the stack is not empty"},
    {"stack_is_full", 1, "the stack is full"},
    {"stack_is_full", 0, "the stack is not full"},
    {"stack_pop", -1, "the stack is empty"},
    {"stack_peek_at", 1, "depth is at least 0 and below the stack's size"},
    {"stack_peek_at", 0, "depth is negative or not below the stack's size"},
};

}  // namespace return_values
