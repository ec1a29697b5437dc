#pragma once
// A behaviour attached to a scene object. The engine calls its lifecycle hooks in order: Awake
// (on creation, once the object is active), OnEnable, Start (once, before its first Update),
// Update, LateUpdate, OnDisable, OnDestroy.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace platform {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Starts a routine hosted here: it runs at once up to its first wait. On an inactive host it
    // does not start and logs an error.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();
    int RunningRoutineCount() const;

    template <class T>
    T* GetComponent() const;  // defined in GameObject.h

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Whether this component takes part in Update/LateUpdate at all (transforms and pure data don't).
    virtual bool WantsFrameCalls() const { return true; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableSent = false;  // OnEnable sent and not yet matched by OnDisable
    bool m_destroyQueued = false;
    std::vector<std::weak_ptr<RoutineState>> m_routines;
};

}  // namespace platform
