#pragma once
// Position, rotation and scale of a scene object in its parent, and the parent-child hierarchy.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {

enum class Space { World, Self };

class Transform : public Component {
public:
    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p) { m_localPosition = p; Touch(); }
    Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion q) { m_localRotation = q.Normalized(); Touch(); }
    Vector3 localEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { m_localRotation = Quaternion::Euler(e); Touch(); }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s) { m_localScale = s; Touch(); }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up()) { LookAt(target->position(), worldUp); }
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void Rotate(Vector3 eulers, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void Translate(Vector3 delta, Space space = Space::Self);

    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

    Transform* parent() const { return m_parent; }
    // Keeps the world position, rotation and scale when worldPositionStays is true.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;  // true for itself too
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return m_children; }
    // Grows whenever a child is added, taken away or moved among its siblings.
    unsigned childrenVersion() const { return m_childrenVersion; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path of names joined by "/".
    Transform* Find(std::string_view path) const;
    // Depth first, children in order. includeSelf visits this transform first.
    void WalkDescendants(const std::function<void(Transform*)>& visit, bool includeInactive = true,
                         bool includeSelf = false);
    void DetachChildren();

    // Grows whenever any transform's position, rotation, scale, parent or sibling order changes, so
    // caches of world shapes can tell that nothing moved without walking every chain.
    static uint64_t ChangeCount() { return s_changes; }

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    friend class GameObject;
    friend class Engine;
    void RemoveChild(Transform* child);
    static void Touch() { ++s_changes; }
    static inline uint64_t s_changes = 0;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::one();
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    unsigned m_childrenVersion = 0;
};

}  // namespace platform
