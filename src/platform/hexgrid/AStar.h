#pragma once
// Weighted A* over hex coordinates. A step's cost comes from the caller; +infinity means the
// neighbour cannot be entered.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <unordered_map>
#include <vector>

#include "platform/hexgrid/AxialCoordinates.h"
#include "platform/hexgrid/CoordinateBox.h"
#include "platform/hexgrid/CoordinateScratch.h"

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

namespace detail {

struct AStarNode {
    float cost;
    AxialCoordinates from;
};

struct AStarQueued {
    float priority;
    float cost;
    AxialCoordinates at;
    bool operator>(const AStarQueued& o) const { return priority > o.priority; }
};

// Nodes of a search without known bounds, in a hash map.
class AStarHashNodes {
public:
    AStarNode* Find(AxialCoordinates c) {
        auto it = m_nodes.find(c);
        return it == m_nodes.end() ? nullptr : &it->second;
    }
    // The node and whether it was made now.
    std::pair<AStarNode*, bool> TryEmplace(AxialCoordinates c, AStarNode node) {
        auto [it, fresh] = m_nodes.try_emplace(c, node);
        return {&it->second, fresh};
    }
    size_t size() const { return m_nodes.size(); }
    // One key per coordinate for the lookup and the store that may follow it.
    AxialCoordinates Key(AxialCoordinates c) const { return c; }
    AStarNode* FindKey(AxialCoordinates c) { return Find(c); }
    void PutKey(AxialCoordinates c, AStarNode node) { m_nodes.try_emplace(c, node); }

private:
    std::unordered_map<AxialCoordinates, AStarNode> m_nodes{256};
};

// Nodes of a search inside a box, one slot per coordinate of it.
class AStarBoxNodes {
public:
    explicit AStarBoxNodes(const CoordinateBox& box) : m_nodes(box) {}

    AStarNode* Find(AxialCoordinates c) { return m_nodes.Find(c); }
    std::pair<AStarNode*, bool> TryEmplace(AxialCoordinates c, AStarNode node) {
        auto made = m_nodes.TryPut(c, node);
        m_count += made.second;
        return made;
    }
    size_t size() const { return m_count; }
    const CoordinateBox& Box() const { return m_nodes.Box(); }
    // Only for a coordinate inside the box.
    size_t Key(AxialCoordinates c) const { return m_nodes.Box().IndexOf(c); }
    AStarNode* FindKey(size_t i) { return m_nodes.FindAt(i); }
    void PutKey(size_t i, AStarNode node) {
        m_nodes.PutAt(i, node);
        ++m_count;
    }

private:
    CoordinateScratch<AStarNode> m_nodes;
    size_t m_count = 0;
};

// The open list as a binary heap in a vector: the same pushes and pops as a priority queue. Both
// run once per node of every search, so they are kept inline.
class AStarOpenList {
public:
    explicit AStarOpenList(std::vector<AStarQueued>& heap) : m_heap(heap) { m_heap.clear(); }
    bool empty() const { return m_heap.empty(); }
    const AStarQueued& top() const { return m_heap.front(); }
    [[gnu::always_inline]] void push(const AStarQueued& q) {
        m_heap.push_back(q);
        std::push_heap(m_heap.begin(), m_heap.end(), std::greater<AStarQueued>());
    }
    [[gnu::always_inline]] void pop() {
        std::pop_heap(m_heap.begin(), m_heap.end(), std::greater<AStarQueued>());
        m_heap.pop_back();
    }

private:
    std::vector<AStarQueued>& m_heap;
};

inline bool IsInBox(AStarHashNodes&, AxialCoordinates) { return true; }
inline bool IsInBox(AStarBoxNodes& nodes, AxialCoordinates c) { return nodes.Box().Contains(c); }

template <class Nodes, class StepCost>
AStarResult Search(AxialCoordinates start, AxialCoordinates goal, StepCost& stepCost, const AStarSettings& settings,
                   Nodes& nodes, AStarOpenList& open) {
    AStarResult result;
    const float w = settings.HeuristicWeight;
    const float m = settings.CostModifier;
    auto h = [&](AxialCoordinates c) {
        return settings.Heuristic ? settings.Heuristic(c, goal) : DefaultHexHeuristic(c, goal);
    };

    nodes.TryEmplace(start, AStarNode{0.0f, start});
    open.push({0.0f, 0.0f, start});

    int nearestDistance = AxialCoordinates::Distance(start, goal);
    bool hasNearest = false;
    AxialCoordinates nearest = start;

    while (!open.empty()) {
        const AStarQueued taken = open.top();
        open.pop();
        if (taken.cost > nodes.Find(taken.at)->cost) continue;  // superseded by a cheaper route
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
            if (!IsInBox(nodes, next)) continue;
            // A step never lowers the cost, so a node already as cheap as this one stays as it is
            // whatever the step costs: the cost is not asked for.
            const auto key = nodes.Key(next);
            AStarNode* known = nodes.FindKey(key);
            if (known && !(taken.cost < known->cost)) continue;
            const float c = stepCost(taken.at, next);
            if ((std::isinf(c) && c > 0) || std::isnan(c)) continue;
            // A step never lowers the cost: a route that got cheaper by going round would loop.
            const float newCost = taken.cost + std::max(0.0f, (1.0f - w) * ((c - 1.0f) * m + 1.0f));
            if (known) {
                if (!(newCost < known->cost)) continue;
                *known = AStarNode{newCost, taken.at};
            } else {
                nodes.PutKey(key, AStarNode{newCost, taken.at});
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
    // Every node enters the chain at most once, so the walk back is bounded by the nodes taken. It is
    // counted first so the path is written in place, from its end.
    size_t length = 0;
    for (AxialCoordinates at = end; !(at == start) && length <= nodes.size(); at = nodes.Find(at)->from) ++length;
    result.Path.resize(length);
    AxialCoordinates at = end;
    for (size_t k = length; k > 0; at = nodes.Find(at)->from) result.Path[--k] = at;
    return result;
}

// Boxes larger than this search with the hash map rather than hold a slot per coordinate.
inline constexpr size_t MaxBoxSearchArea = size_t{1} << 20;

}  // namespace detail

// StepCost: float(AxialCoordinates from, AxialCoordinates to), without side effects: it is not
// asked for a step that could not lower the cost the coordinate has already. The search stops after the iteration that first queues the goal (that route wins and is not
// re-examined), when the queue runs dry, or once more than MaxIterations nodes were taken.
template <class StepCost>
AStarResult FindPath(AxialCoordinates start, AxialCoordinates goal, StepCost&& stepCost,
                     const AStarSettings& settings = {}) {
    if (start == goal) return AStarResult{true, {}, 0};
    detail::AStarHashNodes nodes;
    std::vector<detail::AStarQueued> heap;
    detail::AStarOpenList open(heap);
    return detail::Search(start, goal, stepCost, settings, nodes, open);
}

// As above, for a step cost that is +infinity for every coordinate outside `area`: the search keeps
// its nodes in flat arrays over the area instead of a hash map, with the same result.
template <class StepCost>
AStarResult FindPath(AxialCoordinates start, AxialCoordinates goal, StepCost&& stepCost,
                     const AStarSettings& settings, const CoordinateBox& area) {
    if (start == goal) return AStarResult{true, {}, 0};
    const CoordinateBox box = area.Including(start).Including(goal);
    if (box.Area() > detail::MaxBoxSearchArea) return FindPath(start, goal, stepCost, settings);
    detail::AStarBoxNodes nodes(box);
    std::vector<detail::AStarQueued> heap;
    heap.reserve(64);
    detail::AStarOpenList open(heap);
    return detail::Search(start, goal, stepCost, settings, nodes, open);
}

}  // namespace platform::hexgrid
