// The work the benchmarks compare, shared by the Google Benchmark suite and the instruction
// counter: one round is STACK_CAPACITY pushes followed by as many pops, through each of six
// containers behind the same push/pop shape.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <stack>
#include <vector>

#include "stack1.h"

namespace rounds {

constexpr int32_t kDepth = STACK_CAPACITY;

// Each container names the memory that holds its state, which the benchmarks make visible to
// the compiler's barriers: the record for stack1, the object itself for the others.
// The methods change the stack behind the handle, so they are not const whatever the handle is.
// NOLINTBEGIN(readability-make-member-function-const)
struct Stack1 {
    stack *s = stack_create();
    void *state() { return s; }
    Stack1() = default;
    Stack1(const Stack1 &) = delete;
    Stack1 &operator=(const Stack1 &) = delete;
    ~Stack1() { stack_free(s); }
    void push(int32_t value) { stack_push(s, value); }
    int32_t pop() { return stack_pop(s); }
};

// The same stack through the silent companions, which report a full or empty stack through
// their result. The round never meets either case, so the results are not needed here.
struct Stack1Try : Stack1 {
    void push(int32_t value) { static_cast<void>(stack_try_push(s, value)); }
    int32_t pop() {
        int32_t value = -1;
        static_cast<void>(stack_try_pop(s, &value));
        return value;
    }
};
// NOLINTEND(readability-make-member-function-const)

template <class Underlying>
struct StdStack {
    void *state() { return this; }
    Underlying st;
    void push(int32_t value) { st.push(value); }
    int32_t pop() {
        const int32_t value = st.top();
        st.pop();
        return value;
    }
};

using StdStackDeque = StdStack<std::stack<int32_t>>;
using StdStackVector = StdStack<std::stack<int32_t, std::vector<int32_t>>>;

struct VectorReserved {
    void *state() { return this; }
    std::vector<int32_t> v;
    VectorReserved() { v.reserve(kDepth); }
    void push(int32_t value) { v.push_back(value); }
    int32_t pop() {
        const int32_t value = v.back();
        v.pop_back();
        return value;
    }
};

// The floor: no checks, no indirection.
struct PlainArray {
    void *state() { return this; }
    int32_t items[kDepth] = {};
    int32_t top = 0;
    void push(int32_t value) { items[top++] = value; }
    int32_t pop() { return items[--top]; }
};

// One round. The barrier between the halves makes every pushed value reach memory and every pop
// read it back, so no container's loop is folded into arithmetic.
template <class Container>
uint32_t round(Container &c, int32_t base) {
    for (int32_t i = 0; i < kDepth; ++i) {
        c.push(base + i);
    }
    benchmark::ClobberMemory();
    uint32_t sum = 0;
    for (int32_t i = 0; i < kDepth; ++i) {
        sum += static_cast<uint32_t>(c.pop());
    }
    return sum;
}

}  // namespace rounds
