/* A C caller that drops the result of a function that reports whether it acted. Compiled with
 * -DDROP_try_push, -DDROP_try_pop, -DDROP_peek or -DDROP_peek_at, it drops that one result; with
 * no DROP it says (void) to each and drops stack_pop's result, which callers drop on purpose. */
#include <stddef.h>

#include "stack1.h"

int main(void) {
    stack *s = stack_create();
    int32_t value = 0;
    if (s == NULL) {
        return 1;
    }
#if defined(DROP_try_push)
    stack_try_push(s, 1);
#elif defined(DROP_try_pop)
    stack_try_pop(s, &value);
#elif defined(DROP_peek)
    stack_peek(s, &value);
#elif defined(DROP_peek_at)
    stack_peek_at(s, 0, &value);
#else
    (void)stack_try_push(s, 1);
    (void)stack_peek(s, &value);
    (void)stack_peek_at(s, 0, &value);
    (void)stack_try_pop(s, &value);
    stack_pop(s);
#endif
    stack_free(s);
    return value == 1 ? 0 : 2;
}
