// stack1.hpp: the C++ interface to stack1. stack1::Stack owns one stack record, frees it when it
// goes, and reports an empty or full stack in C++ types (bool, std::optional). It is the same
// record and the same code as the C API in stack1.h: the silent members are the header's inline
// definitions (stack1::detail), whatever the translation unit includes first, so every
// translation unit holds one and the same definition of each member. Like the C API, a Stack
// takes no locks: use each one from one thread at a time. C++17.
#ifndef STACK1_HPP
#define STACK1_HPP

#if !defined(__cplusplus) || (defined(_MSVC_LANG) ? _MSVC_LANG : __cplusplus) < 201703L
#error "stack1.hpp needs C++17 or later; from C or an older C++ use the C API in stack1.h"
#else  // the rest would only bury that error under others

#include "stack1.h"

#include <cassert>
#include <cstdint>
#include <new>
#include <optional>
#include <utility>

namespace stack1 {

// The number of values a Stack holds, compiled in from the header like STACK_CAPACITY.
inline constexpr int32_t capacity = STACK_CAPACITY;

class Stack {
  public:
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

    // As stack_push: puts value on top; on a full stack writes "STACK IS FULL!" to standard
    // output and changes nothing. Deprecated: the message is mixed into the caller's output and
    // the caller is not told; try_push reports a full stack instead.
    [[deprecated("writes to stdout and reports nothing; use try_push")]] void push(
        int32_t value) noexcept {
        stack_push(held(), value);
    }

    // As stack_pop: removes the top value and returns it; on an empty stack writes
    // "STACK IS EMPTY!" to standard output, returns -1 and changes nothing. Deprecated: an empty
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

    // A run of silent operations that holds the count of values in a register; see below.
    class Batch;

  private:
    [[nodiscard]] ::stack *held() const noexcept {
        assert(s_ != nullptr && "a moved-from or released Stack holds no record");
        return s_;
    }

    ::stack *s_;
};

// A run of silent operations on one Stack, with the number of values held kept in the Batch
// (where a loop of operations can hold it in a register) instead of in the record: read when the
// Batch is made, written back when it goes. Values reach the buffer at once. The operations
// report a full or empty stack as the Stack's own do. While a Batch is open, use its Stack, and
// the record, through it alone. On a damaged record (top outside 0 to capacity) a Batch holds
// nothing and has no room, and leaves the record as it found it.
// Requires: owner holds a record and outlives the Batch.
class Stack::Batch {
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

}  // namespace stack1

#endif  // C++17
#endif  // STACK1_HPP
