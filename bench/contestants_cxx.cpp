// stack1::Stack, whose silent members are the header's inline definitions, and its Batch.
#include "stack1.hpp"
#include "workloads.h"

namespace workloads {
namespace {

struct Stack1Cxx {
    stack1::Stack s;
    void push(int32_t value) { static_cast<void>(s.try_push(value)); }
    int32_t pop() { return s.try_pop().value_or(-1); }
    [[nodiscard]] int32_t peek() const { return s.peek().value_or(-1); }
};

// A caller that runs each workload through one Stack::Batch.
struct Stack1CxxBatch {
    stack1::Stack s;
    struct Session {
        explicit Session(Stack1CxxBatch &c) : b(c.s) {}
        void push(int32_t value) { static_cast<void>(b.try_push(value)); }
        int32_t pop() { return b.try_pop().value_or(-1); }
        [[nodiscard]] int32_t peek() const { return b.peek().value_or(-1); }
        stack1::Stack::Batch b;
    };
};

}  // namespace

std::vector<Contestant> cxx_contestants() {
    return {contestant<Stack1Cxx>("stack1-cxx"), contestant<Stack1CxxBatch>("stack1-cxx-batch")};
}

}  // namespace workloads
