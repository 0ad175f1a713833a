// With STACK1_INLINE the C names below are the header's inline definitions, compiled here, and
// not the library's exported functions; the Stack members are those definitions in any case.
#define STACK1_INLINE
#include "twins.h"

#include <cstdlib>
#include <optional>

#include "stack1.hpp"

extern "C" {

int inline_stack_is_empty(const stack *s) {
    return stack_is_empty(s);
}
int32_t inline_stack_size(const stack *s) {
    return stack_size(s);
}
int inline_stack_is_full(const stack *s) {
    return stack_is_full(s);
}
int inline_stack_peek(const stack *s, int32_t *value) {
    return stack_peek(s, value);
}
int inline_stack_peek_at(const stack *s, int32_t depth, int32_t *value) {
    return stack_peek_at(s, depth, value);
}
int inline_stack_try_push(stack *s, int32_t value) {
    return stack_try_push(s, value);
}
int inline_stack_try_pop(stack *s, int32_t *value) {
    return stack_try_pop(s, value);
}
void inline_stack_clear(stack *s) {
    stack_clear(s);
}
void inline_stack_copy(stack *dst, const stack *src) {
    stack_copy(dst, src);
}
int inline_push(stack *s, int32_t value) {
    return stack_try_push(s, value);
}
int inline_pop(stack *s, int32_t *value) {
    return stack_try_pop(s, value);
}

struct CxxTwin {
    stack1::Stack s;
    std::optional<stack1::Stack::Batch> batch;  // goes first, writing top back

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

}  // extern "C"

namespace {

// An optional as the C API gives it: whether it holds a value, and the value in *value.
int give(const std::optional<int32_t> &got, int32_t *value) {
    if (!got) {
        return 0;
    }
    *value = *got;
    return 1;
}

}  // namespace

extern "C" {

CxxTwin *twin_make() {
    std::optional<stack1::Stack> s = stack1::Stack::create();
    if (!s) {
        std::abort();
    }
    return new CxxTwin{std::move(*s), std::nullopt};
}
void twin_free(CxxTwin *t) {
    delete t;
}
const stack *twin_record(const CxxTwin *t) {
    return t->s.get();
}
bool twin_batch_open(const CxxTwin *t) {
    return t->batch.has_value();
}
int32_t twin_held(const CxxTwin *t) {
    return t->batch ? t->batch->size() : t->s.get()->top;
}
void twin_damage(CxxTwin *t, int32_t top) {
    t->own().get()->top = top;
}

// The twin drives the deprecated noisy members too, so that they stay checked.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void cxx_push(CxxTwin *t, int32_t value) {
    t->own().push(value);
}
int32_t cxx_pop(CxxTwin *t) {
    return t->own().pop();
}
#pragma GCC diagnostic pop
int cxx_is_empty(CxxTwin *t) {
    return t->own().empty() ? 1 : 0;
}
int32_t cxx_size(CxxTwin *t) {
    return t->own().size();
}
int cxx_is_full(CxxTwin *t) {
    return t->own().full() ? 1 : 0;
}
int cxx_peek(CxxTwin *t, int32_t *value) {
    return give(t->own().peek(), value);
}
int cxx_peek_at(CxxTwin *t, int32_t depth, int32_t *value) {
    return give(t->own().peek(depth), value);
}
int cxx_try_push(CxxTwin *t, int32_t value) {
    return t->own().try_push(value) ? 1 : 0;
}
int cxx_try_pop(CxxTwin *t, int32_t *value) {
    return give(t->own().try_pop(), value);
}
void cxx_clear(CxxTwin *t) {
    t->own().clear();
}
// A Stack has no copy of its own yet: the twin copies its records with the definition that the
// header gives C++, the one its members are made of.
void cxx_copy(CxxTwin *dst, CxxTwin *src) {
    stack1::detail::stack_copy(dst->own().get(), src->own().get());
}
void cxx_values(CxxTwin *t, Seen *seen) {
    const stack1::Stack::Values values = t->own().values();
    *seen = Seen{{values.begin(), values.end()},
                 {values.rbegin(), values.rend()},
                 values.size(),
                 values.empty()};
}

int batch_try_push(CxxTwin *t, int32_t value) {
    return t->opened().try_push(value) ? 1 : 0;
}
int batch_try_pop(CxxTwin *t, int32_t *value) {
    return give(t->opened().try_pop(), value);
}
int batch_peek(CxxTwin *t, int32_t *value) {
    return give(t->opened().peek(), value);
}
int32_t batch_size(CxxTwin *t) {
    return t->opened().size();
}

}  // extern "C"
