// driver_stack1: runs a fixed script of pushes and pops against one stack and reports each step
// on standard output. Arguments are ignored and nothing is read.
//
// Exit status: 0 after the full run; -1 (shown as 255 by POSIX shells) when the stack cannot be
// made; 1 when standard output could not be written, so a lost transcript never looks like a
// success.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "stack1.h"

namespace {

void push(stack *s, int32_t value) {
    std::printf("stack push(%d)\n", static_cast<int>(value));
    stack_push(s, value);
}

void pop(stack *s) {
    const int32_t value = stack_pop(s);  // pops before formatting, so its own message comes first
    std::printf("stack pop = %d\n", static_cast<int>(value));
}

void report_emptiness(const stack *s) {
    std::puts(stack_is_empty(s) != 0 ? "Stack is empty" : "Stack is not empty");
}

// Flushes standard output and returns status, or 1 in place of a success when the output was
// not written; the reason goes to standard error.
int finish(int status) {
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        // Nothing is left to tell if standard error fails as well.
        static_cast<void>(
            std::fprintf(stderr, "driver_stack1: write error: %s\n", std::strerror(errno)));
        return status == 0 ? 1 : status;
    }
    return status;
}

}  // namespace

int main() {
    stack *s = stack_create();
    if (s == nullptr) {
        std::puts("could not create stack");
        return finish(-1);
    }
    for (int32_t value = 1; value <= 4; ++value) {
        push(s, value);
    }
    pop(s);
    push(s, 5);
    pop(s);
    push(s, 6);
    pop(s);
    pop(s);
    pop(s);
    report_emptiness(s);
    pop(s);
    report_emptiness(s);
    stack_free(s);
    return finish(0);
}
