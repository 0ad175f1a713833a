// Faults planted between the fuzz harness and every side it compares, for the fuzz gate to prove
// that the harness still sees each kind of fault, on each side, before it fuzzes for real. The
// planted build links with --wrap for each of the library's exported functions and each entry of
// the twins (twins.h), so the harness's calls come here; STACK1_PLANT names the one fault to
// plant, and each strikes only where the seed corpus soon takes it. The module and the twins
// themselves are untouched.
//   stack_fuzz_planted --list-plants     prints each plant's name, its side and the function it
//                                        is found in (last, as a member's name has spaces),
//                                        after the self-test below
// A plant counts as found only by a divergence that the harness reports in that function, on
// that side. The self-test fails, naming the function, when a function that the header declares
// has no operation in the harness's model or no plant in the library, or when a silent one has
// no plant in the inline twin.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "functions.h"
#include "harness.h"
#include "stack1.h"
#include "twins.h"

// The linker's --wrap names these functions; they are not the program's to choose.
// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" {
stack *__real_stack_create(void);
void __real_stack_push(stack *s, int32_t value);
int32_t __real_stack_pop(stack *s);
int __real_stack_is_empty(const stack *s);
int32_t __real_stack_size(const stack *s);
int __real_stack_is_full(const stack *s);
int __real_stack_peek(const stack *s, int32_t *value);
int __real_stack_peek_at(const stack *s, int32_t depth, int32_t *value);
int __real_stack_try_push(stack *s, int32_t value);
int __real_stack_try_pop(stack *s, int32_t *value);
void __real_stack_clear(stack *s);
void __real_stack_copy(stack *dst, const stack *src);
const char *__real_stack1_version(void);
void __real_stack_free(stack *s);

int __real_inline_stack_is_empty(const stack *s);
int32_t __real_inline_stack_size(const stack *s);
int __real_inline_stack_is_full(const stack *s);
int __real_inline_stack_peek(const stack *s, int32_t *value);
int __real_inline_stack_peek_at(const stack *s, int32_t depth, int32_t *value);
int __real_inline_stack_try_push(stack *s, int32_t value);
int __real_inline_stack_try_pop(stack *s, int32_t *value);
void __real_inline_stack_clear(stack *s);
void __real_inline_stack_copy(stack *dst, const stack *src);

void __real_cxx_push(CxxTwin *t, int32_t value);
int32_t __real_cxx_pop(CxxTwin *t);
int __real_cxx_is_empty(CxxTwin *t);
int32_t __real_cxx_size(CxxTwin *t);
int __real_cxx_is_full(CxxTwin *t);
int __real_cxx_peek(CxxTwin *t, int32_t *value);
int __real_cxx_peek_at(CxxTwin *t, int32_t depth, int32_t *value);
int __real_cxx_try_push(CxxTwin *t, int32_t value);
int __real_cxx_try_pop(CxxTwin *t, int32_t *value);
void __real_cxx_clear(CxxTwin *t);
void __real_cxx_values(CxxTwin *t, Seen *seen);
int32_t __real_cxx_available(CxxTwin *t);
int32_t __real_cxx_max_size(CxxTwin *t);
void __real_cxx_reverse(CxxTwin *t);
int __real_cxx_pop_into(CxxTwin *from, CxxTwin *to);
int __real_cxx_assign(CxxTwin *dst, CxxTwin *src);
void __real_cxx_copy_assign(CxxTwin *dst, CxxTwin *src);
int __real_cxx_clone(CxxTwin *dst, CxxTwin *src);
void __real_cxx_copy_construct(CxxTwin *dst, CxxTwin *src);
int __real_cxx_equal(CxxTwin *a, CxxTwin *b);
int __real_cxx_not_equal(CxxTwin *a, CxxTwin *b);
int __real_cxx_less(CxxTwin *a, CxxTwin *b);
int __real_cxx_less_equal(CxxTwin *a, CxxTwin *b);
int __real_cxx_greater(CxxTwin *a, CxxTwin *b);
int __real_cxx_greater_equal(CxxTwin *a, CxxTwin *b);
void __real_cxx_swap(CxxTwin *a, CxxTwin *b);
void __real_cxx_swap_free(CxxTwin *a, CxxTwin *b);

int __real_batch_try_push(CxxTwin *t, int32_t value);
int __real_batch_try_pop(CxxTwin *t, int32_t *value);
int __real_batch_peek(CxxTwin *t, int32_t *value);
int __real_batch_peek_at(CxxTwin *t, int32_t depth, int32_t *value);
int32_t __real_batch_size(CxxTwin *t);
int __real_batch_is_empty(CxxTwin *t);
int __real_batch_is_full(CxxTwin *t);
void __real_batch_values(CxxTwin *t, Seen *seen);
void __real_batch_clear(CxxTwin *t);
}

namespace {

struct Plant {
    const char *name;
    const char *function;  // the function whose call the harness must report diverging
    const char *side;      // and the side it must name: library, inline, Stack or Batch
};

constexpr Plant kPlants[] = {
    {"create-not-empty", "stack_create", "library"},
    {"push-dropped", "stack_push", "library"},
    {"pop-value", "stack_pop", "library"},
    {"pop-silent-when-empty", "stack_pop", "library"},
    {"is-empty", "stack_is_empty", "library"},
    {"size", "stack_size", "library"},
    {"size-of-damaged-record", "stack_size", "library"},
    {"is-full", "stack_is_full", "library"},
    {"peek-value", "stack_peek", "library"},
    {"peek-result", "stack_peek", "library"},
    {"peek-at-one-too-deep", "stack_peek_at", "library"},
    {"peek-at-one-past-capacity", "stack_peek_at", "library"},
    {"try-push-result", "stack_try_push", "library"},
    {"try-pop-value", "stack_try_pop", "library"},
    {"clear-kept", "stack_clear", "library"},
    {"copy-one-short", "stack_copy", "library"},
    {"copy-from-damaged-kept", "stack_copy", "library"},
    {"copy-onto-itself-left-damaged", "stack_copy", "library"},
    {"version-other", "stack1_version", "library"},
    {"free-keeps-buffer", "stack_free", "library"},

    {"inline-is-empty", "stack_is_empty", "inline"},
    {"inline-size", "stack_size", "inline"},
    {"inline-is-full", "stack_is_full", "inline"},
    {"inline-peek-value", "stack_peek", "inline"},
    {"inline-peek-at-value", "stack_peek_at", "inline"},
    {"inline-try-push-result", "stack_try_push", "inline"},
    {"inline-try-pop-value", "stack_try_pop", "inline"},
    {"inline-clear-kept", "stack_clear", "inline"},
    {"inline-copy-one-short", "stack_copy", "inline"},

    {"stack-push-dropped", "stack_push", "Stack"},
    {"stack-pop-value", "stack_pop", "Stack"},
    {"stack-is-empty", "stack_is_empty", "Stack"},
    {"stack-size", "stack_size", "Stack"},
    {"stack-is-full", "stack_is_full", "Stack"},
    {"stack-peek-value", "stack_peek", "Stack"},
    {"stack-peek-at-value", "stack_peek_at", "Stack"},
    {"stack-try-push-result", "stack_try_push", "Stack"},
    {"stack-try-pop-value", "stack_try_pop", "Stack"},
    {"stack-clear-kept", "stack_clear", "Stack"},
    {"stack-values-backward", "stack1::Stack::values", "Stack"},
    {"stack-values-data-past-bottom", "stack1::Stack::Values::data", "Stack"},
    {"stack-available-one-more", "stack1::Stack::available", "Stack"},
    {"stack-available-of-damaged-record", "stack1::Stack::available", "Stack"},
    {"stack-max-size-the-room-left", "stack1::Stack::max_size", "Stack"},
    {"stack-reverse-skipped", "stack1::Stack::reverse", "Stack"},
    {"stack-reverse-of-damaged-record-cleared", "stack1::Stack::reverse", "Stack"},
    {"stack-pop-into-value", "stack1::Stack::pop_into", "Stack"},
    {"stack-pop-into-full-drops-value", "stack1::Stack::pop_into", "Stack"},
    {"stack-pop-into-damaged-drops-value", "stack1::Stack::pop_into", "Stack"},
    {"stack-pop-into-itself-loses-top", "stack1::Stack::pop_into", "Stack"},
    {"stack-assign-one-short", "stack1::Stack::assign", "Stack"},
    {"stack-assign-from-damaged-kept", "stack1::Stack::assign", "Stack"},
    {"stack-copy-assignment-one-short", "stack1::Stack::operator=", "Stack"},
    {"stack-copy-assignment-onto-itself-cleared", "stack1::Stack::operator=", "Stack"},
    {"stack-copy-assignment-new-record", "stack1::Stack::operator=", "Stack"},
    {"stack-clone-one-short", "stack1::Stack::clone", "Stack"},
    {"stack-clone-of-damaged-record-damaged", "stack1::Stack::clone", "Stack"},
    {"stack-copy-constructor-one-short", "stack1::Stack::Stack(const Stack &)", "Stack"},
    {"stack-equal-skips-bottom", "stack1::Stack::operator==", "Stack"},
    {"stack-equal-of-damaged-record", "stack1::Stack::operator==", "Stack"},
    {"stack-not-equal-compares-records", "stack1::Stack::operator!=", "Stack"},
    {"stack-less-by-size-first", "stack1::Stack::operator<", "Stack"},
    {"stack-less-equal-misses-equal", "stack1::Stack::operator<=", "Stack"},
    {"stack-greater-on-equal", "stack1::Stack::operator>", "Stack"},
    {"stack-greater-equal-reversed", "stack1::Stack::operator>=", "Stack"},
    {"stack-swap-skipped", "stack1::Stack::swap", "Stack"},
    {"stack-swap-of-damaged-record-skipped", "stack1::Stack::swap", "Stack"},
    {"stack-swap-free-by-copies", "stack1::swap", "Stack"},

    {"batch-try-push-result", "stack_try_push", "Batch"},
    {"batch-try-pop-value", "stack_try_pop", "Batch"},
    {"batch-peek-value", "stack_peek", "Batch"},
    {"batch-size", "stack_size", "Batch"},
    {"batch-is-empty", "stack_is_empty", "Batch"},
    {"batch-is-full", "stack_is_full", "Batch"},
    {"batch-full-of-damaged-record", "stack_is_full", "Batch"},
    {"batch-peek-at-value", "stack_peek_at", "Batch"},
    {"batch-peek-at-one-past-count", "stack_peek_at", "Batch"},
    {"batch-values-backward", "stack1::Stack::values", "Batch"},
    {"batch-values-data-past-bottom", "stack1::Stack::Values::data", "Batch"},
    {"batch-clear-one-left", "stack_clear", "Batch"},
    {"batch-clear-of-damaged-record-no-room", "stack_clear", "Batch"},
};

const char *planted() {
    static const char *const plant = [] {
        const char *name = std::getenv("STACK1_PLANT");
        return name != nullptr ? name : "";
    }();
    return plant;
}

bool is(const char *name) {
    return std::strcmp(planted(), name) == 0;
}

bool damaged(const stack *s) {
    return s->top < 0 || s->top > STACK_CAPACITY;
}

bool has_plant(const char *function, const char *side) {
    return std::any_of(std::begin(kPlants), std::end(kPlants), [&](const Plant &plant) {
        return std::strcmp(plant.function, function) == 0 && std::strcmp(plant.side, side) == 0;
    });
}

// Reports, by name, each function that the header declares and the harness does not fuzz, and
// returns how many it found.
int unfuzzed_functions() {
    int missing = 0;
    const auto lacks = [&missing](const char *function, const char *what) {
        static_cast<void>(std::fprintf(stderr, "stack_fuzz: %s has %s\n", function, what));
        ++missing;
    };
    for (const char *function : stack1_functions::all) {
        if (!harness_calls(function)) {
            lacks(function, "no operation in the fuzz model (fuzz/stack_fuzz.cpp)");
        }
        if (!has_plant(function, "library")) {
            lacks(function, "no planted fault in the library (fuzz/planted_faults.cpp)");
        }
    }
    for (const char *function : stack1_functions::silent) {
        if (!has_plant(function, "inline")) {
            lacks(function, "no planted fault in the inline twin (fuzz/planted_faults.cpp)");
        }
    }
    return missing;
}

// What a values() plant does to what the range showed: backward changes the top value as the
// reverse iterators read it, data-past-bottom moves data() one slot up.
void spoil(Seen *seen, const char *backward, const char *data_past_bottom) {
    if (is(backward) && seen->backward.size() >= 2) {
        seen->backward.front() ^= 1;
    }
    if (is(data_past_bottom) && !seen->empty) {
        ++seen->data;
    }
}

// one-short: the copy holds one value fewer, where it holds two.
void one_short(CxxTwin *dst, const CxxTwin *src) {
    if (dst != src && twin_held(dst) == 2) {
        twin_damage(dst, 1);  // a sound top, one short
    }
}

// The comparisons' plants read the values through the twins' own, unplanted entries.
Seen seen(CxxTwin *t) {
    Seen got;
    __real_cxx_values(t, &got);
    return got;
}

}  // namespace

extern "C" {

// libFuzzer's own signature, which lets it rewrite the arguments; they are only read here.
// cppcheck-suppress constParameter
int LLVMFuzzerInitialize(int *argc, char ***argv) {  // NOLINT(readability-non-const-parameter)
    for (int i = 1; i < *argc; ++i) {
        if (std::strcmp((*argv)[i], "--list-plants") == 0) {
            if (unfuzzed_functions() != 0) {
                std::exit(1);
            }
            for (const Plant &plant : kPlants) {
                std::printf("%s %s %s\n", plant.name, plant.side, plant.function);
            }
            std::exit(0);
        }
    }
    bool known = false;
    for (const Plant &plant : kPlants) {
        known = known || is(plant.name);
    }
    if (!known) {
        static_cast<void>(std::fprintf(stderr, "STACK1_PLANT must name a plant\n"));
        std::exit(2);
    }
    return 0;
}

// The library.

stack *__wrap_stack_create(void) {
    stack *const s = __real_stack_create();
    if (is("create-not-empty") && s != nullptr) {
        s->items[0] = 7;
        s->top = 1;
    }
    return s;
}

void __wrap_stack_push(stack *s, int32_t value) {
    if (is("push-dropped") && s->top == 2) {
        return;
    }
    __real_stack_push(s, value);
}

int32_t __wrap_stack_pop(stack *s) {
    if (is("pop-silent-when-empty") && s->top == 0) {
        return -1;
    }
    const int32_t value = __real_stack_pop(s);
    return is("pop-value") && s->top == 1 ? value ^ 1 : value;
}

int __wrap_stack_is_empty(const stack *s) {
    const int empty = __real_stack_is_empty(s);
    return is("is-empty") && s->top == 1 ? 1 : empty;
}

// size-of-damaged-record counts a top past the capacity as held values, as a size that trusts
// the record would.
int32_t __wrap_stack_size(const stack *s) {
    const int32_t size = __real_stack_size(s);
    if (is("size-of-damaged-record") && s->top > STACK_CAPACITY) {
        return s->top;
    }
    return is("size") && size == 3 ? 4 : size;
}

int __wrap_stack_is_full(const stack *s) {
    const int full = __real_stack_is_full(s);
    return is("is-full") && s->top == 2 ? 1 : full;
}

int __wrap_stack_peek(const stack *s, int32_t *value) {
    const int got = __real_stack_peek(s, value);
    if (is("peek-value") && got == 1 && s->top == 2) {
        *value ^= 1;
    }
    return is("peek-result") && s->top == 2 ? 0 : got;
}

// peek-at-one-too-deep reads the slot below the one asked for, top - depth - 2, as an off-by-one
// in the slot arithmetic would; at the bottom depth that is a refusal instead of the bottom
// value. peek-at-one-past-capacity reads the top for the depth one past the capacity, as a bound
// that wrapped would.
int __wrap_stack_peek_at(const stack *s, int32_t depth, int32_t *value) {
    if (is("peek-at-one-too-deep") && s->top == 2 && depth >= 0 && depth < STACK_CAPACITY) {
        return __real_stack_peek_at(s, depth + 1, value);
    }
    if (is("peek-at-one-past-capacity") && depth == STACK_CAPACITY + 1) {
        return __real_stack_peek_at(s, 0, value);
    }
    return __real_stack_peek_at(s, depth, value);
}

int __wrap_stack_try_push(stack *s, int32_t value) {
    const int got = __real_stack_try_push(s, value);
    return is("try-push-result") && s->top == 3 ? 0 : got;
}

int __wrap_stack_try_pop(stack *s, int32_t *value) {
    const int got = __real_stack_try_pop(s, value);
    if (is("try-pop-value") && got == 1 && s->top == 1) {
        *value ^= 1;
    }
    return got;
}

void __wrap_stack_clear(stack *s) {
    if (is("clear-kept") && s->top == 2) {
        return;
    }
    __real_stack_clear(s);
}

void __wrap_stack_copy(stack *dst, const stack *src) {
    if ((is("copy-from-damaged-kept") && dst != src && damaged(src)) ||
        (is("copy-onto-itself-left-damaged") && dst == src && damaged(src))) {
        return;
    }
    __real_stack_copy(dst, src);
    if (is("copy-one-short") && dst != src && dst->top == 2) {
        dst->top = 1;
    }
}

const char *__wrap_stack1_version(void) {
    return is("version-other") ? "0.0.0" : __real_stack1_version();
}

void __wrap_stack_free(stack *s) {
    if (is("free-keeps-buffer") && s != nullptr) {
        std::free(s);
        return;
    }
    __real_stack_free(s);
}

// The inline twin.

int __wrap_inline_stack_is_empty(const stack *s) {
    const int empty = __real_inline_stack_is_empty(s);
    return is("inline-is-empty") && s->top == 1 ? 1 : empty;
}

int32_t __wrap_inline_stack_size(const stack *s) {
    const int32_t size = __real_inline_stack_size(s);
    return is("inline-size") && size == 3 ? 4 : size;
}

int __wrap_inline_stack_is_full(const stack *s) {
    const int full = __real_inline_stack_is_full(s);
    return is("inline-is-full") && s->top == 2 ? 1 : full;
}

int __wrap_inline_stack_peek(const stack *s, int32_t *value) {
    const int got = __real_inline_stack_peek(s, value);
    if (is("inline-peek-value") && got == 1 && s->top == 2) {
        *value ^= 1;
    }
    return got;
}

int __wrap_inline_stack_peek_at(const stack *s, int32_t depth, int32_t *value) {
    const int got = __real_inline_stack_peek_at(s, depth, value);
    if (is("inline-peek-at-value") && got == 1 && s->top == 2 && depth == 1) {
        *value ^= 1;
    }
    return got;
}

int __wrap_inline_stack_try_push(stack *s, int32_t value) {
    const int got = __real_inline_stack_try_push(s, value);
    return is("inline-try-push-result") && s->top == 3 ? 0 : got;
}

int __wrap_inline_stack_try_pop(stack *s, int32_t *value) {
    const int got = __real_inline_stack_try_pop(s, value);
    if (is("inline-try-pop-value") && got == 1 && s->top == 1) {
        *value ^= 1;
    }
    return got;
}

void __wrap_inline_stack_clear(stack *s) {
    if (is("inline-clear-kept") && s->top == 2) {
        return;
    }
    __real_inline_stack_clear(s);
}

void __wrap_inline_stack_copy(stack *dst, const stack *src) {
    __real_inline_stack_copy(dst, src);
    if (is("inline-copy-one-short") && dst != src && dst->top == 2) {
        dst->top = 1;
    }
}

// The Stack's members; the held count is read through the harness's view of the twin, which an
// open Batch does not hide.

void __wrap_cxx_push(CxxTwin *t, int32_t value) {
    if (is("stack-push-dropped") && twin_held(t) == 2) {
        return;
    }
    __real_cxx_push(t, value);
}

int32_t __wrap_cxx_pop(CxxTwin *t) {
    const int32_t value = __real_cxx_pop(t);
    return is("stack-pop-value") && twin_held(t) == 1 ? value ^ 1 : value;
}

int __wrap_cxx_is_empty(CxxTwin *t) {
    const int empty = __real_cxx_is_empty(t);
    return is("stack-is-empty") && twin_held(t) == 1 ? 1 : empty;
}

int32_t __wrap_cxx_size(CxxTwin *t) {
    const int32_t size = __real_cxx_size(t);
    return is("stack-size") && size == 3 ? 4 : size;
}

int __wrap_cxx_is_full(CxxTwin *t) {
    const int full = __real_cxx_is_full(t);
    return is("stack-is-full") && twin_held(t) == 2 ? 1 : full;
}

int __wrap_cxx_peek(CxxTwin *t, int32_t *value) {
    const int got = __real_cxx_peek(t, value);
    if (is("stack-peek-value") && got == 1 && twin_held(t) == 2) {
        *value ^= 1;
    }
    return got;
}

int __wrap_cxx_peek_at(CxxTwin *t, int32_t depth, int32_t *value) {
    const int got = __real_cxx_peek_at(t, depth, value);
    if (is("stack-peek-at-value") && got == 1 && twin_held(t) == 2 && depth == 1) {
        *value ^= 1;
    }
    return got;
}

int __wrap_cxx_try_push(CxxTwin *t, int32_t value) {
    const int got = __real_cxx_try_push(t, value);
    return is("stack-try-push-result") && twin_held(t) == 3 ? 0 : got;
}

int __wrap_cxx_try_pop(CxxTwin *t, int32_t *value) {
    const int got = __real_cxx_try_pop(t, value);
    if (is("stack-try-pop-value") && got == 1 && twin_held(t) == 1) {
        *value ^= 1;
    }
    return got;
}

void __wrap_cxx_clear(CxxTwin *t) {
    if (is("stack-clear-kept") && twin_held(t) == 2) {
        return;
    }
    __real_cxx_clear(t);
}

void __wrap_cxx_values(CxxTwin *t, Seen *seen) {
    __real_cxx_values(t, seen);
    spoil(seen, "stack-values-backward", "stack-values-data-past-bottom");
}

// available-of-damaged-record trusts the record's top, as a subtraction without the bound would.
int32_t __wrap_cxx_available(CxxTwin *t) {
    const int32_t room = __real_cxx_available(t);
    if (is("stack-available-of-damaged-record") && damaged(twin_record(t))) {
        return STACK_CAPACITY - twin_record(t)->top;
    }
    return is("stack-available-one-more") && twin_held(t) == 2 ? room + 1 : room;
}

int32_t __wrap_cxx_max_size(CxxTwin *t) {
    const int32_t most = __real_cxx_max_size(t);
    return is("stack-max-size-the-room-left") ? __real_cxx_available(t) : most;
}

void __wrap_cxx_reverse(CxxTwin *t) {
    if (is("stack-reverse-skipped") && twin_held(t) == 2) {
        return;
    }
    if (is("stack-reverse-of-damaged-record-cleared") && damaged(twin_record(t))) {
        __real_cxx_clear(t);
        return;
    }
    __real_cxx_reverse(t);
}

// A pop_into that drops the value is one that pops before it looks at the target.
int __wrap_cxx_pop_into(CxxTwin *from, CxxTwin *to) {
    int32_t value = 0;
    if (is("stack-pop-into-full-drops-value") && from != to && !damaged(twin_record(to)) &&
        __real_cxx_is_full(to) == 1) {
        return __real_cxx_try_pop(from, &value);
    }
    if (is("stack-pop-into-damaged-drops-value") && damaged(twin_record(to))) {
        return __real_cxx_try_pop(from, &value);
    }
    const int moved = __real_cxx_pop_into(from, to);
    if (is("stack-pop-into-itself-loses-top") && moved == 1 && from == to) {
        static_cast<void>(__real_cxx_try_pop(to, &value));
    }
    if (is("stack-pop-into-value") && moved == 1 && from != to && twin_held(to) == 1 &&
        __real_cxx_try_pop(to, &value) == 1) {
        static_cast<void>(__real_cxx_try_push(to, value ^ 1));
    }
    return moved;
}

int __wrap_cxx_assign(CxxTwin *dst, CxxTwin *src) {
    if (is("stack-assign-from-damaged-kept") && dst != src && damaged(twin_record(src))) {
        return 1;
    }
    const int got = __real_cxx_assign(dst, src);
    if (is("stack-assign-one-short")) {
        one_short(dst, src);
    }
    return got;
}

// onto-itself-cleared empties the target before it reads the source, as a copy assignment that
// does not test for itself would; new-record makes a new record instead of reusing its own.
void __wrap_cxx_copy_assign(CxxTwin *dst, CxxTwin *src) {
    if (is("stack-copy-assignment-onto-itself-cleared") && dst == src) {
        __real_cxx_clear(dst);
    }
    __real_cxx_copy_assign(dst, src);
    if (is("stack-copy-assignment-one-short")) {
        one_short(dst, src);
    }
    if (is("stack-copy-assignment-new-record") && dst != src) {
        static_cast<void>(__real_cxx_clone(dst, dst));
    }
}

// of-damaged-record-damaged copies the record's top as it is, as a copy that trusts it would.
int __wrap_cxx_clone(CxxTwin *dst, CxxTwin *src) {
    const int32_t top = twin_record(src)->top;
    const int got = __real_cxx_clone(dst, src);
    if (is("stack-clone-of-damaged-record-damaged") && got == 1 && top > STACK_CAPACITY) {
        twin_damage(dst, top);
    }
    if (is("stack-clone-one-short")) {
        one_short(dst, src);
    }
    return got;
}

void __wrap_cxx_copy_construct(CxxTwin *dst, CxxTwin *src) {
    __real_cxx_copy_construct(dst, src);
    if (is("stack-copy-constructor-one-short")) {
        one_short(dst, src);
    }
}

// skips-bottom compares all but the bottom values; of-damaged-record tells a damaged record from
// an empty one, as a comparison of the records' tops would.
int __wrap_cxx_equal(CxxTwin *a, CxxTwin *b) {
    const int equal = __real_cxx_equal(a, b);
    const Seen x = seen(a);
    const Seen y = seen(b);
    if (is("stack-equal-skips-bottom") && x.size >= 1 && x.size == y.size) {
        return std::equal(x.forward.begin() + 1, x.forward.end(), y.forward.begin() + 1) ? 1 : 0;
    }
    if (is("stack-equal-of-damaged-record")) {
        return twin_record(a)->top == twin_record(b)->top && equal == 1 ? 1 : 0;
    }
    return equal;
}

int __wrap_cxx_not_equal(CxxTwin *a, CxxTwin *b) {
    const int differ = __real_cxx_not_equal(a, b);
    return is("stack-not-equal-compares-records") ? (a != b ? 1 : 0) : differ;
}

// by-size-first orders a shorter stack first, whatever its values.
int __wrap_cxx_less(CxxTwin *a, CxxTwin *b) {
    const int less = __real_cxx_less(a, b);
    const int32_t x = seen(a).size;
    const int32_t y = seen(b).size;
    return is("stack-less-by-size-first") && x != y ? (x < y ? 1 : 0) : less;
}

int __wrap_cxx_less_equal(CxxTwin *a, CxxTwin *b) {
    const int at_most = __real_cxx_less_equal(a, b);
    return is("stack-less-equal-misses-equal") ? __real_cxx_less(a, b) : at_most;
}

int __wrap_cxx_greater(CxxTwin *a, CxxTwin *b) {
    const int greater = __real_cxx_greater(a, b);
    return is("stack-greater-on-equal") ? __real_cxx_greater_equal(a, b) : greater;
}

int __wrap_cxx_greater_equal(CxxTwin *a, CxxTwin *b) {
    const int at_least = __real_cxx_greater_equal(a, b);
    return is("stack-greater-equal-reversed") ? __real_cxx_less_equal(a, b) : at_least;
}

void __wrap_cxx_swap(CxxTwin *a, CxxTwin *b) {
    if ((is("stack-swap-skipped") && a != b && twin_held(a) == 2) ||
        (is("stack-swap-of-damaged-record-skipped") &&
         (damaged(twin_record(a)) || damaged(twin_record(b))))) {
        return;
    }
    __real_cxx_swap(a, b);
}

// by-copies exchanges the values through a third Stack, which gets the values right and keeps
// the records where they were.
void __wrap_cxx_swap_free(CxxTwin *a, CxxTwin *b) {
    if (is("stack-swap-free-by-copies") && a != b) {
        CxxTwin *const spare = twin_make();
        static_cast<void>(__real_cxx_assign(spare, a));
        static_cast<void>(__real_cxx_assign(a, b));
        static_cast<void>(__real_cxx_assign(b, spare));
        twin_free(spare);
        return;
    }
    __real_cxx_swap_free(a, b);
}

// The Batch's members.

int __wrap_batch_try_push(CxxTwin *t, int32_t value) {
    const int got = __real_batch_try_push(t, value);
    return is("batch-try-push-result") && twin_held(t) == 3 ? 0 : got;
}

int __wrap_batch_try_pop(CxxTwin *t, int32_t *value) {
    const int got = __real_batch_try_pop(t, value);
    if (is("batch-try-pop-value") && got == 1 && twin_held(t) == 1) {
        *value ^= 1;
    }
    return got;
}

int __wrap_batch_peek(CxxTwin *t, int32_t *value) {
    const int got = __real_batch_peek(t, value);
    if (is("batch-peek-value") && got == 1 && twin_held(t) == 2) {
        *value ^= 1;
    }
    return got;
}

int32_t __wrap_batch_size(CxxTwin *t) {
    const int32_t size = __real_batch_size(t);
    return is("batch-size") && size == 3 ? 4 : size;
}

int __wrap_batch_is_empty(CxxTwin *t) {
    const int empty = __real_batch_is_empty(t);
    return is("batch-is-empty") && twin_held(t) == 1 ? 1 : empty;
}

// full-of-damaged-record finds room on a damaged record, as a Batch that trusted its top would.
int __wrap_batch_is_full(CxxTwin *t) {
    const int full = __real_batch_is_full(t);
    if (is("batch-full-of-damaged-record") && damaged(twin_record(t))) {
        return 0;
    }
    return is("batch-is-full") && twin_held(t) == 2 ? 1 : full;
}

// one-past-count reads the slot above the top for a depth equal to the count, as a bound of
// depth > count instead of depth >= count would.
int __wrap_batch_peek_at(CxxTwin *t, int32_t depth, int32_t *value) {
    const int got = __real_batch_peek_at(t, depth, value);
    const int32_t held = twin_held(t);
    if (is("batch-peek-at-one-past-count") && depth == held && held > 0 && held < STACK_CAPACITY) {
        *value = twin_record(t)->items[held];
        return 1;
    }
    if (is("batch-peek-at-value") && got == 1 && held == 2 && depth == 1) {
        *value ^= 1;
    }
    return got;
}

void __wrap_batch_values(CxxTwin *t, Seen *seen) {
    __real_batch_values(t, seen);
    spoil(seen, "batch-values-backward", "batch-values-data-past-bottom");
}

// clear-one-left leaves the bottom value; clear-of-damaged-record-no-room leaves a damaged
// record with no room, as a clear that only reset the count would.
void __wrap_batch_clear(CxxTwin *t) {
    int32_t value = 0;
    if (is("batch-clear-of-damaged-record-no-room") && damaged(twin_record(t))) {
        while (__real_batch_try_pop(t, &value) == 1) {
        }
        return;
    }
    const int32_t held = twin_held(t);
    __real_batch_clear(t);
    if (is("batch-clear-one-left") && held == 2) {
        static_cast<void>(__real_batch_try_push(t, value));
    }
}

}  // extern "C"
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
