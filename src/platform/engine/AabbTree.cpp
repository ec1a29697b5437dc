/*
 * Builds the tree that Raycast walks, as a flat node array plus a permutation of item indices.
 * Build sets up the root, and BuildNode splits an index range in two until it is small enough for
 * a leaf. The boxes themselves are not kept.
 */
#include "platform/engine/AabbTree.h"

#include <algorithm>
#include <numeric>

namespace platform {

namespace {
constexpr int LeafSize = 4;
}

void AabbTree::Build(const std::vector<Box>& boxes) {
    m_nodes.clear();
    m_items.resize(boxes.size());
    std::iota(m_items.begin(), m_items.end(), 0);
    if (boxes.empty()) return;
    m_nodes.reserve(boxes.size() * 2);
    m_nodes.emplace_back();
    BuildNode(boxes, 0, 0, static_cast<int>(boxes.size()));
}

// Nodes are reached by index throughout, because adding nodes may move the array.
void AabbTree::BuildNode(const std::vector<Box>& boxes, int index, int begin, int end) {
    Vector3 lo = boxes[m_items[begin]].lo, hi = boxes[m_items[begin]].hi;
    Vector3 clo = (lo + hi) * 0.5f, chi = clo;
    for (int i = begin; i < end; ++i) {
        const Box& b = boxes[m_items[i]];
        lo = Vector3::Min(lo, b.lo);
        hi = Vector3::Max(hi, b.hi);
        Vector3 c = (b.lo + b.hi) * 0.5f;
        clo = Vector3::Min(clo, c);
        chi = Vector3::Max(chi, c);
    }
    m_nodes[index].lo = lo;
    m_nodes[index].hi = hi;
    if (end - begin <= LeafSize) {
        m_nodes[index].first = begin;
        m_nodes[index].count = end - begin;
        return;
    }
    // A median split on the axis where the centres spread most keeps the tree balanced.
    Vector3 spread = chi - clo;
    int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    int mid = begin + (end - begin) / 2;
    std::nth_element(m_items.begin() + begin, m_items.begin() + mid, m_items.begin() + end,
                     [&](int a, int b) {
                         // Comparing lo + hi orders items as their centres would, without the
                         // halving.
                         return boxes[a].lo[axis] + boxes[a].hi[axis] < boxes[b].lo[axis] + boxes[b].hi[axis];
                     });
    // Both children are added together, before either recursion, so the right one is at left + 1.
    // Five items split into 2 and 3, so no leaf is empty and count 0 can mark inner nodes.
    int left = static_cast<int>(m_nodes.size());
    m_nodes[index].first = left;
    m_nodes[index].count = 0;
    m_nodes.emplace_back();
    m_nodes.emplace_back();
    BuildNode(boxes, left, begin, mid);
    BuildNode(boxes, left + 1, mid, end);
}

}  // namespace platform
