// The containers a caller could use instead, each reserved to the same depth where it can be.
#include <boost/container/static_vector.hpp>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <stack>
#include <vector>

#include "workloads.h"

namespace workloads {
namespace {

template <class Underlying>
struct StdStack {
    std::stack<int32_t, Underlying> st;
    StdStack() = default;
    explicit StdStack(Underlying reserved) : st(std::move(reserved)) {}
    void push(int32_t value) { st.push(value); }
    int32_t pop() {
        const int32_t value = st.top();
        st.pop();
        return value;
    }
    [[nodiscard]] int32_t peek() const { return st.top(); }
};

struct StdStackVector : StdStack<std::vector<int32_t>> {
    StdStackVector() : StdStack(reserved()) {}
    static std::vector<int32_t> reserved() {
        std::vector<int32_t> v;
        v.reserve(kDepth);
        return v;
    }
};

struct StaticVector {
    boost::container::static_vector<int32_t, kDepth> v;
    void push(int32_t value) { v.push_back(value); }
    int32_t pop() {
        const int32_t value = v.back();
        v.pop_back();
        return value;
    }
    [[nodiscard]] int32_t peek() const { return v.back(); }
};

// The unchecked shapes, of which the fastest in each build and workload is the limit: no checks,
// no indirection, and the index in a local for the length of a workload. The index is an
// int32_t, as stack1's top is, or a size_t, which needs no widening to address a slot, or a
// pointer to the next free slot.
template <class Index>
struct PlainArray {
    int32_t items[kDepth] = {};
    Index top = 0;

    class Session {
      public:
        explicit Session(PlainArray &a) : a_(a), top_(a.top) {}
        Session(const Session &) = delete;
        Session &operator=(const Session &) = delete;
        ~Session() { a_.top = top_; }
        void push(int32_t value) { a_.items[top_++] = value; }
        int32_t pop() { return a_.items[--top_]; }
        [[nodiscard]] int32_t peek() const { return a_.items[top_ - 1]; }

      private:
        PlainArray &a_;
        Index top_;
    };
};

struct PlainPointer {
    int32_t items[kDepth] = {};
    int32_t *next = items;
    PlainPointer() = default;
    PlainPointer(const PlainPointer &) = delete;
    PlainPointer &operator=(const PlainPointer &) = delete;

    class Session {
      public:
        explicit Session(PlainPointer &a) : a_(a), next_(a.next) {}
        Session(const Session &) = delete;
        Session &operator=(const Session &) = delete;
        ~Session() { a_.next = next_; }
        void push(int32_t value) { *next_++ = value; }
        int32_t pop() { return *--next_; }
        [[nodiscard]] int32_t peek() const { return next_[-1]; }

      private:
        PlainPointer &a_;
        int32_t *next_;
    };
};

}  // namespace

std::vector<Contestant> peer_contestants() {
    return {contestant<StdStack<std::deque<int32_t>>>("std-stack-deque"),
            contestant<StdStackVector>("std-stack-vector"),
            contestant<StaticVector>("static-vector"),
            contestant<PlainArray<int32_t>>("plain-int32"),
            contestant<PlainArray<std::size_t>>("plain-size_t"),
            contestant<PlainPointer>("plain-pointer")};
}

}  // namespace workloads
