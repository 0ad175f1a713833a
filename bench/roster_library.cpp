// The roster of a program that times one variant of the library (another build of it, or the
// shared one): the library's own contestants and the call floor linked the same way, beside the
// containers they are compared with. No contestant of this program includes the header's
// definitions, so every stack1 operation is a call into the variant.
#include <vector>

#include "workloads.h"

namespace workloads {

std::vector<Contestant> all_contestants() {
    std::vector<Contestant> all = library_contestants();
    for (const auto &group : {floor_contestants(), peer_contestants()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

}  // namespace workloads
