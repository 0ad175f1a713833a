// Reverses 1 2 3 through a stack, from C++, with the stack owned by a unique_ptr.
#include <stack1.h>

#include <cstdio>
#include <memory>

int main() {
    const std::unique_ptr<stack, decltype(&stack_free)> s(stack_create(), &stack_free);
    if (!s) {
        std::fputs("out of memory\n", stderr);
        return 1;
    }
    for (int32_t i = 1; i <= 3; ++i) {
        stack_push(s.get(), i);
    }
    std::fputs("c++:", stdout);
    while (stack_is_empty(s.get()) == 0) {
        std::printf(" %d", static_cast<int>(stack_pop(s.get())));
    }
    std::putchar('\n');
    return 0;
}
