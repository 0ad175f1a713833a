/* The contracts of the functions that stack1.h defines inline, in ACSL, for Frama-C's WP. They
 * restate the header's comments, one behaviour for the case that acts and one for each case that
 * refuses or differs, and attach to whichever form of the definitions forms.c compiled (Frama-C
 * merges a contract written on a later declaration into the definition).
 *
 * Each contract requires what the header's "Requires:" sentence states and nothing narrower (the
 * proof gate reads that sentence and proves these requires clauses from it): a record that came
 * from stack_create, whose buffer has STACK_CAPACITY slots of its own, with any top and capacity
 * at all, so the runtime-error goals cover a damaged record in every form; two records are one
 * or wholly apart. What happens on a damaged record depends on the build:
 *  - with NDEBUG, or in a caller's inline copies without STACK1_CHECK_RECORD, a damaged record
 *    holds nothing and has no room: the behaviours below say what each function does with it;
 *  - in the library's copies, or with STACK1_CHECK_RECORD, with assertions on, the record check
 *    fails on any record that STACK1_RECORD_IS_SOUND rejects and the process stops there:
 *    stops(s) below, whose sound(s) is that macro's expression.
 * Every function terminates (`terminates \true`), ends the process only where stops holds
 * (`exits \old(stops(s))`), which is nowhere in the forms that do not check the record, and
 * returns wherever it does not hold (`ensures !\old(stops(s))`). With proof/include/assert.h as
 * the model of assert, a failing assertion is the one exit a body has, and the gate allows no
 * other call. The null assertions never fail: every pointer is required valid. A refusal
 * assigns nothing, not even a value it puts back. A value pointer must not point into the
 * record or its buffer: the contracts promise that s is unchanged, or changed only as stated,
 * and a write through value must not change it. */
#ifndef STACK1_CONTRACTS_H
#define STACK1_CONTRACTS_H

#include "stack1.h"

/*@ predicate record(stack *s) =
      \valid(s) && \valid(s->items + (0 .. STACK_CAPACITY - 1)) &&
      \separated(s, s->items + (0 .. STACK_CAPACITY - 1));

    predicate sound(stack *s) = STACK1_RECORD_IS_SOUND(s);

    predicate outside(stack *s, int32_t *value) =
      \valid(value) && \separated(value, s, s->items + (0 .. STACK_CAPACITY - 1));

    predicate in_range(stack *s) = 0 <= s->top <= STACK_CAPACITY;

    predicate holds_value(stack *s) = 0 < s->top <= STACK_CAPACITY;

    predicate has_room(stack *s) = 0 <= s->top < STACK_CAPACITY;

    predicate holds_depth(stack *s, integer depth) = holds_value(s) && 0 <= depth < s->top;

    predicate same_or_apart(stack *dst, stack *src) =
      dst == src ||
      \separated(dst, src, dst->items + (0 .. STACK_CAPACITY - 1),
                 src->items + (0 .. STACK_CAPACITY - 1));

    logic integer held(stack *s) = (0 <= s->top && s->top <= STACK_CAPACITY) ? s->top : 0;

    predicate same_slots{L1, L2}(stack *s) =
      \forall integer i; 0 <= i < STACK_CAPACITY ==>
        \at(s->items[i], L1) == \at(s->items[i], L2);
*/

#if !defined(NDEBUG) && (defined(STACK1_BUILDING) || defined(STACK1_CHECK_RECORD))
/*@ predicate stops(stack *s) = !sound(s); */
#else
/*@ predicate stops(stack *s) = \false; */
#endif

/* A record that a call returns on, in this form: what a caller may hand one. */
/*@ predicate accepted(stack *s) = record(s) && !stops(s); */

/*@ requires record((stack *)s);
    terminates \true;
    assigns \nothing;
    exits \old(stops((stack *)s));
    ensures !\old(stops((stack *)s));
    behavior holds_value:
      assumes holds_value((stack *)s);
      ensures \result == 0;
    behavior empty_or_damaged:
      assumes !holds_value((stack *)s);
      ensures \result == 1;
    complete behaviors;
    disjoint behaviors;
*/
STACK1_INLINABLE int stack_is_empty(const stack *s);

/*@ requires record((stack *)s);
    terminates \true;
    assigns \nothing;
    exits \old(stops((stack *)s));
    ensures !\old(stops((stack *)s));
    behavior in_range:
      assumes in_range((stack *)s);
      ensures \result == s->top;
    behavior damaged:
      assumes !in_range((stack *)s);
      ensures \result == 0;
    complete behaviors;
    disjoint behaviors;
*/
STACK1_INLINABLE int32_t stack_size(const stack *s);

/*@ requires record((stack *)s);
    terminates \true;
    assigns \nothing;
    exits \old(stops((stack *)s));
    ensures !\old(stops((stack *)s));
    behavior has_room:
      assumes has_room((stack *)s);
      ensures \result == 0;
    behavior full_or_damaged:
      assumes !has_room((stack *)s);
      ensures \result == 1;
    complete behaviors;
    disjoint behaviors;
*/
STACK1_INLINABLE int stack_is_full(const stack *s);

/*@ requires record((stack *)s);
    requires outside((stack *)s, value);
    terminates \true;
    assigns *value;
    exits \old(stops((stack *)s));
    ensures !\old(stops((stack *)s));
    behavior holds_value:
      assumes holds_value((stack *)s);
      ensures *value == s->items[s->top - 1];
      ensures \result == 1;
    behavior empty_or_damaged:
      assumes !holds_value((stack *)s);
      assigns \nothing;
      ensures *value == \old(*value);
      ensures \result == 0;
    complete behaviors;
    disjoint behaviors;
*/
STACK1_INLINABLE int stack_peek(const stack *s, int32_t *value);

/*@ requires record((stack *)s);
    requires outside((stack *)s, value);
    terminates \true;
    assigns *value;
    exits \old(stops((stack *)s));
    ensures !\old(stops((stack *)s));
    behavior holds_depth:
      assumes holds_depth((stack *)s, depth);
      ensures *value == s->items[s->top - 1 - depth];
      ensures \result == 1;
    behavior beyond_or_damaged:
      assumes !holds_depth((stack *)s, depth);
      assigns \nothing;
      ensures *value == \old(*value);
      ensures \result == 0;
    complete behaviors;
    disjoint behaviors;
*/
STACK1_INLINABLE int stack_peek_at(const stack *s, int32_t depth, int32_t *value);

/*@ requires record(s);
    terminates \true;
    assigns s->top, s->items[s->top];
    exits \old(stops(s));
    ensures !\old(stops(s));
    behavior has_room:
      assumes has_room(s);
      ensures s->top == \old(s->top) + 1;
      ensures s->items[\old(s->top)] == value;
      ensures \forall integer i; 0 <= i < STACK_CAPACITY && i != \old(s->top) ==>
                s->items[i] == \old(s->items[i]);
      ensures \result == 1;
    behavior full_or_damaged:
      assumes !has_room(s);
      assigns \nothing;
      ensures s->top == \old(s->top);
      ensures same_slots{Pre, Post}(s);
      ensures \result == 0;
    complete behaviors;
    disjoint behaviors;
*/
STACK1_INLINABLE int stack_try_push(stack *s, int32_t value);

/*@ requires record(s);
    requires outside(s, value);
    terminates \true;
    assigns s->top, *value;
    exits \old(stops(s));
    ensures !\old(stops(s));
    behavior holds_value:
      assumes holds_value(s);
      ensures s->top == \old(s->top) - 1;
      ensures *value == s->items[s->top];
      ensures same_slots{Pre, Post}(s);
      ensures \result == 1;
    behavior empty_or_damaged:
      assumes !holds_value(s);
      assigns \nothing;
      ensures s->top == \old(s->top);
      ensures *value == \old(*value);
      ensures same_slots{Pre, Post}(s);
      ensures \result == 0;
    complete behaviors;
    disjoint behaviors;
*/
STACK1_INLINABLE int stack_try_pop(stack *s, int32_t *value);

/*@ requires record(s);
    terminates \true;
    assigns s->top;
    exits \old(stops(s));
    ensures !\old(stops(s));
    ensures s->top == 0;
    ensures same_slots{Pre, Post}(s);
*/
STACK1_INLINABLE void stack_clear(stack *s);

/*@ requires record(dst) && record((stack *)src);
    requires same_or_apart(dst, (stack *)src);
    terminates \true;
    assigns dst->top, dst->items[0 .. STACK_CAPACITY - 1];
    exits \old(stops(dst) || stops((stack *)src));
    ensures !\old(stops(dst) || stops((stack *)src));
    ensures dst->top == \old(held((stack *)src));
    ensures \forall integer i; 0 <= i < dst->top ==> dst->items[i] == \old(src->items[i]);
    behavior onto_itself:
      assumes dst == src;
      assigns dst->top;
      ensures same_slots{Pre, Post}(dst);
    behavior onto_another:
      assumes dst != src;
      assigns dst->top, dst->items[0 .. held((stack *)src) - 1];
      ensures src->top == \old(src->top);
      ensures same_slots{Pre, Post}((stack *)src);
    complete behaviors;
    disjoint behaviors;
*/
STACK1_INLINABLE void stack_copy(stack *dst, const stack *src);

#endif
