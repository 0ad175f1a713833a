// rpn: a small reverse-Polish calculator on a stack1::Stack, which the tests run as a process.
// Each argument is a command, run in order:
//   a decimal number   pushes it (an int32_t)
//   d                  pushes a copy of the top value
//   f                  prints every held value, top first, one to a line, and changes nothing
// Exit status: 0 when every command ran; 1 when one could not (a full or empty stack, a word
// that is not a command), after "rpn: <reason>" on standard error and with nothing more run; 1
// too when standard output could not be written.
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "stack1.hpp"

namespace {

// f reads the held values in place, through a const Stack: it cannot push or pop.
void print_all(const stack1::Stack &s) {
    const stack1::Stack::Values values = s.values();
    for (auto v = values.rbegin(); v != values.rend(); ++v) {
        std::printf("%" PRId32 "\n", *v);
    }
}

// The number a whole word spells in decimal, if it is one and fits in an int32_t.
std::optional<int32_t> number(const char *word) {
    char *end = nullptr;
    errno = 0;
    const long long n = std::strtoll(word, &end, 10);
    if (end == word || *end != '\0' || errno != 0 || n < INT32_MIN || n > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int32_t>(n);
}

// Runs one command; returns the reason it could not, or null.
const char *run(stack1::Stack &s, const char *word) {
    if (std::strcmp(word, "f") == 0) {
        print_all(s);
        return nullptr;
    }
    std::optional<int32_t> value;
    if (std::strcmp(word, "d") == 0) {
        value = s.peek();
        if (!value) {
            return "stack empty";
        }
    } else {
        value = number(word);
        if (!value) {
            return "not a command";
        }
    }
    return s.try_push(*value) ? nullptr : "stack full";
}

}  // namespace

int main(int argc, char **argv) {
    std::optional<stack1::Stack> s = stack1::Stack::create();
    if (!s) {
        static_cast<void>(std::fputs("rpn: out of memory\n", stderr));
        return 1;
    }
    int status = 0;
    for (int i = 1; i < argc && status == 0; ++i) {
        if (const char *reason = run(*s, argv[i])) {
            static_cast<void>(std::fprintf(stderr, "rpn: %s: %s\n", argv[i], reason));
            status = 1;
        }
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        static_cast<void>(std::fprintf(stderr, "rpn: write error: %s\n", std::strerror(errno)));
        status = 1;
    }
    return status;
}
