// The stack keeps its values in slots 0 .. top-1 of one buffer allocated up front, so every
// operation is a bounds check, one slot access and an index update: no allocation after
// stack_create, and nothing that can fail besides the two allocations there.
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
    // The bound is the build-time constant, so a push can never write past the buffer whatever
    // the caller did to the record's other fields.
    if (s->top >= STACK_CAPACITY) {
        std::printf("STACK IS FULL!");
        return;
    }
    s->items[s->top] = value;
    ++s->top;
}

int32_t stack_pop(stack *s) {
    assert(is_valid(s));
    if (stack_is_empty(s) != 0) {
        std::printf("STACK IS EMPTY!");
        return -1;
    }
    --s->top;
    return s->items[s->top];  // the vacated slot keeps its value; only top moves
}

int stack_is_empty(const stack *s) {
    assert(is_valid(s));
    return s->top == 0 ? 1 : 0;
}

void stack_free(stack *s) {
    assert(is_valid(s));
    std::free(s->items);
    std::free(s);
}
