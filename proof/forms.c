/* One form of stack1.h's definitions, as a compiler gets it, with their contracts and the
 * sequences that callers rely on, proved from those contracts alone. Read only by Frama-C:
 *   -DSTACK1_BUILDING       the library's exported copies, as stack1.cpp compiles them
 *   -DSTACK1_INLINE         a C caller's static inline copies
 *   either, with -DNDEBUG   the same with assertions off
 * The C++ copies in namespace stack1::detail are the same text; see forms_match.sh. */
#include "contracts.h"
#include "stack1.h"

/* The sequences below are straight-line code: every call's result is asserted, not tested, so
 * that no branch is left that the contracts make unreachable (a smoke test would flag it). */

/* A push followed by a pop gives back the value pushed and leaves top where it was. */
/*@ requires entry(s) && has_room(s);
    requires outside(s, out);
    assigns s->top, s->items[s->top], *out;
    ensures *out == value;
    ensures s->top == \old(s->top);
*/
void push_then_pop(stack *s, int32_t value, int32_t *out) {
    const int pushed = stack_try_push(s, value);
    const int popped = stack_try_pop(s, out);
    //@ assert pushed == 1 && popped == 1;
}

/* After a clear every query reports an empty stack, and nothing can be taken from it. */
/*@ requires entry(s);
    requires outside(s, out);
    assigns s->top, *out;
    ensures *out == \old(*out);
    ensures s->top == 0;
*/
void clear_then_queries(stack *s, int32_t *out) {
    stack_clear(s);
    const int empty = stack_is_empty(s);
    const int32_t size = stack_size(s);
    const int full = stack_is_full(s);
    const int peeked = stack_peek(s, out);
    const int popped = stack_try_pop(s, out);
    //@ assert empty == 1 && size == 0 && full == 0 && peeked == 0 && popped == 0;
}

/* A push on a full stack is refused and leaves it full. */
/*@ requires entry(s) && s->top == STACK_CAPACITY;
    assigns s->top, s->items[s->top];
    ensures s->top == STACK_CAPACITY;
*/
void full_refuses_push(stack *s, int32_t value) {
    const int pushed = stack_try_push(s, value);
    const int full = stack_is_full(s);
    //@ assert pushed == 0 && full == 1;
}
