/* A caller of the release whose ABI abi/libstack1.so.1.abi describes, for the abi gate: compiled
 * with that release's stack1.h (through the library, and with STACK1_INLINE), linked against the
 * shared library being built, and run with it. It uses only what that release offered, and
 * checks each result as that release documented it; then it prints both versions. So a build
 * that a caller of the old release cannot link with, or meets with other behaviour, fails. */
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
    ok = stack_pop(s) == -1 && stack_is_empty(s) == 1 && stack_size(s) == 0;
    for (i = 0; i < STACK_CAPACITY; ++i) {
        stack_push(s, 3 * i - 50);
    }
    ok = ok && stack_is_full(s) == 1 && stack_size(s) == STACK_CAPACITY;
    stack_push(s, 7); /* refused, with its message */
    ok = ok && stack_try_push(s, 7) == 0 && stack_peek(s, &value) == 1;
    ok = ok && value == 3 * (STACK_CAPACITY - 1) - 50;
    for (i = STACK_CAPACITY - 1; i >= 1; --i) {
        ok = ok && stack_pop(s) == 3 * i - 50;
    }
    ok = ok && stack_try_pop(s, &value) == 1 && value == -50;
    ok = ok && stack_try_pop(s, &value) == 0 && stack_is_empty(s) == 1;
    ok = ok && stack_try_push(s, -1) == 1 && stack_is_full(s) == 0 && stack_size(s) == 1;
    stack_clear(s);
    ok = ok && stack_is_empty(s) == 1;
    stack_free(s);
    stack_free(NULL);
    printf("\nbuilt with %s, running on %s: %s\n", STACK1_VERSION, stack1_version(),
           ok ? "ok" : "FAILED");
    return ok ? 0 : 1;
}
