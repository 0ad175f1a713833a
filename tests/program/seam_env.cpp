// Sets up the test copy of the program from the environment, around its main:
//   STACK1_FAIL_ALLOC=N   fails the Nth allocation; N+ fails the Nth and every later one
//   STACK1_UNBUFFERED=1   makes stdout unbuffered, so every write meets its error at once and
//                         nothing is left for the final flush to report
//
// The program links with --wrap=main, so the C runtime enters here first. The seam is armed only
// while the program's own main runs: whatever else is linked in (a coverage runtime writing its
// data at exit, a sanitizer's start-up) allocates outside that window and never meets a failure.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "alloc_seam.h"

// The linker sends the runtime's call of main here and names the program's own __real_main.
// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" int __real_main();
extern "C" int __wrap_main();
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)

namespace {

// Arms the seam as the environment asks; leaves it disarmed when it asks nothing.
void arm_from_environment() {
    const char *plan = std::getenv("STACK1_FAIL_ALLOC");
    if (plan == nullptr) {
        return;
    }
    char *end = nullptr;
    const long fail_at = std::strtol(plan, &end, 10);
    if (fail_at < 1 || fail_at > 1000) {
        std::abort();  // a malformed plan is a broken test, not a case to run
    }
    seam::arm(static_cast<int>(fail_at), std::strcmp(end, "+") == 0 ? seam::kForever : 1);
}

void unbuffer_from_environment() {
    const char *setting = std::getenv("STACK1_UNBUFFERED");
    if (setting == nullptr || std::strcmp(setting, "1") != 0) {
        return;
    }
    if (std::setvbuf(stdout, nullptr, _IONBF, 0) != 0) {
        std::abort();
    }
}

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" int __wrap_main() {
    unbuffer_from_environment();
    arm_from_environment();
    const int status = __real_main();
    static_cast<void>(seam::disarm());
    return status;
}
// NOLINTEND(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
