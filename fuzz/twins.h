// The twins that the fuzzer drives beside the library's exported functions, built in twins.cpp:
// the header's inline definitions of the silent functions, compiled into the caller, and a
// stack1::Stack with a Stack::Batch. The fuzzer itself includes stack1.h without STACK1_INLINE.
//
// Each operation of a twin is one entry point with C linkage and the C API's shape (a result,
// and an out-parameter where the C function has one), so that the planted build can put a fault
// into it as it does into the library: fuzz/CMakeLists.txt wraps every inline_ entry named
// after a silent function, and every cxx_ and batch_ entry declared here.
#pragma once

#include <cstdint>
#include <vector>

struct stack;

extern "C" {

// The header's inline definition of each silent function, named inline_ and the function's
// name, with its signature.
int inline_stack_is_empty(const stack *s);
int32_t inline_stack_size(const stack *s);
int inline_stack_is_full(const stack *s);
int inline_stack_peek(const stack *s, int32_t *value);
int inline_stack_peek_at(const stack *s, int32_t depth, int32_t *value);
int inline_stack_try_push(stack *s, int32_t value);
int inline_stack_try_pop(stack *s, int32_t *value);
void inline_stack_clear(stack *s);
void inline_stack_copy(stack *dst, const stack *src);
// The noisy push and pop as the inline twin takes them, through their silent counterparts: entries
// of their own, so that a plant in try_push or try_pop is found in that function.
int inline_push(stack *s, int32_t value);
int inline_pop(stack *s, int32_t *value);

// A stack1::Stack, and a Stack::Batch on it that the first batch_ call opens and that stays open
// across a run of them; any cxx_ call closes it first (writing top back to the record), since
// the Stack's own members are used with no Batch open.
struct CxxTwin;

CxxTwin *twin_make();  // aborts when memory cannot be had
void twin_free(CxxTwin *t);
const stack *twin_record(const CxxTwin *t);  // read as it is, Batch or none
bool twin_batch_open(const CxxTwin *t);
int32_t twin_held(const CxxTwin *t);        // the open Batch's count, else the record's top
bool twin_batch_room(const CxxTwin *t);     // whether the open Batch has room for a push
void twin_damage(CxxTwin *t, int32_t top);  // closes the Batch, then sets the record's top

// What Stack::values() shows, read each way the range offers.
struct Seen {
    std::vector<int32_t> forward;   // begin() to end()
    std::vector<int32_t> backward;  // rbegin() to rend()
    int32_t size;
    bool empty;
    const int32_t *data;  // data()
};

// The Stack's members; where a member gives an optional, the entry returns whether it holds a
// value and stores that value in *value.
void cxx_push(CxxTwin *t, int32_t value);
int32_t cxx_pop(CxxTwin *t);
int cxx_is_empty(CxxTwin *t);
int32_t cxx_size(CxxTwin *t);
int cxx_is_full(CxxTwin *t);
int cxx_peek(CxxTwin *t, int32_t *value);
int cxx_peek_at(CxxTwin *t, int32_t depth, int32_t *value);  // Stack::peek(depth)
int cxx_try_push(CxxTwin *t, int32_t value);
int cxx_try_pop(CxxTwin *t, int32_t *value);
void cxx_clear(CxxTwin *t);
void cxx_values(CxxTwin *t, Seen *seen);
int32_t cxx_available(CxxTwin *t);
int32_t cxx_max_size(CxxTwin *t);
void cxx_reverse(CxxTwin *t);
int cxx_pop_into(CxxTwin *from, CxxTwin *to);

// The copies: dst's Stack is made to hold src's values by assign(), by copy assignment, or by a
// move from src's clone() or from a Stack copy-constructed from src. cxx_assign returns assign's
// result, cxx_clone whether clone() gave a Stack (dst is unchanged when it did not).
int cxx_assign(CxxTwin *dst, CxxTwin *src);
void cxx_copy_assign(CxxTwin *dst, CxxTwin *src);
int cxx_clone(CxxTwin *dst, CxxTwin *src);
void cxx_copy_construct(CxxTwin *dst, CxxTwin *src);

// The comparisons of a's Stack with b's, 1 for true.
int cxx_equal(CxxTwin *a, CxxTwin *b);
int cxx_not_equal(CxxTwin *a, CxxTwin *b);
int cxx_less(CxxTwin *a, CxxTwin *b);
int cxx_less_equal(CxxTwin *a, CxxTwin *b);
int cxx_greater(CxxTwin *a, CxxTwin *b);
int cxx_greater_equal(CxxTwin *a, CxxTwin *b);

// a's Stack swapped with b's: by the member, and by the free function that argument-dependent
// lookup finds.
void cxx_swap(CxxTwin *a, CxxTwin *b);
void cxx_swap_free(CxxTwin *a, CxxTwin *b);

// The open Batch's members.
int batch_try_push(CxxTwin *t, int32_t value);
int batch_try_pop(CxxTwin *t, int32_t *value);
int batch_peek(CxxTwin *t, int32_t *value);
int batch_peek_at(CxxTwin *t, int32_t depth, int32_t *value);  // Batch::peek(depth)
int32_t batch_size(CxxTwin *t);
int batch_is_empty(CxxTwin *t);
int batch_is_full(CxxTwin *t);
void batch_values(CxxTwin *t, Seen *seen);
void batch_clear(CxxTwin *t);

}  // extern "C"
