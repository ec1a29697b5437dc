#pragma once
// Returns its object to its pool some time after each spawn, unless the object was switched off
// meanwhile.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

class AutoDespawn : public platform::Component {
public:
    std::string PoolName = "__MainPool__";
    float Duration = 0;  // seconds of game time

protected:
    void OnEnable() override { StartCoroutine(Co_Despawn()); }
    bool WantsFrameCalls() const override { return false; }

private:
    platform::Routine Co_Despawn();
};
