// The fill levels at which the table tests of the C and the C++ interface run: empty, one value,
// one short of full, and full.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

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

}  // namespace levels
