// Late-bound slots: an empty slot answers with a default value, an installed one forwards the
// call, a second install or a listener added twice is a bug that stops the program, and a test
// override always puts back what the slot had.
#include "platform/core/late_bound.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qb {
namespace {

// Calls slots while empty, installed and overridden, and checks what comes back and what happens
// to arguments passed by reference. LateBound holds a single callable, LateBoundList runs several
// in turn, and LateBoundOverride swaps a slot's content for the length of a scope. An empty slot
// returns the default value of its result type and leaves its arguments alone, so callers need no
// check before the call.
TEST(LateBound, AnEmptySlotDoesNothingAndAnswersWithADefaultValue) {
    LateBound<bool(int)> flag;
    LateBound<std::string()> text;
    LateBound<int*()> pointer;
    LateBound<void(int&)> action;
    EXPECT_FALSE(flag.IsInstalled());
    EXPECT_FALSE(flag(3));
    EXPECT_EQ(text(), "");
    EXPECT_EQ(pointer(), nullptr);
    int untouched = 5;
    action(untouched);
    EXPECT_EQ(untouched, 5);
}

TEST(LateBound, AnInstalledSlotForwardsArgumentsAndTheAnswer) {
    LateBound<std::string(const std::string&, int&, std::unique_ptr<int>)> slot;
    slot.Install([](const std::string& word, int& counter, std::unique_ptr<int> owned) {
        // The unique_ptr cannot be copied, so this works only if the slot moves its arguments on.
        // The caller's counter goes from 1 to 1 + 4 = 5.
        counter += *owned;
        return word + "!";
    });
    EXPECT_TRUE(slot.IsInstalled());
    int counter = 1;
    EXPECT_EQ(slot("hi", counter, std::make_unique<int>(4)), "hi!");
    EXPECT_EQ(counter, 5) << "references reach the answer, not copies";
}

TEST(LateBoundDeathTest, InstallingTwiceOrAddingAListenerTwiceAsserts) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are compiled out";
#endif
    // The block runs in a child process, so the abort does not end the test run; the text must
    // match what the child writes to stderr.
    EXPECT_DEATH(
        {
            LateBound<void()> slot;
            slot.Install([] {});
            slot.Install([] {});
        },
        "installed twice");
    EXPECT_DEATH(
        {
            LateBound<void()> slot;
            slot.Install(nullptr);
        },
        "installed with nothing");
    // The lambda is stored as a plain function pointer so that both Add calls pass the same value,
    // which the list can recognise as a duplicate.
    EXPECT_DEATH(
        {
            LateBoundList<void(int&)> list;
            void (*listener)(int&) = [](int& n) { ++n; };
            list.Add(listener);
            list.Add(listener);
        },
        "added twice");
}

TEST(LateBoundList, EveryListenerHearsEachCallInTheOrderAdded) {
    LateBoundList<void(std::string&)> list;
    std::string heard;
    list(heard);
    EXPECT_TRUE(list.IsEmpty());
    list.Add([](std::string& s) { s += "a"; });
    list.Add([](std::string& s) { s += "b"; });
    list(heard);
    list(heard);
    // Both listeners finish one call before the next begins, hence "abab" and not "aabb".
    EXPECT_EQ(heard, "abab");
}

TEST(LateBoundOverride, StandsInForOneScopeAndPutsBackWhatWasThere) {
    LateBound<int()> slot;
    {
        LateBoundOverride fake(slot, [] { return 7; });
        EXPECT_EQ(slot(), 7);
    }
    EXPECT_FALSE(slot.IsInstalled()) << "an empty slot is empty again";

    slot.Install([] { return 1; });
    {
        LateBoundOverride fake(slot, [] { return 2; });
        {
            // Overrides nest and must end in reverse order: the slot answers 2, then 0 while
            // emptied, then 2 again, and finally the installed 1.
            LateBoundOverride none(slot, nullptr);  // as if the answering folder were absent
            EXPECT_FALSE(slot.IsInstalled());
            EXPECT_EQ(slot(), 0);
        }
        EXPECT_EQ(slot(), 2);
    }
    EXPECT_EQ(slot(), 1);
}

}  // namespace
}  // namespace qb
