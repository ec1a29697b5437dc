#pragma once
// A finish call shared by several parallel steps: `finish` runs once, when the `count`-th step has
// called it. With a count of 0 it runs at once and the returned call does nothing.
#include <cstddef>
#include <functional>
#include <memory>

inline std::function<void()> MakeFinishCounter(std::size_t count, std::function<void()> finish) {
    if (count == 0) {
        if (finish) finish();
        return [] {};
    }
    auto left = std::make_shared<std::size_t>(count);
    return [left, finish = std::move(finish)] {
        if (*left == 0) return;
        if (--*left == 0 && finish) finish();
    };
}
