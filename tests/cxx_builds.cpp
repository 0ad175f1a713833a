// stack1.hpp in the builds a C++ caller may use: compiled at C++17 and C++20, and with
// -fno-exceptions, where Stack() is not declared and create() is the way in.
#include "stack1.hpp"

#include <type_traits>

#if defined(__cpp_exceptions)
static_assert(std::is_default_constructible_v<stack1::Stack>);
#else
static_assert(!std::is_default_constructible_v<stack1::Stack>);
#endif

int cxx_builds_round_trip(int32_t value);

int cxx_builds_round_trip(int32_t value) {
    std::optional<stack1::Stack> s = stack1::Stack::create();
    if (!s || !s->try_push(value)) {
        return 0;
    }
    return s->try_pop() == value ? 1 : 0;
}
