/*
 * Stores each object's pose relative to its parent and works out world values on demand by walking
 * up the parent chain, with no cache. World setters convert their argument into the parent's space
 * and store the local result. Changes to the pose or the hierarchy go through Touch, whose global
 * count lets outside caches notice them. Parent and child links are kept on both sides, so
 * SetParent has to update both together.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace platform {

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    return m_parent ? m_parent->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}
void Transform::SetPosition(Vector3 p) {
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(p) : p;
    Touch();
}

Quaternion Transform::rotation() const {
    return m_parent ? (m_parent->rotation() * m_localRotation).Normalized() : m_localRotation;
}
void Transform::SetRotation(Quaternion q) {
    // World rotation is parent times local, so the parent's inverse goes on the left to recover
    // the local part.
    m_localRotation = m_parent ? (Quaternion::Inverse(m_parent->rotation()) * q).Normalized() : q.Normalized();
    Touch();
}

Vector3 Transform::lossyScale() const {
    // A product per axis that ignores rotation, so it cannot express the skew that a turned child
    // gets under an unevenly scaled parent.
    return m_parent ? Vector3::Scale(m_parent->lossyScale(), m_localScale) : m_localScale;
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    // Scale, then rotation, then offset; InverseTransformPoint undoes them in the opposite order,
    // starting from the topmost parent.
    Vector3 local = m_localRotation * Vector3::Scale(p, m_localScale) + m_localPosition;
    return m_parent ? m_parent->TransformPoint(local) : local;
}
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    Vector3 inParent = m_parent ? m_parent->InverseTransformPoint(p) : p;
    Vector3 v = Quaternion::Inverse(m_localRotation) * (inParent - m_localPosition);
    // An axis scaled to 0 has lost its coordinate, so it comes back as 0 instead of a division by
    // zero.
    auto safe = [](float a, float s) { return s == 0 ? 0.0f : a / s; };
    return {safe(v.x, m_localScale.x), safe(v.y, m_localScale.y), safe(v.z, m_localScale.z)};
}
Vector3 Transform::TransformVector(Vector3 v) const {
    Vector3 local = m_localRotation * Vector3::Scale(v, m_localScale);
    return m_parent ? m_parent->TransformVector(local) : local;
}
Vector3 Transform::InverseTransformVector(Vector3 v) const {
    Vector3 inParent = m_parent ? m_parent->InverseTransformVector(v) : v;
    Vector3 r = Quaternion::Inverse(m_localRotation) * inParent;
    auto safe = [](float a, float s) { return s == 0 ? 0.0f : a / s; };
    return {safe(r.x, m_localScale.x), safe(r.y, m_localScale.y), safe(r.z, m_localScale.z)};
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 dir = target - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is left
    // alone.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}
void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}
void Transform::Rotate(Vector3 eulers, Space space) {
    // A turn about the object's own axes is multiplied on the right of the local rotation, one
    // about the world axes on the left of the world rotation.
    Quaternion q = Quaternion::Euler(eulers);
    if (space == Space::Self) {
        m_localRotation = (m_localRotation * q).Normalized();
        Touch();
    } else
        SetRotation(q * rotation());
}
void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    if (space == Space::Self) {
        m_localRotation = (m_localRotation * Quaternion::AngleAxis(degrees, axis)).Normalized();
        Touch();
    } else
        SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
}
void Transform::Translate(Vector3 delta, Space space) {
    // TransformDirection rotates without scaling, so the distance moved is in world units in both
    // spaces.
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // IsChildOf also holds for the transform itself, so this refuses self-parenting too. A cycle
    // would make the walks up the chain endless.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Transform.SetParent: cannot parent " + name() + " under its own descendant");
        return;
    }
    // The world pose and the scene are read before any link changes, because afterwards they would
    // be worked out through the new parent.
    Vector3 wp = position(), ws = lossyScale();
    Quaternion wr = rotation();
    GameObject* go = gameObject();
    Scene* oldScene = go->scene();
    if (m_parent) m_parent->RemoveChild(this);
    m_parent = parent;
    Touch();
    if (parent) {
        parent->m_children.push_back(this);
        ++parent->m_childrenVersion;
        // Only a root keeps its own scene pointer; it is cleared under a parent and set again on
        // detaching.
        go->m_scene = nullptr;
    } else {
        go->m_scene = oldScene;
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 gives a local 3. Under a parent scale of 0
        // the world value is kept as the local one.
        auto safe = [](float a, float s) { return s == 0 ? a : a / s; };
        m_localScale = {safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z)};
    }
    // Comes last, when links, scene and pose are in place.
    go->RefreshActive(true);
}

// Leaves the child's own parent pointer alone; the caller has to change it.
void Transform::RemoveChild(Transform* child) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) {
        m_children.erase(it);
        ++m_childrenVersion;
    }
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return const_cast<Transform*>(t);
}
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == other) return true;
    return false;
}
Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_children[index];
}
int Transform::GetSiblingIndex() const {
    if (!m_parent) return 0;
    auto& s = m_parent->m_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}
void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& s = m_parent->m_children;
    // The index counts positions after the removal: moving A to 1 in A, B, C leaves B, C and then
    // gives B, A, C.
    s.erase(std::find(s.begin(), s.end(), this));
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    ++m_parent->m_childrenVersion;
    Touch();
}
void Transform::SetAsLastSibling() {
    // The size is one past the last slot once this child is taken out, and the clamp brings it
    // back to the end.
    if (m_parent) SetSiblingIndex(static_cast<int>(m_parent->m_children.size()));
}
// Takes one name per step, so "Arm/Hand" looks for Arm here and then for Hand inside it. The first
// match at each level is final: if that Arm has no Hand, a second Arm is not tried. An empty path
// returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->m_children)
            if (c->name() == part && !c->gameObject()->m_destroyQueued) {
                next = c;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}
void Transform::WalkDescendants(const std::function<void(Transform*)>& visit, bool includeInactive,
                                bool includeSelf) {
    if (includeSelf) {
        if (!includeInactive && !gameObject()->activeInHierarchy()) return;
        visit(this);
    }
    // The copy holds plain pointers, so a visit must not free a sibling that is still waiting in
    // it.
    auto kids = m_children;  // a visit may reparent
    for (Transform* c : kids) {
        // Skipping an inactive child skips its whole subtree.
        if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
        c->WalkDescendants(visit, includeInactive, true);
    }
}
void Transform::DetachChildren() {
    // SetParent removes each child from m_children, which would upset a loop over the list itself.
    auto kids = m_children;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

}  // namespace platform
