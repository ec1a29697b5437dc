/*
 * Answers ray casts in two stages: the registry's box tree finds candidates, then each entry's
 * shape frame does the exact test. Cast filters by layer and gives candidates to a visitor, whose
 * returned distance limits the rest of the search. Raycast shortens it at each accepted hit;
 * RaycastAll leaves it alone and sorts at the end.
 */
#include "platform/engine/Physics.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/PhysicsRegistry.h"

namespace platform {

Transform* RaycastHit::transform() const {
    return gameObject ? gameObject->transform() : nullptr;
}

namespace Physics {

namespace {
// Layers outside 0 to 31 never match, which also keeps the shift in range. Mask 5 lets layers 0
// and 2 through.
bool InMask(const Collider* c, int layerMask) {
    int layer = c->gameObject()->layer();
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) >> layer & 1u) != 0;
}

// Visits every collider whose box the ray reaches; visit returns the distance to keep looking within.
template <class Visit>
void Cast(const Ray& ray, float maxDistance, int layerMask, Visit&& visit) {
    // Written as a negation so that NaN is turned away along with negative distances.
    if (!(maxDistance >= 0)) return;
    // Brings frames and tree up to date with moved or changed colliders before either is read.
    PhysicsRegistry::Sync();
    const auto& entries = PhysicsRegistry::Entries();
    const auto& items = PhysicsRegistry::TreeEntries();
    PhysicsRegistry::Tree().Raycast(ray.origin, ray.direction, maxDistance, [&](int item, float maxT) {
        // Tree items aren't entry indexes, because entries that can't be cast against are left out
        // of the tree.
        const PhysicsRegistry::Entry& e = entries[items[item]];
        if (!InMask(e.collider, layerMask)) return maxT;
        return visit(e, maxT);
    });
}
}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask) {
    std::optional<RaycastHit> best;
    uint64_t bestOrder = 0;
    Cast(ray, maxDistance, layerMask, [&](const PhysicsRegistry::Entry& e, float maxT) {
        RaycastHit hit;
        if (!e.frame.Cast(*e.collider, ray, maxT, hit)) return maxT;
        // On equal distances the collider enabled first wins, whatever order the tree visits them
        // in.
        if (best &&
            (hit.distance > best->distance || (hit.distance == best->distance && e.order > bestOrder)))
            return maxT;
        best = hit;
        bestOrder = e.order;
        return hit.distance;
    });
    return best;
}

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    return Raycast(Ray(origin, direction), maxDistance, layerMask);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<std::pair<uint64_t, RaycastHit>> found;
    Cast(ray, maxDistance, layerMask, [&](const PhysicsRegistry::Entry& e, float maxT) {
        RaycastHit hit;
        if (e.frame.Cast(*e.collider, ray, maxT, hit)) found.emplace_back(e.order, hit);
        return maxT;
    });
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.second.distance != b.second.distance ? a.second.distance < b.second.distance
                                                      : a.first < b.first;
    });
    std::vector<RaycastHit> out;
    out.reserve(found.size());
    for (auto& f : found) out.push_back(f.second);
    return out;
}

int ColliderCount() {
    return PhysicsRegistry::Count();
}

}  // namespace Physics
}  // namespace platform
