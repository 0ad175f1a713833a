// With STACK1_INLINE the C names below are the header's inline definitions, compiled here, and
// not the library's exported functions; the Stack members are those definitions in any case.
#define STACK1_INLINE
#include "inline_ops.h"

#include <cstdlib>

#include "stack1.hpp"

namespace inline_ops {

int is_empty(const stack *s) {
    return stack_is_empty(s);
}
int32_t size(const stack *s) {
    return stack_size(s);
}
int is_full(const stack *s) {
    return stack_is_full(s);
}
int peek(const stack *s, int32_t *value) {
    return stack_peek(s, value);
}
int peek_at(const stack *s, int32_t depth, int32_t *value) {
    return stack_peek_at(s, depth, value);
}
int try_push(stack *s, int32_t value) {
    return stack_try_push(s, value);
}
int try_pop(stack *s, int32_t *value) {
    return stack_try_pop(s, value);
}
void clear(stack *s) {
    stack_clear(s);
}

}  // namespace inline_ops

namespace cxx_ops {

struct Twin {
    stack1::Stack s;
    std::optional<stack1::Stack::Batch> batch;  // goes first, writing top back

    // The Stack's own members are used with no Batch open.
    stack1::Stack &own() {
        batch.reset();
        return s;
    }
    stack1::Stack::Batch &opened() {
        if (!batch) {
            batch.emplace(s);
        }
        return *batch;
    }
};

Twin *make() {
    std::optional<stack1::Stack> s = stack1::Stack::create();
    if (!s) {
        std::abort();
    }
    return new Twin{std::move(*s), std::nullopt};
}
void destroy(Twin *t) {
    delete t;
}
const stack *record(const Twin *t) {
    return t->s.get();  // read as it is, Batch or none
}

// The twin drives the deprecated noisy members too, so that they stay checked.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void push(Twin *t, int32_t value) {
    t->own().push(value);
}
int32_t pop(Twin *t) {
    return t->own().pop();
}
#pragma GCC diagnostic pop
bool try_push(Twin *t, int32_t value) {
    return t->own().try_push(value);
}
std::optional<int32_t> try_pop(Twin *t) {
    return t->own().try_pop();
}
std::optional<int32_t> peek(Twin *t) {
    return t->own().peek();
}
std::optional<int32_t> peek(Twin *t, int32_t depth) {
    return t->own().peek(depth);
}
Seen values(Twin *t) {
    const stack1::Stack::Values values = t->own().values();
    return Seen{{values.begin(), values.end()},
                {values.rbegin(), values.rend()},
                values.size(),
                values.empty()};
}
int32_t size(Twin *t) {
    return t->own().size();
}
bool empty(Twin *t) {
    return t->own().empty();
}
bool full(Twin *t) {
    return t->own().full();
}
void clear(Twin *t) {
    t->own().clear();
}

bool batch_try_push(Twin *t, int32_t value) {
    return t->opened().try_push(value);
}
std::optional<int32_t> batch_try_pop(Twin *t) {
    return t->opened().try_pop();
}
std::optional<int32_t> batch_peek(Twin *t) {
    return t->opened().peek();
}
int32_t batch_size(Twin *t) {
    return t->opened().size();
}
int32_t held(const Twin *t) {
    return t->batch ? t->batch->size() : t->s.get()->top;
}

}  // namespace cxx_ops
