// The call floor's definitions (see call_floor.h): each reads and writes the record and returns,
// with no test of the record, its bounds or its pointers.
#include "call_floor.h"

extern "C" {

int stack1_floor_try_push(stack *s, int32_t value) {
    s->items[s->top] = value;
    s->top = s->top + 1;
    return 1;
}

int stack1_floor_try_pop(stack *s, int32_t *value) {
    s->top = s->top - 1;
    *value = s->items[s->top];
    return 1;
}

int stack1_floor_peek(const stack *s, int32_t *value) {
    *value = s->items[s->top - 1];
    return 1;
}

}  // extern "C"
