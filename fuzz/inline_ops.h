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

// A stack1::Stack behind a handle, with its members one for one, and the four members of a
// Stack::Batch: the first of those opens a Batch on the Stack, which stays open across a run of
// them and is closed (writing top back to the record) by any call of the Stack's own.
namespace cxx_ops {

struct Twin;

Twin *make();  // aborts when memory cannot be had
void destroy(Twin *t);
const stack *record(const Twin *t);

void push(Twin *t, int32_t value);
int32_t pop(Twin *t);
bool try_push(Twin *t, int32_t value);
std::optional<int32_t> try_pop(Twin *t);
std::optional<int32_t> peek(Twin *t);
std::optional<int32_t> peek(Twin *t, int32_t depth);

// What Stack::values() shows, read each way the range offers.
struct Seen {
    std::vector<int32_t> forward;   // begin() to end()
    std::vector<int32_t> backward;  // rbegin() to rend()
    int32_t size;
    bool empty;
};
Seen values(Twin *t);
int32_t size(Twin *t);
bool empty(Twin *t);
bool full(Twin *t);
void clear(Twin *t);

bool batch_try_push(Twin *t, int32_t value);
std::optional<int32_t> batch_try_pop(Twin *t);
std::optional<int32_t> batch_peek(Twin *t);
int32_t batch_size(Twin *t);
// The values held: the open Batch's count, or the record's top when none is open.
int32_t held(const Twin *t);

}  // namespace cxx_ops
