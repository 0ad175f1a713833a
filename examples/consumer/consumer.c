/* Pushes 1 2 3 onto a stack and prints every value it holds, top first, without taking one off;
 * then pops them all, to show that the stack was left as it was. From C (C99 on). */
#include <stack1.h>
#include <stdio.h>

int main(void) {
    stack *s = stack_create();
    int32_t i;
    int32_t value;
    if (s == NULL) {
        fputs("out of memory\n", stderr);
        return 1;
    }
    for (i = 1; i <= 3; ++i) {
        stack_push(s, i);
    }
    fputs("c:", stdout);
    for (i = 0; stack_peek_at(s, i, &value); ++i) { /* depth 0 is the top */
        printf(" %d", (int)value);
    }
    putchar('\n');
    for (i = 3; i >= 1; --i) {
        if (stack_pop(s) != i) {
            fputs("the stack changed\n", stderr);
            return 1;
        }
    }
    stack_free(s);
    return 0;
}
