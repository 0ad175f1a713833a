// stack1.h included before stack1.hpp, without STACK1_INLINE: Stack's silent members must still be
// the one inline definition that every translation unit holds, never calls into the library.
#include "stack1.h"
#include "stack1.hpp"

int cxx_include_order_round_trip(int32_t value);

int cxx_include_order_round_trip(int32_t value) {
    std::optional<stack1::Stack> s = stack1::Stack::create();
    if (!s || !s->try_push(value) || s->size() != 1 || s->full() || s->peek() != value ||
        s->peek(0) != value || s->values().size() != 1) {
        return 0;
    }
    const std::optional<int32_t> popped = s->try_pop();
    s->clear();
    return popped == value && s->empty() ? 1 : 0;
}
