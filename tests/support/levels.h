// The fill levels at which the table tests of the C and the C++ interface run (empty, one value,
// one short of full, and full), and the values their fixtures hold.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "stack1.h"

namespace levels {

struct Level {
    const char *name;
    // The values on the stack before the operation under test.
    int32_t held;  // cppcheck-suppress unusedStructMember ; read through GetParam
};

inline void PrintTo(const Level &level, std::ostream *os) {
    *os << level.name;
}

inline auto all() {
    return ::testing::Values(Level{"Empty", 0}, Level{"One", 1},
                             Level{"OneShortOfFull", STACK_CAPACITY - 1},
                             Level{"Full", STACK_CAPACITY});
}

// Names each instance after its level.
inline std::string name(const ::testing::TestParamInfo<Level> &param_info) {
    return param_info.param.name;
}

// What popping everything returns from a stack that was given value_at(0), value_at(1), ...
// value_at(held - 1) in that order: those values, top first.
inline std::vector<int32_t> top_first(int32_t held, int32_t (*value_at)(int32_t)) {
    std::vector<int32_t> values;
    for (int32_t i = held - 1; i >= 0; --i) {
        values.push_back(value_at(i));
    }
    return values;
}

}  // namespace levels
