// Where a position cell puts a point for a side: turned to face the side and its cast axis.
#include "data/CustomPos.h"

#include "battle/Player.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyString.h"
#include "data/RandomFloat.h"
#include "platform/engine/Random.h"

namespace {
// The side's cast-axis angle; 0 until the battle code gives sides their cast axis.
template <class P>
float CastAxisRotationAngle(const P& player) {
    if constexpr (requires { player.GetCastAxisRotationAngle(); })
        return player.GetCastAxisRotationAngle();
    else
        return 0.0f;
}
}  // namespace

platform::Vector3 CustomPos::GetValue(platform::Vector3 originalPoint, platform::Vector3 forward,
                                      const Player* player) const {
    using platform::Quaternion;
    using platform::Vector3;
    float angle = RandomAngle ? RandomAngle->GetValue() : 0.0f;
    float length = RandomLength ? RandomLength->GetValue() : 0.0f;
    if (player && DependOnPlayer && DependOnPlayer->Value() &&
        player->PlayerOwnership != EPlayerOwnership::Player)
        angle += 180.0f;
    if (player && IsRotateWithCastAxis && IsRotateWithCastAxis->Value())
        angle += CastAxisRotationAngle(*player);
    Vector3 v = Offset + Vector3(0, 0, length);
    v = Quaternion::AngleAxis(angle, Vector3::up()) * v;
    float radius = RandomRadius ? RandomRadius->Value() : 0.0f;
    if (radius > 0) v = v + platform::Random::insideUnitSphere() * radius;
    if (MyString::OpEqual(CoordinateSystems, MyString::From("L"))) {
        float turn = Vector3::SignedAngle(Vector3::forward(), forward, Vector3::up());
        return Quaternion::AngleAxis(turn, Vector3::up()) * v + originalPoint;
    }
    return v;
}
