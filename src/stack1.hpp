// stack1.hpp: the C++ interface to stack1. stack1::Stack owns one stack record, frees it when it
// goes, reports an empty or full stack in C++ types (bool, std::optional) and shows the values it
// holds as a read-only range, without taking them off. It is the same record and the same code as
// the C API in stack1.h: the silent members are the header's inline definitions (stack1::detail),
// whatever the translation unit includes first, so every translation unit holds one and the same
// definition of each member. Like the C API, a Stack takes no locks: use each one from one thread
// at a time. C++17.
#ifndef STACK1_HPP
#define STACK1_HPP

#if !defined(__cplusplus) || (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 201703L
#error "stack1.hpp needs C++17 or later; from C or an older C++ use the C API in stack1.h"
#else  // the rest would only bury that error under others

#include "stack1.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <iterator>
#include <new>
#include <optional>
#include <utility>
#if defined(__has_include)
#if __has_include(<version>)
#include <version>
#endif
#endif
#if defined(__cpp_lib_three_way_comparison) && defined(__cpp_impl_three_way_comparison)
#define STACK1_THREE_WAY_ 1
#include <compare>
#endif
#if defined(__cpp_lib_ranges)
#include <ranges>
#endif

namespace stack1 {

// The number of values a Stack holds, compiled in from the header like STACK_CAPACITY.
inline constexpr int32_t capacity = STACK_CAPACITY;

class Stack {
  public:
    // The values a Stack held when values() was called, bottom to top, read in place: begin() and
    // end() run from the bottom to the top, rbegin() and rend() from the top down; the iterators
    // are random-access pointers to const int32_t. A push leaves a range and its iterators valid,
    // still over the values it had (not the new one): the buffer never moves, and a push writes
    // only the slot above the top. A pop or a clear invalidates every range and iterator over the
    // stack, as does freeing the record; a move of the Stack does not. Take values() again.
    class Values {
      public:
        using value_type = int32_t;
        using const_iterator = const int32_t *;
        using iterator = const_iterator;
        using const_reverse_iterator = std::reverse_iterator<const_iterator>;
        using reverse_iterator = const_reverse_iterator;

        // An empty range.
        Values() noexcept = default;

        [[nodiscard]] const_iterator begin() const noexcept { return first_; }
        [[nodiscard]] const_iterator end() const noexcept { return last_; }
        [[nodiscard]] const_reverse_iterator rbegin() const noexcept {
            return const_reverse_iterator(last_);
        }
        [[nodiscard]] const_reverse_iterator rend() const noexcept {
            return const_reverse_iterator(first_);
        }
        // The bottom value's slot, as begin() gives it: null for a default-made range.
        [[nodiscard]] const int32_t *data() const noexcept { return first_; }
        // The number of values in the range, from 0 to capacity.
        [[nodiscard]] int32_t size() const noexcept { return static_cast<int32_t>(last_ - first_); }
        [[nodiscard]] bool empty() const noexcept { return first_ == last_; }

      private:
        friend class Stack;
        Values(const int32_t *first, const int32_t *last) noexcept : first_(first), last_(last) {}

        const int32_t *first_ = nullptr;
        const int32_t *last_ = nullptr;
    };

#if defined(__cpp_exceptions)
    // Makes a new, empty stack. Throws std::bad_alloc when memory cannot be had; nothing is left
    // allocated. Declared only where exceptions are enabled; create() works everywhere.
    Stack() : s_(stack_create()) {
        if (s_ == nullptr) {
            throw std::bad_alloc();
        }
    }
#endif

    // Makes a new, empty stack. Returns an empty optional when memory cannot be had.
    static std::optional<Stack> create() noexcept {
        ::stack *const s = stack_create();
        if (s == nullptr) {
            return std::nullopt;
        }
        return Stack(s);
    }

    // Takes over a record, which must have come from stack_create and not be owned elsewhere.
    // Requires: owned is not null.
    explicit Stack(::stack *owned) noexcept : s_(owned) {
        assert(owned != nullptr);
    }

    // Takes other's record; other is left holding none.
    Stack(Stack &&other) noexcept : s_(std::exchange(other.s_, nullptr)) {}

    // Frees the record this Stack held, then takes other's; other is left holding none. A
    // Stack moved into itself keeps its record.
    Stack &operator=(Stack &&other) noexcept {
        if (this != &other) {
            stack_free(s_);  // null is accepted
            s_ = std::exchange(other.s_, nullptr);
        }
        return *this;
    }

#if defined(__cpp_exceptions)
    // Makes a new stack holding the values other holds, in the same order; other is unchanged.
    // Throws std::bad_alloc when memory cannot be had; nothing is left allocated. Declared only
    // where exceptions are enabled; clone() works everywhere.
    // Requires: other holds a record.
    Stack(const Stack &other) : Stack() {
        detail::stack_copy(s_, other.held());
    }

    // Makes this Stack hold the values other holds, in the same order, in the record it already
    // holds: nothing is allocated and nothing is thrown; other is unchanged, and a Stack assigned
    // to itself keeps its values. A Stack that holds none (moved from or released) makes a new
    // record first, and throws std::bad_alloc when memory cannot be had, still holding none.
    // Declared only where exceptions are enabled; assign() works everywhere.
    // Requires: other holds a record.
    Stack &operator=(const Stack &other) {
        if (this != &other && !assign(other)) {
            throw std::bad_alloc();
        }
        return *this;
    }
#else
    Stack(const Stack &) = delete;
    Stack &operator=(const Stack &) = delete;
#endif

    // Makes a new stack holding the values this one holds, in the same order; this one is
    // unchanged. Returns an empty optional when memory cannot be had; nothing is left allocated.
    // Requires: this Stack holds a record.
    [[nodiscard]] std::optional<Stack> clone() const noexcept {
        const ::stack *const from = held();
        std::optional<Stack> copy = create();
        if (copy) {
            detail::stack_copy(copy->s_, from);
        }
        return copy;
    }

    // As copy assignment, reporting failure instead of throwing: makes this Stack hold the
    // values other holds, in its own record, and returns true; other is unchanged. A Stack that
    // holds none makes a new record first. Returns false when that record cannot be had; this
    // Stack then still holds none and nothing is left allocated.
    // Requires: other holds a record.
    [[nodiscard]] bool assign(const Stack &other) noexcept {
        const ::stack *const from = other.held();
        if (s_ == nullptr) {
            s_ = stack_create();
            if (s_ == nullptr) {
                return false;
            }
        }
        detail::stack_copy(s_, from);
        return true;
    }

    // Exchanges the records of this Stack and other, values and all; nothing is copied, and
    // either may hold none. A swap with itself changes nothing.
    void swap(Stack &other) noexcept {
        std::swap(s_, other.s_);
    }

    // As a.swap(b), found by argument-dependent lookup, so `using std::swap; swap(a, b);` takes
    // it.
    friend void swap(Stack &a, Stack &b) noexcept {
        a.swap(b);
    }

    // Frees the record, if this Stack holds one.
    ~Stack() {
        stack_free(s_);
    }

    // The most values a Stack can hold: capacity, whatever it holds.
    [[nodiscard]] static constexpr int32_t max_size() noexcept {
        return capacity;
    }

    // The members below require a Stack that holds a record (not one moved from or released).

    // Puts value on top and returns true, writing nothing. Returns false on a full stack, which
    // is unchanged.
    [[nodiscard]] bool try_push(int32_t value) noexcept {
        return detail::stack_try_push(held(), value) != 0;
    }

    // Removes the top value and returns it, writing nothing. Returns an empty optional on an
    // empty stack, which is unchanged; a stored -1 comes back as a value.
    [[nodiscard]] std::optional<int32_t> try_pop() noexcept {
        int32_t value = 0;
        if (detail::stack_try_pop(held(), &value) == 0) {
            return std::nullopt;
        }
        return value;
    }

    // Returns the top value, leaving it in place. Returns an empty optional on an empty stack.
    [[nodiscard]] std::optional<int32_t> peek() const noexcept {
        int32_t value = 0;
        if (detail::stack_peek(held(), &value) == 0) {
            return std::nullopt;
        }
        return value;
    }

    // Returns the value depth places below the top, leaving it in place: depth 0 is the top, as
    // peek() reads it, and size() - 1 the bottom. Returns an empty optional for a negative depth
    // or one not below size().
    [[nodiscard]] std::optional<int32_t> peek(int32_t depth) const noexcept {
        int32_t value = 0;
        if (detail::stack_peek_at(held(), depth, &value) == 0) {
            return std::nullopt;
        }
        return value;
    }

    // The held values as a read-only range over the record's buffer, bottom to top; a damaged
    // record gives an empty range. See Values for what later calls do to it.
    [[nodiscard]] Values values() const noexcept {
        const ::stack *const s = held();
        // stack_size bounds top as every operation does, so the range never leaves the buffer.
        return {s->items, s->items + detail::stack_size(s)};
    }

    // The number of values held, from 0 to capacity.
    [[nodiscard]] int32_t size() const noexcept {
        return detail::stack_size(held());
    }

    // Whether the stack holds no value.
    [[nodiscard]] bool empty() const noexcept {
        return detail::stack_is_empty(held()) != 0;
    }

    // Whether the stack holds capacity values.
    [[nodiscard]] bool full() const noexcept {
        return detail::stack_is_full(held()) != 0;
    }

    // The room left: the number of values a push can still add, from 0 to capacity; 0 for a
    // damaged record, which has no room. 0 exactly when full() is true.
    [[nodiscard]] int32_t available() const noexcept {
        const int32_t top = held()->top;
        return (top >= 0 && top <= capacity) ? capacity - top : 0;
    }

    // Removes every value; nothing is allocated or released.
    void clear() noexcept {
        detail::stack_clear(held());
    }

    // Turns the held values upside down in place: the top becomes the bottom. A damaged record
    // holds nothing and is left as it is.
    void reverse() noexcept {
        ::stack *const s = held();
        std::reverse(s->items, s->items + detail::stack_size(s));
    }

    // Moves the top value onto other: pops it here and pushes it there, and returns true.
    // Returns false when this stack is empty or other is full, and changes neither. A Stack
    // popped into itself keeps its values.
    // Requires: other holds a record.
    [[nodiscard]] bool pop_into(Stack &other) noexcept {
        ::stack *const to = other.held();
        ::stack *const from = held();
        int32_t value = 0;
        if (detail::stack_is_full(to) != 0 || detail::stack_try_pop(from, &value) == 0) {
            return false;
        }
        static_cast<void>(detail::stack_try_push(to, value));  // the room was there
        return true;
    }

    // Whether a and b hold the same values, bottom to top; their records are not compared.
    // Requires: a and b hold records, as for every comparison below.
    friend bool operator==(const Stack &a, const Stack &b) noexcept {
        const Values x = a.values();
        const Values y = b.values();
        return std::equal(x.begin(), x.end(), y.begin(), y.end());
    }
#if defined(STACK1_THREE_WAY_)
    // How a's values compare with b's, bottom to top, as std::stack orders: the first value that
    // differs decides, and a stack that runs out first is the lesser; the relational operators
    // follow from it, and != from ==.
    friend std::strong_ordering operator<=>(const Stack &a, const Stack &b) noexcept {
        const Values x = a.values();
        const Values y = b.values();
        return std::lexicographical_compare_three_way(x.begin(), x.end(), y.begin(), y.end());
    }
#else
    // Whether a and b hold different values.
    friend bool operator!=(const Stack &a, const Stack &b) noexcept {
        return !(a == b);
    }
    // Whether a's values come before b's, bottom to top, as std::stack orders: the first value
    // that differs decides, and a stack that runs out first is the lesser.
    friend bool operator<(const Stack &a, const Stack &b) noexcept {
        const Values x = a.values();
        const Values y = b.values();
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
    }
    // The other orders, from <.
    friend bool operator>(const Stack &a, const Stack &b) noexcept {
        return b < a;
    }
    friend bool operator<=(const Stack &a, const Stack &b) noexcept {
        return !(b < a);
    }
    friend bool operator>=(const Stack &a, const Stack &b) noexcept {
        return !(a < b);
    }
#endif

    // As stack_push: puts value on top; on a full stack writes STACK1_MESSAGE_FULL to standard
    // output and changes nothing. Deprecated: the message is mixed into the caller's output and
    // the caller is not told; try_push reports a full stack instead.
    [[deprecated("writes to stdout and reports nothing; use try_push")]] void push(
        int32_t value) noexcept {
        stack_push(held(), value);
    }

    // As stack_pop: removes the top value and returns it; on an empty stack writes
    // STACK1_MESSAGE_EMPTY to standard output, returns -1 and changes nothing. Deprecated: an empty
    // stack cannot be told from a stored -1; try_pop tells them apart.
    [[deprecated("writes to stdout and returns -1 on an empty stack; use try_pop")]] int32_t
    pop() noexcept {
        return stack_pop(held());
    }

    // The record, still owned by this Stack, for calls to the C API. Null when it holds none.
    [[nodiscard]] ::stack *get() const noexcept {
        return s_;
    }

    // Gives up the record, which the caller then owns and hands to stack_free. Returns null when
    // this Stack holds none; either way it holds none afterwards.
    [[nodiscard]] ::stack *release() noexcept {
        return std::exchange(s_, nullptr);
    }

    // A run of silent operations on one Stack, with the number of values held kept in the Batch
    // (where a loop of operations can hold it in a register) instead of in the record: read when
    // the Batch is made, written back when it goes. Values reach the buffer at once. The operations
    // report a full or empty stack as the Stack's own do. While a Batch is open, use its Stack, and
    // the record, through it alone: a debug build asserts, at each operation of the Batch and
    // when it goes, that the record's top is still the one the Batch found, so a Stack changed
    // behind it stops there; a release build does not look. On a damaged record (top outside 0 to
    // capacity) a Batch holds nothing and has no room, and leaves the record as it found it,
    // unless clear() makes it sound. Its layout is the same with and without NDEBUG.
    // Requires: owner holds a record and outlives the Batch.
    class Batch {
      public:
        explicit Batch(Stack &owner) noexcept
            : s_(owner.held()), items_(s_->items), next_(items_), end_(items_), found_(s_->top) {
            if (found_ >= 0 && found_ <= capacity) {  // else nothing held and no room, as the C
                next_ = items_ + found_;              // API says
                end_ = items_ + capacity;
            }
        }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;
        ~Batch() {
            checked();
            if (end_ != items_) {  // a damaged record is left as it was found
                s_->top = static_cast<int32_t>(next_ - items_);
            }
        }

        // As Stack::try_push, try_pop, peek, peek(depth), values, size, empty, full and clear.
        [[nodiscard]] bool try_push(int32_t value) noexcept {
            checked();
            if (next_ == end_) {
                return false;
            }
            *next_++ = value;
            return true;
        }
        [[nodiscard]] std::optional<int32_t> try_pop() noexcept {
            int32_t value = 0;
            if (!pop_to(&value)) {
                return std::nullopt;
            }
            return value;
        }
        [[nodiscard]] std::optional<int32_t> peek() const noexcept {
            int32_t value = 0;
            if (!peek_to(&value)) {
                return std::nullopt;
            }
            return value;
        }
        [[nodiscard]] std::optional<int32_t> peek(int32_t depth) const noexcept {
            int32_t value = 0;
            if (!peek_at_to(depth, &value)) {
                return std::nullopt;
            }
            return value;
        }
        [[nodiscard]] Values values() const noexcept {
            checked();
            return {items_, next_};
        }
        [[nodiscard]] int32_t size() const noexcept {
            checked();
            return static_cast<int32_t>(next_ - items_);
        }
        [[nodiscard]] bool empty() const noexcept {
            checked();
            return next_ == items_;
        }
        [[nodiscard]] bool full() const noexcept {
            checked();
            return next_ == end_;
        }
        // A damaged record is made sound here: the Batch then has room, and writes top back.
        void clear() noexcept {
            checked();
            next_ = items_;
            end_ = items_ + capacity;
        }

      private:
        // The value goes out through a pointer, as from the C functions, and the optional is made
        // from it after the test: clang 14 then keeps the test a branch, where an optional made in
        // each arm costs a pop or a peek four more instructions to pack and unpack.
        bool pop_to(int32_t *value) noexcept {
            checked();
            if (next_ == items_) {
                return false;
            }
            *value = *--next_;
            return true;
        }
        bool peek_to(int32_t *value) const noexcept {
            checked();
            if (next_ == items_) {
                return false;
            }
            *value = next_[-1];
            return true;
        }
        // depth is tested against the count held, so the slot read is one of them. peek() has
        // its own test, which needs no count.
        bool peek_at_to(int32_t depth, int32_t *value) const noexcept {
            checked();
            if (depth < 0 || depth >= next_ - items_) {
                return false;
            }
            *value = next_[-1 - depth];
            return true;
        }
        // The record's top is written only when the Batch goes, so until then it is the one the
        // Batch found, unless something else wrote it.
        // NOLINTNEXTLINE(readability-convert-member-functions-to-static): not in a debug build
        void checked() const noexcept {
            assert(s_->top == found_ && "the Stack was used behind an open Batch");
        }

        ::stack *s_;
        int32_t *items_;
        int32_t *next_;  // the slot the next push fills
        int32_t *end_;   // one past the last slot that may be filled: items_ when there is no room
        int32_t found_;  // the record's top when the Batch was made, kept in every build
    };

  private:
    [[nodiscard]] ::stack *held() const noexcept {
        assert(s_ != nullptr && "a moved-from or released Stack holds no record");
        return s_;
    }

    ::stack *s_;
};

}  // namespace stack1

#if defined(__cpp_lib_ranges)
// A Values range is a view (it owns nothing and copies in constant time) and a borrowed one (its
// iterators point into the stack's buffer, not into the range), so a range algorithm given
// s.values() returns an iterator rather than std::ranges::dangling, and the views compose on it.
template <>
inline constexpr bool std::ranges::enable_borrowed_range<stack1::Stack::Values> = true;
template <>
inline constexpr bool std::ranges::enable_view<stack1::Stack::Values> = true;
#endif
#undef STACK1_THREE_WAY_

#endif  // C++17
#endif  // STACK1_HPP
