/* The contracts of stack1.h's seven silent functions, in ACSL, for Frama-C's WP. They restate the
 * header's comments, one behaviour for the case that acts and one for the case that refuses, and
 * attach to whichever form of the definitions forms.c compiled (Frama-C merges a contract written
 * on a later declaration into the definition).
 *
 * What a function may assume on entry depends on the build, because a debug build asserts and
 * the prover must show every assert holds:
 *  - with NDEBUG, or in a caller's inline copies without STACK1_CHECK_RECORD, only that s points
 *    at a record whose buffer has STACK_CAPACITY slots; top may hold any value at all, so the
 *    runtime-error goals cover a damaged top outside 0..STACK_CAPACITY as well;
 *  - in the library's copies, or with STACK1_CHECK_RECORD, with assertions on, also that the
 *    record is sound (capacity and top in range), which is what the asserts check.
 * A value pointer must not point into the record or its buffer: the contracts promise that s is
 * unchanged, or changed only as stated, and a write through value must not change it. */
#ifndef STACK1_CONTRACTS_H
#define STACK1_CONTRACTS_H

#include "stack1.h"

/*@ predicate record(stack *s) =
      \valid(s) && \valid(s->items + (0 .. STACK_CAPACITY - 1)) &&
      \separated(s, s->items + (0 .. STACK_CAPACITY - 1));

    predicate sound(stack *s) =
      s->capacity == STACK_CAPACITY && 0 <= s->top <= STACK_CAPACITY;

    predicate outside(stack *s, int32_t *value) =
      \valid(value) && \separated(value, s, s->items + (0 .. STACK_CAPACITY - 1));

    predicate holds_value(stack *s) = 0 < s->top <= STACK_CAPACITY;

    predicate has_room(stack *s) = 0 <= s->top < STACK_CAPACITY;

    predicate same_slots{L1, L2}(stack *s) =
      \forall integer i; 0 <= i < STACK_CAPACITY ==>
        \at(s->items[i], L1) == \at(s->items[i], L2);
*/

#if !defined(NDEBUG) && (defined(STACK1_BUILDING) || defined(STACK1_CHECK_RECORD))
/*@ predicate entry(stack *s) = record(s) && sound(s); */
#else
/*@ predicate entry(stack *s) = record(s); */
#endif

/*@ requires entry((stack *)s);
    assigns \nothing;
    behavior empty:
      assumes s->top == 0;
      ensures \result == 1;
    behavior not_empty:
      assumes s->top != 0;
      ensures \result == 0;
    complete behaviors;
    disjoint behaviors;
*/
STACK1_INLINABLE int stack_is_empty(const stack *s);

/*@ requires entry((stack *)s);
    assigns \nothing;
    ensures \result == s->top;
*/
STACK1_INLINABLE int32_t stack_size(const stack *s);

/*@ requires entry((stack *)s);
    assigns \nothing;
    behavior full:
      assumes s->top == STACK_CAPACITY;
      ensures \result == 1;
    behavior not_full:
      assumes s->top != STACK_CAPACITY;
      ensures \result == 0;
    complete behaviors;
    disjoint behaviors;
*/
STACK1_INLINABLE int stack_is_full(const stack *s);

/*@ requires entry((stack *)s);
    requires outside((stack *)s, value);
    assigns *value;
    behavior holds_value:
      assumes holds_value((stack *)s);
      ensures *value == s->items[s->top - 1];
      ensures \result == 1;
    behavior empty_or_damaged:
      assumes !holds_value((stack *)s);
      ensures *value == \old(*value);
      ensures \result == 0;
    complete behaviors;
    disjoint behaviors;
*/
STACK1_INLINABLE int stack_peek(const stack *s, int32_t *value);

/*@ requires entry(s);
    assigns s->top, s->items[s->top];
    behavior has_room:
      assumes has_room(s);
      ensures s->top == \old(s->top) + 1;
      ensures s->items[\old(s->top)] == value;
      ensures \forall integer i; 0 <= i < STACK_CAPACITY && i != \old(s->top) ==>
                s->items[i] == \old(s->items[i]);
      ensures \result == 1;
    behavior full_or_damaged:
      assumes !has_room(s);
      ensures s->top == \old(s->top);
      ensures same_slots{Pre, Post}(s);
      ensures \result == 0;
    complete behaviors;
    disjoint behaviors;
*/
STACK1_INLINABLE int stack_try_push(stack *s, int32_t value);

/*@ requires entry(s);
    requires outside(s, value);
    assigns s->top, *value;
    behavior holds_value:
      assumes holds_value(s);
      ensures s->top == \old(s->top) - 1;
      ensures *value == s->items[s->top];
      ensures same_slots{Pre, Post}(s);
      ensures \result == 1;
    behavior empty_or_damaged:
      assumes !holds_value(s);
      ensures s->top == \old(s->top);
      ensures *value == \old(*value);
      ensures same_slots{Pre, Post}(s);
      ensures \result == 0;
    complete behaviors;
    disjoint behaviors;
*/
STACK1_INLINABLE int stack_try_pop(stack *s, int32_t *value);

/*@ requires entry(s);
    assigns s->top;
    ensures s->top == 0;
    ensures same_slots{Pre, Post}(s);
*/
STACK1_INLINABLE void stack_clear(stack *s);

#endif
