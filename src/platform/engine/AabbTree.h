#pragma once
// A bounding-volume tree over axis-aligned boxes, answering which boxes a ray reaches, nearest
// first. Physics keeps one over the colliders' world boxes so a cast skips most shapes.
#include <cmath>
#include <vector>

#include "platform/engine/Math.h"

namespace platform {

class AabbTree {
public:
    struct Box {
        Vector3 lo, hi;
    };

    // Item i of later queries is boxes[i].
    void Build(const std::vector<Box>& boxes);
    bool empty() const { return m_nodes.empty(); }

    // Calls test(item, maxT) for each item whose box the ray meets within maxT, nearer boxes
    // first; test returns the (possibly smaller) maxT to keep looking within.
    template <class Test>
    void Raycast(Vector3 origin, Vector3 dir, float maxT, Test&& test) const;

private:
    struct Node {
        Vector3 lo, hi;
        int first = 0;  // leaf: first entry in m_items; inner: index of the left child (right follows)
        int count = 0;  // items in a leaf, 0 for an inner node
    };
    struct RayData {
        Vector3 origin, inv;
        bool flat[3];  // direction has no component on this axis
    };
    static bool Enter(const RayData& r, const Node& n, float maxT, float& tNear);
    void BuildNode(const std::vector<Box>& boxes, int index, int begin, int end);

    std::vector<Node> m_nodes;
    std::vector<int> m_items;
};

inline bool AabbTree::Enter(const RayData& r, const Node& n, float maxT, float& tNear) {
    float t0 = 0, t1 = maxT;
    for (int a = 0; a < 3; ++a) {
        if (r.flat[a]) {
            if (r.origin[a] < n.lo[a] || r.origin[a] > n.hi[a]) return false;
            continue;
        }
        float ta = (n.lo[a] - r.origin[a]) * r.inv[a], tb = (n.hi[a] - r.origin[a]) * r.inv[a];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    tNear = t0;
    return true;
}

template <class Test>
void AabbTree::Raycast(Vector3 origin, Vector3 dir, float maxT, Test&& test) const {
    if (m_nodes.empty()) return;
    RayData r;
    r.origin = origin;
    for (int a = 0; a < 3; ++a) {
        r.flat[a] = dir[a] == 0;
        r.inv[a] = r.flat[a] ? 0 : 1.0f / dir[a];
    }
    float tRoot;
    if (!Enter(r, m_nodes[0], maxT, tRoot)) return;
    struct Pending {
        int node;
        float tNear;
    };
    // Median splits keep the depth near log2 of the item count; the stack holds two per level.
    Pending stack[128];
    int top = 0;
    stack[top++] = {0, tRoot};
    while (top > 0) {
        Pending p = stack[--top];
        if (p.tNear > maxT) continue;
        const Node& n = m_nodes[p.node];
        if (n.count > 0) {
            for (int i = n.first; i < n.first + n.count; ++i) maxT = test(m_items[i], maxT);
            continue;
        }
        float tl, tr;
        bool hl = Enter(r, m_nodes[n.first], maxT, tl);
        bool hr = Enter(r, m_nodes[n.first + 1], maxT, tr);
        // Push the farther child first so the nearer one is visited first.
        if (hl && hr) {
            if (tl <= tr) {
                stack[top++] = {n.first + 1, tr};
                stack[top++] = {n.first, tl};
            } else {
                stack[top++] = {n.first, tl};
                stack[top++] = {n.first + 1, tr};
            }
        } else if (hl) {
            stack[top++] = {n.first, tl};
        } else if (hr) {
            stack[top++] = {n.first + 1, tr};
        }
    }
}

}  // namespace platform
