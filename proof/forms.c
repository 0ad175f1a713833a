/* One form of stack1.h's definitions, as a compiler gets it, with their contracts and the
 * sequences that callers rely on, proved from those contracts alone. Read only by Frama-C:
 *   -DSTACK1_BUILDING       the library's exported copies, as stack1.cpp compiles them
 *   -DSTACK1_INLINE         a C caller's static inline copies
 *   either, with -DNDEBUG   the same with assertions off
 * The C++ copies in namespace stack1::detail are the same text; the proof gate compares them.
 * Each sequence terminates and never ends the process, on every record its form accepts. */
#include "contracts.h"
#include "stack1.h"

/* Every call's result below is asserted, not tested, so that no branch is left that the
 * contracts make unreachable (a smoke test would flag it); the loops test only what a caller's
 * loop would. */

/* A push followed by a pop gives back the value pushed and leaves top where it was. */
/*@ requires accepted(s) && has_room(s);
    requires outside(s, out);
    terminates \true;
    assigns s->top, s->items[s->top], *out;
    exits \false;
    ensures *out == value;
    ensures s->top == \old(s->top);
*/
void push_then_pop(stack *s, int32_t value, int32_t *out) {
    const int pushed = stack_try_push(s, value);
    const int popped = stack_try_pop(s, out);
    //@ assert pushed == 1 && popped == 1;
}

/* After a clear every query reports an empty stack, and nothing can be taken from it. */
/*@ requires accepted(s);
    requires outside(s, out);
    terminates \true;
    assigns s->top, *out;
    exits \false;
    ensures *out == \old(*out);
    ensures s->top == 0;
*/
void clear_then_queries(stack *s, int32_t *out) {
    stack_clear(s);
    const int empty = stack_is_empty(s);
    const int32_t size = stack_size(s);
    const int full = stack_is_full(s);
    const int peeked = stack_peek(s, out);
    const int peeked_at = stack_peek_at(s, 0, out);
    const int popped = stack_try_pop(s, out);
    //@ assert empty == 1 && size == 0 && full == 0;
    //@ assert peeked == 0 && peeked_at == 0 && popped == 0;
}

/* A push on a full stack is refused and leaves it full. */
/*@ requires accepted(s) && s->top == STACK_CAPACITY;
    terminates \true;
    assigns s->top, s->items[s->top];
    exits \false;
    ensures s->top == STACK_CAPACITY;
*/
void full_refuses_push(stack *s, int32_t value) {
    const int pushed = stack_try_push(s, value);
    const int full = stack_is_full(s);
    //@ assert pushed == 0 && full == 1;
}

/* The value at any depth a stack holds is the one that many pops and one more give back. */
/*@ requires accepted(s) && holds_depth(s, depth);
    requires outside(s, at) && outside(s, out) && \separated(at, out);
    terminates \true;
    assigns s->top, *at, *out;
    exits \false;
    ensures *at == *out;
    ensures s->top == \old(s->top) - depth - 1;
*/
void peek_at_agrees_with_pops(stack *s, int32_t depth, int32_t *at, int32_t *out) {
    const int read = stack_peek_at(s, depth, at);
    /*@ loop invariant 0 <= i <= depth;
        loop invariant s->top == \at(s->top, Pre) - i;
        loop invariant accepted(s);
        loop assigns i, s->top, *out;
        loop variant depth - i;
    */
    for (int32_t i = 0; i < depth; i++) {
        const int popped = stack_try_pop(s, out);
        //@ assert popped == 1;
    }
    const int last = stack_try_pop(s, out);
    //@ assert read == 1 && last == 1;
}

/* A loop that pops until stack_is_empty says so, or while stack_size is above 0, ends, on a
 * damaged record too. */
/*@ requires accepted(s);
    requires outside(s, out);
    terminates \true;
    assigns s->top, *out;
    exits \false;
    ensures \old(in_range(s)) ==> s->top == 0;
    ensures !\old(in_range(s)) ==> s->top == \old(s->top);
*/
void drain_loop_ends(stack *s, int on_size, int32_t *out) {
    /*@ loop invariant accepted(s);
        loop invariant \at(in_range(s), Pre) ==> in_range(s);
        loop invariant !\at(in_range(s), Pre) ==> s->top == \at(s->top, Pre);
        loop assigns s->top, *out;
        loop variant s->top;
    */
    while (on_size ? stack_size(s) > 0 : !stack_is_empty(s)) {
        const int popped = stack_try_pop(s, out);
        //@ assert popped == 1;
    }
}

/* A loop that pushes until stack_is_full says so ends, on a damaged record too. */
/*@ requires accepted(s);
    terminates \true;
    assigns s->top, s->items[0 .. STACK_CAPACITY - 1];
    exits \false;
    ensures \old(in_range(s)) ==> s->top == STACK_CAPACITY;
    ensures !\old(in_range(s)) ==> s->top == \old(s->top);
*/
void fill_loop_ends(stack *s, int32_t value) {
    /*@ loop invariant accepted(s);
        loop invariant \at(in_range(s), Pre) ==> in_range(s);
        loop invariant !\at(in_range(s), Pre) ==> s->top == \at(s->top, Pre);
        loop assigns s->top, s->items[0 .. STACK_CAPACITY - 1];
        loop variant STACK_CAPACITY - s->top;
    */
    while (!stack_is_full(s)) {
        const int pushed = stack_try_push(s, value);
        //@ assert pushed == 1;
    }
}

/* After a copy, the copy and the original give back the same top value, and hold as many. */
/*@ requires accepted(dst) && accepted(src) && dst != src && same_or_apart(dst, src);
    requires holds_value(src);
    requires outside(dst, a) && outside(src, a) && outside(dst, b) && outside(src, b);
    requires \separated(a, b);
    terminates \true;
    assigns dst->top, dst->items[0 .. STACK_CAPACITY - 1], src->top, *a, *b;
    exits \false;
    ensures *a == *b;
    ensures dst->top == src->top;
*/
void copy_then_pops_agree(stack *dst, stack *src, int32_t *a, int32_t *b) {
    stack_copy(dst, src);
    const int from_copy = stack_try_pop(dst, a);
    const int from_original = stack_try_pop(src, b);
    //@ assert from_copy == 1 && from_original == 1;
}
