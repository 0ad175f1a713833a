// The roster of the programs that link the library as the tree builds it: every contestant.
#include <vector>

#include "workloads.h"

namespace workloads {

std::vector<Contestant> all_contestants() {
    std::vector<Contestant> all = library_contestants();
    for (const auto &group :
         {floor_contestants(), inline_contestants(), cxx_contestants(), peer_contestants()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

}  // namespace workloads
