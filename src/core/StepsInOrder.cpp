#include "core/StepsInOrder.h"

#include <memory>
#include <utility>

#include "platform/engine/SmallBlocks.h"

namespace {

struct StepRun {
    // One of the two forms; the counted one runs indices below `count`.
    std::function<bool(std::size_t, std::function<void()>)> step;
    std::function<void(std::size_t, std::function<void()>)> countedStep;
    std::size_t count = 0;
    std::function<void()> done;
    std::size_t index = 0;
    bool inStep = false;    // a step is on the stack
    bool advanced = false;  // its next was called before it returned
    bool isHeld = false;    // it lasts only while its holder lives
    bool isOver = false;
    std::weak_ptr<void> holder;

    bool IsOver() const { return isOver || (isHeld && holder.expired()); }
    void Drop() {
        isOver = true;
        step = nullptr;
        countedStep = nullptr;
        done = nullptr;
    }
    bool Run(std::size_t at, std::function<void()> next) {
        if (!countedStep) return step(at, std::move(next));
        if (at >= count) return false;
        countedStep(at, std::move(next));
        return true;
    }
};

void Drive(const std::shared_ptr<StepRun>& run);

// The `next` of one step. Every step makes one, and it holds the run, so it cannot sit inside the
// std::function: its block comes from the small-block lists instead.
struct Next : platform::SmallBlockNew<Next> {
    std::shared_ptr<StepRun> run;
    std::size_t at;
    void operator()() const {
        if (run->index != at || run->IsOver()) return;  // a repeated or late call
        run->index = at + 1;
        if (run->inStep)
            run->advanced = true;
        else
            Drive(run);
    }
};

void Drive(const std::shared_ptr<StepRun>& run) {
    for (;;) {
        if (run->IsOver()) {
            run->Drop();
            return;
        }
        const std::size_t at = run->index;
        run->inStep = true;
        run->advanced = false;
        const bool ran = run->Run(at, Next{{}, run, at});
        run->inStep = false;
        if (!ran) {
            // Dropping the step releases what it holds before the caller continues.
            auto done = std::move(run->done);
            run->Drop();
            if (done) done();
            return;
        }
        if (!run->advanced) return;
    }
}

// One block for the run and its count of holders.
std::shared_ptr<StepRun> NewRun(std::function<void()> done) {
    auto run = std::allocate_shared<StepRun>(platform::SmallBlockAllocator<StepRun>{});
    run->done = std::move(done);
    return run;
}

}  // namespace

void RunStepsInOrder(std::function<bool(std::size_t, std::function<void()>)> step, std::function<void()> done) {
    auto run = NewRun(std::move(done));
    run->step = std::move(step);
    Drive(run);
}

void RunStepsInOrder(std::weak_ptr<void> holder, std::function<bool(std::size_t, std::function<void()>)> step,
                     std::function<void()> done) {
    auto run = NewRun(std::move(done));
    run->step = std::move(step);
    run->isHeld = true;
    run->holder = std::move(holder);
    Drive(run);
}

void RunStepsInOrder(std::size_t count, std::function<void(std::size_t, std::function<void()>)> step,
                     std::function<void()> done) {
    auto run = NewRun(std::move(done));
    run->countedStep = std::move(step);
    run->count = count;
    Drive(run);
}
