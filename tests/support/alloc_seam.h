// A seam under the heap: counts, and on request fails, the malloc and free calls made by the
// code linked into a test binary. Test binaries link with --wrap=malloc and --wrap=free, so the
// calls in their own objects and static libraries (the stack module among them) come here first;
// the C library's calls from inside itself, such as stdio's buffers, do not.
#pragma once

#include <cstddef>

namespace seam {

inline constexpr int kForever = -1;

struct Counts {
    int allocations = 0;    // malloc calls while armed, failed ones included
    int failures = 0;       // of those, the ones the seam failed
    int releases = 0;       // free calls with a non-null pointer while armed
    std::size_t bytes = 0;  // bytes asked for by the allocations that succeeded

    // Blocks allocated while armed and not yet released.
    [[nodiscard]] int live() const { return allocations - failures - releases; }
};

// Starts counting from zero. Allocation number fail_at (1-based) and the next ones fail:
// `failures` of them in all, or every one from then on with kForever. fail_at 0 fails none.
void arm(int fail_at = 0, int failures = 1);

// Stops counting and failing, and returns what was seen since arm.
Counts disarm();

}  // namespace seam
