// stack1 called through the library, static or shared as the build links it.
#include "stack1.h"
#include "workloads.h"

namespace workloads {
namespace through_library {
#include "stack1_contestants.h"
}  // namespace through_library

std::vector<Contestant> library_contestants() {
    return {contestant<through_library::Stack1Noisy>("stack1-noisy"),
            contestant<through_library::Stack1Try>("stack1-try")};
}

}  // namespace workloads
