// Faults planted between the fuzz harness and the module, for the fuzz gate to prove that the
// harness still sees every kind of fault before it fuzzes for real. The planted build links with
// --wrap for each exported function, so the harness's calls come here; STACK1_PLANT names the
// one fault to plant, and each strikes only at a shallow depth that the seed corpus reaches. The
// module itself is untouched.
//   stack_fuzz_planted --list-plants     prints each plant's name and the function it is in
// A plant counts as found only by a divergence that the harness reports in that function.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "stack1.h"

// The linker's --wrap names these functions; they are not the program's to choose.
// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" {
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
}

namespace {

struct Plant {
    const char *name;
    const char *function;  // the wrapped function it is planted in
};

constexpr Plant kPlants[] = {
    {"push-dropped", "stack_push"},
    {"pop-value", "stack_pop"},
    {"pop-silent-when-empty", "stack_pop"},
    {"is-empty", "stack_is_empty"},
    {"size", "stack_size"},
    {"is-full", "stack_is_full"},
    {"peek-value", "stack_peek"},
    {"peek-result", "stack_peek"},
    {"try-push-result", "stack_try_push"},
    {"try-pop-value", "stack_try_pop"},
    {"clear-kept", "stack_clear"},
    {"peek-at-one-too-deep", "stack_peek_at"},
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

}  // namespace

extern "C" {

// libFuzzer's own signature, which lets it rewrite the arguments; they are only read here.
// cppcheck-suppress constParameter
int LLVMFuzzerInitialize(int *argc, char ***argv) {  // NOLINT(readability-non-const-parameter)
    for (int i = 1; i < *argc; ++i) {
        if (std::strcmp((*argv)[i], "--list-plants") == 0) {
            for (const Plant &plant : kPlants) {
                std::printf("%s %s\n", plant.name, plant.function);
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

int32_t __wrap_stack_size(const stack *s) {
    const int32_t size = __real_stack_size(s);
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

// Reads the slot below the one asked for, top - depth - 2, as an off-by-one in the slot
// arithmetic would; at the bottom depth that is a refusal instead of the bottom value.
int __wrap_stack_peek_at(const stack *s, int32_t depth, int32_t *value) {
    if (is("peek-at-one-too-deep") && s->top == 2 && depth >= 0) {
        return __real_stack_peek_at(s, depth + 1, value);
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

}  // extern "C"
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
