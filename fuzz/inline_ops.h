// The eight silent functions as the header's inline definitions compile them into a caller, and
// a stack1::Stack, both built in inline_ops.cpp, for the fuzzer to drive beside the exported
// functions. The fuzzer itself includes stack1.h without STACK1_INLINE.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct stack;

namespace inline_ops {

int is_empty(const stack *s);
int32_t size(const stack *s);
int is_full(const stack *s);
int peek(const stack *s, int32_t *value);
int peek_at(const stack *s, int32_t depth, int32_t *value);
int try_push(stack *s, int32_t value);
int try_pop(stack *s, int32_t *value);
void clear(stack *s);

}  // namespace inline_ops

// A stack1::Stack behind a handle, with its members one for one.
namespace cxx_ops {

struct Twin;

Twin *make();  // aborts when memory cannot be had
void destroy(Twin *t);
const stack *record(const Twin *t);

void push(Twin *t, int32_t value);
int32_t pop(Twin *t);
bool try_push(Twin *t, int32_t value);
std::optional<int32_t> try_pop(Twin *t);
std::optional<int32_t> peek(const Twin *t);
std::optional<int32_t> peek(const Twin *t, int32_t depth);

// What Stack::values() shows, read each way the range offers.
struct Seen {
    std::vector<int32_t> forward;   // begin() to end()
    std::vector<int32_t> backward;  // rbegin() to rend()
    int32_t size;
    bool empty;
};
Seen values(const Twin *t);
int32_t size(const Twin *t);
bool empty(const Twin *t);
bool full(const Twin *t);
void clear(Twin *t);

}  // namespace cxx_ops
