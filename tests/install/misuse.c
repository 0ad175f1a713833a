/* A caller that breaks stack_try_pop's contract: its value pointer is null. Linked against a
 * Debug build of the library it stops at the library's assertion, which names the argument,
 * whatever flags the caller itself was built with; a release build writes through the null. */
#include <stddef.h>

#include "stack1.h"

int main(void) {
    stack *s = stack_create();
    if (s == NULL) {
        return 1;
    }
    (void)stack_try_push(s, 1);
    (void)stack_try_pop(s, NULL);
    stack_free(s);
    return 0;
}
