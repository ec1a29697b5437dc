// The unit numbers data may read by name; everything else of a unit stays out of reach.
#include "core/FieldRegistry.h"
#include "units/Durable.h"
#include "units/Unit.h"

void Unit::Reflect(ClassBuilder<Unit>& r) {
    REFLECT_FIELDS(r, IsHideWeapon, IsStealthCount, IsExposedCount, ExtraMoveVelocity, ExtraAngleVelocity);
    r.Property("Health", [](const Unit& u) { return u.Health ? u.Health->GetValue() : 0; });
    r.Property("MaxHealth", [](const Unit& u) { return u.Health ? u.Health->MaxValue() : 0; });
    r.Property("Shield", [](const Unit& u) { return u.Shield ? u.Shield->GetValue() : 0; });
    r.Property("CommandPointsCount", [](const Unit& u) { return u.GetCommandPointsCount(); });
    r.Method("GetDamagePerAttack", &Unit::GetDamagePerAttack);
    r.Method("GetMovePointCount", &Unit::GetMovePointCount);
    r.Method("GetAttackPointCount", &Unit::GetAttackPointCount);
}
