// stack1 with the header's inline definitions: no call into the library but for create and free;
// and F, the in-memory floor.
#define STACK1_INLINE
#include "stack1.h"
#include "workloads.h"

namespace workloads {
namespace through_inline {
#include "stack1_contestants.h"

// F: the stack1 record used as stack1-inline uses it, `top` read from the record and written
// back at every operation, with no test at all. No shape that keeps `top` in the record between
// calls can do less, so it is the floor of the C functions and of Stack (which keep it there),
// indexed as they index, where the unchecked shapes of contestants_peers.cpp, whose index lives in
// a register for a whole workload, are the floor of the Batch.
struct InMemoryFloor : Stack1 {
    struct Session {
        explicit Session(const Stack1 &c) : s(c.s) {}
        void push(int32_t value) const {
            const int32_t top = s->top;
            s->items[static_cast<uint32_t>(top)] = value;
            s->top = top + 1;
        }
        [[nodiscard]] int32_t pop() const {
            const int32_t top = s->top;
            s->top = top - 1;
            return s->items[static_cast<uint32_t>(top) - 1U];
        }
        [[nodiscard]] int32_t peek() const { return s->items[static_cast<uint32_t>(s->top) - 1U]; }
        stack *const s;
    };
};
}  // namespace through_inline

std::vector<Contestant> inline_contestants() {
    return {contestant<through_inline::Stack1Try>("stack1-inline"),
            contestant<through_inline::InMemoryFloor>("floor-in-memory")};
}

}  // namespace workloads
