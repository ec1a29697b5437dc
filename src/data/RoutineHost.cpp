#include "data/RoutineHost.h"

#include "core/AppRoot.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace {
class DataRoutineHost : public platform::Component {
protected:
    bool WantsFrameCalls() const override { return false; }
};
}  // namespace

platform::Component* RoutineHost() {
    if (platform::Component* root = AppRoot::Root()) return root;
    // A world reset destroys the object; the weak handle then turns empty and a new one is made.
    static platform::Weak<DataRoutineHost> host;
    if (DataRoutineHost* h = host.Get()) return h;
    platform::GameObject* go = platform::GameObject::Create("DataRoutineHost");
    go->SetDontDestroyOnLoad(true);
    host = platform::Weak<DataRoutineHost>(go->AddComponent<DataRoutineHost>());
    return host.Get();
}
