// The stack1 contestants. Included by a file built without STACK1_INLINE and by one built with
// it, each time inside a namespace of that file's own, since the functions called differ; so
// this file includes nothing itself (stack1.h and workloads.h come first).
//
// A caller holds a stack1 stack as a `stack *` in a local, as it would hold a container itself,
// so each workload works through a copy of the pointer (its Session). The workloads never meet
// a full or empty stack.

struct Stack1 {
    stack *s = stack_create();
    Stack1() = default;
    Stack1(const Stack1 &) = delete;
    Stack1 &operator=(const Stack1 &) = delete;
    ~Stack1() { stack_free(s); }
};

// The noisy push and pop, and peek.
struct Stack1Noisy : Stack1 {
    struct Session {
        explicit Session(const Stack1 &c) : s(c.s) {}
        void push(int32_t value) const { stack_push(s, value); }
        [[nodiscard]] int32_t pop() const { return stack_pop(s); }
        [[nodiscard]] int32_t peek() const {
            int32_t value = -1;
            static_cast<void>(stack_peek(s, &value));
            return value;
        }
        stack *const s;
    };
};

// The silent companions, which report a full or empty stack through their result.
struct Stack1Try : Stack1 {
    struct Session : Stack1Noisy::Session {
        using Stack1Noisy::Session::Session;
        void push(int32_t value) const { static_cast<void>(stack_try_push(s, value)); }
        [[nodiscard]] int32_t pop() const {
            int32_t value = -1;
            static_cast<void>(stack_try_pop(s, &value));
            return value;
        }
    };
};

static_assert(STACK_CAPACITY == workloads::kDepth, "a round fills the stack exactly");
