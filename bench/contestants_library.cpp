// stack1 called through the library, static or shared as the program links it, and the call floor
// (call_floor.h), linked with it and called as stack1-try calls the library.
#include "call_floor.h"
#include "stack1.h"
#include "workloads.h"

namespace workloads {
namespace through_library {
#include "stack1_contestants.h"
}  // namespace through_library

namespace {

struct CallFloor : through_library::Stack1 {
    struct Session {
        explicit Session(const Stack1 &c) : s(c.s) {}
        void push(int32_t value) const { static_cast<void>(stack1_floor_try_push(s, value)); }
        [[nodiscard]] int32_t pop() const {
            int32_t value = -1;
            static_cast<void>(stack1_floor_try_pop(s, &value));
            return value;
        }
        [[nodiscard]] int32_t peek() const {
            int32_t value = -1;
            static_cast<void>(stack1_floor_peek(s, &value));
            return value;
        }
        stack *const s;
    };
};

}  // namespace

std::vector<Contestant> library_contestants() {
    return {contestant<through_library::Stack1Noisy>("stack1-noisy"),
            contestant<through_library::Stack1Try>("stack1-try")};
}

std::vector<Contestant> floor_contestants() {
    return {contestant<CallFloor>("call-floor")};
}

}  // namespace workloads
