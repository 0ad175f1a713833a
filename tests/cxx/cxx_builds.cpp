// stack1.hpp in the builds a C++ caller may use: compiled at C++17 and C++20, and with
// -fno-exceptions, where Stack() is not declared and create() is the way in.
#include "stack1.hpp"

#include <type_traits>
#if __cplusplus >= 202002L
#include <ranges>
#endif

#if defined(__cpp_exceptions)
static_assert(std::is_default_constructible_v<stack1::Stack>);
#else
static_assert(!std::is_default_constructible_v<stack1::Stack>);
#endif

#if __cplusplus >= 202002L
// In C++20 the held values are a contiguous, sized range that the range algorithms take.
static_assert(std::ranges::contiguous_range<stack1::Stack::Values> &&
              std::ranges::sized_range<stack1::Stack::Values>);
#endif

int cxx_builds_round_trip(int32_t value);

int cxx_builds_round_trip(int32_t value) {
    std::optional<stack1::Stack> s = stack1::Stack::create();
    if (!s || !s->try_push(value) || s->peek(0) != value || *s->values().rbegin() != value) {
        return 0;
    }
    return s->try_pop() == value ? 1 : 0;
}
