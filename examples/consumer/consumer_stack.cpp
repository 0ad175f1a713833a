// Pushes 1 2 3 onto a stack1::Stack and prints every value it holds, top first, from its range
// of values; then pops them all, to show that the stack was left as it was. The Stack frees its
// record on every path out.
#include <stack1.hpp>

#include <cstdio>
#include <optional>
#include <string>

int main() {
    std::optional<stack1::Stack> s = stack1::Stack::create();
    if (!s) {
        return 1;  // out of memory
    }
    for (int32_t i = 1; i <= 3; ++i) {
        if (!s->try_push(i)) {
            return 1;
        }
    }
    std::string line = "c++ class:";
    const stack1::Stack::Values values = s->values();
    for (auto v = values.rbegin(); v != values.rend(); ++v) {  // top first
        line += ' ' + std::to_string(*v);
    }
    for (int32_t i = 3; i >= 1; --i) {
        if (s->try_pop() != i) {
            static_cast<void>(std::fputs("the stack changed\n", stderr));
            return 1;
        }
    }
    return std::puts(line.c_str()) == EOF ? 1 : 0;
}
