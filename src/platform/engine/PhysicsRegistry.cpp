#include "platform/engine/PhysicsRegistry.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"

namespace platform {

struct PhysicsRegistry::State {
    std::vector<Entry> entries;
    std::vector<int> treeEntry;  // tree item to entry index
    AabbTree tree;
    uint64_t nextOrder = 0;
    bool treeDirty = true;
    bool resetHooked = false;
    bool anyStale = true;              // an entry was added or its shape changed since the last sync
    uint64_t seenTransformChanges = 0;  // Transform::ChangeCount() at the last sync
};

PhysicsRegistry::State& PhysicsRegistry::S() {
    static State s;
    return s;
}

void PhysicsRegistry::Add(Collider* c) {
    State& s = S();
    if (!s.resetHooked) {
        s.resetHooked = true;
        Engine::Get().AddResetHook([] {
            // Colliders left through OnDisable already; by now any left over are gone, not to be touched.
            State& st = S();
            st.entries.clear();
            st.treeDirty = true;
            st.nextOrder = 0;
        });
    }
    if (c->m_registryIndex >= 0) return;
    c->m_registryIndex = static_cast<int>(s.entries.size());
    Entry e;
    e.collider = c;
    e.transform = c->transform();
    e.order = s.nextOrder++;
    s.entries.push_back(std::move(e));
    s.treeDirty = true;
    s.anyStale = true;
}

void PhysicsRegistry::Remove(Collider* c) {
    State& s = S();
    int i = c->m_registryIndex;
    if (i < 0) return;
    c->m_registryIndex = -1;
    // Swap-remove: the enable order number keeps results stable regardless of slots.
    if (i != static_cast<int>(s.entries.size()) - 1) {
        s.entries[i] = std::move(s.entries.back());
        s.entries[i].collider->m_registryIndex = i;
    }
    s.entries.pop_back();
    s.treeDirty = true;
}

int PhysicsRegistry::Count() {
    return static_cast<int>(S().entries.size());
}
const std::vector<PhysicsRegistry::Entry>& PhysicsRegistry::Entries() {
    return S().entries;
}
const AabbTree& PhysicsRegistry::Tree() {
    return S().tree;
}
const std::vector<int>& PhysicsRegistry::TreeEntries() {
    return S().treeEntry;
}

void PhysicsRegistry::ShapeChanged(Collider* c) {
    if (c->m_registryIndex >= 0) {
        S().entries[c->m_registryIndex].fresh = false;
        S().anyStale = true;
    }
}

namespace {
bool Same(const PhysicsRegistry::Level& l, const Transform* t) {
    return t == l.transform && t->localPosition() == l.position && t->localRotation() == l.rotation &&
           t->localScale() == l.scale;
}
}  // namespace

bool PhysicsRegistry::IsFresh(const Entry& e) {
    if (!e.fresh) return false;
    const Transform* t = e.transform;
    int inlined = std::min(e.depth, InlineLevels);
    for (int i = 0; i < inlined; ++i, t = t->parent())
        if (!Same(e.levels[i], t)) return false;
    for (const Level& l : e.deeper) {
        if (!Same(l, t)) return false;
        t = t->parent();
    }
    return t == nullptr;
}

void PhysicsRegistry::Refresh(Entry& e) {
    e.frame = ShapeFrame::Of(*e.collider);
    e.depth = 0;
    e.deeper.clear();
    for (const Transform* t = e.transform; t; t = t->parent(), ++e.depth) {
        Level l{t, t->localPosition(), t->localRotation(), t->localScale()};
        if (e.depth < InlineLevels)
            e.levels[e.depth] = l;
        else
            e.deeper.push_back(l);
    }
    e.fresh = true;
}

void PhysicsRegistry::Sync() {
    State& s = S();
    // When no transform anywhere changed, every snapshot still holds. Otherwise each chain is
    // compared with its snapshot, which is far cheaper than remaking the world matrices.
    uint64_t changes = Transform::ChangeCount();
    if (s.anyStale || changes != s.seenTransformChanges) {
        for (Entry& e : s.entries)
            if (!IsFresh(e)) {
                Refresh(e);
                s.treeDirty = true;
            }
        s.anyStale = false;
        s.seenTransformChanges = changes;
    }
    if (!s.treeDirty) return;
    s.treeDirty = false;
    std::vector<AabbTree::Box> boxes;
    s.treeEntry.clear();
    for (int i = 0; i < static_cast<int>(s.entries.size()); ++i) {
        const ShapeFrame& f = s.entries[i].frame;
        if (!f.castable) continue;
        boxes.push_back({f.box.min(), f.box.max()});
        s.treeEntry.push_back(i);
    }
    s.tree.Build(boxes);
}

}  // namespace platform
