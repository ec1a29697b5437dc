#include "core/StepsInOrder.h"

#include <memory>
#include <utility>

namespace {

struct StepRun {
    std::function<bool(std::size_t, std::function<void()>)> step;
    std::function<void()> done;
    std::size_t index = 0;
    bool inStep = false;    // a step is on the stack
    bool advanced = false;  // its next was called before it returned
    bool isHeld = false;    // it lasts only while its holder lives
    std::weak_ptr<void> holder;

    bool IsOver() const { return !step || (isHeld && holder.expired()); }
};

void Drive(const std::shared_ptr<StepRun>& run) {
    for (;;) {
        if (run->IsOver()) {
            run->step = nullptr;
            run->done = nullptr;
            return;
        }
        const std::size_t at = run->index;
        run->inStep = true;
        run->advanced = false;
        const bool ran = run->step(at, [run, at] {
            if (run->index != at || run->IsOver()) return;  // a repeated or late call
            run->index = at + 1;
            if (run->inStep)
                run->advanced = true;
            else
                Drive(run);
        });
        run->inStep = false;
        if (!ran) {
            // Dropping the step releases what it holds before the caller continues.
            auto done = std::move(run->done);
            run->step = nullptr;
            run->done = nullptr;
            if (done) done();
            return;
        }
        if (!run->advanced) return;
    }
}

}  // namespace

void RunStepsInOrder(std::function<bool(std::size_t, std::function<void()>)> step, std::function<void()> done) {
    auto run = std::make_shared<StepRun>();
    run->step = std::move(step);
    run->done = std::move(done);
    Drive(run);
}

void RunStepsInOrder(std::weak_ptr<void> holder, std::function<bool(std::size_t, std::function<void()>)> step,
                     std::function<void()> done) {
    auto run = std::make_shared<StepRun>();
    run->step = std::move(step);
    run->done = std::move(done);
    run->isHeld = true;
    run->holder = std::move(holder);
    Drive(run);
}

void RunStepsInOrder(std::size_t count, std::function<void(std::size_t, std::function<void()>)> step,
                     std::function<void()> done) {
    RunStepsInOrder(
        [count, step = std::move(step)](std::size_t index, std::function<void()> next) {
            if (index >= count) return false;
            step(index, std::move(next));
            return true;
        },
        std::move(done));
}
