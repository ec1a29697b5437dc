#pragma once
// What every beam the unit manager lists shares: its laser row, its weapon, its start and its end.
// The beams' looks come with their own classes; until then a beam reaches its target at once and
// stays until killed.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class HexCell;
class Weapon;

class Beam : public platform::Component {
public:
    std::string ID;
    Weapon* Launcher = nullptr;

    virtual void Init(const std::string& id, Weapon* owner);
    virtual void StartCreate(platform::Vector3 source, platform::Vector3 target, HexCell* targetCell,
                             std::function<void()> callback);
    // With isRemove the beam leaves the unit manager's list and goes back to its pool.
    virtual void Kill(bool isRemove);
};
