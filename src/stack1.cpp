// The stack keeps its values in slots 0 .. top-1 of one buffer allocated up front, so every
// operation is a bounds check, one slot access and an index update: no allocation after
// stack_create, and nothing that can fail besides the two allocations there.
//
// The silent functions are defined in the header, which this file compiles as the
// library's exported copies (STACK1_BUILDING, defined here so that this file alone, compiled with
// no flag, is the whole library); a caller that defines STACK1_INLINE compiles the same code
// inline, so the two cannot drift apart. The noisy push and pop are the silent ones plus a message.
// A shared library calls its own silent functions directly, not through its symbol table: it is
// built without semantic interposition (see CMakeLists.txt), so they inline here too.
#define STACK1_BUILDING
#include "stack1.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t kBufferBytes = sizeof(int32_t) * STACK_CAPACITY;

// The messages are the rare path: written out of line, from a function marked cold, so an
// inlined push or pop stays a few instructions.
[[gnu::cold, gnu::noinline]] void write_message(const char *message) {
    std::printf("%s", message);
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

// In debug builds each function asserts what it requires of its own argument, so that a failed
// assertion names the function the caller called; the silent functions they call check again.
void stack_push(stack *s, int32_t value) {
    assert(s != nullptr);
    assert(STACK1_RECORD_IS_SOUND(s));
    if (stack_try_push(s, value) == 0) {
        write_message(STACK1_MESSAGE_FULL);
    }
}

int32_t stack_pop(stack *s) {
    assert(s != nullptr);
    assert(STACK1_RECORD_IS_SOUND(s));
    int32_t value = 0;
    if (stack_try_pop(s, &value) == 0) {
        write_message(STACK1_MESSAGE_EMPTY);
        return -1;
    }
    return value;
}

void stack_free(stack *s) {
    if (s == nullptr) {
        return;
    }
    assert(STACK1_RECORD_IS_SOUND(s));
    std::free(s->items);
    std::free(s);
}

const char *stack1_version(void) {
    return STACK1_VERSION;
}
