/* stack1: a fixed-capacity last-in, first-out stack of signed 32-bit integers.
 *
 * A stack holds at most STACK_CAPACITY values in one heap buffer that is allocated when the
 * stack is made and never grows. The caller of stack_create owns the stack and hands it back to
 * stack_free exactly once. Callers hold it by pointer and leave its fields alone. A stack keeps
 * no shared state and takes no locks: use each one from one thread at a time.
 *
 * stack_push and stack_pop write a message to standard output (printf, no line break) when they
 * cannot act: "STACK IS FULL!" and "STACK IS EMPTY!". The stack must not be changed while such a
 * message is written (by a custom stdout stream, say): afterwards the operation restores the
 * record as it was before the message, which would undo such a change. Every other function is
 * silent; stack_try_push and stack_try_pop report the same cases through their result. Only
 * stack_create and stack_free touch the heap.
 *
 * Usable from C and C++. */
#ifndef STACK1_H
#define STACK1_H

#include <stdint.h>

/* STACK1_API marks the library's interface. A shared build (STACK1_SHARED) exports these symbols
 * and nothing else, and a Windows caller of the DLL imports them. A static build leaves them
 * hidden, so a caller's own shared library does not re-export them. */
#if defined(STACK1_SHARED) && defined(_WIN32)
#ifdef STACK1_BUILDING
#define STACK1_API __declspec(dllexport)
#else
#define STACK1_API __declspec(dllimport)
#endif
#elif defined(STACK1_SHARED) && defined(STACK1_BUILDING) && defined(__GNUC__)
#define STACK1_API __attribute__((visibility("default")))
#else
#define STACK1_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The number of values a stack can hold, fixed when the library is built. */
enum { STACK_CAPACITY = 100 };

/* The stack record. Made only by stack_create and released only by stack_free. */
typedef struct stack {
    int32_t *items;   /* element buffer of STACK_CAPACITY slots, owned by the record */
    int32_t capacity; /* number of slots in items, always STACK_CAPACITY */
    int32_t top;      /* number of values held; the top value is items[top - 1] */
} stack;

/* Makes a new, empty stack and returns it; the caller owns it until stack_free.
 * Returns null when memory cannot be had; nothing is left allocated and nothing is written. */
STACK1_API stack *stack_create(void);

/* Puts value on top of s.
 * Requires: s came from stack_create and was not freed.
 * When s already holds STACK_CAPACITY values, writes "STACK IS FULL!" and leaves s unchanged. */
STACK1_API void stack_push(stack *s, int32_t value);

/* Removes the top value of s and returns it.
 * Requires: s came from stack_create and was not freed.
 * When s is empty, writes "STACK IS EMPTY!", returns -1 and leaves s unchanged; since -1 can
 * also be a stored value, use stack_try_pop (or ask stack_is_empty first) to tell them apart. */
STACK1_API int32_t stack_pop(stack *s);

/* Returns 1 when s holds no value, else 0.
 * Requires: s came from stack_create and was not freed. */
STACK1_API int stack_is_empty(const stack *s);

/* Returns the number of values s holds, from 0 to STACK_CAPACITY.
 * Requires: s came from stack_create and was not freed. */
STACK1_API int32_t stack_size(const stack *s);

/* Returns 1 when s holds STACK_CAPACITY values, else 0.
 * Requires: s came from stack_create and was not freed. */
STACK1_API int stack_is_full(const stack *s);

/* Stores the top value of s in *value and returns 1; s is unchanged.
 * Requires: s came from stack_create and was not freed; value is not null.
 * When s is empty, returns 0 and leaves *value untouched. */
STACK1_API int stack_peek(const stack *s, int32_t *value);

/* Puts value on top of s and returns 1, writing nothing.
 * Requires: s came from stack_create and was not freed.
 * When s already holds STACK_CAPACITY values, returns 0 and leaves s unchanged. */
STACK1_API int stack_try_push(stack *s, int32_t value);

/* Removes the top value of s, stores it in *value and returns 1, writing nothing; unlike
 * stack_pop, it tells a stored -1 from an empty stack.
 * Requires: s came from stack_create and was not freed; value is not null.
 * When s is empty, returns 0 and leaves s and *value untouched. */
STACK1_API int stack_try_pop(stack *s, int32_t *value);

/* Removes every value from s. The buffer stays: nothing is allocated or released.
 * Requires: s came from stack_create and was not freed. */
STACK1_API void stack_clear(stack *s);

/* Releases s and its buffer; s must not be used again.
 * Requires: s came from stack_create and was not freed (null is not accepted). */
STACK1_API void stack_free(stack *s);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* STACK1_H */
