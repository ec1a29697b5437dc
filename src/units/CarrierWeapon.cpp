#include "units/CarrierWeapon.h"

#include <memory>
#include <utility>

#include "core/TimerManager.h"
#include "platform/engine/Transform.h"
#include "units/Unit.h"
#include "units/Weapon.h"

namespace CarrierWeapon {

void Fire(const std::string& id, Weapon* firing, HexCell* sourceCell, HexCell* targetCell, platform::Vector3 pos,
          std::function<void()> completion) {
    auto weapon = Weapon::Get(id, firing ? firing->Owner : nullptr, sourceCell, pos,
                              firing ? firing->GetWeaponMaster() : nullptr, firing ? firing->CastCard : nullptr,
                              firing ? firing->SelfEfficiency : 1.0f, EWeaponBindType::BindToWeaponSelf, false);
    // The one-shot weapon lives until its last callback; it is let go a frame later, once its own
    // launch can no longer be on the stack.
    auto keep = std::make_shared<std::shared_ptr<Weapon>>(weapon);
    weapon->TryAttackTargetCell(targetCell, {}, {}, [keep, completion = std::move(completion)] {
        if (completion) completion();
        TimerManager::Instance().SetNextFrameAndForget([held = std::move(*keep)] {});
    });
}

platform::Vector3 LaunchPos(Weapon* firing, bool isInheritLauncherPos, platform::Vector3 pos) {
    Unit* attacker = firing ? firing->Owner : nullptr;
    return attacker && isInheritLauncherPos ? attacker->transform()->position() : pos;
}

}  // namespace CarrierWeapon
