// Arms the allocation seam before main for the test copy of the program, from the environment:
// STACK1_FAIL_ALLOC=N fails the Nth allocation, STACK1_FAIL_ALLOC=N+ the Nth and every later one.
#include <cstdlib>
#include <cstring>

#include "alloc_seam.h"

namespace {

bool arm_from_environment() {
    const char *plan = std::getenv("STACK1_FAIL_ALLOC");
    if (plan == nullptr) {
        return false;
    }
    char *end = nullptr;
    const long fail_at = std::strtol(plan, &end, 10);
    if (fail_at < 1 || fail_at > 1000) {
        std::abort();  // a malformed plan is a broken test, not a case to run
    }
    seam::arm(static_cast<int>(fail_at), std::strcmp(end, "+") == 0 ? seam::kForever : 1);
    return true;
}

[[maybe_unused]] const bool armed = arm_from_environment();

}  // namespace
