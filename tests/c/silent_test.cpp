// The silent companions: size, full, peek, peek at a depth, clear, and the push and pop that
// report a full or empty stack through their result. Checked at the boundaries of the fill level,
// for silence and for out-parameters left alone when they fail, and mixed with the five original
// operations.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "levels.h"
#include "stack1.h"
#include "support.h"

namespace {

constexpr int32_t kUntouched = 0x5A5A5A5A;  // what an out-parameter holds before a call

// The value a fixture stores in slot i, so that any slot read can be told apart.
int32_t value_at(int32_t i) {
    return 1000 + 3 * i;
}

using levels::Level;

class AtLevel : public ::testing::TestWithParam<Level> {
  protected:
    void SetUp() override {
        s_ = stack_create();
        ASSERT_NE(s_, nullptr);
        for (int32_t i = 0; i < held(); ++i) {
            ASSERT_EQ(stack_try_push(s_, value_at(i)), 1);
        }
    }
    void TearDown() override { stack_free(s_); }

    static int32_t held() { return GetParam().held; }

    // Pops everything through the noisy pop, top first.
    std::vector<int32_t> drain() {
        std::vector<int32_t> popped;
        while (stack_is_empty(s_) == 0) {
            popped.push_back(stack_pop(s_));
        }
        return popped;
    }

    stack *s_ = nullptr;
};

TEST_P(AtLevel, SizeFullAndEmptyReportTheFillLevel) {
    EXPECT_EQ(stack_size(s_), held());
    EXPECT_EQ(stack_is_full(s_), held() == STACK_CAPACITY ? 1 : 0);
    EXPECT_EQ(stack_is_empty(s_), held() == 0 ? 1 : 0);
}

TEST_P(AtLevel, PeekShowsTheTopValueOrLeavesTheOutParameterAlone) {
    int32_t value = kUntouched;
    EXPECT_EQ(stack_peek(s_, &value), held() > 0 ? 1 : 0);
    EXPECT_EQ(value, held() > 0 ? value_at(held() - 1) : kUntouched);
    EXPECT_EQ(stack_size(s_), held());
    EXPECT_EQ(drain(), levels::top_first(held(), value_at));
}

// Every depth a caller can pass: each held one reads its own slot, counted from the top, and
// every other (negative, at or past the size, past the capacity, the int32_t extremes) is refused
// with the out-parameter left alone. Neither kind changes the stack.
TEST_P(AtLevel, PeekAtReadsEachHeldDepthFromTheTopAndRefusesEveryOther) {
    std::vector<int32_t> depths = {std::numeric_limits<int32_t>::min(), -STACK_CAPACITY, -1,
                                   std::numeric_limits<int32_t>::max()};
    for (int32_t depth = 0; depth <= STACK_CAPACITY + 1; ++depth) {
        depths.push_back(depth);
    }
    for (const int32_t depth : depths) {
        int32_t value = kUntouched;
        const bool held_there = depth >= 0 && depth < held();
        EXPECT_EQ(stack_peek_at(s_, depth, &value), held_there ? 1 : 0) << "depth " << depth;
        EXPECT_EQ(value, held_there ? value_at(held() - 1 - depth) : kUntouched)
            << "depth " << depth;
    }
    int32_t top = kUntouched;
    int32_t at_zero = kUntouched;
    EXPECT_EQ(stack_peek_at(s_, 0, &at_zero), stack_peek(s_, &top));
    EXPECT_EQ(at_zero, top);
    EXPECT_EQ(stack_size(s_), held());
    EXPECT_EQ(drain(), levels::top_first(held(), value_at));
}

TEST_P(AtLevel, TryPushSucceedsExactlyWhenThereIsRoomAndOtherwiseChangesNothing) {
    const bool room = held() < STACK_CAPACITY;
    EXPECT_EQ(stack_try_push(s_, -7), room ? 1 : 0);
    EXPECT_EQ(stack_size(s_), room ? held() + 1 : held());
    std::vector<int32_t> expected = levels::top_first(held(), value_at);
    if (room) {
        expected.insert(expected.begin(), -7);
    }
    EXPECT_EQ(drain(), expected);
}

TEST_P(AtLevel, TryPopSucceedsExactlyWhenThereIsAValueAndOtherwiseTouchesNothing) {
    int32_t value = kUntouched;
    EXPECT_EQ(stack_try_pop(s_, &value), held() > 0 ? 1 : 0);
    std::vector<int32_t> expected = levels::top_first(held(), value_at);
    if (held() > 0) {
        EXPECT_EQ(value, expected.front());
        expected.erase(expected.begin());
    } else {
        EXPECT_EQ(value, kUntouched);
    }
    EXPECT_EQ(stack_size(s_), held() > 0 ? held() - 1 : 0);
    EXPECT_EQ(drain(), expected);
}

TEST_P(AtLevel, ClearEmptiesTheStackAndItTakesAFullLoadAgain) {
    stack_clear(s_);
    EXPECT_EQ(stack_size(s_), 0);
    EXPECT_EQ(stack_is_empty(s_), 1);
    int32_t value = kUntouched;
    EXPECT_EQ(stack_try_pop(s_, &value), 0);
    EXPECT_EQ(value, kUntouched);

    for (int32_t i = 0; i < STACK_CAPACITY; ++i) {
        ASSERT_EQ(stack_try_push(s_, -i), 1) << "push " << i << " after clear";
    }
    EXPECT_EQ(stack_is_full(s_), 1);
    EXPECT_EQ(stack_try_push(s_, 1), 0);
    EXPECT_EQ(stack_try_pop(s_, &value), 1);
    EXPECT_EQ(value, -(STACK_CAPACITY - 1));
}

// Every companion, on its succeeding and its failing path alike, writes nothing anywhere.
TEST_P(AtLevel, CompanionsWriteNothingToStdoutOrStderr) {
    const std::string written = stdout_and_stderr_of([&] {
        int32_t value = 0;
        static_cast<void>(stack_size(s_));
        static_cast<void>(stack_is_full(s_));
        static_cast<void>(stack_peek(s_, &value));
        for (int32_t depth = -1; depth <= STACK_CAPACITY; ++depth) {  // refused at both ends
            static_cast<void>(stack_peek_at(s_, depth, &value));
        }
        for (int32_t i = 0; i <= STACK_CAPACITY; ++i) {  // the last one is refused at the latest
            static_cast<void>(stack_try_push(s_, i));
        }
        for (int32_t i = 0; i <= STACK_CAPACITY; ++i) {  // the last one meets an empty stack
            static_cast<void>(stack_try_pop(s_, &value));
        }
        static_cast<void>(stack_peek(s_, &value));
        stack_clear(s_);
    });
    EXPECT_EQ(written, "");
}

INSTANTIATE_TEST_SUITE_P(Levels, AtLevel, levels::all(), levels::name);

// -1 is a value like any other to the silent pop and to peek: only the result says "empty".
TEST(SilentPop, TellsAStoredMinusOneFromAnEmptyStack) {
    stack *s = stack_create();
    ASSERT_NE(s, nullptr);
    stack_push(s, -1);
    int32_t value = kUntouched;
    EXPECT_EQ(stack_peek(s, &value), 1);
    EXPECT_EQ(value, -1);
    value = kUntouched;
    EXPECT_EQ(stack_peek_at(s, 0, &value), 1);
    EXPECT_EQ(value, -1);
    value = kUntouched;
    EXPECT_EQ(stack_try_pop(s, &value), 1);
    EXPECT_EQ(value, -1);

    value = kUntouched;
    EXPECT_EQ(stack_try_pop(s, &value), 0);
    EXPECT_EQ(value, kUntouched);
    EXPECT_EQ(stack_peek(s, &value), 0);
    EXPECT_EQ(value, kUntouched);
    stack_free(s);
}

// The two families work on one stack: each sees what the other did, and only the noisy pair
// writes its messages.
TEST(MixedOperations, NoisyAndSilentCallsShareOneStack) {
    stack *s = stack_create();
    ASSERT_NE(s, nullptr);
    std::vector<int32_t> seen;
    const std::string written = stdout_and_stderr_of([&] {
        int32_t value = 0;
        stack_push(s, 1);
        static_cast<void>(stack_try_push(s, 2));
        stack_push(s, 3);
        static_cast<void>(stack_peek(s, &value));
        seen.push_back(value);  // 3
        static_cast<void>(stack_peek_at(s, 2, &value));
        seen.push_back(value);         // 1, the bottom
        seen.push_back(stack_pop(s));  // 3
        static_cast<void>(stack_try_pop(s, &value));
        seen.push_back(value);                     // 2
        seen.push_back(stack_size(s));             // 1
        seen.push_back(stack_pop(s));              // 1
        seen.push_back(stack_pop(s));              // -1, with a message
        seen.push_back(stack_try_pop(s, &value));  // 0, silently
        while (stack_try_push(s, 9) == 1) {
        }
        stack_push(s, 10);              // refused, with a message
        seen.push_back(stack_size(s));  // STACK_CAPACITY
        stack_clear(s);
        seen.push_back(stack_is_empty(s));  // 1
        seen.push_back(stack_pop(s));       // -1, with a message
    });
    stack_free(s);
    EXPECT_EQ(seen, (std::vector<int32_t>{3, 1, 3, 2, 1, 1, -1, 0, STACK_CAPACITY, 1, -1}));
    EXPECT_EQ(written, STACK1_MESSAGE_EMPTY STACK1_MESSAGE_FULL STACK1_MESSAGE_EMPTY);
}

// A debug build stops on an assertion, not a crash, when it is handed a null stack or a null
// out-parameter: every function checks before it reads, one pointer to an assertion, in the
// function the caller called. The message is the assertion's own, which a segmentation fault
// would not print, and names the argument that was null.
#if !defined(NDEBUG) && GTEST_HAS_DEATH_TEST
struct NullCall {
    const char *name;
    const char *function;        // the function called, which the message must name
    const char *condition;       // the condition that fails, as the message prints it
    void (*call)(stack *valid);  // makes the call with a null where the case says
};

void PrintTo(const NullCall &c, std::ostream *os) {
    *os << c.name;
}

// What the C library prints for a failed assertion: glibc names the function, others may not.
std::string assertion_message(const char *function, const char *condition) {
#ifdef __GLIBC__
    return std::string(function) + "\\(.*Assertion `" + condition + "' failed";
#else
    static_cast<void>(function);
    return condition;
#endif
}

class NullArgumentDeathTest : public ::testing::TestWithParam<NullCall> {};

TEST_P(NullArgumentDeathTest, StopsOnAnAssertionNamingTheNullArgumentBeforeReadingAnything) {
    stack *const s = stack_create();
    ASSERT_NE(s, nullptr);
    EXPECT_DEATH(GetParam().call(s), assertion_message(GetParam().function, GetParam().condition));
    stack_free(s);
}

int32_t out = 0;  // a valid out-parameter for the cases whose stack is null

INSTANTIATE_TEST_SUITE_P(
    EveryFunction, NullArgumentDeathTest,
    ::testing::Values(
        NullCall{"IsEmpty", "stack_is_empty", "s != nullptr",
                 [](stack *) { static_cast<void>(stack_is_empty(nullptr)); }},
        NullCall{"Size", "stack_size", "s != nullptr",
                 [](stack *) { static_cast<void>(stack_size(nullptr)); }},
        NullCall{"IsFull", "stack_is_full", "s != nullptr",
                 [](stack *) { static_cast<void>(stack_is_full(nullptr)); }},
        NullCall{"PeekStack", "stack_peek", "s != nullptr",
                 [](stack *) { static_cast<void>(stack_peek(nullptr, &out)); }},
        NullCall{"PeekValue", "stack_peek", "value != nullptr",
                 [](stack *s) { static_cast<void>(stack_peek(s, nullptr)); }},
        NullCall{"PeekAtStack", "stack_peek_at", "s != nullptr",
                 [](stack *) { static_cast<void>(stack_peek_at(nullptr, 0, &out)); }},
        NullCall{"PeekAtValue", "stack_peek_at", "value != nullptr",
                 [](stack *s) { static_cast<void>(stack_peek_at(s, 0, nullptr)); }},
        NullCall{"TryPush", "stack_try_push", "s != nullptr",
                 [](stack *) { static_cast<void>(stack_try_push(nullptr, 1)); }},
        NullCall{"TryPopStack", "stack_try_pop", "s != nullptr",
                 [](stack *) { static_cast<void>(stack_try_pop(nullptr, &out)); }},
        NullCall{"TryPopValue", "stack_try_pop", "value != nullptr",
                 [](stack *s) { static_cast<void>(stack_try_pop(s, nullptr)); }},
        NullCall{"Clear", "stack_clear", "s != nullptr", [](stack *) { stack_clear(nullptr); }},
        NullCall{"Push", "stack_push", "s != nullptr", [](stack *) { stack_push(nullptr, 1); }},
        NullCall{"Pop", "stack_pop", "s != nullptr",
                 [](stack *) { static_cast<void>(stack_pop(nullptr)); }},
        NullCall{"CopyDestination", "stack_copy", "dst != nullptr",
                 [](stack *s) { stack_copy(nullptr, s); }},
        NullCall{"CopySource", "stack_copy", "src != nullptr",
                 [](stack *s) { stack_copy(s, nullptr); }}),
    [](const ::testing::TestParamInfo<NullCall> &param_info) {
        return std::string(param_info.param.name);
    });

// The library's own copies, and inline copies built with STACK1_CHECK_RECORD (as the inline suite
// is), assert the whole record in a debug build: a top outside 0..capacity stops every function
// that takes the record, the queries and clear included, in the function called.
struct RecordCall {
    const char *name;
    const char *function;
    void (*call)(stack *damaged);
    const char *record = "s";  // the parameter that holds the damaged record
};

void PrintTo(const RecordCall &c, std::ostream *os) {
    *os << c.name;
}

// The record check as its assertion prints it, the header's macro by name, as a regular
// expression.
std::string sound_record(const char *record) {
    return std::string("STACK1_RECORD_IS_SOUND\\(") + record + "\\)";
}

// A sound record that a case may pass beside the damaged one; the death test's child makes it.
stack *sound() {
    return stack_create();
}

class DamagedRecordDeathTest : public ::testing::TestWithParam<RecordCall> {};

TEST_P(DamagedRecordDeathTest, TheFullRecordCheckStopsOnATopOutOfRange) {
    stack *const s = stack_create();
    ASSERT_NE(s, nullptr);
    for (const int32_t top : {-1, STACK_CAPACITY + 1}) {
        s->top = top;
        EXPECT_DEATH(GetParam().call(s), assertion_message(GetParam().function,
                                                           sound_record(GetParam().record).c_str()))
            << "top " << top;
    }
    s->top = 0;
    stack_free(s);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFunction, DamagedRecordDeathTest,
    ::testing::Values(
        RecordCall{"IsEmpty", "stack_is_empty",
                   [](stack *s) { static_cast<void>(stack_is_empty(s)); }},
        RecordCall{"Size", "stack_size", [](stack *s) { static_cast<void>(stack_size(s)); }},
        RecordCall{"IsFull", "stack_is_full",
                   [](stack *s) { static_cast<void>(stack_is_full(s)); }},
        RecordCall{"Peek", "stack_peek", [](stack *s) { static_cast<void>(stack_peek(s, &out)); }},
        RecordCall{"PeekAt", "stack_peek_at",
                   [](stack *s) { static_cast<void>(stack_peek_at(s, 0, &out)); }},
        RecordCall{"TryPush", "stack_try_push",
                   [](stack *s) { static_cast<void>(stack_try_push(s, 1)); }},
        RecordCall{"TryPop", "stack_try_pop",
                   [](stack *s) { static_cast<void>(stack_try_pop(s, &out)); }},
        RecordCall{"Clear", "stack_clear", [](stack *s) { stack_clear(s); }},
        RecordCall{"Push", "stack_push", [](stack *s) { stack_push(s, 1); }},
        RecordCall{"Pop", "stack_pop", [](stack *s) { static_cast<void>(stack_pop(s)); }},
        RecordCall{"CopyOntoIt", "stack_copy", [](stack *s) { stack_copy(s, sound()); }, "dst"},
        RecordCall{"CopyFromIt", "stack_copy", [](stack *s) { stack_copy(sound(), s); }, "src"}),
    [](const ::testing::TestParamInfo<RecordCall> &param_info) {
        return std::string(param_info.param.name);
    });
#endif

}  // namespace
