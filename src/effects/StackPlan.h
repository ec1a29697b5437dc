#pragma once
// How stacks spread over the instances of one row (buffs on a unit, world enhancements on a side):
// newest instances first. The plan is made before any stack changes, so a container knows how many
// completions to wait for before the first one can arrive.
#include <algorithm>
#include <memory>
#include <vector>

template <typename T>
struct StackShare {
    std::shared_ptr<T> Item;
    int Stacks = 0;
    // The instance is done with after the change and leaves its container.
    bool IsLeaving = false;
};

// Gives `remaining` stacks to the matching instances with room; what is left over stays in
// `remaining` for new instances. An instance filled exactly to 0 (a negative one) leaves.
template <typename T, typename Matches>
std::vector<StackShare<T>> PlanStackFills(const std::vector<std::shared_ptr<T>>& list, Matches matches, int maxStacks,
                                          int& remaining) {
    std::vector<StackShare<T>> fills;
    for (auto it = list.rbegin(); it != list.rend() && remaining > 0; ++it) {
        if (!matches(*it)) continue;
        const int now = (*it)->StackCount.GetValue();
        if (now >= maxStacks) continue;
        const int give = std::min(maxStacks - now, remaining);
        remaining -= give;
        fills.push_back({*it, give, give + now == 0});
    }
    return fills;
}

// Takes `count` stacks off the matching instances; `floorOf` is an instance's lowest count. An
// instance losing all it can lose leaves, and then counts as having given its whole count.
template <typename T, typename Matches, typename Floor>
std::vector<StackShare<T>> PlanStackTakes(const std::vector<std::shared_ptr<T>>& list, Matches matches, Floor floorOf,
                                          int count) {
    std::vector<StackShare<T>> takes;
    int remaining = count;
    for (auto it = list.rbegin(); it != list.rend() && remaining >= 1; ++it) {
        if (!matches(*it)) continue;
        const int s = (*it)->StackCount.GetValue();
        const int removable = s - floorOf(*it);
        if (s == remaining) {
            takes.push_back({*it, s, true});
            remaining = 0;
        } else if (removable <= remaining) {
            takes.push_back({*it, removable, true});
            remaining -= s;
        } else {
            takes.push_back({*it, remaining, false});
            remaining = 0;
        }
    }
    return takes;
}
