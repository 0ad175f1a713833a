// Differential fuzz target: decodes the input as a run of stack operations, applies each to a
// real stack and to a bounded LIFO model, and aborts on the first divergence in a result, in an
// out-parameter, in what the module wrote to stdout, or in the record's invariant. Two twins take
// every operation too, and must agree with the first stack in every result and out-parameter,
// and in their records and held values after every operation: one through the header's inline
// definitions (the noisy push and pop through their silent counterparts), and a stack1::Stack
// through its members (whose push and pop write the same messages once more), or, for the
// silent operations whose opcode byte says so, through a Stack::Batch held open across a run of
// them.
//
// Input, byte by byte: an opcode byte, taken modulo 13, picks the operation; where the byte over
// 13 is odd, the C++ twin takes try_push, try_pop, peek and size (and try_burst's pushes)
// through its Batch:
//   0  push: the next four bytes, little-endian, are the value
//   1  pop
//   2  is_empty
//   3  burst: the next byte is a count of pushes (values count-1 down to 0), enough to run past
//      the capacity
//   4  size          5  is_full         6  peek
//   7  try_push: the next four bytes are the value
//   8  try_pop
//   9  clear
//   10 try_burst: as burst, through try_push
//   11 peek_at: the next byte, as a signed 8-bit number, is the depth (past the capacity both
//      ways), and Stack::peek(depth) too
//   12 values: Stack::values() read forwards and backwards, against the model
// Missing operand bytes read as zero. create and free frame every input.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "inline_ops.h"
#include "stack1.h"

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

// The report names the exported function whose call diverged, so that a planted fault is known
// by its own divergence and not by any other; the fuzz gate checks it. Output is checked when it
// is drained, so output that no call should have written is reported at the next drain.
[[noreturn]] void diverged(const char *what, std::size_t op, const char *function) {
    static_cast<void>(std::fprintf(stderr, "stack_fuzz: divergence at operation %zu, in %s: %s\n",
                                   op, function, what));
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

  private:
    const uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

constexpr int32_t kUntouched = 0x5A5A5A5A;  // what an out-parameter holds before a call

struct Checked {
    stack *s;
    stack *twin;         // driven through the inline definitions
    cxx_ops::Twin *cxx;  // a stack1::Stack, driven through its members
    std::vector<int32_t> model;
    std::size_t op = 0;
    std::string expected_output;  // what the module should have written since the last drain
    const char *function = "stack_create";  // the exported function the operation calls
    bool batch = false;                     // the C++ twin takes this operation through its Batch

    [[noreturn]] void fail(const char *what) const { diverged(what, op, function); }

    void expect_output(const char *text) { expected_output += text; }

    void check_output() {
        if (drain_stdout() != expected_output) {
            fail("unexpected output");
        }
        expected_output.clear();
    }

    void settle() {
        if (!expected_output.empty()) {
            check_output();
        }
        if (s->capacity != STACK_CAPACITY || s->top != static_cast<int32_t>(model.size())) {
            fail("record fields disagree with the model");
        }
        const stack *const cxx_record = cxx_ops::record(cxx);
        if (twin->capacity != s->capacity || twin->top != s->top ||
            cxx_record->capacity != s->capacity || cxx_ops::held(cxx) != s->top) {
            fail("a twin's record disagrees");
        }
        for (std::size_t i = 0; i < model.size(); ++i) {
            if (twin->items[i] != model[i] || s->items[i] != model[i] ||
                cxx_record->items[i] != model[i]) {
                fail("held values disagree with the model");
            }
        }
    }

    // A C result and out-parameter, and the optional a Stack member gives for the same call.
    static bool same(int got, int32_t value, const std::optional<int32_t> &cxx_got) {
        return got != 0 ? cxx_got == value : !cxx_got.has_value();
    }

    // Every way of calling gives the same result and the same out-parameter.
    void agree(bool same, const char *what) const {
        if (!same) {
            fail(what);
        }
    }

    void push(int32_t value) {
        function = "stack_push";
        stack_push(s, value);
        static_cast<void>(inline_ops::try_push(twin, value));
        cxx_ops::push(cxx, value);
        if (model.size() < STACK_CAPACITY) {
            model.push_back(value);
        } else {
            expect_output("STACK IS FULL!STACK IS FULL!");
        }
    }

    void pop() {
        function = "stack_pop";
        const int32_t got = stack_pop(s);
        int32_t twin_got = -1;
        static_cast<void>(inline_ops::try_pop(twin, &twin_got));
        agree(got == twin_got, "inline try_pop disagrees with pop");
        agree(got == cxx_ops::pop(cxx), "Stack::pop disagrees");
        if (model.empty()) {
            expect_output("STACK IS EMPTY!STACK IS EMPTY!");
            if (got != -1) {
                fail("empty pop did not return -1");
            }
            return;
        }
        if (got != model.back()) {
            fail("pop returned the wrong value");
        }
        model.pop_back();
    }

    void is_empty() {
        function = "stack_is_empty";
        const int got = stack_is_empty(s);
        agree(got == inline_ops::is_empty(twin), "inline is_empty disagrees");
        agree((got != 0) == cxx_ops::empty(cxx), "Stack::empty disagrees");
        if (got != (model.empty() ? 1 : 0)) {
            fail("is_empty disagrees");
        }
    }

    void size() {
        function = "stack_size";
        const int32_t got = stack_size(s);
        agree(got == inline_ops::size(twin), "inline size disagrees");
        agree(got == (batch ? cxx_ops::batch_size(cxx) : cxx_ops::size(cxx)),
              "Stack::size disagrees");
        if (got != static_cast<int32_t>(model.size())) {
            fail("size disagrees");
        }
    }

    void is_full() {
        function = "stack_is_full";
        const int got = stack_is_full(s);
        agree(got == inline_ops::is_full(twin), "inline is_full disagrees");
        agree((got != 0) == cxx_ops::full(cxx), "Stack::full disagrees");
        if (got != (model.size() == STACK_CAPACITY ? 1 : 0)) {
            fail("is_full disagrees");
        }
    }

    void peek() {
        function = "stack_peek";
        int32_t value = kUntouched;
        const int got = stack_peek(s, &value);
        int32_t twin_value = kUntouched;
        agree(got == inline_ops::peek(twin, &twin_value) && value == twin_value,
              "inline peek disagrees");
        agree(same(got, value, batch ? cxx_ops::batch_peek(cxx) : cxx_ops::peek(cxx)),
              "Stack::peek disagrees");
        if (model.empty() ? got != 0 || value != kUntouched : got != 1 || value != model.back()) {
            fail("peek disagrees");
        }
    }

    void peek_at(int32_t depth) {
        function = "stack_peek_at";
        int32_t value = kUntouched;
        const int got = stack_peek_at(s, depth, &value);
        int32_t twin_value = kUntouched;
        agree(got == inline_ops::peek_at(twin, depth, &twin_value) && value == twin_value,
              "inline peek_at disagrees");
        agree(same(got, value, cxx_ops::peek(cxx, depth)), "Stack::peek(depth) disagrees");
        const auto held = static_cast<int32_t>(model.size());
        if (depth < 0 || depth >= held
                ? got != 0 || value != kUntouched
                : got != 1 || value != model[static_cast<std::size_t>(held - 1 - depth)]) {
            fail("peek_at disagrees");
        }
    }

    void values() {
        function = "stack1::Stack::values";
        const cxx_ops::Seen seen = cxx_ops::values(cxx);
        const std::vector<int32_t> backward(model.rbegin(), model.rend());
        if (seen.forward != model || seen.backward != backward ||
            seen.size != static_cast<int32_t>(model.size()) || seen.empty != model.empty()) {
            fail("Stack::values disagrees");
        }
    }

    void try_push(int32_t value) {
        function = "stack_try_push";
        const int got = stack_try_push(s, value);
        agree(got == inline_ops::try_push(twin, value), "inline try_push disagrees");
        agree((got != 0) ==
                  (batch ? cxx_ops::batch_try_push(cxx, value) : cxx_ops::try_push(cxx, value)),
              "Stack::try_push disagrees");
        const bool room = model.size() < STACK_CAPACITY;
        if (got != (room ? 1 : 0)) {
            fail("try_push returned the wrong result");
        }
        if (room) {
            model.push_back(value);
        }
    }

    void try_pop() {
        function = "stack_try_pop";
        int32_t value = kUntouched;
        const int got = stack_try_pop(s, &value);
        int32_t twin_value = kUntouched;
        agree(got == inline_ops::try_pop(twin, &twin_value) && value == twin_value,
              "inline try_pop disagrees");
        agree(same(got, value, batch ? cxx_ops::batch_try_pop(cxx) : cxx_ops::try_pop(cxx)),
              "Stack::try_pop disagrees");
        if (model.empty()) {
            if (got != 0 || value != kUntouched) {
                fail("try_pop on an empty stack did not fail cleanly");
            }
            return;
        }
        if (got != 1 || value != model.back()) {
            fail("try_pop returned the wrong value");
        }
        model.pop_back();
    }

    void clear() {
        function = "stack_clear";
        stack_clear(s);
        inline_ops::clear(twin);
        cxx_ops::clear(cxx);
        model.clear();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
    if (captured_stdout < 0) {
        capture_stdout();
    }
    Checked c{stack_create(), stack_create(), cxx_ops::make(), {}, 0, {}, "stack_create", false};
    if (c.s == nullptr || c.twin == nullptr) {
        diverged("stack_create failed", 0, "stack_create");
    }
    c.settle();
    for (Reader in(data, size); !in.done(); ++c.op) {
        const uint8_t code = in.byte();
        c.batch = code / 13U % 2U == 1U;
        switch (code % 13U) {
            case 0:
                c.push(in.value());
                break;
            case 1:
                c.pop();
                break;
            case 2:
                c.is_empty();
                break;
            case 3:
                for (int n = in.byte(); n > 0; --n) {
                    c.push(n - 1);
                }
                break;
            case 4:
                c.size();
                break;
            case 5:
                c.is_full();
                break;
            case 6:
                c.peek();
                break;
            case 7:
                c.try_push(in.value());
                break;
            case 8:
                c.try_pop();
                break;
            case 9:
                c.clear();
                break;
            case 10:
                for (int n = in.byte(); n > 0; --n) {
                    c.try_push(n - 1);
                }
                break;
            case 11:
                c.peek_at(static_cast<int8_t>(in.byte()));
                break;
            default:
                c.values();
                break;
        }
        c.settle();
    }
    while (!c.model.empty()) {  // whatever is left comes back in LIFO order
        c.pop();
    }
    c.pop();
    c.check_output();  // the empty pop's messages, before is_empty is called
    c.is_empty();
    c.check_output();  // and nothing since
    stack_free(c.s);
    stack_free(c.twin);
    cxx_ops::destroy(c.cxx);
    return 0;
}
