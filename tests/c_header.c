/* The header compiled as C: a C caller can name the type, use the constant and call all thirteen
 * functions. */
#include <stdio.h>
#include <string.h>

#include "stack1.h"

int main(void) {
    stack *s = stack_create();
    int32_t i;
    int32_t value = 0;
    int ok;
    if (s == NULL) {
        return 1;
    }
    for (i = 0; i < STACK_CAPACITY; ++i) {
        stack_push(s, i);
    }
    ok = stack_is_empty(s) == 0 && stack_is_full(s) == 1 && stack_size(s) == STACK_CAPACITY;
    ok = ok && stack_try_push(s, -1) == 0;
    for (i = 0; i < STACK_CAPACITY; ++i) { /* every slot, counted down from the top */
        value = -1;
        ok = ok && stack_peek_at(s, i, &value) == 1 && value == STACK_CAPACITY - 1 - i;
    }
    value = -1;
    ok = ok && stack_peek_at(s, STACK_CAPACITY, &value) == 0 && stack_peek_at(s, -1, &value) == 0;
    ok = ok && value == -1 && stack_size(s) == STACK_CAPACITY;
    for (i = STACK_CAPACITY - 1; i >= 1; --i) {
        ok = ok && stack_pop(s) == i;
    }
    ok = ok && stack_peek(s, &value) == 1 && value == 0;
    ok = ok && stack_try_pop(s, &value) == 1 && value == 0;
    ok = ok && stack_try_pop(s, &value) == 0 && stack_is_empty(s) == 1;
    ok = ok && stack_try_push(s, -1) == 1 && stack_size(s) == 1;
    stack_clear(s);
    ok = ok && stack_is_empty(s) == 1 && stack_size(s) == 0;
    stack_free(s);
    ok = ok && strcmp(stack1_version(), STACK1_VERSION) == 0;
    puts(ok ? "ok" : "FAILED");
    return ok ? 0 : 1;
}
