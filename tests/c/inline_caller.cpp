// A C++ caller of the inline definitions, compiled in each C++ standard from C++11 on. Besides
// creating and freeing, it must make no call into the library.
#define STACK1_INLINE
#include "stack1.h"

int inline_caller_round_trip(int32_t value);

int inline_caller_round_trip(int32_t value) {
    stack *s = stack_create();
    int32_t got = 0;
    int ok = 0;
    if (s == nullptr) {
        return 0;
    }
    ok = stack_try_push(s, value) == 1 && stack_size(s) == 1 && stack_is_full(s) == 0 &&
                 stack_peek(s, &got) == 1 && got == value && stack_peek_at(s, 0, &got) == 1 &&
                 got == value && stack_try_pop(s, &got) == 1 && stack_is_empty(s) == 1
             ? 1
             : 0;
    stack_clear(s);
    stack_free(s);
    return ok;
}
