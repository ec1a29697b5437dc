#include "data/CustomPos.h"

#include "battle/Player.h"
#include "data/CellConvert.h"
#include "data/JsonStruct.h"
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

void CustomPos::Reflect(ClassBuilder<CustomPos>& r) {
    REFLECT_FIELDS(r, CoordinateSystems, RandomLength, Offset, RandomAngle, RandomRadius, DependOnPlayer,
                   IsRotateWithCastAxis);
    r.Create(&CustomPos::__Create);
}
REGISTER_REFLECTED(CustomPos);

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

std::shared_ptr<CustomPos> CustomPos::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    auto result = std::make_shared<CustomPos>();
    result->CoordinateSystems = MyString::__Create(info[0]);
    result->RandomLength = RandomFloat::__Create(info[1]);
    result->Offset = CellConvert::ToVector3(info[2]);
    result->RandomAngle = RandomFloat::__Create(info[3]);
    result->RandomRadius = MyFloat::__Create(info[4]);
    if (info.Count() > 5) result->DependOnPlayer = MyBool::__Create(info[5]);
    if (info.Count() > 6) result->IsRotateWithCastAxis = MyBool::__Create(info[6]);
    return result;
}
