// With STACK1_INLINE the C names below are the header's inline definitions, compiled here, and
// not the library's exported functions; the Stack members are those definitions in any case.
#define STACK1_INLINE
#include "twins.h"

#include <cstdlib>
#include <optional>
#include <utility>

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
    // Depth counts down from the top: with top at 3, depth 0 reads items[2], depth 2 reads
    // items[0], and depth 3 or a negative depth returns 0 and leaves *value alone.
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
    // dst and src must be one record or wholly apart. Only the slots src holds are written, so
    // dst's slots above the new top keep their old contents.
    stack_copy(dst, src);
}
int inline_push(stack *s, int32_t value) {
    return stack_try_push(s, value);
}
int inline_pop(stack *s, int32_t *value) {
    return stack_try_pop(s, value);
}

// Everything that works on the Stack goes through own() or opened(), which keep the two ways of
// using it from overlapping. Only the const queries read s and batch directly, since they must not
// open or close anything.
struct CxxTwin {
    stack1::Stack s;
    std::optional<stack1::Stack::Batch> batch;  // goes first, writing top back

    // Closing the Batch first brings the record's top up to date before a Stack member reads it.
    // With no Batch open the reset does nothing.
    stack1::Stack &own() {
        batch.reset();
        return s;
    }
    // Reuses the Batch that is already open, so a run of batch_ calls builds on one held count
    // instead of reloading it from the record each time.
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
    // An empty optional leaves *value untouched, as the C functions do when they refuse.
    if (!got) {
        return 0;
    }
    *value = *got;
    return 1;
}

// The elements are copied into the two vectors and outlive later changes to the Stack, but data
// stays a bare pointer into storage that Seen does not own.
void see(const stack1::Stack::Values &values, Seen *seen) {
    *seen = Seen{{values.begin(), values.end()},
                 {values.rbegin(), values.rend()},
                 values.size(),
                 values.empty(),
                 values.data()};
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
    // While a Batch is open its count is the current one and the record's top may lag. With top at
    // 3 and two pushes made through a new Batch, this gives 5.
    return t->batch ? t->batch->size() : t->s.get()->top;
}
bool twin_batch_room(const CxxTwin *t) {
    // False also means that no Batch is open, so it does not by itself show a full Stack.
    return t->batch && !t->batch->full();
}
void twin_damage(CxxTwin *t, int32_t top) {
    // The Batch has to be closed before top is set, or its closing would later overwrite the
    // planted value. Any top is taken, negative or beyond the capacity included.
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
void cxx_values(CxxTwin *t, Seen *seen) {
    see(t->own().values(), seen);
}
int32_t cxx_available(CxxTwin *t) {
    return t->own().available();
}
int32_t cxx_max_size(CxxTwin * /*t*/) {
    return stack1::Stack::max_size();  // static: the same for every Stack
}
void cxx_reverse(CxxTwin *t) {
    t->own().reverse();
}
int cxx_pop_into(CxxTwin *from, CxxTwin *to) {
    return from->own().pop_into(to->own()) ? 1 : 0;
}

int cxx_assign(CxxTwin *dst, CxxTwin *src) {
    return dst->own().assign(src->own()) ? 1 : 0;
}
void cxx_copy_assign(CxxTwin *dst, CxxTwin *src) {
    // own() returns an lvalue reference, so this picks copy assignment and src keeps its values.
    dst->own() = src->own();
}
int cxx_clone(CxxTwin *dst, CxxTwin *src) {
    std::optional<stack1::Stack> copy = src->own().clone();
    // On this path dst->own() has not run, so a Batch open on dst stays open, while src's is
    // already closed.
    if (!copy) {
        return 0;
    }
    dst->own() = std::move(*copy);
    return 1;
}
void cxx_copy_construct(CxxTwin *dst, CxxTwin *src) {
    stack1::Stack copy(src->own());
    dst->own() = std::move(copy);
}

int cxx_equal(CxxTwin *a, CxxTwin *b) {
    return a->own() == b->own() ? 1 : 0;
}
int cxx_not_equal(CxxTwin *a, CxxTwin *b) {
    return a->own() != b->own() ? 1 : 0;
}
int cxx_less(CxxTwin *a, CxxTwin *b) {
    return a->own() < b->own() ? 1 : 0;
}
int cxx_less_equal(CxxTwin *a, CxxTwin *b) {
    return a->own() <= b->own() ? 1 : 0;
}
int cxx_greater(CxxTwin *a, CxxTwin *b) {
    return a->own() > b->own() ? 1 : 0;
}
int cxx_greater_equal(CxxTwin *a, CxxTwin *b) {
    return a->own() >= b->own() ? 1 : 0;
}

void cxx_swap(CxxTwin *a, CxxTwin *b) {
    a->own().swap(b->own());
}
void cxx_swap_free(CxxTwin *a, CxxTwin *b) {
    using std::swap;
    // The call is unqualified so that a swap declared beside Stack is preferred; std::swap is only
    // the fallback.
    swap(a->own(), b->own());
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
int batch_peek_at(CxxTwin *t, int32_t depth, int32_t *value) {
    return give(t->opened().peek(depth), value);
}
int32_t batch_size(CxxTwin *t) {
    // Even a plain query opens a Batch when none is open, which is why these entries take a
    // non-const twin.
    return t->opened().size();
}
int batch_is_empty(CxxTwin *t) {
    return t->opened().empty() ? 1 : 0;
}
int batch_is_full(CxxTwin *t) {
    return t->opened().full() ? 1 : 0;
}
void batch_values(CxxTwin *t, Seen *seen) {
    see(t->opened().values(), seen);
}
void batch_clear(CxxTwin *t) {
    t->opened().clear();
}

}  // extern "C"
