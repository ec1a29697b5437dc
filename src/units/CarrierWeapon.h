#pragma once
// The one-shot weapon a shot carrier fires where it lands (a projectile's death weapon, a beam's hit
// weapon), in the name of the weapon that fired the carrier.
#include <functional>
#include <string>

#include "platform/engine/Math.h"

class HexCell;
class Weapon;

namespace CarrierWeapon {

// Fires row `id` from `pos`, seated on `sourceCell`, at `targetCell`; the completion runs once from the
// weapon's last callback, whether or not it could attack. Without a firing weapon the shot has no
// owner, side or card and efficiency 1.
void Fire(const std::string& id, Weapon* firing, HexCell* sourceCell, HexCell* targetCell, platform::Vector3 pos,
          std::function<void()> completion);

// The firing weapon's unit position when the row asks the hit to start there and there is such a unit;
// else `pos`.
platform::Vector3 LaunchPos(Weapon* firing, bool isInheritLauncherPos, platform::Vector3 pos);

}  // namespace CarrierWeapon
