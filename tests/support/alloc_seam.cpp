/*
 * Passes malloc and free through to the real ones and, while armed, counts them and makes chosen
 * allocations return null. arm starts a fresh count, the wrappers add to it, and disarm hands it
 * back and resets the state.
 */
#include "alloc_seam.h"

#include <cstdlib>

// The linker sends our objects' malloc and free here and names the originals __real_*.
// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" void *__real_malloc(std::size_t size);
extern "C" void __real_free(void *block);
extern "C" void *__wrap_malloc(std::size_t size);
extern "C" void __wrap_free(void *block);
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)

namespace {

struct State {
    bool armed = false;
    int fail_at = 0;
    int failures = 0;
    seam::Counts counts;
};

State state;  // one thread only, like the code under test

// Numbers start at 1, and a fail_at of 0 fails nothing. With fail_at 2 and failures 1, number 2
// fails (2 < 3) and number 3 succeeds; kForever lifts the upper bound.
bool should_fail(int number) {
    if (state.fail_at == 0 || number < state.fail_at) {
        return false;
    }
    return state.failures == seam::kForever || number < state.fail_at + state.failures;
}

}  // namespace

namespace seam {

void arm(int fail_at, int failures) {
    state = State{true, fail_at, failures, Counts{}};
}

Counts disarm() {
    const Counts seen = state.counts;
    state = State{};
    return seen;
}

}  // namespace seam

// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" void *__wrap_malloc(std::size_t size) {
    if (!state.armed) {
        return __real_malloc(size);
    }
    // A refused request uses up a number too, so a retry gets the next one.
    const int number = ++state.counts.allocations;
    if (should_fail(number)) {
        ++state.counts.failures;
        return nullptr;
    }
    void *block = __real_malloc(size);
    if (block != nullptr) {
        state.counts.bytes += size;
    }
    return block;
}

extern "C" void __wrap_free(void *block) {
    if (state.armed && block != nullptr) {
        ++state.counts.releases;
    }
    __real_free(block);
}
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
