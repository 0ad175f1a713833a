// The work every contestant does, and the table of contestants. Each contestant is a container
// behind the same three operations (push, pop, peek) and the same three workloads:
//   round    100 pushes of distinct values, then 100 pops, summed into a checksum;
//   learned  a mixed run: one fixed sequence of 10,000 push, pop and peek decisions on a stack
//            kept 0 to 100 deep, replayed on every pass, so the branch predictor learns it and
//            the run measures the instructions of each operation;
//   random   a mixed run of 1,000,000 decisions from the same generator, more than any branch
//            predictor holds, so each decision costs what a caller's unpredictable one costs.
// A workload is one call through the contestant's table entry, so every contestant pays the same
// one indirect call per round or per mixed run, and inside it each is compiled as its callers
// would compile it. Every contestant must give the checksums that bench/checksums.txt holds.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace workloads {

// The depth of a round and the bound of the mixed sequence: the stack's capacity, checked
// against STACK_CAPACITY where the stack1 contestants are built.
constexpr int32_t kDepth = 100;
constexpr std::size_t kLearnedOperations = 10000;
constexpr std::size_t kRandomOperations = 1000000;

enum class Op : uint8_t { kPush, kPop, kPeek };

// n push, pop and peek decisions drawn from seed: never a pop or a peek of an empty stack nor a
// push onto a full one, and ending empty, so that every run starts from an empty stack. Every
// length ends empty but 1, where the one decision on an empty stack can only be a push.
std::vector<Op> mixed_sequence(std::size_t n, uint64_t seed);

// The two fixed sequences, each made once: kLearnedOperations and kRandomOperations decisions,
// each from a fixed seed of its own.
const std::vector<Op> &learned_sequence();
const std::vector<Op> &random_sequence();

// What a workload costs is measured through this table.
struct Contestant {
    const char *name;
    void *(*make)();
    void (*destroy)(void *);
    uint32_t (*round)(void *, int32_t base);
    uint32_t (*mixed)(void *, const Op *ops, std::size_t n, int32_t base);
};

// A contestant may keep its index in a local for the length of a workload (its Session); the
// others are worked on directly.
template <class C>
struct Direct {
    explicit Direct(C &c) : c_(c) {}
    void push(int32_t value) { c_.push(value); }
    int32_t pop() { return c_.pop(); }
    int32_t peek() { return c_.peek(); }

  private:
    C &c_;
};

template <class C, class = void>
struct SessionOf {
    using type = Direct<C>;
};
template <class C>
struct SessionOf<C, std::void_t<typename C::Session>> {
    using type = typename C::Session;
};

// The barrier between the halves makes every pushed value reach memory and every pop read it
// back, so no contestant's loop is folded into arithmetic.
template <class C>
uint32_t round(C &c, int32_t base) {
    typename SessionOf<C>::type s(c);
    for (int32_t i = 0; i < kDepth; ++i) {
        s.push(base + i);
    }
    benchmark::ClobberMemory();
    uint32_t sum = 0;
    for (int32_t i = 0; i < kDepth; ++i) {
        sum += static_cast<uint32_t>(s.pop());
    }
    return sum;
}

template <class C>
uint32_t mixed(C &c, const Op *ops, std::size_t n, int32_t base) {
    typename SessionOf<C>::type s(c);
    uint32_t sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        switch (ops[i]) {
            case Op::kPush:
                s.push(base + static_cast<int32_t>(i));
                break;
            case Op::kPop:
                sum += static_cast<uint32_t>(s.pop());
                break;
            case Op::kPeek:
                sum += static_cast<uint32_t>(s.peek());
                break;
        }
    }
    return sum;
}

template <class C>
Contestant contestant(const char *name) {
    return Contestant{
        name,
        []() -> void * { return new C(); },
        [](void *c) { delete static_cast<C *>(c); },
        [](void *c, int32_t base) { return round(*static_cast<C *>(c), base); },
        [](void *c, const Op *ops, std::size_t n, int32_t base) {
            return mixed(*static_cast<C *>(c), ops, n, base);
        },
    };
}

// The contestants, each group from a file built the way its callers build it.
std::vector<Contestant> library_contestants();  // stack1 called through the library
std::vector<Contestant> inline_contestants();   // stack1 through STACK1_INLINE
std::vector<Contestant> cxx_contestants();      // stack1::Stack
std::vector<Contestant> peer_contestants();     // the standard and Boost containers, an array

// All of them, in the order the reports list them.
std::vector<Contestant> all_contestants();

}  // namespace workloads
