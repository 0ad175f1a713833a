/* Reverses 1 2 3 through a stack, from C. */
#include <stack1.h>
#include <stdio.h>

int main(void) {
    stack *s = stack_create();
    int32_t i;
    if (s == NULL) {
        fputs("out of memory\n", stderr);
        return 1;
    }
    for (i = 1; i <= 3; ++i) {
        stack_push(s, i);
    }
    fputs("c:", stdout);
    while (!stack_is_empty(s)) {
        printf(" %d", (int)stack_pop(s));
    }
    putchar('\n');
    stack_free(s);
    return 0;
}
