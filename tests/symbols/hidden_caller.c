/* A caller's own shared library, built with hidden visibility, that uses the static library
 * inside it. It must export nothing of the module's. */
#include <stddef.h>

#include "stack1.h"

__attribute__((visibility("default"))) int hidden_caller_round_trip(int32_t value);

int hidden_caller_round_trip(int32_t value) {
    stack *s = stack_create();
    int32_t popped;
    if (s == NULL) {
        return 0;
    }
    stack_push(s, value);
    popped = stack_pop(s);
    stack_free(s);
    return popped == value;
}
