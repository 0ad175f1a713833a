/* The header compiled as C: a C caller can name the type, use the constant and call every
 * function. Every slot is written and read back, once through the silent functions (the inline
 * definitions, in an inline build) and once through stack_push and stack_pop (the library's), so
 * that each side reads what the other wrote, in every slot; every depth is read in place too, and
 * a full stack's copy gives back every value. Prints "ok" as its last act. */
#include <stdio.h>
#include <string.h>

#include "stack1.h"

/* What slot i holds: a different value in each slot, and never the slot's own index. */
static int32_t value_at(int32_t i) {
    return -3 * i - 7;
}

/* Fills s from empty, through stack_try_push or stack_push, checking the top after each push,
 * then the refused push of a full stack. */
static int fill(stack *s, int through_try_push) {
    int32_t i;
    int32_t value = 0;
    int ok = 1;
    for (i = 0; i < STACK_CAPACITY; ++i) {
        if (through_try_push) {
            ok = ok && stack_try_push(s, value_at(i)) == 1;
        } else {
            stack_push(s, value_at(i));
        }
        ok = ok && stack_size(s) == i + 1 && stack_peek(s, &value) == 1 && value == value_at(i);
    }
    ok = ok && stack_is_full(s) == 1 && stack_is_empty(s) == 0;
    return ok && stack_try_push(s, -1) == 0 && stack_size(s) == STACK_CAPACITY;
}

/* Empties a full s, through stack_try_pop or stack_pop, checking every value on the way down. */
static int drain(stack *s, int through_try_pop) {
    int32_t i;
    int32_t value = 0;
    int ok = 1;
    for (i = STACK_CAPACITY - 1; i >= 0; --i) {
        ok = ok && stack_peek(s, &value) == 1 && value == value_at(i);
        if (through_try_pop) {
            ok = ok && stack_try_pop(s, &value) == 1 && value == value_at(i);
        } else {
            ok = ok && stack_pop(s) == value_at(i);
        }
        ok = ok && stack_size(s) == i && stack_is_full(s) == 0;
    }
    ok = ok && stack_is_empty(s) == 1 && stack_peek(s, &value) == 0;
    return ok && stack_try_pop(s, &value) == 0 && value == value_at(0);
}

/* Reads every depth of a full s in place, top first, then the refused depths past either end. */
static int peek_every_depth(const stack *s) {
    int32_t depth;
    int32_t value = 0;
    int ok = 1;
    for (depth = 0; depth < STACK_CAPACITY; ++depth) {
        ok = ok && stack_peek_at(s, depth, &value) == 1 &&
             value == value_at(STACK_CAPACITY - 1 - depth);
    }
    value = 1;
    ok = ok && stack_peek_at(s, STACK_CAPACITY, &value) == 0 && stack_peek_at(s, -1, &value) == 0;
    return ok && value == 1 && stack_size(s) == STACK_CAPACITY;
}

int main(void) {
    stack *s = stack_create();
    stack *copy = stack_create();
    int ok;
    if (s == NULL || copy == NULL) {
        stack_free(s);
        stack_free(copy);
        return 1;
    }
    ok = fill(s, 1) && drain(s, 0);
    ok = ok && fill(s, 0) && drain(s, 1);
    ok = ok && fill(s, 1) && peek_every_depth(s);
    /* A copy of the full stack holds every value in every slot; the source keeps them. */
    stack_copy(copy, s);
    ok = ok && peek_every_depth(copy) && drain(copy, 1) && peek_every_depth(s);
    stack_clear(s);
    ok = ok && stack_is_empty(s) == 1 && stack_size(s) == 0 && fill(s, 0);
    stack_copy(copy, s);
    ok = ok && drain(copy, 1) && stack_size(s) == STACK_CAPACITY;
    stack_free(copy);
    stack_free(s);
    ok = ok && strcmp(stack1_version(), STACK1_VERSION) == 0;
    puts(ok ? "ok" : "FAILED");
    return ok ? 0 : 1;
}
