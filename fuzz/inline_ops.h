// The seven silent functions as the header's inline definitions compile them into a caller
// (inline_ops.cpp defines STACK1_INLINE), for the fuzzer to drive beside the exported ones.
#pragma once

#include <cstdint>

struct stack;

namespace inline_ops {

int is_empty(const stack *s);
int32_t size(const stack *s);
int is_full(const stack *s);
int peek(const stack *s, int32_t *value);
int try_push(stack *s, int32_t value);
int try_pop(stack *s, int32_t *value);
void clear(stack *s);

}  // namespace inline_ops
