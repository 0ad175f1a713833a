// Pushes 1 2 3 onto a stack and prints every value it holds, top first, without taking one off;
// then pops them all, to show that the stack was left as it was. From C++, through the C API,
// with the stack owned by a unique_ptr.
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
    int32_t value = 0;
    for (int32_t depth = 0; stack_peek_at(s.get(), depth, &value) != 0; ++depth) {
        line += ' ' + std::to_string(value);
    }
    for (int32_t i = 3; i >= 1; --i) {
        if (stack_pop(s.get()) != i) {
            static_cast<void>(std::fputs("the stack changed\n", stderr));
            return 1;
        }
    }
    return std::puts(line.c_str()) == EOF ? 1 : 0;
}
