// Pushes 1 2 3 onto a stack1::Stack through a Batch, copies it and prints every value the copy
// holds, top first, from its range of values; then pops the original apart, to show that the
// copy was equal to it and is left as it was. Each Stack frees its record on every path out.
#include <stack1.hpp>

#include <cstdio>
#include <optional>
#include <string>

int main() {
    std::optional<stack1::Stack> s = stack1::Stack::create();
    if (!s) {
        return 1;  // out of memory
    }
    {
        stack1::Stack::Batch batch(*s);
        for (int32_t i = 1; i <= 3; ++i) {
            if (!batch.try_push(i)) {
                return 1;
            }
        }
    }  // the Batch writes the count back here
    const std::optional<stack1::Stack> copy = s->clone();
    if (!copy || *copy != *s || copy->get() == s->get()) {
        return 1;
    }
    std::string line = "c++ class:";
    const stack1::Stack::Values values = copy->values();
    for (auto v = values.rbegin(); v != values.rend(); ++v) {  // top first
        line += ' ' + std::to_string(*v);
    }
    for (int32_t i = 3; i >= 1; --i) {
        if (s->try_pop() != i) {
            static_cast<void>(std::fputs("the stack changed\n", stderr));
            return 1;
        }
    }
    if (copy->size() != 3 || !(*s < *copy)) {  // the copy kept its values; nothing comes first
        static_cast<void>(std::fputs("the copy changed with the original\n", stderr));
        return 1;
    }
    return std::puts(line.c_str()) == EOF ? 1 : 0;
}
