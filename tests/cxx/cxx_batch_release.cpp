// Built with NDEBUG, beside cxx_copy_test.cpp built without it: the Batch as a release
// translation unit sees it, for the test that the two share its layout.
#include <cstddef>
#include <cstdint>

#include "stack1.hpp"

#ifndef NDEBUG
#error "this translation unit is the release side: build it with NDEBUG"
#endif

std::size_t release_batch_size();
std::size_t release_batch_alignment();
int32_t release_batch_push_and_count(stack1::Stack::Batch &batch, int32_t value);

std::size_t release_batch_size() {
    return sizeof(stack1::Stack::Batch);
}

std::size_t release_batch_alignment() {
    return alignof(stack1::Stack::Batch);
}

// Pushes value through the batch and returns the count it then holds, or -1 when it had no room.
int32_t release_batch_push_and_count(stack1::Stack::Batch &batch, int32_t value) {
    return batch.try_push(value) ? batch.size() : -1;
}
