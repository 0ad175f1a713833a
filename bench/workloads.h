// The work every contestant does, and the table of contestants. Each contestant is a container
// behind the same three operations (push, pop, peek) and the same five workloads:
//   round    100 pushes of distinct values, then 100 pops, summed into a checksum;
//   learned  a mixed run: one fixed sequence of 10,000 push, pop and peek decisions on a stack
//            kept 0 to 100 deep, replayed on every pass, so the branch predictor learns it and
//            the run measures the instructions of each operation;
//   random   a mixed run of 1,000,000 decisions from the same generator, more than any branch
//            predictor holds, so each decision costs what a caller's unpredictable one costs;
//   rpn      a calculator: 200,000 random tokens, each a number to push or an operator (+, -, *)
//            that pops two and pushes the result, never more than 100 deep, then the values
//            left are popped;
//   dfs      depth-first search over 2,000 random graphs of 100 vertices: from vertex 0, each
//            vertex popped is visited and its unmarked neighbours are marked and pushed.
// Every sequence and graph is made once, from a fixed seed, before any timing. A workload is one
// call through the contestant's table entry, so every contestant pays the same one indirect call
// per run, and inside it each is compiled as its callers would compile it. Every contestant must
// give the checksums that bench/checksums.txt holds.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace workloads {

// The depth of a round and the bound of every workload: the stack's capacity, checked against
// STACK_CAPACITY where the stack1 contestants are built.
constexpr int32_t kDepth = 100;
constexpr std::size_t kLearnedOperations = 10000;
constexpr std::size_t kRandomOperations = 1000000;
constexpr std::size_t kRpnTokens = 200000;
constexpr std::size_t kDfsGraphs = 2000;
constexpr int32_t kDfsVertices = kDepth;  // each vertex is pushed at most once

// The length that a workload's name implies: its decisions, tokens or graphs (a round's
// operations for "round"); 0 for a name that is none of the five.
std::size_t length_named(std::string_view workload);
// Ends the process with a message unless a sequence of `length` items is the one that the
// benchmark `name` ("WORKLOAD/CONTESTANT") stands for: a run that replays another workload's
// sequence would report its time under the wrong name.
void check_length(std::string_view name, std::size_t length);

enum class Op : uint8_t { kPush, kPop, kPeek };

// n push, pop and peek decisions drawn from seed: never a pop or a peek of an empty stack nor a
// push onto a full one, and ending empty, so that every run starts from an empty stack. Every
// length ends empty but 1, where the one decision on an empty stack can only be a push.
std::vector<Op> mixed_sequence(std::size_t n, uint64_t seed);

// The two fixed sequences, each made once: kLearnedOperations and kRandomOperations decisions,
// each from a fixed seed of its own.
const std::vector<Op> &learned_sequence();
const std::vector<Op> &random_sequence();

// A calculator's tokens: a number from 0 to 999 is pushed; kAdd, kSubtract and kMultiply pop
// b, then a, and push a + b, a - b or a * b (wrapping at 32 bits). n tokens from seed, never an
// operator with fewer than two values held nor a number with kDepth held.
constexpr int32_t kAdd = -1;
constexpr int32_t kSubtract = -2;
constexpr int32_t kMultiply = -3;
std::vector<int32_t> rpn_tokens(std::size_t n, uint64_t seed);
const std::vector<int32_t> &rpn_sequence();  // kRpnTokens tokens from a fixed seed

// Directed graphs of kDfsVertices vertices, one to four out-edges each, stored one after the
// other: vertex v of graph g has the neighbours targets[offsets[i]] to targets[offsets[i + 1] -
// 1], where i = g * (kDfsVertices + 1) + v.
struct Graphs {
    std::size_t count = 0;
    std::vector<uint32_t> offsets;
    std::vector<uint8_t> targets;
};
Graphs random_graphs(std::size_t n, uint64_t seed);
const Graphs &dfs_graphs();  // kDfsGraphs graphs from a fixed seed

// What a workload costs is measured through this table.
struct Contestant {
    const char *name;
    void *(*make)();
    void (*destroy)(void *);
    uint32_t (*round)(void *, int32_t base);
    uint32_t (*mixed)(void *, const Op *ops, std::size_t n, int32_t base);
    uint32_t (*rpn)(void *, const int32_t *tokens, std::size_t n);
    uint32_t (*dfs)(void *, const Graphs &graphs);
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

// The calculator keeps its own count of the values held, as a caller that knows its tokens
// are well formed would, so every contestant does the same pushes and pops.
inline int32_t apply(int32_t op, int32_t a, int32_t b) {
    const auto ua = static_cast<uint32_t>(a);
    const auto ub = static_cast<uint32_t>(b);
    return static_cast<int32_t>(op == kAdd ? ua + ub : op == kSubtract ? ua - ub : ua * ub);
}
template <class C>
uint32_t rpn(C &c, const int32_t *tokens, std::size_t n) {
    typename SessionOf<C>::type s(c);
    int32_t held = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int32_t token = tokens[i];
        if (token >= 0) {
            s.push(token);
            ++held;
        } else {
            const int32_t b = s.pop();
            const int32_t a = s.pop();
            s.push(apply(token, a, b));
            --held;
        }
    }
    uint32_t sum = 0;
    for (; held > 0; --held) {
        sum = sum * 31U + static_cast<uint32_t>(s.pop());
    }
    return sum;
}

// A vertex is marked when it is pushed, so none is pushed twice and the stack holds at most
// kDfsVertices values. The checksum is the order of the visits.
template <class C>
uint32_t dfs(C &c, const Graphs &graphs) {
    typename SessionOf<C>::type s(c);
    uint32_t sum = 0;
    for (std::size_t g = 0; g < graphs.count; ++g) {
        const uint32_t *offsets = graphs.offsets.data() + g * (kDfsVertices + 1);
        bool marked[kDfsVertices] = {};
        marked[0] = true;
        s.push(0);
        for (int32_t held = 1; held > 0;) {
            const auto v = static_cast<uint32_t>(s.pop());
            --held;
            sum = sum * 31U + v;
            for (uint32_t e = offsets[v]; e < offsets[v + 1]; ++e) {
                const uint8_t w = graphs.targets[e];
                if (!marked[w]) {
                    marked[w] = true;
                    s.push(w);
                    ++held;
                }
            }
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
        [](void *c, const int32_t *tokens, std::size_t n) {
            return rpn(*static_cast<C *>(c), tokens, n);
        },
        [](void *c, const Graphs &graphs) { return dfs(*static_cast<C *>(c), graphs); },
    };
}

// The contestants, each group from a file built the way its callers build it.
std::vector<Contestant> library_contestants();  // stack1 called through the library
std::vector<Contestant> floor_contestants();    // the call floor, linked as the library is
std::vector<Contestant> inline_contestants();   // stack1 through STACK1_INLINE, and F
std::vector<Contestant> cxx_contestants();      // stack1::Stack
std::vector<Contestant> peer_contestants();     // the standard and Boost containers, arrays

// All of them that a program links, in the order the reports list them: the program's roster
// (roster_all.cpp, or roster_library.cpp for the programs that time a library variant alone).
std::vector<Contestant> all_contestants();

}  // namespace workloads
