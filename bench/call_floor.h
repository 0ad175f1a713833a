// The call floor: three functions with the signatures of stack_try_push, stack_try_pop and
// stack_peek that check nothing, built into each library variant of the benchmark beside
// stack1's own functions, so that they are compiled and linked exactly as those are and a caller
// reaches them the same way (a direct call into the archive, or through the PLT of the shared
// object). What a try call costs over the floor is what its checks cost; the floor itself is the
// least any called function with these signatures can cost.
#pragma once

#include <cstdint>

#include "stack1.h"

// Exported from a shared variant as stack1's functions are (the variants hide everything else).
#define STACK1_FLOOR_API __attribute__((visibility("default")))

extern "C" {
STACK1_FLOOR_API int stack1_floor_try_push(stack *s, int32_t value);
STACK1_FLOOR_API int stack1_floor_try_pop(stack *s, int32_t *value);
STACK1_FLOOR_API int stack1_floor_peek(const stack *s, int32_t *value);
}
