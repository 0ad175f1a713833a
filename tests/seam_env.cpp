// Sets up the test copy of the program before main, from the environment:
//   STACK1_FAIL_ALLOC=N   fails the Nth allocation; N+ fails the Nth and every later one
//   STACK1_UNBUFFERED=1   makes stdout unbuffered, so every write meets its error at once and
//                         nothing is left for the final flush to report
#include <cstdio>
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

bool unbuffer_from_environment() {
    const char *setting = std::getenv("STACK1_UNBUFFERED");
    if (setting == nullptr || std::strcmp(setting, "1") != 0) {
        return false;
    }
    if (std::setvbuf(stdout, nullptr, _IONBF, 0) != 0) {
        std::abort();
    }
    return true;
}

[[maybe_unused]] const bool armed = arm_from_environment();
[[maybe_unused]] const bool unbuffered = unbuffer_from_environment();

}  // namespace
