// stack1 with the header's inline definitions: no call into the library but for create and free.
#define STACK1_INLINE
#include "stack1.h"
#include "workloads.h"

namespace workloads {
namespace through_inline {
#include "stack1_contestants.h"
}  // namespace through_inline

std::vector<Contestant> inline_contestants() {
    return {contestant<through_inline::Stack1Try>("stack1-inline")};
}

}  // namespace workloads
