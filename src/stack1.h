/* stack1: a fixed-capacity last-in, first-out stack of signed 32-bit integers.
 *
 * A stack holds at most STACK_CAPACITY values in one heap buffer that is allocated when the
 * stack is made and never grows. The caller of stack_create owns the stack and hands it back to
 * stack_free exactly once. Callers hold it by pointer and leave its fields alone. A stack keeps
 * no shared state and takes no locks: use each one from one thread at a time.
 *
 * stack_push and stack_pop write a message to standard output (printf, no line break) when they
 * cannot act: STACK1_MESSAGE_FULL and STACK1_MESSAGE_EMPTY. Every other function is silent;
 * stack_try_push and stack_try_pop report the same cases through their result. Of the stack's
 * own functions only stack_create and stack_free touch the heap, though the first message in a
 * process may make the C library allocate its stdout buffer.
 *
 * Usable from C (C99 on) and C++; stack1.hpp wraps the record in an owning C++ class. */
#ifndef STACK1_H
#define STACK1_H

#include <stddef.h>
#include <stdint.h>

/* STACK1_API marks the library's interface. A shared build (STACK1_SHARED) exports these symbols
 * and nothing else, and a Windows caller of the DLL imports them. A static build leaves them
 * hidden, so a caller's own shared library does not re-export them. stack1.cpp defines
 * STACK1_BUILDING: the library is that file compiled on its own, with no flag. */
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

/* The silent functions, those that never write a message (stack_is_empty and those declared
 * with it), are exported by the library. A caller that defines STACK1_INLINE before including this
 * header gets them as inline definitions instead: the same code, compiled into the caller, with no
 * call into the library. Every other function is always a call into the library. In a debug build
 * the inline copies assert that their pointers are not null; define STACK1_CHECK_RECORD as well to
 * have them assert the whole record on every call, as the library's own copies do. */
#if defined(STACK1_INLINE) && defined(STACK1_BUILDING)
#error "STACK1_INLINE is for callers; the library itself exports these functions"
#endif
#ifdef STACK1_INLINE
#define STACK1_INLINABLE static inline
#else
#define STACK1_INLINABLE STACK1_API
#endif

/* STACK1_NODISCARD marks a C function whose result says whether it acted: a C caller that
 * drops it is warned, and a (void) cast says the drop is meant. C23's [[nodiscard]] where the
 * standard has it, clang's warn_unused_result before that (gcc's is not silenced by a cast, so gcc
 * warns from C23 on only). In C++ the stack1::Stack members carry [[nodiscard]] instead. */
#if defined(__cplusplus)
#define STACK1_NODISCARD
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ > 201710L
#define STACK1_NODISCARD [[nodiscard]]
#elif defined(__clang__)
#define STACK1_NODISCARD __attribute__((warn_unused_result))
#else
#define STACK1_NODISCARD
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The version of this header, which is the version of the library it came with. A caller that
 * must know it runs against the library it was built with compares stack1_version() with
 * STACK1_VERSION. */
#define STACK1_VERSION_MAJOR 1
#define STACK1_VERSION_MINOR 4
#define STACK1_VERSION_PATCH 0
#define STACK1_VERSION "1.4.0"

/* The number of values a stack can hold. A header constant: it is compiled into every caller as
 * well as into the library, so both must be built from the same header. */
enum { STACK_CAPACITY = 100 };

/* The messages that stack_push and stack_pop write, exactly as written: no line break follows. */
#define STACK1_MESSAGE_FULL "STACK IS FULL!"
#define STACK1_MESSAGE_EMPTY "STACK IS EMPTY!"

/* The stack record. Made only by stack_create and released only by stack_free. A record whose
 * top is outside 0 to STACK_CAPACITY (a damaged one) holds nothing and has no room: it is empty,
 * full and of size 0, and every push, pop and peek is refused, until stack_clear makes it a sound
 * empty stack again (debug builds of the library stop on it instead, at an assertion). So a fill
 * loop must be written on stack_is_full or on stack_try_push's result, never on stack_size. */
typedef struct stack {
    int32_t *items;   /* element buffer of STACK_CAPACITY slots, owned by the record */
    int32_t capacity; /* number of slots in items, always STACK_CAPACITY */
    int32_t top;      /* number of values held; the top value is items[top - 1] */
} stack;

/* Whether the record that s points to is sound: its buffer is there, its capacity is
 * STACK_CAPACITY and its top is from 0 to STACK_CAPACITY. Every record that stack_create made
 * and the functions below kept is sound; debug builds of the library assert it on every call.
 * s is evaluated more than once, and must not be null. */
#ifdef __cplusplus
#define STACK1_NULL_ nullptr
#else
#define STACK1_NULL_ NULL
#endif
#define STACK1_RECORD_IS_SOUND(s)                                                      \
    ((s)->items != STACK1_NULL_ && (s)->capacity == STACK_CAPACITY && (s)->top >= 0 && \
     (s)->top <= STACK_CAPACITY)

/* Makes a new, empty stack and returns it; the caller owns it until stack_free.
 * When memory cannot be had, returns null; nothing is left allocated and nothing is written. */
STACK1_API stack *stack_create(void);

/* Puts value on top of s.
 * Requires: s came from stack_create and was not freed.
 * When s already holds STACK_CAPACITY values, writes STACK1_MESSAGE_FULL and leaves s
 * unchanged. */
STACK1_API void stack_push(stack *s, int32_t value);

/* Removes the top value of s and returns it.
 * Requires: s came from stack_create and was not freed.
 * When s is empty, writes STACK1_MESSAGE_EMPTY, returns -1 and leaves s unchanged; since -1 can
 * also be a stored value, use stack_try_pop (or ask stack_is_empty first) to tell them apart. */
STACK1_API int32_t stack_pop(stack *s);

/* In C++ with STACK1_INLINE the silent functions are the inline definitions further down, brought
 * into the global namespace; they are declared here for C and for calls into the library. */
#if !defined(STACK1_INLINE) || !defined(__cplusplus)
/* Returns 1 when s holds no value, else 0.
 * Requires: s came from stack_create and was not freed. */
STACK1_INLINABLE int stack_is_empty(const stack *s);

/* Returns the number of values s holds, from 0 to STACK_CAPACITY; 0 for a damaged record.
 * Requires: s came from stack_create and was not freed. */
STACK1_INLINABLE int32_t stack_size(const stack *s);

/* Returns 1 when s holds STACK_CAPACITY values, else 0.
 * Requires: s came from stack_create and was not freed. */
STACK1_INLINABLE int stack_is_full(const stack *s);

/* Stores the top value of s in *value and returns 1; s is unchanged.
 * Requires: s came from stack_create and was not freed; value is not null and points into
 * neither s nor its buffer.
 * When s is empty, returns 0 and leaves *value untouched. */
STACK1_NODISCARD STACK1_INLINABLE int stack_peek(const stack *s, int32_t *value);

/* Stores the value depth places below the top of s in *value and returns 1; s is unchanged.
 * Depth 0 is the top, as stack_peek reads it, and stack_size(s) - 1 is the bottom.
 * Requires: s came from stack_create and was not freed; value is not null and points into
 * neither s nor its buffer.
 * When depth is negative or not below stack_size(s), returns 0 and leaves *value untouched. */
STACK1_NODISCARD STACK1_INLINABLE int stack_peek_at(const stack *s, int32_t depth, int32_t *value);

/* Puts value on top of s and returns 1, writing nothing.
 * Requires: s came from stack_create and was not freed.
 * When s already holds STACK_CAPACITY values, returns 0 and leaves s unchanged. */
STACK1_NODISCARD STACK1_INLINABLE int stack_try_push(stack *s, int32_t value);

/* Removes the top value of s, stores it in *value and returns 1, writing nothing; unlike
 * stack_pop, it tells a stored -1 from an empty stack.
 * Requires: s came from stack_create and was not freed; value is not null and points into
 * neither s nor its buffer.
 * When s is empty, returns 0 and leaves s and *value untouched. */
STACK1_NODISCARD STACK1_INLINABLE int stack_try_pop(stack *s, int32_t *value);

/* Removes every value from s. The buffer stays: nothing is allocated or released.
 * Requires: s came from stack_create and was not freed. */
STACK1_INLINABLE void stack_clear(stack *s);

/* Makes dst hold exactly the values src holds, in the same order, in dst's own buffer: nothing
 * is allocated and src is unchanged. A damaged src holds nothing, so dst is then empty; a
 * damaged dst is made sound, as stack_clear makes it. A sound stack copied onto itself
 * (dst == src) is unchanged.
 * Requires: dst and src came from stack_create and were not freed. */
STACK1_INLINABLE void stack_copy(stack *dst, const stack *src);
#endif

/* Returns the version the library was built as, such as "1.4.0": a static string, never null. */
STACK1_API const char *stack1_version(void);

/* Releases s and its buffer; s must not be used again. Does nothing when s is null, as free does.
 * Requires: s is null, or came from stack_create and was not freed. */
STACK1_API void stack_free(stack *s);

#ifdef __cplusplus
} /* extern "C" */
#endif

/* ---- Definitions of the silent functions. Nothing below is part of the interface. They are
 * compiled in one of three forms, from this one text:
 *  - the library's exported copies, when stack1.cpp compiles them (STACK1_BUILDING);
 *  - in C with STACK1_INLINE, static inline copies in the caller;
 *  - in C++, inline functions in namespace stack1::detail, with external linkage, so that every
 *    translation unit holds the same definition of them and of the stack1::Stack members that
 *    call them, whatever it includes first. With STACK1_INLINE they are also the global names.
 *
 * Debug builds assert, before anything is read, that s (and value, where it is taken) is not
 * null, one pointer to an assertion; the full record check (buffer, capacity, top in range) is
 * made in the library's own copies, and in callers' inline copies only when they define
 * STACK1_CHECK_RECORD, since the range test that every function makes (the queries included)
 * already treats a damaged top as a stack that holds nothing and has no room, in every build. */
#if defined(STACK1_BUILDING) || defined(STACK1_INLINE) || defined(__cplusplus)
#include <assert.h>

#if defined(STACK1_BUILDING)
#define STACK1_DEFINED_ STACK1_API
#ifdef __cplusplus
extern "C" {
#endif
#elif defined(__cplusplus)
#define STACK1_DEFINED_ inline
namespace stack1 { /* NOLINT(modernize-concat-nested-namespaces): C++11 callers too */
namespace detail {
#else
#define STACK1_DEFINED_ static inline
#endif

/* An assertion prints its condition as written, so each is spelled out in the caller's own
 * language and names the argument: "s != NULL" in C, "s != nullptr" in C++. */
#ifdef __cplusplus
/* NOLINTNEXTLINE(bugprone-macro-parentheses): the message shows the argument as written */
#define STACK1_ASSERT_NOT_NULL_(pointer) assert(pointer != nullptr)
#define STACK1_INDEX_(top) static_cast<uint32_t>(top)
#else
#define STACK1_ASSERT_NOT_NULL_(pointer) assert(pointer != NULL)
#define STACK1_INDEX_(top) ((uint32_t)(top))
#endif

/* The record as stack_create leaves it and every operation keeps it, asserted of s on entry where
 * the full check is on; elsewhere the null test alone is asserted, before any field is read. */
#if defined(STACK1_BUILDING) || defined(STACK1_CHECK_RECORD)
#define STACK1_ASSERT_SOUND_(record) assert(STACK1_RECORD_IS_SOUND(record))
#else
#define STACK1_ASSERT_SOUND_(record) ((void)0)
#endif

/* Each operation reads top once and bounds it against the build-time capacity, never against
 * the record's fields, so a damaged record is refused and no slot outside the buffer is touched.
 * The queries make the same tests as the operations they predict: stack_is_empty is 1 exactly
 * when a pop would be refused, stack_is_full exactly when a push would be, and stack_size counts
 * the values a pop can reach. The bound test is signed; the slot is then indexed as unsigned,
 * which costs no sign extension. */
STACK1_DEFINED_ int stack_is_empty(const stack *s) {
    STACK1_ASSERT_NOT_NULL_(s);
    STACK1_ASSERT_SOUND_(s);
    const int32_t top = s->top;
    return (top > 0 && top <= STACK_CAPACITY) ? 0 : 1;
}

STACK1_DEFINED_ int32_t stack_size(const stack *s) {
    STACK1_ASSERT_NOT_NULL_(s);
    STACK1_ASSERT_SOUND_(s);
    const int32_t top = s->top;
    return (top >= 0 && top <= STACK_CAPACITY) ? top : 0;
}

STACK1_DEFINED_ int stack_is_full(const stack *s) {
    STACK1_ASSERT_NOT_NULL_(s);
    STACK1_ASSERT_SOUND_(s);
    const int32_t top = s->top;
    return (top >= 0 && top < STACK_CAPACITY) ? 0 : 1;
}

STACK1_DEFINED_ int stack_peek(const stack *s, int32_t *value) {
    STACK1_ASSERT_NOT_NULL_(s);
    STACK1_ASSERT_NOT_NULL_(value);
    STACK1_ASSERT_SOUND_(s);
    const int32_t top = s->top;
    if (top <= 0 || top > STACK_CAPACITY) {
        return 0;
    }
    *value = s->items[STACK1_INDEX_(top) - 1U];
    return 1;
}

/* depth is bounded by top, which is itself in range, so top - depth is a slot number from 1 to
 * STACK_CAPACITY; at depth 0 the test and the slot are stack_peek's. */
STACK1_DEFINED_ int stack_peek_at(const stack *s, int32_t depth, int32_t *value) {
    STACK1_ASSERT_NOT_NULL_(s);
    STACK1_ASSERT_NOT_NULL_(value);
    STACK1_ASSERT_SOUND_(s);
    const int32_t top = s->top;
    if (top <= 0 || top > STACK_CAPACITY || depth < 0 || depth >= top) {
        return 0;
    }
    *value = s->items[STACK1_INDEX_(top - depth) - 1U];
    return 1;
}

/* items is read on every path, before the bound check, so that it stays in a register across a
 * loop of inlined calls; top is written last. */
STACK1_DEFINED_ int stack_try_push(stack *s, int32_t value) {
    STACK1_ASSERT_NOT_NULL_(s);
    STACK1_ASSERT_SOUND_(s);
    int32_t *const items = s->items;
    const int32_t top = s->top;
    if (top < 0 || top >= STACK_CAPACITY) {
        return 0;
    }
    items[STACK1_INDEX_(top)] = value;
    s->top = top + 1;
    return 1;
}

STACK1_DEFINED_ int stack_try_pop(stack *s, int32_t *value) {
    STACK1_ASSERT_NOT_NULL_(s);
    STACK1_ASSERT_NOT_NULL_(value);
    STACK1_ASSERT_SOUND_(s);
    const int32_t *const items = s->items;
    const int32_t top = s->top;
    if (top <= 0 || top > STACK_CAPACITY) {
        return 0;
    }
    s->top = top - 1;
    *value = items[STACK1_INDEX_(top) - 1U]; /* the vacated slot keeps its value; only top moves */
    return 1;
}

STACK1_DEFINED_ void stack_clear(stack *s) {
    STACK1_ASSERT_NOT_NULL_(s);
    STACK1_ASSERT_SOUND_(s);
    s->top = 0; /* the values stay in their slots, unreachable, like those a pop vacates */
}

/* The count is src's top bounded as stack_size bounds it, so no slot outside either buffer is
 * read or written. A copy onto itself moves no value: it stores the top it read, or 0 where
 * that top was damaged. */
STACK1_DEFINED_ void stack_copy(stack *dst, const stack *src) {
    STACK1_ASSERT_NOT_NULL_(dst);
    STACK1_ASSERT_NOT_NULL_(src);
    STACK1_ASSERT_SOUND_(dst);
    STACK1_ASSERT_SOUND_(src);
    const int32_t top = src->top;
    const int32_t count = (top >= 0 && top <= STACK_CAPACITY) ? top : 0;
    const stack *const target = dst; /* src's own type: compared with no conversion */
    if (target != src) {
        int32_t *const to = dst->items;
        const int32_t *const from = src->items;
        /*@ loop invariant 0 <= i <= count;
            loop invariant \forall integer k; 0 <= k < i ==> to[k] == from[k];
            loop assigns i, to[0 .. count - 1];
            loop variant count - i; */
        for (int32_t i = 0; i < count; ++i) {
            to[STACK1_INDEX_(i)] = from[STACK1_INDEX_(i)];
        }
    }
    dst->top = count;
}

#undef STACK1_ASSERT_SOUND_
#undef STACK1_INDEX_
#undef STACK1_ASSERT_NOT_NULL_
#undef STACK1_DEFINED_
#if defined(STACK1_BUILDING)
#ifdef __cplusplus
} /* extern "C" */
#endif
#elif defined(__cplusplus)
} /* namespace detail */
} /* namespace stack1 */
#ifdef STACK1_INLINE
using stack1::detail::stack_clear;
using stack1::detail::stack_copy;
using stack1::detail::stack_is_empty;
using stack1::detail::stack_is_full;
using stack1::detail::stack_peek;
using stack1::detail::stack_peek_at;
using stack1::detail::stack_size;
using stack1::detail::stack_try_pop;
using stack1::detail::stack_try_push;
#endif
#endif
#endif /* STACK1_BUILDING || STACK1_INLINE || __cplusplus */

#endif /* STACK1_H */
