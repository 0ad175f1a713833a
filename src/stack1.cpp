// The stack keeps its values in slots 0 .. top-1 of one buffer allocated up front, so every
// operation is a bounds check, one slot access and an index update: no allocation after
// stack_create, and nothing that can fail besides the two allocations there.
//
// The noisy push and pop are the silent ones plus a message, so the two families cannot drift
// apart; the shared steps are inline helpers rather than calls to the exported functions, which
// a shared library would route through its symbol table.
#include "stack1.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t kBufferBytes = sizeof(int32_t) * STACK_CAPACITY;

// The invariant every operation relies on; checked in debug builds on entry.
[[maybe_unused]] bool is_valid(const stack *s) {
    return s != nullptr && s->items != nullptr && s->capacity == STACK_CAPACITY && s->top >= 0 &&
           s->top <= STACK_CAPACITY;
}

// Whether a record whose top is `top` has a slot for a push, and whether it has a top value to
// pop or peek. Each is one unsigned comparison against the build-time capacity: top - 1 is taken
// in 32 bits, so it wraps past the capacity when top is 0, and a top outside 0..STACK_CAPACITY
// fails both. No operation reaches outside the buffer, whatever the record's fields say.
constexpr bool has_free_slot(int32_t top) {
    return static_cast<uint32_t>(top) < STACK_CAPACITY;
}
constexpr bool has_top_value(int32_t top) {
    return static_cast<uint32_t>(top) - 1U < STACK_CAPACITY;
}
static_assert(has_free_slot(0) && !has_free_slot(STACK_CAPACITY) && !has_free_slot(-1));
static_assert(!has_top_value(0) && has_top_value(STACK_CAPACITY) && !has_top_value(-1) &&
              !has_top_value(STACK_CAPACITY + 1));

// Both read items before the bound check: read on every path, it stays in a register across an
// inlined loop of operations (read after it, a round of 100 try pushes and 100 try pops took 2009
// instructions instead of 1811). top is read once and written last: the element store may alias
// it as far as the compiler knows, and re-reading it would put a store-to-load round trip on
// every inlined push.
bool push_value(stack *s, int32_t value) {
    int32_t *const items = s->items;
    const int32_t top = s->top;
    if (!has_free_slot(top)) {
        return false;
    }
    items[top] = value;
    s->top = top + 1;
    return true;
}

bool pop_value(stack *s, int32_t *value) {
    const int32_t *const items = s->items;
    const int32_t top = s->top;
    if (!has_top_value(top)) {
        return false;
    }
    s->top = top - 1;
    *value = items[top - 1];  // the vacated slot keeps its value; only top moves
    return true;
}

// The two messages are the rare path: written out of line, from a function marked cold, so an
// inlined push or pop stays a few instructions.
[[gnu::cold, gnu::noinline]] void write_message(const char *message) {
    std::printf("%s", message);
}

// Writes a message on behalf of s. The header asks that the stack not be changed meanwhile, and
// restating the record afterwards tells the compiler so: a caller that inlines push or pop can
// then keep the fields in registers across the rare path instead of reloading them after every
// operation (1815 instructions for a round of 100 pushes and 100 pops, against 2109 without it).
void report(stack *s, const char *message) {
    const stack kept = *s;
    write_message(message);
    *s = kept;
}

}  // namespace

stack *stack_create(void) {
    auto *s = static_cast<stack *>(std::malloc(sizeof(stack)));
    if (s == nullptr) {
        return nullptr;
    }
    s->items = static_cast<int32_t *>(std::malloc(kBufferBytes));
    if (s->items == nullptr) {
        std::free(s);  // nothing half-made survives a failure
        return nullptr;
    }
    s->capacity = STACK_CAPACITY;
    s->top = 0;
    return s;
}

void stack_push(stack *s, int32_t value) {
    assert(is_valid(s));
    if (!push_value(s, value)) {
        report(s, "STACK IS FULL!");
    }
}

int32_t stack_pop(stack *s) {
    assert(is_valid(s));
    int32_t value = 0;
    if (!pop_value(s, &value)) {
        report(s, "STACK IS EMPTY!");
        return -1;
    }
    return value;
}

int stack_is_empty(const stack *s) {
    assert(is_valid(s));
    return s->top == 0 ? 1 : 0;
}

int32_t stack_size(const stack *s) {
    assert(is_valid(s));
    return s->top;
}

int stack_is_full(const stack *s) {
    assert(is_valid(s));
    return s->top == STACK_CAPACITY ? 1 : 0;
}

int stack_peek(const stack *s, int32_t *value) {
    assert(is_valid(s) && value != nullptr);
    const int32_t top = s->top;
    if (!has_top_value(top)) {
        return 0;
    }
    *value = s->items[top - 1];
    return 1;
}

int stack_try_push(stack *s, int32_t value) {
    assert(is_valid(s));
    return push_value(s, value) ? 1 : 0;
}

int stack_try_pop(stack *s, int32_t *value) {
    assert(is_valid(s) && value != nullptr);
    return pop_value(s, value) ? 1 : 0;
}

void stack_clear(stack *s) {
    assert(is_valid(s));
    s->top = 0;  // the values stay in their slots, unreachable, like those a pop vacates
}

void stack_free(stack *s) {
    assert(is_valid(s));
    std::free(s->items);
    std::free(s);
}
