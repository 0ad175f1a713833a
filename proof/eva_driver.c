/* A caller of every function that stack1.h defines inline, on records whose top is any int32_t
 * at all, for Frama-C's Eva: a second, independent check that no call, on a sound or a damaged
 * record, reads or writes outside the buffer or overflows. Read only by Frama-C; the form of the
 * definitions is chosen as for forms.c. */
#include <stdint.h>

#include "__fc_builtin.h"
#include "stack1.h"

static int32_t any_int32(void) {
    return (int32_t)Frama_C_interval(INT32_MIN, INT32_MAX);
}

int main(void) {
    int32_t slots[STACK_CAPACITY];
    int32_t other_slots[STACK_CAPACITY];
    Frama_C_make_unknown((char *)slots, sizeof slots); /* every slot holds some value */
    Frama_C_make_unknown((char *)other_slots, sizeof other_slots);
    stack s = {slots, STACK_CAPACITY, any_int32()};
    stack other = {other_slots, STACK_CAPACITY, any_int32()};
    int32_t value = any_int32();
    int seen = 0;

    seen += stack_is_empty(&s);
    seen += stack_size(&s) == 0;
    seen += stack_is_full(&s);
    seen += stack_peek(&s, &value);
    seen += stack_peek_at(&s, any_int32(), &value);
    seen += stack_try_push(&s, any_int32());
    s.top = any_int32();
    seen += stack_try_pop(&s, &value);
    s.top = any_int32();
    stack_copy(&other, &s);
    s.top = any_int32();
    stack_copy(&s, &s);
    s.top = any_int32();
    stack_clear(&s);
    return seen + (int)(value & 1);
}
