// Differential fuzz target: decodes the input as a run of operations on two stacks, A and B, and
// applies each to every side: the library's exported functions, the header's inline definitions
// (the noisy push and pop through their silent counterparts), and a stack1::Stack through its
// members (whose push and pop write the same messages once more), or, for the silent operations
// whose opcode byte says so, through a Stack::Batch held open across a run of them. The members
// that only a Stack has (copies, comparisons, swap, reverse, pop_into and the room left) go to
// the Stack alone, and the C sides' records are then written to the model's. It aborts on the
// first divergence of any side from a model of the header's contract: in a result, in an
// out-parameter, in what was written to stdout, or in a record and its held values, which are
// compared after every operation. The report names the exported function whose call diverged,
// or the Stack's member, and the side that did.
//
// Records are damaged too (top outside 0 to STACK_CAPACITY), as a release build meets them: the
// fuzz build, the library's copy included, is built with NDEBUG (see CMakeLists.txt), so what is
// checked is what the header promises of a damaged record in every build.
//
// Input, byte by byte: an opcode byte picks kOperations[byte % its size] (each entry says what
// its operands are); where the byte over that size is odd, the Stack takes the silent operations
// (try_push, try_pop, peek, peek_at, size, is_empty, is_full, clear, try_burst's pushes) and
// values() through its Batch. Operations act on A unless they say otherwise. Missing operand
// bytes read as zero. create and free frame every input.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "harness.h"
#include "stack1.h"
#include "twins.h"

// The sanitizer's allocation hooks, weak so that a build without a sanitizer links too.
// NOLINTNEXTLINE(bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp)
extern "C" [[gnu::weak]] int __sanitizer_install_malloc_and_free_hooks(
    void (*malloc_hook)(const volatile void *, std::size_t),
    void (*free_hook)(const volatile void *));

namespace {

// Everything written to stdout lands in a pipe. It is drained after each operation that should
// write something, and at the end of the input, so stray output shows up at the next drain
// without a system call for every silent operation.
int captured_stdout = -1;

void capture_stdout() {
    int fds[2];
    if (pipe(fds) != 0 || dup2(fds[1], STDOUT_FILENO) < 0 ||
        fcntl(fds[0], F_SETFL, O_NONBLOCK) != 0) {
        std::perror("stack_fuzz: capturing stdout");
        std::abort();
    }
    close(fds[1]);
    // Fully buffered: a drain flushes first, so a burst of messages costs one write.
    static char buffer[1 << 16];
    if (std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer) != 0) {
        std::abort();
    }
    captured_stdout = fds[0];
}

std::string drain_stdout() {
    if (std::fflush(stdout) != 0) {
        std::abort();
    }
    std::string bytes;
    char chunk[4096];
    ssize_t n = 0;
    while ((n = read(captured_stdout, chunk, sizeof chunk)) > 0) {
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return bytes;
}

// What stack_free released of the one record being freed, seen through the sanitizer's free
// hook; a build without the hook does not check it.
struct Released {
    const volatile void *record = nullptr;
    const volatile void *items = nullptr;
    bool record_gone = false;
    bool items_gone = false;
};
Released released;
bool watching_frees = false;

void on_malloc(const volatile void * /*block*/, std::size_t /*bytes*/) {}
void on_free(const volatile void *block) {
    if (block == nullptr) {
        return;
    }
    released.record_gone = released.record_gone || block == released.record;
    released.items_gone = released.items_gone || block == released.items;
}

// A runtime without a sanitizer's allocator may take the hooks and never call them, so a freed
// probe shows whether they are called.
void watch_frees() {
    if (&__sanitizer_install_malloc_and_free_hooks == nullptr ||
        __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free) == 0) {
        return;
    }
    void *volatile probe = std::malloc(1);
    released = Released{probe, nullptr, false, false};
    std::free(probe);
    watching_frees = released.record_gone;
    released = Released{};
}

// The side of a comparison: each has its own planted faults, which the report must name.
enum class Side { library, inline_twin, stack, batch };

const char *side_name(Side side) {
    switch (side) {
        case Side::library:
            return "library";
        case Side::inline_twin:
            return "inline";
        case Side::stack:
            return "Stack";
        default:
            return "Batch";
    }
}

[[noreturn]] void diverged(const char *what, std::size_t op, const char *function, Side side) {
    static_cast<void>(std::fprintf(stderr,
                                   "stack_fuzz: divergence at operation %zu, in %s (%s): %s\n", op,
                                   function, side_name(side), what));
    std::abort();
}

class Reader {
  public:
    Reader(const uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    [[nodiscard]] bool done() const { return pos_ >= size_; }
    uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    int32_t value() {
        uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            bits |= static_cast<uint32_t>(byte()) << shift;
        }
        return static_cast<int32_t>(bits);
    }
    // A signed byte, whose two ends stand for the ends of int32_t: -1, zero and one past the
    // capacity are a byte away, and so are the far refusals.
    int32_t wide() {
        const auto narrow = static_cast<int8_t>(byte());
        if (narrow == INT8_MIN) {
            return INT32_MIN;
        }
        return narrow == INT8_MAX ? INT32_MAX : narrow;
    }

  private:
    const uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};
static_assert(STACK_CAPACITY + 1 < INT8_MAX, "a wide byte reaches one past the capacity");

constexpr int32_t kUntouched = 0x5A5A5A5A;  // what an out-parameter holds before a call

// One stack as the header describes it.
struct Model {
    std::vector<int32_t> values;  // bottom to top; none while the record is damaged
    bool damaged = false;
    int32_t damaged_top = 0;  // the record's top while it is damaged

    [[nodiscard]] int32_t size() const { return static_cast<int32_t>(values.size()); }
    [[nodiscard]] int32_t top() const { return damaged ? damaged_top : size(); }
    [[nodiscard]] bool room() const { return !damaged && size() < STACK_CAPACITY; }
    void clear() {
        values.clear();
        damaged = false;
    }
};

// One stack on every side, and its model.
struct Lane {
    stack *lib;
    stack *twin;  // driven through the inline definitions
    CxxTwin *cxx;
    Model model;
};

struct Checked {
    Lane lanes[2];
    std::size_t op = 0;
    std::string expected_output;  // what the module should have written since the last drain
    const char *function = "stack_create";  // the exported function the operation calls
    const char *member = nullptr;  // the Stack's member, where it is not function's counterpart
    bool batch = false;            // the C++ side takes this operation through its Batch

    [[noreturn]] void fail(Side side, const char *what) const {
        const bool cxx = side == Side::stack || side == Side::batch;
        diverged(what, op, cxx && member != nullptr ? member : function, side);
    }
    void expect(Side side, bool same, const char *what) const {
        if (!same) {
            fail(side, what);
        }
    }

    // A call that stores a value in *value and says so, or returns 0 and leaves it untouched:
    // held says which the model expects, and want the value.
    template <typename Call>
    void reads(Side side, Call call, bool held, int32_t want) const {
        int32_t value = kUntouched;
        const int got = call(&value);
        expect(side, got == (held ? 1 : 0), "result disagrees with the model");
        expect(side, value == (held ? want : kUntouched), "value disagrees with the model");
    }

    // The side that the C++ twin's operation goes through.
    [[nodiscard]] Side cxx_side() const { return batch ? Side::batch : Side::stack; }

    Lane &a() { return lanes[0]; }

    void make(Lane &lane) {
        function = "stack_create";
        lane.lib = stack_create();
        lane.twin = stack_create();
        lane.cxx = twin_make();
        if (lane.lib == nullptr || lane.twin == nullptr) {
            fail(Side::library, "stack_create failed");
        }
        lane.model = Model{};
    }

    void free_record(stack *s) const {
        released = Released{s, s->items, false, false};
        stack_free(s);
        expect(Side::library, !watching_frees || (released.record_gone && released.items_gone),
               "the record and its buffer were not both released");
        released = Released{};
    }

    void free(Lane &lane) {
        function = "stack_free";
        free_record(lane.lib);
        free_record(lane.twin);
        twin_free(lane.cxx);
    }

    void expect_output(const char *text) { expected_output += text; }

    void check_output() {
        expect(Side::library, drain_stdout() == expected_output, "unexpected output");
        expected_output.clear();
    }

    void check_record(Side side, const stack *s, int32_t top, const Model &model) const {
        expect(side, s->items != nullptr && s->capacity == STACK_CAPACITY && s->top == top,
               "record fields disagree with the model");
        for (std::size_t i = 0; i < model.values.size(); ++i) {
            expect(side, s->items[i] == model.values[i], "held values disagree with the model");
        }
    }

    // The records first, so that a side that dropped a push or a pop is named before the
    // message count that it also changed.
    void settle() {
        for (const Lane &lane : lanes) {
            check_record(Side::library, lane.lib, lane.model.top(), lane.model);
            check_record(Side::inline_twin, lane.twin, lane.model.top(), lane.model);
            // An open Batch holds the count, and the record's top waits for the Batch to go.
            const bool open = twin_batch_open(lane.cxx);
            expect(open ? Side::batch : Side::stack,
                   twin_held(lane.cxx) == (open ? lane.model.size() : lane.model.top()),
                   "the count held disagrees with the model");
            expect(Side::batch, !open || twin_batch_room(lane.cxx) == lane.model.room(),
                   "the Batch's room disagrees with the model");
            check_record(Side::stack, twin_record(lane.cxx), twin_record(lane.cxx)->top,
                         lane.model);
        }
        if (!expected_output.empty()) {
            check_output();
        }
    }

    void push(int32_t value) {
        function = "stack_push";
        Lane &l = a();
        const bool room = l.model.room();
        stack_push(l.lib, value);
        expect(Side::inline_twin, inline_push(l.twin, value) == (room ? 1 : 0),
               "try_push's result disagrees with the model");
        cxx_push(l.cxx, value);
        if (room) {
            l.model.values.push_back(value);
        } else {
            expect_output(STACK1_MESSAGE_FULL);  // the library's, then Stack::push's
            expect_output(STACK1_MESSAGE_FULL);
        }
    }

    void pop() {
        function = "stack_pop";
        Lane &l = a();
        const bool held = !l.model.values.empty();
        const int32_t want = held ? l.model.values.back() : -1;
        expect(Side::library, stack_pop(l.lib) == want, "pop disagrees with the model");
        reads(
            Side::inline_twin, [&](int32_t *v) { return inline_pop(l.twin, v); }, held, want);
        expect(Side::stack, cxx_pop(l.cxx) == want, "pop disagrees with the model");
        if (held) {
            l.model.values.pop_back();
        } else {
            expect_output(STACK1_MESSAGE_EMPTY);
            expect_output(STACK1_MESSAGE_EMPTY);
        }
    }

    void is_empty() {
        function = "stack_is_empty";
        Lane &l = a();
        const int want = l.model.values.empty() ? 1 : 0;
        expect(Side::library, stack_is_empty(l.lib) == want, "is_empty disagrees");
        expect(Side::inline_twin, inline_stack_is_empty(l.twin) == want, "is_empty disagrees");
        expect(cxx_side(), (batch ? batch_is_empty(l.cxx) : cxx_is_empty(l.cxx)) == want,
               "empty() disagrees");
    }

    void size() {
        function = "stack_size";
        Lane &l = a();
        const int32_t want = l.model.size();
        expect(Side::library, stack_size(l.lib) == want, "size disagrees");
        expect(Side::inline_twin, inline_stack_size(l.twin) == want, "size disagrees");
        expect(cxx_side(), (batch ? batch_size(l.cxx) : cxx_size(l.cxx)) == want,
               "size() disagrees");
    }

    void is_full() {
        function = "stack_is_full";
        Lane &l = a();
        const int want = l.model.room() ? 0 : 1;
        expect(Side::library, stack_is_full(l.lib) == want, "is_full disagrees");
        expect(Side::inline_twin, inline_stack_is_full(l.twin) == want, "is_full disagrees");
        expect(cxx_side(), (batch ? batch_is_full(l.cxx) : cxx_is_full(l.cxx)) == want,
               "full() disagrees");
    }

    void peek() {
        function = "stack_peek";
        Lane &l = a();
        const bool held = !l.model.values.empty();
        const int32_t want = held ? l.model.values.back() : 0;
        reads(
            Side::library, [&](int32_t *v) { return stack_peek(l.lib, v); }, held, want);
        reads(
            Side::inline_twin, [&](int32_t *v) { return inline_stack_peek(l.twin, v); }, held,
            want);
        reads(
            cxx_side(),
            [&](int32_t *v) { return batch ? batch_peek(l.cxx, v) : cxx_peek(l.cxx, v); }, held,
            want);
    }

    void peek_at(int32_t depth) {
        function = "stack_peek_at";
        Lane &l = a();
        const int32_t count = l.model.size();
        const bool held = depth >= 0 && depth < count;
        const int32_t want = held ? l.model.values[static_cast<std::size_t>(count - 1 - depth)] : 0;
        reads(
            Side::library, [&](int32_t *v) { return stack_peek_at(l.lib, depth, v); }, held, want);
        reads(
            Side::inline_twin, [&](int32_t *v) { return inline_stack_peek_at(l.twin, depth, v); },
            held, want);
        reads(
            cxx_side(),
            [&](int32_t *v) {
                return batch ? batch_peek_at(l.cxx, depth, v) : cxx_peek_at(l.cxx, depth, v);
            },
            held, want);
    }

    void try_push(int32_t value) {
        function = "stack_try_push";
        Lane &l = a();
        const int want = l.model.room() ? 1 : 0;
        expect(Side::library, stack_try_push(l.lib, value) == want, "try_push disagrees");
        expect(Side::inline_twin, inline_stack_try_push(l.twin, value) == want,
               "try_push disagrees");
        expect(cxx_side(),
               (batch ? batch_try_push(l.cxx, value) : cxx_try_push(l.cxx, value)) == want,
               "try_push disagrees");
        if (want != 0) {
            l.model.values.push_back(value);
        }
    }

    void try_pop() {
        function = "stack_try_pop";
        Lane &l = a();
        const bool held = !l.model.values.empty();
        const int32_t want = held ? l.model.values.back() : 0;
        reads(
            Side::library, [&](int32_t *v) { return stack_try_pop(l.lib, v); }, held, want);
        reads(
            Side::inline_twin, [&](int32_t *v) { return inline_stack_try_pop(l.twin, v); }, held,
            want);
        reads(
            cxx_side(),
            [&](int32_t *v) { return batch ? batch_try_pop(l.cxx, v) : cxx_try_pop(l.cxx, v); },
            held, want);
        if (held) {
            l.model.values.pop_back();
        }
    }

    void clear() {
        function = "stack_clear";
        Lane &l = a();
        stack_clear(l.lib);
        inline_stack_clear(l.twin);
        if (batch) {
            batch_clear(l.cxx);
        } else {
            cxx_clear(l.cxx);
        }
        l.model.clear();
    }

    void values() {
        function = "stack1::Stack::values";
        Lane &l = a();
        Seen seen;
        if (batch) {
            batch_values(l.cxx, &seen);
        } else {
            cxx_values(l.cxx, &seen);
        }
        const std::vector<int32_t> &forward = l.model.values;
        const std::vector<int32_t> backward(forward.rbegin(), forward.rend());
        expect(cxx_side(),
               seen.forward == forward && seen.backward == backward &&
                   seen.size == l.model.size() && seen.empty == forward.empty(),
               "values() disagrees with the model");
        function = "stack1::Stack::Values::data";
        expect(cxx_side(), seen.data == twin_record(l.cxx)->items,
               "data() is not the bottom slot of the record's buffer");
    }

    // The C API has no counterpart of the Stack-only members: the C sides' records are written to
    // what the model holds, so that they stay in step and are compared again.
    static void follow(Lane &lane) {
        for (stack *s : {lane.lib, lane.twin}) {
            std::copy(lane.model.values.begin(), lane.model.values.end(), s->items);
            s->top = lane.model.top();
        }
    }

    // Either lane onto either, itself included, by stack_copy on the C sides and on the Stack by
    // the member that how picks: assign(), copy assignment, clone() or the copy constructor.
    void copy(Lane &to, const Lane &from, unsigned how) {
        static constexpr const char *kMembers[] = {
            "stack1::Stack::assign", "stack1::Stack::operator=", "stack1::Stack::clone",
            "stack1::Stack::Stack(const Stack &)"};
        function = "stack_copy";
        member = kMembers[how];
        const stack *const kept = twin_record(to.cxx);
        switch (how) {
            case 0:
                expect(Side::stack, cxx_assign(to.cxx, from.cxx) == 1, "assign() failed");
                break;
            case 1:
                cxx_copy_assign(to.cxx, from.cxx);
                break;
            case 2:
                expect(Side::stack, cxx_clone(to.cxx, from.cxx) == 1, "clone() gave no Stack");
                break;
            default:
                cxx_copy_construct(to.cxx, from.cxx);
        }
        expect(Side::stack, how >= 2 || twin_record(to.cxx) == kept,
               "the copy did not reuse the record the Stack held");
        // Copy assignment onto itself does nothing at all, where stack_copy makes a damaged
        // record sound; the C sides then make no call either.
        if (how == 1 && &to == &from) {
            return;
        }
        stack_copy(to.lib, from.lib);
        inline_stack_copy(to.twin, from.twin);
        to.model.values = from.model.values;  // none when from is damaged
        to.model.damaged = false;
    }

    // Either lane with either, itself included, by the member or by the free function; the C
    // sides exchange their records' pointers, as a C caller would.
    void swap(Lane &x, Lane &y, bool by_member) {
        function = by_member ? "stack1::Stack::swap" : "stack1::swap";
        const stack *const was_x = twin_record(x.cxx);
        const stack *const was_y = twin_record(y.cxx);
        if (by_member) {
            cxx_swap(x.cxx, y.cxx);
        } else {
            cxx_swap_free(x.cxx, y.cxx);
        }
        expect(Side::stack, twin_record(x.cxx) == was_y && twin_record(y.cxx) == was_x,
               "the records were not exchanged");
        std::swap(x.lib, y.lib);
        std::swap(x.twin, y.twin);
        std::swap(x.model, y.model);
    }

    // Either lane into either, itself included: a full or damaged target, or an empty or damaged
    // source, refuses and changes neither; into itself the top goes back where it was.
    void pop_into(Lane &from, Lane &to) {
        function = "stack1::Stack::pop_into";
        const bool moves = !from.model.values.empty() && to.model.room();
        expect(Side::stack, cxx_pop_into(from.cxx, to.cxx) == (moves ? 1 : 0),
               "pop_into's result disagrees with the model");
        if (moves) {
            const int32_t value = from.model.values.back();
            from.model.values.pop_back();
            to.model.values.push_back(value);
        }
        follow(from);
        follow(to);
    }

    void reverse() {
        function = "stack1::Stack::reverse";
        Lane &l = a();
        cxx_reverse(l.cxx);
        std::reverse(l.model.values.begin(), l.model.values.end());  // none when damaged
        follow(l);
    }

    // Every comparison of x's Stack with y's, against the model's lexicographic order over the
    // values bottom to top (std::vector's); a damaged record holds none.
    void compare(const Lane &x, const Lane &y) {
        using Values = std::vector<int32_t>;
        struct Comparison {
            const char *member;
            int (*call)(CxxTwin *, CxxTwin *);
            bool (*want)(const Values &, const Values &);
        };
        static constexpr Comparison kComparisons[] = {
            {"stack1::Stack::operator==", cxx_equal,
             [](const Values &p, const Values &q) { return p == q; }},
            {"stack1::Stack::operator!=", cxx_not_equal,
             [](const Values &p, const Values &q) { return p != q; }},
            {"stack1::Stack::operator<", cxx_less,
             [](const Values &p, const Values &q) { return p < q; }},
            {"stack1::Stack::operator<=", cxx_less_equal,
             [](const Values &p, const Values &q) { return p <= q; }},
            {"stack1::Stack::operator>", cxx_greater,
             [](const Values &p, const Values &q) { return p > q; }},
            {"stack1::Stack::operator>=", cxx_greater_equal,
             [](const Values &p, const Values &q) { return p >= q; }},
        };
        for (const Comparison &comparison : kComparisons) {
            function = comparison.member;
            const bool want = comparison.want(x.model.values, y.model.values);
            expect(Side::stack, comparison.call(x.cxx, y.cxx) == (want ? 1 : 0),
                   "the comparison disagrees with the model's order");
        }
    }

    // available() and max_size().
    void room_left() {
        function = "stack1::Stack::available";
        Lane &l = a();
        const int32_t left = l.model.room() ? STACK_CAPACITY - l.model.size() : 0;
        expect(Side::stack, cxx_available(l.cxx) == left, "available() disagrees with the model");
        function = "stack1::Stack::max_size";
        expect(Side::stack, cxx_max_size(l.cxx) == STACK_CAPACITY,
               "max_size() is not the capacity");
    }

    void damage(Lane &lane, int32_t top) {
        function = "the harness damaging a record";
        lane.lib->top = top;
        lane.twin->top = top;
        twin_damage(lane.cxx, top);
        lane.model.values.clear();
        lane.model.damaged = true;
        lane.model.damaged_top = top;
    }

    void version() {
        function = "stack1_version";
        expect(Side::library, std::strcmp(stack1_version(), STACK1_VERSION) == 0,
               "not the header's version");
    }
};

// A top that a sound record never has: a wide byte, moved past the capacity where it is not
// already outside 0 to STACK_CAPACITY.
int32_t damaged_top(Reader &in) {
    const int32_t top = in.wide();
    return top >= 0 && top <= STACK_CAPACITY ? top + STACK_CAPACITY + 1 : top;
}

// The two lanes that an operand byte's two low bits pick: A and B, B and A, A and A, B and B.
unsigned to_lane(unsigned pick) {
    constexpr unsigned kTo[] = {1, 0, 0, 1};
    return kTo[pick % 4U];
}
unsigned from_lane(unsigned pick) {
    constexpr unsigned kFrom[] = {0, 1, 0, 1};
    return kFrom[pick % 4U];
}

// The model's operations: what each calls (the names the self-test looks for) and how it reads
// its operands and runs. Their order is the opcode's, which the seed corpus is written in.
struct Operation {
    const char *calls[2];
    void (*run)(Checked &c, Reader &in);
};

constexpr Operation kOperations[] = {
    // the next four bytes, little-endian, are the value
    {{"stack_push"}, [](Checked &c, Reader &in) { c.push(in.value()); }},
    {{"stack_pop"}, [](Checked &c, Reader & /*in*/) { c.pop(); }},
    {{"stack_is_empty"}, [](Checked &c, Reader & /*in*/) { c.is_empty(); }},
    // burst: the next byte is a count of pushes (values count-1 down to 0), enough to run past
    // the capacity
    {{"stack_push"},
     [](Checked &c, Reader &in) {
         for (int n = in.byte(); n > 0; --n) {
             c.push(n - 1);
         }
     }},
    {{"stack_size"}, [](Checked &c, Reader & /*in*/) { c.size(); }},
    {{"stack_is_full"}, [](Checked &c, Reader & /*in*/) { c.is_full(); }},
    {{"stack_peek"}, [](Checked &c, Reader & /*in*/) { c.peek(); }},
    // the next four bytes are the value
    {{"stack_try_push"}, [](Checked &c, Reader &in) { c.try_push(in.value()); }},
    {{"stack_try_pop"}, [](Checked &c, Reader & /*in*/) { c.try_pop(); }},
    {{"stack_clear"}, [](Checked &c, Reader & /*in*/) { c.clear(); }},
    // try_burst: as burst, through try_push
    {{"stack_try_push"},
     [](Checked &c, Reader &in) {
         for (int n = in.byte(); n > 0; --n) {
             c.try_push(n - 1);
         }
     }},
    // the next byte, wide, is the depth, which is also Stack::peek(depth)'s
    {{"stack_peek_at"}, [](Checked &c, Reader &in) { c.peek_at(in.wide()); }},
    // Stack::values() read forwards and backwards
    {{nullptr}, [](Checked &c, Reader & /*in*/) { c.values(); }},
    // the next byte picks the copy: its two low bits the lanes (to_lane and from_lane), the two
    // above them the Stack's member (Checked::copy)
    {{"stack_copy"},
     [](Checked &c, Reader &in) {
         const unsigned pick = in.byte();
         c.copy(c.lanes[to_lane(pick)], c.lanes[from_lane(pick)], pick / 4U % 4U);
     }},
    // damages a record: the next byte picks A (even) or B, the one after it is a damaged top
    {{nullptr},
     [](Checked &c, Reader &in) {
         Lane &lane = c.lanes[in.byte() % 2U];
         c.damage(lane, damaged_top(in));
     }},
    {{"stack1_version"}, [](Checked &c, Reader & /*in*/) { c.version(); }},
    // A is freed and made again
    {{"stack_free", "stack_create"},
     [](Checked &c, Reader & /*in*/) {
         c.free(c.a());
         c.make(c.a());
     }},
    // the next byte picks the lanes as for a copy, and by its bit 2 the free swap over the member
    {{nullptr},
     [](Checked &c, Reader &in) {
         const unsigned pick = in.byte();
         c.swap(c.lanes[to_lane(pick)], c.lanes[from_lane(pick)], (pick & 4U) == 0U);
     }},
    // the next byte picks the lanes as for a copy: from from_lane into to_lane
    {{nullptr},
     [](Checked &c, Reader &in) {
         const unsigned pick = in.byte();
         c.pop_into(c.lanes[from_lane(pick)], c.lanes[to_lane(pick)]);
     }},
    {{nullptr}, [](Checked &c, Reader & /*in*/) { c.reverse(); }},
    // the next byte picks the lanes as for a copy: to_lane's Stack compared with from_lane's
    {{nullptr},
     [](Checked &c, Reader &in) {
         const unsigned pick = in.byte();
         c.compare(c.lanes[to_lane(pick)], c.lanes[from_lane(pick)]);
     }},
    {{nullptr}, [](Checked &c, Reader & /*in*/) { c.room_left(); }},
};
constexpr std::size_t kOperationCount = std::size(kOperations);

}  // namespace

bool harness_calls(const char *function) {
    for (const Operation &operation : kOperations) {
        for (const char *called : operation.calls) {
            if (called != nullptr && std::strcmp(called, function) == 0) {
                return true;
            }
        }
    }
    return false;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
    if (captured_stdout < 0) {
        capture_stdout();
        watch_frees();
    }
    Checked c{};
    for (Lane &lane : c.lanes) {
        c.make(lane);
    }
    c.settle();
    for (Reader in(data, size); !in.done(); ++c.op) {
        const uint8_t code = in.byte();
        c.batch = code / kOperationCount % 2U == 1U;
        c.member = nullptr;
        kOperations[code % kOperationCount].run(c, in);
        c.settle();
    }
    c.batch = false;
    c.member = nullptr;
    while (!c.a().model.values.empty()) {  // whatever is left comes back in LIFO order
        c.pop();
    }
    c.pop();
    c.check_output();  // the empty pop's messages, before is_empty is called
    c.is_empty();
    c.check_output();             // and nothing since
    for (Lane &lane : c.lanes) {  // damaged or not
        c.free(lane);
    }
    return 0;
}
