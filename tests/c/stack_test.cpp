// The stack module's contract: the signatures, emptiness, LIFO order across the whole int32
// range, the empty pop, the capacity of 100 and the refused push past it, stack_free(NULL), a
// change made while a message is written, the debug build stopping on a damaged record, and in
// a shared build, the library loaded being this build's.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#ifdef STACK1_BUILT_LIBRARY
#include <dlfcn.h>
#include <sys/stat.h>
#endif

#include "stack1.h"
#include "support.h"

namespace {

// The interface as callers compile against it, exported and inline alike: a changed parameter,
// const or result type is a change of contract and, for the exported functions, of ABI.
template <class Expected, class Got>
constexpr bool same_signature(Got /*function*/) {
    return std::is_same_v<Expected, Got>;
}
static_assert(same_signature<stack *(*)()>(&stack_create));
static_assert(same_signature<void (*)(stack *, int32_t)>(&stack_push));
static_assert(same_signature<int32_t (*)(stack *)>(&stack_pop));
static_assert(same_signature<int (*)(const stack *)>(&stack_is_empty));
static_assert(same_signature<void (*)(stack *)>(&stack_free));
static_assert(same_signature<int32_t (*)(const stack *)>(&stack_size));
static_assert(same_signature<int (*)(const stack *)>(&stack_is_full));
static_assert(same_signature<int (*)(const stack *, int32_t *)>(&stack_peek));
static_assert(same_signature<int (*)(const stack *, int32_t, int32_t *)>(&stack_peek_at));
static_assert(same_signature<int (*)(stack *, int32_t)>(&stack_try_push));
static_assert(same_signature<int (*)(stack *, int32_t *)>(&stack_try_pop));
static_assert(same_signature<void (*)(stack *)>(&stack_clear));
static_assert(same_signature<void (*)(stack *, const stack *)>(&stack_copy));
static_assert(same_signature<const char *(*)()>(&stack1_version));
static_assert(std::is_same_v<decltype(stack::items), int32_t *> &&
              std::is_same_v<decltype(stack::capacity), int32_t> &&
              std::is_same_v<decltype(stack::top), int32_t>);

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

class StackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        s_ = stack_create();
        ASSERT_NE(s_, nullptr);
    }
    void TearDown() override { stack_free(s_); }

    void push_all(const std::vector<int32_t> &values) {
        for (const int32_t value : values) {
            stack_push(s_, value);
        }
    }

    // Pops n values, returning them in the order popped and everything the pops wrote.
    std::vector<int32_t> pop_n(std::size_t n, std::string *written) {
        std::vector<int32_t> popped;
        *written = stdout_of([&] {
            for (std::size_t i = 0; i < n; ++i) {
                popped.push_back(stack_pop(s_));
            }
        });
        return popped;
    }

    stack *s_ = nullptr;
};

std::vector<int32_t> reversed(std::vector<int32_t> values) {
    return {values.rbegin(), values.rend()};
}

std::vector<int32_t> distinct_values(int count, int32_t base) {
    std::vector<int32_t> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        values.push_back(base - 7 * i);
    }
    return values;
}

TEST_F(StackTest, NewStackIsEmptyWithExactlyOne) {
    EXPECT_EQ(stack_is_empty(s_), 1);
}

TEST_F(StackTest, IsEmptyIsZeroAfterAPushAndOneAgainAfterTheMatchingPop) {
    stack_push(s_, 42);
    EXPECT_EQ(stack_is_empty(s_), 0);
    EXPECT_EQ(stack_pop(s_), 42);
    EXPECT_EQ(stack_is_empty(s_), 1);
}

struct Pushes {
    const char *name;
    std::vector<int32_t> values;  // cppcheck-suppress unusedStructMember ; read through GetParam
};

void PrintTo(const Pushes &p, std::ostream *os) {
    *os << p.name;
}

class LifoOrder : public StackTest, public ::testing::WithParamInterface<Pushes> {};

TEST_P(LifoOrder, PopsReturnPushesInReverseAndWriteNothing) {
    const std::vector<int32_t> &values = GetParam().values;
    std::string written = "unset";
    const std::string pushes_wrote = stdout_of([&] { push_all(values); });
    EXPECT_EQ(pop_n(values.size(), &written), reversed(values));
    EXPECT_EQ(pushes_wrote + written, "");
    EXPECT_EQ(stack_is_empty(s_), 1);
}

INSTANTIATE_TEST_SUITE_P(Values, LifoOrder,
                         ::testing::Values(Pushes{"Small", {1, 2, 3}},
                                           Pushes{"RangeEnds", {kMin, kMax, 0, -1}},
                                           Pushes{"MinusOneAlone", {-1}},
                                           Pushes{"Repeats", {-1, -1, 0, kMax, kMin, kMin, 1}}),
                         [](const ::testing::TestParamInfo<Pushes> &param_info) {
                             return param_info.param.name;
                         });

// An empty pop, on a new stack or one emptied by pops, says so, returns -1 and changes nothing.
TEST_F(StackTest, EmptyPopWritesMessageReturnsMinusOneAndLeavesStackUsable) {
    for (const bool emptied_by_pops : {false, true}) {
        SCOPED_TRACE(emptied_by_pops ? "emptied by pops" : "new");
        if (emptied_by_pops) {
            push_all({5, 6});
            stack_pop(s_);
            stack_pop(s_);
        }
        std::string written;
        EXPECT_EQ(pop_n(2, &written), (std::vector<int32_t>{-1, -1}));
        EXPECT_EQ(written, STACK1_MESSAGE_EMPTY STACK1_MESSAGE_EMPTY);
        EXPECT_EQ(stack_is_empty(s_), 1);

        stack_push(s_, 9);
        EXPECT_EQ(pop_n(1, &written), std::vector<int32_t>{9});
        EXPECT_EQ(written, "");
    }
}

TEST_F(StackTest, AllCapacitySlotsHoldValuesAndThePopAfterThemMeetsEmpty) {
    const std::vector<int32_t> values = distinct_values(STACK_CAPACITY, 350);
    push_all(values);
    std::string written;
    EXPECT_EQ(pop_n(values.size(), &written), reversed(values));
    EXPECT_EQ(written, "");
    EXPECT_EQ(pop_n(1, &written), std::vector<int32_t>{-1});
    EXPECT_EQ(written, STACK1_MESSAGE_EMPTY);
}

TEST_F(StackTest, PushOnFullStackIsRefusedWithMessageEachTimeAndKeepsHeldValues) {
    const std::vector<int32_t> values = distinct_values(STACK_CAPACITY, -1000);
    push_all(values);
    const std::string written = stdout_of([&] { push_all({kMax, kMin, 0}); });
    EXPECT_EQ(written, STACK1_MESSAGE_FULL STACK1_MESSAGE_FULL STACK1_MESSAGE_FULL);
    EXPECT_EQ(s_->top, STACK_CAPACITY);

    // A slot freed by a pop takes a push again, and the refused values never show up.
    EXPECT_EQ(stack_pop(s_), values.back());
    EXPECT_EQ(stdout_of([&] { stack_push(s_, 77); }), "");
    std::vector<int32_t> expected = reversed(values);
    expected.front() = 77;
    std::string pops_wrote;
    EXPECT_EQ(pop_n(values.size(), &pops_wrote), expected);
    EXPECT_EQ(pops_wrote, "");
    EXPECT_EQ(stack_is_empty(s_), 1);
}

// The texts as users first met them, written out here rather than taken from the header:
// changing a message must be a deliberate act, and this test is where it shows.
TEST_F(StackTest, TheRefusalsWriteTheirMessagesWordForWord) {
    EXPECT_EQ(stdout_of([&] { stack_pop(s_); }), "STACK IS EMPTY!");
    push_all(distinct_values(STACK_CAPACITY, 0));
    EXPECT_EQ(stdout_of([&] { stack_push(s_, 1); }), "STACK IS FULL!");
}

// The capacity is 100, whatever the constant says: counted here with a literal.
TEST_F(StackTest, HoldsExactlyOneHundredValues) {
    for (int32_t i = 0; i < 100; ++i) {
        ASSERT_EQ(stack_try_push(s_, i), 1) << "push " << i;
    }
    EXPECT_EQ(stack_try_push(s_, 100), 0);
    EXPECT_EQ(stack_size(s_), 100);
    EXPECT_EQ(stdout_of([&] { stack_push(s_, 100); }), STACK1_MESSAGE_FULL);
    EXPECT_EQ(stack_pop(s_), 99);
}

#ifdef STACK1_BUILT_LIBRARY
// In a shared build, every test here calls whichever libstack1.so.1 the dynamic loader found
// first, and a stale one earlier on its path (LD_LIBRARY_PATH, an installed package) would be
// tested in place of this build's. The version string, which the library holds in its own image
// for as long as it is loaded, must lie in the file this build made, and be the header's.
TEST(Version, TheSharedLibraryLoadedIsTheOneThisBuildMadeAndStatesTheHeadersVersion) {
    const char *const version = stack1_version();
    Dl_info image{};
    ASSERT_NE(dladdr(version, &image), 0) << "the version string is in no loaded image";
    struct stat loaded {};
    struct stat built {};
    ASSERT_EQ(stat(image.dli_fname, &loaded), 0) << image.dli_fname;
    ASSERT_EQ(stat(STACK1_BUILT_LIBRARY, &built), 0) << STACK1_BUILT_LIBRARY;
    EXPECT_TRUE(loaded.st_dev == built.st_dev && loaded.st_ino == built.st_ino)
        << "the library loaded is " << image.dli_fname << ", not " << STACK1_BUILT_LIBRARY;
    EXPECT_STREQ(version, STACK1_VERSION);
}
#endif

TEST(StackFree, DoesNothingWithNull) {
    stack_free(nullptr);
}

#if !defined(NDEBUG) && GTEST_HAS_DEATH_TEST
// A record with one field damaged, each breaking a different part of the record check.
struct Damage {
    const char *name;
    void (*apply)(stack &record);
};

void PrintTo(const Damage &damage, std::ostream *os) {
    *os << damage.name;
}

class UnsoundRecordDeathTest : public StackTest, public ::testing::WithParamInterface<Damage> {};

// A debug build of the library checks the record before it uses it, so a damaged one stops the
// process with the assertion's message instead of being pushed onto, popped or freed.
TEST_P(UnsoundRecordDeathTest, PushPopAndFreeStopOnItInADebugBuild) {
    stack damaged = *s_;  // a damaged copy: s_ stays sound and is freed as usual
    GetParam().apply(damaged);
    EXPECT_DEATH(stack_push(&damaged, 1), "[Aa]ssertion");
    EXPECT_DEATH(static_cast<void>(stack_pop(&damaged)), "[Aa]ssertion");
    EXPECT_DEATH(stack_free(&damaged), "[Aa]ssertion");
}

INSTANTIATE_TEST_SUITE_P(
    Fields, UnsoundRecordDeathTest,
    ::testing::Values(Damage{"NoBuffer", [](stack &r) { r.items = nullptr; }},
                      Damage{"WrongCapacity", [](stack &r) { r.capacity = STACK_CAPACITY - 1; }},
                      Damage{"TopBelowZero", [](stack &r) { r.top = -1; }},
                      Damage{"TopPastCapacity", [](stack &r) { r.top = STACK_CAPACITY + 1; }}),
    [](const ::testing::TestParamInfo<Damage> &param_info) { return param_info.param.name; });
#endif

#ifdef __GLIBC__
// A custom stdout stream that pushes 5 onto the stack whenever it is written to.
ssize_t push_on_write(void *cookie, const char * /*bytes*/, std::size_t size) {
    stack_push(static_cast<stack *>(cookie), 5);
    return static_cast<ssize_t>(size);
}

// The stack is a plain record to the message's writer: what it changes meanwhile stands.
TEST_F(StackTest, AChangeMadeWhileTheMessageIsWrittenStands) {
    std::FILE *custom = fopencookie(s_, "w", {nullptr, push_on_write, nullptr, nullptr});
    ASSERT_NE(custom, nullptr);
    ASSERT_EQ(std::setvbuf(custom, nullptr, _IONBF, 0), 0);  // written during the call
    std::FILE *const saved = stdout;
    stdout = custom;
    const int32_t popped = stack_pop(s_);
    stdout = saved;
    ASSERT_EQ(std::fclose(custom), 0);
    EXPECT_EQ(popped, -1);
    EXPECT_EQ(stack_size(s_), 1);
    EXPECT_EQ(stack_pop(s_), 5);
}
#endif

}  // namespace
