#pragma once
// The colliders ray casts see, with their cached world shapes and the tree over their boxes.
// Colliders join while enabled on an active object; Physics queries read it after a Sync.
#include <cstdint>
#include <vector>

#include "platform/engine/AabbTree.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Math.h"

namespace platform {

class Transform;

class PhysicsRegistry {
public:
    // The transform values a cached shape was made from, to tell when it went stale.
    struct Level {
        const Transform* transform;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    static constexpr int InlineLevels = 4;
    struct Entry {
        Collider* collider = nullptr;
        const Transform* transform = nullptr;  // the collider's; fixed for its life
        uint64_t order = 0;                    // enable order, to keep equal-distance hits stable
        ShapeFrame frame;
        bool fresh = false;
        // The chain from the collider's transform up to its root, kept inside the entry so a
        // check reads memory in sequence; deeper hierarchies spill into `deeper`.
        int depth = 0;
        Level levels[InlineLevels];
        std::vector<Level> deeper;
    };

    static void Add(Collider* collider);
    static void Remove(Collider* collider);
    static void ShapeChanged(Collider* collider);
    static int Count();
    // Refreshes the frames of colliders that moved or changed shape and rebuilds the tree if any did.
    static void Sync();
    static const std::vector<Entry>& Entries();
    static const AabbTree& Tree();
    // The entry index of each tree item.
    static const std::vector<int>& TreeEntries();

private:
    struct State;
    static State& S();
    static bool IsFresh(const Entry& e);
    static void Refresh(Entry& e);
};

}  // namespace platform
