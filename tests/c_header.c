/* The header compiled as C: a C caller can name the type, use the constant and call the API. */
#include <stdio.h>

#include "stack1.h"

int main(void) {
    stack *s = stack_create();
    int32_t i;
    int ok;
    if (s == NULL) {
        return 1;
    }
    for (i = 0; i < STACK_CAPACITY; ++i) {
        stack_push(s, i);
    }
    ok = stack_is_empty(s) == 0;
    for (i = STACK_CAPACITY - 1; i >= 0; --i) {
        ok = ok && stack_pop(s) == i;
    }
    ok = ok && stack_is_empty(s) == 1;
    stack_free(s);
    puts(ok ? "ok" : "FAILED");
    return ok ? 0 : 1;
}
