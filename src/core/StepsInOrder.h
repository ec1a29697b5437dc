#pragma once
// Runs steps that finish later one after another, then calls back: each step gets a `next` to call
// when it has finished, and the following step starts only then. Steps that call next before they
// return run in a loop, not nested, so a long run of immediate steps keeps the stack flat.
#include <cstddef>
#include <functional>
#include <memory>

// step(index, next) runs the step at index and returns true, or returns false when there is none
// (the list may change while it runs): then done is called, once. A next called again, or a step
// that never calls it, starts nothing more.
void RunStepsInOrder(std::function<bool(std::size_t index, std::function<void()> next)> step,
                     std::function<void()> done);
// step(index, next) for index 0 .. count - 1, then done.
void RunStepsInOrder(std::size_t count, std::function<void(std::size_t index, std::function<void()> next)> step,
                     std::function<void()> done);
// The first form for an owner that may start the run again, or go away, while a step still holds
// its next: the run lasts while `holder` lives (the owner keeps it). Once the holder is gone, a late
// next starts nothing and done is never called.
void RunStepsInOrder(std::weak_ptr<void> holder,
                     std::function<bool(std::size_t index, std::function<void()> next)> step,
                     std::function<void()> done);
