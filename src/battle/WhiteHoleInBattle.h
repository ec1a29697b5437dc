#pragma once
// The battle's white hole, far below the battlefield. Until its look and explosion come, it is a
// bare scene object: made at a stage start, removed at its end, and an explosion is over at once.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/WorldState.h"

namespace platform {
class Transform;
}

class WhiteHoleInBattle : public platform::Component {
public:
    // None while no stage has made one.
    static WhiteHoleInBattle* Instance() { return s_instance.Get(); }
    // The existing hole, or a new one under `parent`.
    static WhiteHoleInBattle* Get(platform::Transform* parent);

    void Init();
    void Explode(std::function<void()> callback);
    void Remove();

    int ExplodeCount = 0;

protected:
    void OnDestroy() override;

private:
    static inline platform::Weak<WhiteHoleInBattle>& s_instance =
        platform::WorldState::Static<platform::Weak<WhiteHoleInBattle>>();
};
