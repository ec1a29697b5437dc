/*
 * Holds an object's components and decides when they receive Awake, OnEnable and OnDisable. An
 * object is active in the hierarchy when its own flag and its parent's state both allow it;
 * RefreshActive works that out, sends the hooks on a change and carries on down the tree. Creation
 * and destruction are handed to the engine. LayerMask keeps the table of 32 layer names and turns
 * names into indices and bit masks.
 */
#include "platform/engine/GameObject.h"

#include <array>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace platform {

GameObject::GameObject(std::string name) : m_name(std::move(name)) {}
GameObject::~GameObject() { MarkDestroyed(); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::Get().CreateObject(std::move(name), parent);
}

// Only the root's scene counts, so a child follows whatever tree it is moved to.
Scene* GameObject::scene() const {
    const GameObject* root = m_transform ? m_transform->root()->gameObject() : this;
    return root->m_scene;
}

bool GameObject::dontDestroyOnLoad() const {
    const GameObject* root = m_transform ? m_transform->root()->gameObject() : this;
    return root->m_dontDestroyOnLoad;
}

void GameObject::SetLayerRecursively(int layer) {
    m_transform->WalkDescendants([layer](Transform* t) { t->gameObject()->SetLayer(layer); }, true, true);
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    RefreshActive(true);
}

// Takes ownership and brings the component to life. A Transform stops early: it gets no hooks and
// no registration. On an inactive object Awake is left to RefreshActive.
void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->m_gameObject = this;
    m_components.push_back(std::move(c));
    ++m_componentsVersion;
    if (auto* t = dynamic_cast<Transform*>(raw)) {
        if (!m_transform) m_transform = t;
        return;
    }
    Engine::Get().RegisterComponent(raw);
    if (m_activeInHierarchy) {
        raw->m_awoken = true;
        raw->Awake();
        SendEnable(raw);
    }
}

// Keeps OnEnable and OnDisable in strict pairs through m_enableSent. The flag changes before the
// hook runs, so a hook that toggles the component again does not get the same call twice.
void GameObject::SendEnable(Component* c) {
    if (c->m_enableSent || !c->m_enabled || !c->m_awoken || !m_activeInHierarchy || c->m_destroyQueued) return;
    c->m_enableSent = true;
    c->OnEnable();
}

void GameObject::SendDisable(Component* c) {
    if (!c->m_enableSent) return;
    c->m_enableSent = false;
    c->OnDisable();
}

void GameObject::RefreshActive(bool notify) {
    Transform* p = m_transform ? m_transform->parent() : nullptr;
    bool now = m_activeSelf && (!p || p->gameObject()->activeInHierarchy());
    if (now != m_activeInHierarchy) {
        m_activeInHierarchy = now;
        if (notify) {
            // Copy: a hook may add components.
            std::vector<Component*> list;
            for (auto& c : m_components) list.push_back(c.get());
            for (Component* c : list) {
                if (dynamic_cast<Transform*>(c)) continue;
                if (now) {
                    // Awake comes once, at the first activation, and before OnEnable.
                    if (!c->m_awoken) {
                        c->m_awoken = true;
                        c->Awake();
                    }
                    SendEnable(c);
                } else {
                    SendDisable(c);
                    c->StopAllCoroutines();  // a deactivated host stops its routines
                }
            }
        }
    }
    if (m_transform) {
        // Copied, because a child's hooks may reparent objects and change the list. Children are
        // visited even when this object's state stayed the same.
        auto kids = m_transform->children();
        for (Transform* k : kids) k->gameObject()->RefreshActive(notify);
    }
}

// Refuses components of other objects and the transform. A true result means queued: the component
// remains until the end of the frame.
bool GameObject::RemoveComponent(Component* component) {
    if (!component || component->m_gameObject != this || component == m_transform) return false;
    Destroy(component);
    return true;
}

// Returns the oldest match, as the engine lists objects in creation order. Inactive objects and
// those queued for destruction are passed over.
GameObject* GameObject::Find(std::string_view name) {
    for (auto& o : Engine::Get().Objects())
        if (!o->m_destroyQueued && !o->IsDestroyed() && o->m_activeInHierarchy && o->m_name == name) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto& o : Engine::Get().Objects())
        if (!o->m_destroyQueued && !o->IsDestroyed() && o->m_activeInHierarchy && o->m_tag == tag)
            out.push_back(o.get());
    return out;
}

void Destroy(Object* object, float delay) {
    if (object) Engine::Get().QueueDestroy(object, delay);
}
void DestroyImmediate(Object* object) {
    if (object) Engine::Get().DestroyNow(object);
}

namespace LayerMask {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace
int NameToLayer(std::string_view name) {
    auto& n = Names();
    // Unnamed slots such as 3 are skipped, so an empty name yields -1.
    for (int i = 0; i < 32; ++i)
        if (!n[i].empty() && n[i] == name) return i;
    return -1;
}
std::string LayerToName(int layer) { return (layer >= 0 && layer < 32) ? Names()[layer] : std::string(); }
void SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) Names()[layer] = std::move(name);
}
// With the initial names, "Water" and "UI" give 1 << 4 | 1 << 5 = 48. Unknown names add nothing.
int GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}
}  // namespace LayerMask

}  // namespace platform
