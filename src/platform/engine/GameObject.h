#pragma once
// A scene object: a name, tag, layer, active flags, a transform and components.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace platform {

class Scene;

class GameObject : public Object {
public:
    // Creates an object in the active scene (or under a parent).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    Transform* transform() const { return m_transform; }
    Scene* scene() const;

    // Survives scene loads (only meaningful on a root object).
    void SetDontDestroyOnLoad(bool keep) { m_dontDestroyOnLoad = keep; }
    // Made at run time and never written out with its scene.
    void SetDontSave(bool dontSave) { m_dontSave = dontSave; }
    bool dontSave() const { return m_dontSave; }
    bool dontDestroyOnLoad() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (!c->m_destroyQueued)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (!c->m_destroyQueued)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetOrAddComponent() {
        if (auto* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    // This object, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    // This object, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    bool RemoveComponent(Component* component);  // destroyed at the end of the frame

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
    // Grows whenever a component is added to or taken out of the list, so a cache of what the list
    // holds can tell it is still right without reading the list.
    unsigned componentsVersion() const { return m_componentsVersion; }
    // Grows only when components are taken out of the list: while it stands, a change to the list
    // was components added at its end.
    unsigned componentsRemovals() const { return m_componentsRemovals; }

    // Finds an active object by name anywhere in the loaded scenes.
    static GameObject* Find(std::string_view name);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c);
    void RefreshActive(bool notify);
    void SendEnable(Component* c);
    void SendDisable(Component* c);
    void AwakeComponents();

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_dontDestroyOnLoad = false;
    bool m_dontSave = false;
    bool m_destroyQueued = false;
    Transform* m_transform = nullptr;
    Scene* m_scene = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    unsigned m_componentsVersion = 0;
    unsigned m_componentsRemovals = 0;
};

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (Transform* t = m_transform; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (auto* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (includeInactive || m_activeInHierarchy)
        if (auto* c = GetComponent<T>()) return c;
    for (Transform* child : m_transform->children()) {
        GameObject* go = child->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (auto* c = go->GetComponentInChildren<T>(includeInactive)) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    m_transform->WalkDescendants(
        [&](Transform* t) {
            for (T* c : t->gameObject()->GetComponents<T>()) out.push_back(c);
        },
        includeInactive, true);
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}

// Destroys an object or component at the end of the frame (or after a delay in scaled seconds).
void Destroy(Object* object, float delay = 0);
// Destroys at once; for tools and tests.
void DestroyImmediate(Object* object);

// Layers by number (0-31) and name.
namespace LayerMask {
int NameToLayer(std::string_view name);  // -1 when unknown
std::string LayerToName(int layer);
void SetLayerName(int layer, std::string name);
int GetMask(std::initializer_list<std::string_view> names);
}  // namespace LayerMask

}  // namespace platform
