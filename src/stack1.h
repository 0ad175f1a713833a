/* stack1: a fixed-capacity last-in, first-out stack of signed 32-bit integers.
 *
 * A stack holds at most STACK_CAPACITY values in one heap buffer that is allocated when the
 * stack is made and never grows. The caller of stack_create owns the stack and hands it back to
 * stack_free exactly once. Callers hold it by pointer and leave its fields alone. A stack keeps
 * no shared state and takes no locks: use each one from one thread at a time.
 *
 * The module writes only two messages, both to standard output with printf and without a line
 * break: "STACK IS EMPTY!" on a pop from an empty stack and "STACK IS FULL!" on a push to a full
 * one. While a message is written the stack must not be changed (by a custom stdout stream, say):
 * the operation writes the record's fields back, unchanged, once the message is out.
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
 * also be a stored value, ask stack_is_empty first to tell the two apart. */
STACK1_API int32_t stack_pop(stack *s);

/* Returns 1 when s holds no value, else 0.
 * Requires: s came from stack_create and was not freed. */
STACK1_API int stack_is_empty(const stack *s);

/* Releases s and its buffer; s must not be used again.
 * Requires: s came from stack_create and was not freed (null is not accepted). */
STACK1_API void stack_free(stack *s);

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* STACK1_H */
