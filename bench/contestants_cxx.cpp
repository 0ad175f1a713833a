// stack1::Stack, whose silent members are the header's inline definitions.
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

}  // namespace

std::vector<Contestant> cxx_contestants() {
    return {contestant<Stack1Cxx>("stack1-cxx")};
}

}  // namespace workloads
