/* A C caller whose only include is stack1.h and which uses NULL, as C callers do: the header must
 * make the same names visible through the library as with STACK1_INLINE, so this file builds,
 * and runs, both ways. */
#include "stack1.h"

int main(void) {
    stack *s = stack_create();
    int32_t value = 0;
    int ok;
    if (s == NULL) {
        return 1;
    }
    ok = stack_try_push(s, 7) == 1 && stack_peek(s, &value) == 1 && value == 7;
    stack_free(s);
    return ok ? 0 : 1;
}
