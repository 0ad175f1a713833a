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

#include <cassert>
#include <cstdint>
#include <iterator>
#include <new>
#include <optional>
#include <utility>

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

    Stack(const Stack &) = delete;
    Stack &operator=(const Stack &) = delete;

    // Frees the record, if this Stack holds one.
    ~Stack() {
        stack_free(s_);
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

    // Removes every value; nothing is allocated or released.
    void clear() noexcept {
        detail::stack_clear(held());
    }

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
    // the record, through it alone. On a damaged record (top outside 0 to capacity) a Batch holds
    // nothing and has no room, and leaves the record as it found it.
    // Requires: owner holds a record and outlives the Batch.
    class Batch {
      public:
        explicit Batch(Stack &owner) noexcept
            : s_(owner.held()), items_(s_->items), next_(items_), end_(items_) {
            const int32_t top = s_->top;
            if (top >= 0 && top <= capacity) {  // else nothing held and no room, as the C API says
                next_ = items_ + top;
                end_ = items_ + capacity;
            }
        }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;
        ~Batch() {
            if (end_ != items_) {  // a damaged record is left as it was found
                s_->top = static_cast<int32_t>(next_ - items_);
            }
        }

        // As Stack::try_push, try_pop, peek and size.
        [[nodiscard]] bool try_push(int32_t value) noexcept {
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
        [[nodiscard]] int32_t size() const noexcept { return static_cast<int32_t>(next_ - items_); }

      private:
        // The value goes out through a pointer, as from the C functions, and the optional is made
        // from it after the test: clang 14 then keeps the test a branch, where an optional made in
        // each arm costs a pop or a peek four more instructions to pack and unpack.
        bool pop_to(int32_t *value) noexcept {
            if (next_ == items_) {
                return false;
            }
            *value = *--next_;
            return true;
        }
        bool peek_to(int32_t *value) const noexcept {
            if (next_ == items_) {
                return false;
            }
            *value = next_[-1];
            return true;
        }

        ::stack *s_;
        int32_t *items_;
        int32_t *next_;  // the slot the next push fills
        int32_t *end_;   // one past the last slot that may be filled: items_ when there is no room
    };

  private:
    [[nodiscard]] ::stack *held() const noexcept {
        assert(s_ != nullptr && "a moved-from or released Stack holds no record");
        return s_;
    }

    ::stack *s_;
};

}  // namespace stack1

#endif  // C++17
#endif  // STACK1_HPP
