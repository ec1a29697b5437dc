#pragma once
// Weighted A* over hex coordinates. A step's cost comes from the caller; +infinity means the
// neighbour cannot be entered.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <unordered_map>
#include <vector>

#include "platform/hexgrid/AxialCoordinates.h"

namespace platform::hexgrid {

struct AStarSettings {
    float CostModifier = 1.0f;
    float HeuristicWeight = 0.5f;
    int MaxIterations = 10000;
    // Estimated cost from a coordinate to the goal; empty takes the default (hex distance times
    // 1.00001, so that ties lean toward the goal).
    std::function<float(AxialCoordinates, AxialCoordinates)> Heuristic;
};

struct AStarResult {
    bool Arrived = false;
    // The coordinates to enter, start excluded. When the search did not arrive it leads to the
    // taken coordinate nearest the goal, or is empty when none was nearer than the start.
    std::vector<AxialCoordinates> Path;
    int Iterations = 0;
};

inline float DefaultHexHeuristic(AxialCoordinates a, AxialCoordinates b) {
    return static_cast<float>(AxialCoordinates::Distance(a, b)) * 1.00001f;
}

// StepCost: float(AxialCoordinates from, AxialCoordinates to).
// The search stops after the iteration that first queues the goal (that route wins and is not
// re-examined), when the queue runs dry, or once more than MaxIterations nodes were taken.
template <class StepCost>
AStarResult FindPath(AxialCoordinates start, AxialCoordinates goal, StepCost&& stepCost,
                     const AStarSettings& settings = {}) {
    AStarResult result;
    if (start == goal) {
        result.Arrived = true;
        return result;
    }
    struct Node {
        float cost;
        AxialCoordinates from;
    };
    struct Queued {
        float priority;
        float cost;
        AxialCoordinates at;
        bool operator>(const Queued& o) const { return priority > o.priority; }
    };
    const float w = settings.HeuristicWeight;
    const float m = settings.CostModifier;
    auto h = [&](AxialCoordinates c) {
        return settings.Heuristic ? settings.Heuristic(c, goal) : DefaultHexHeuristic(c, goal);
    };

    std::unordered_map<AxialCoordinates, Node> nodes;
    nodes.reserve(256);
    std::priority_queue<Queued, std::vector<Queued>, std::greater<Queued>> open;
    nodes.emplace(start, Node{0.0f, start});
    open.push({0.0f, 0.0f, start});

    int nearestDistance = AxialCoordinates::Distance(start, goal);
    bool hasNearest = false;
    AxialCoordinates nearest = start;

    while (!open.empty()) {
        const Queued taken = open.top();
        open.pop();
        if (taken.cost > nodes[taken.at].cost) continue;  // superseded by a cheaper route
        ++result.Iterations;
        const int d = AxialCoordinates::Distance(taken.at, goal);
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = taken.at;
            hasNearest = true;
        }
        if (result.Iterations > settings.MaxIterations) break;
        for (const AxialCoordinates& dir : Directions) {
            const AxialCoordinates next = taken.at + dir;
            if (next == start) continue;  // keeps the predecessor chain free of loops
            const float c = stepCost(taken.at, next);
            if ((std::isinf(c) && c > 0) || std::isnan(c)) continue;
            // A step never lowers the cost: a route that got cheaper by going round would loop.
            const float newCost = taken.cost + std::max(0.0f, (1.0f - w) * ((c - 1.0f) * m + 1.0f));
            auto [it, fresh] = nodes.try_emplace(next, Node{newCost, taken.at});
            if (!fresh) {
                if (!(newCost < it->second.cost)) continue;
                it->second = Node{newCost, taken.at};
            }
            open.push({newCost + w * h(next), newCost, next});
            if (next == goal) result.Arrived = true;
        }
        if (result.Arrived) break;
    }

    AxialCoordinates end = goal;
    if (!result.Arrived) {
        if (!hasNearest) return result;
        end = nearest;
    }
    // Every node enters the chain at most once, so the walk back is bounded by the nodes taken.
    for (AxialCoordinates at = end; !(at == start) && result.Path.size() <= nodes.size(); at = nodes[at].from)
        result.Path.push_back(at);
    std::reverse(result.Path.begin(), result.Path.end());
    return result;
}

}  // namespace platform::hexgrid
