// Reverses 1 2 3 through a stack1::Stack, which frees its record on every path out.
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
    while (const std::optional<int32_t> value = s->try_pop()) {
        line += ' ' + std::to_string(*value);
    }
    return std::puts(line.c_str()) == EOF ? 1 : 0;
}
