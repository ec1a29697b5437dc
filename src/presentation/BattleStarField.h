#pragma once
// The stars behind the battle: specks of a wide disc far under the battlefield, on the background
// root, so that an effect turning the background turns what the player sees behind the battle.
#include "platform/engine/Component.h"

namespace platform {
class Transform;
}

class BattleStarField : public platform::Component {
public:
    // How far under the ground the disc lies, and the seed of its layout.
    static constexpr float Depth = 14;
    static constexpr int Seed = 7331;

    // The field as a child of that background root.
    static BattleStarField* Build(platform::Transform* backgroundRoot);

protected:
    bool WantsFrameCalls() const override { return false; }
};
