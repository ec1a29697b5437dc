#pragma once
// A scene component of which one instance is registered: the first one the engine creates. Later
// ones live beside it without replacing it; a destroyed instance counts as none.
//
// The creation hook is Awake: a derived class that overrides it calls SingletonMono<T>::Awake()
// first. Scene code that wants DontDestroyCrossScenes off sets it on an inactive object before
// activating it, since Awake runs on activation.
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/WorldState.h"

template <class T>
class SingletonMono : public platform::Component {
public:
    static T* Instance() { return Registered().Get(); }

    // Keep the object when another scene loads.
    bool DontDestroyCrossScenes = true;

protected:
    void Awake() override {
        if (!Registered()) Registered() = platform::Weak<T>(static_cast<T*>(this));
        // Only root objects survive scene loads, so the flag goes on this object's root.
        if (DontDestroyCrossScenes) transform()->root()->gameObject()->SetDontDestroyOnLoad(true);
    }

private:
    // The registration belongs to the world, so a world reset forgets it.
    struct Registration {
        platform::Weak<T> instance;
    };
    static platform::Weak<T>& Registered() { return platform::WorldState::Of<Registration>().instance; }
};
