/*
 * Reads a side's six damage bonuses from a cell by position. The count and extra damage are whole
 * numbers, the other four floats.
 */
#include "data/cells/PlayerOffenceProperties.h"

#include "core/FieldRegistry.h"
#include "data/JsonStruct.h"
#include "data/CellReadContext.h"

void PlayerOffenceProperties::Reflect(ClassBuilder<PlayerOffenceProperties>& r) {
    REFLECT_FIELDS(r, ExtraDamage, DamageMultiplier, CriticalChance, CriticalDamageMultiplier, MultiCastCount,
                   MultiCastChance);
    r.Create(&PlayerOffenceProperties::__Create);
}
REGISTER_REFLECTED(PlayerOffenceProperties);

std::shared_ptr<PlayerOffenceProperties> PlayerOffenceProperties::__Create(const JsonStruct& info) {
    // A cell that fails the array check gives null, unlike the card version of this record, which
    // falls back to zeros. Code moved between the two must allow for that.
    if (!CellReadContext::IsArrayOrReport(info)) return nullptr;
    auto p = std::make_shared<PlayerOffenceProperties>();
    p->ExtraDamage = MyInt::__Create(info[0]);
    p->DamageMultiplier = MyFloat::__Create(info[1]);
    p->CriticalChance = MyFloat::__Create(info[2]);
    p->CriticalDamageMultiplier = MyFloat::__Create(info[3]);
    p->MultiCastCount = MyInt::__Create(info[4]);
    p->MultiCastChance = MyFloat::__Create(info[5]);
    return p;
}
