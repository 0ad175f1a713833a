// Reverses 1 2 3 through a stack, from C++, with the stack owned by a unique_ptr.
#include <stack1.h>

#include <cstdio>
#include <memory>
#include <string>

int main() {
    const std::unique_ptr<stack, decltype(&stack_free)> s(stack_create(), &stack_free);
    if (!s) {
        return 1;  // out of memory
    }
    for (int32_t i = 1; i <= 3; ++i) {
        stack_push(s.get(), i);
    }
    std::string line = "c++:";
    while (stack_is_empty(s.get()) == 0) {
        line += ' ' + std::to_string(stack_pop(s.get()));
    }
    return std::puts(line.c_str()) == EOF ? 1 : 0;
}
