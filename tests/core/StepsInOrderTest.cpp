// Steps run one after another, each once the previous one has called its next; then done, once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/StepsInOrder.h"

namespace {

TEST(StepsInOrder, StepsThatFinishLaterRunInOrderAndDoneComesAfterTheLast) {
    std::vector<std::function<void()>> pending;
    std::string log;
    int done = 0;
    RunStepsInOrder(
        3,
        [&](std::size_t i, std::function<void()> next) {
            log += std::to_string(i);
            pending.push_back(std::move(next));
        },
        [&] {
            log += "d";
            ++done;
        });
    EXPECT_EQ(log, "0");  // the second step waits for the first one's next
    pending[0]();
    EXPECT_EQ(log, "01");
    pending[0]();  // a repeated call starts nothing
    pending[1]();
    pending[2]();
    EXPECT_EQ(log, "012d");
    pending[2]();
    EXPECT_EQ(done, 1);
}

TEST(StepsInOrder, NoStepsCallsDoneAtOnceAndAStepThatNeverFinishesEndsTheRun) {
    int done = 0;
    RunStepsInOrder(0, [](std::size_t, std::function<void()>) { FAIL(); }, [&] { ++done; });
    EXPECT_EQ(done, 1);

    std::vector<std::size_t> ran;
    RunStepsInOrder(
        3,
        [&](std::size_t i, std::function<void()> next) {
            ran.push_back(i);
            if (i != 1) next();
        },
        [&] { ++done; });
    EXPECT_EQ(ran, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(done, 1);
}

TEST(StepsInOrder, ImmediateStepsRunInALoopAndTheStepDecidesWhereTheListEnds) {
    // Nested calls this deep would overflow the stack.
    int depth = 0, deepest = 0;
    std::size_t count = 0;
    bool done = false;
    RunStepsInOrder(
        [&](std::size_t i, std::function<void()> next) {
            if (i == 200000) return false;
            deepest = std::max(deepest, ++depth);
            ++count;
            next();
            --depth;
            return true;
        },
        [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(count, 200000u);
    EXPECT_EQ(deepest, 1);
}

// An owner that holds its run: while the holder lives the run goes on as any other; once the owner
// lets it go (a new run replacing it, or the owner gone), a late next starts nothing and done never
// comes, and a step running when it is let go is the last one.
TEST(StepsInOrder, AHeldRunEndsSilentlyOnceItsHolderIsGone) {
    struct Case {
        std::size_t dropBeforeNextOf;  // the step whose next is called after the holder is dropped
        std::string expected;
    };
    for (const Case& c : {Case{99, "012d"}, Case{0, "0"}, Case{1, "01"}, Case{2, "012"}}) {
        auto holder = std::make_shared<int>(0);
        std::vector<std::function<void()>> pending;
        std::string log;
        RunStepsInOrder(
            holder,
            [&](std::size_t i, std::function<void()> next) {
                if (i == 3) return false;
                log += std::to_string(i);
                pending.push_back(std::move(next));
                return true;
            },
            [&] { log += "d"; });
        for (std::size_t i = 0; i < pending.size(); ++i) {
            if (i == c.dropBeforeNextOf) holder.reset();
            pending[i]();
        }
        EXPECT_EQ(log, c.expected) << "holder dropped before the next of step " << c.dropBeforeNextOf;
    }

    // Dropped inside a step that finishes at once: the loop stops there.
    auto holder = std::make_shared<int>(0);
    std::string log;
    RunStepsInOrder(
        holder,
        [&](std::size_t i, std::function<void()> next) {
            if (i == 5) return false;
            log += std::to_string(i);
            if (i == 1) holder.reset();
            next();
            return true;
        },
        [&] { log += "d"; });
    EXPECT_EQ(log, "01");
}

}  // namespace
