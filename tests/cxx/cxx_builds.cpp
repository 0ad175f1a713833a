// stack1.hpp in the builds a C++ caller may use: compiled at C++17 and C++20, and with
// -fno-exceptions, where Stack() and the copy constructor and assignment are not declared, and
// create(), clone() and assign() are the ways in.
#include "stack1.hpp"

#include <type_traits>
#include <utility>
#if __cplusplus >= 202002L
#include <algorithm>
#include <compare>
#include <ranges>
#endif

#if defined(__cpp_exceptions)
static_assert(std::is_default_constructible_v<stack1::Stack>);
static_assert(std::is_copy_constructible_v<stack1::Stack> &&
              std::is_copy_assignable_v<stack1::Stack>);
#else
static_assert(!std::is_default_constructible_v<stack1::Stack>);
static_assert(!std::is_copy_constructible_v<stack1::Stack> &&
              !std::is_copy_assignable_v<stack1::Stack>);
#endif
static_assert(std::is_same_v<decltype(std::declval<const stack1::Stack &>().clone()),
                             std::optional<stack1::Stack>> &&
              std::is_same_v<decltype(std::declval<stack1::Stack &>().assign(
                                 std::declval<const stack1::Stack &>())),
                             bool>);
static_assert(std::is_nothrow_swappable_v<stack1::Stack>);

#if __cplusplus >= 202002L
// In C++20 the held values are a contiguous, sized range that the range algorithms take.
static_assert(std::ranges::contiguous_range<stack1::Stack::Values> &&
              std::ranges::sized_range<stack1::Stack::Values>);
// A borrowed view: an algorithm on s.values(), a temporary, gives an iterator into the stack's
// buffer, not std::ranges::dangling.
static_assert(std::ranges::view<stack1::Stack::Values> &&
              std::ranges::borrowed_range<stack1::Stack::Values>);
static_assert(
    std::is_same_v<decltype(std::ranges::find(std::declval<const stack1::Stack &>().values(), 3)),
                   const int32_t *>);
static_assert(std::is_same_v<decltype(std::declval<const stack1::Stack &>() <=>
                                      std::declval<const stack1::Stack &>()),
                             std::strong_ordering>);
#endif

int cxx_builds_round_trip(int32_t value);

int cxx_builds_round_trip(int32_t value) {
    std::optional<stack1::Stack> s = stack1::Stack::create();
    if (!s || !s->try_push(value) || s->peek(0) != value || *s->values().rbegin() != value) {
        return 0;
    }
    return s->try_pop() == value ? 1 : 0;
}

int cxx_builds_copies(int32_t value);

// The copies, comparisons and swap as a caller writes them in each build; in C++20 the range
// algorithms and views take the values.
int cxx_builds_copies(int32_t value) {
    std::optional<stack1::Stack> a = stack1::Stack::create();
    std::optional<stack1::Stack> b = stack1::Stack::create();
    if (!a || !b || !a->try_push(value) || !b->assign(*a)) {
        return 0;
    }
    std::optional<stack1::Stack> c = a->clone();
    // cppcheck-suppress knownConditionTrueFalse ; each operator is compiled and called
    if (!c || *c != *a || *c < *a || !(*c <= *b) || *c > *b || !(*c >= *b)) {
        return 0;
    }
    using std::swap;
    swap(*a, *c);
#if __cplusplus >= 202002L
    if (!std::is_eq(*a <=> *b) || std::ranges::find(a->values(), value) != a->values().data()) {
        return 0;
    }
#if !defined(__clang__) || __clang_major__ >= 16  // older clang cannot build any library view
    const auto top_first = std::views::reverse(a->values());
    if (std::any_of(top_first.begin(), top_first.end(),
                    [value](int32_t v) { return v != value; })) {
        return 0;
    }
#endif
#endif
    return *a == *b && a->pop_into(*b) && b->size() == 2 ? 1 : 0;
}
