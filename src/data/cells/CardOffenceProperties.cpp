#include "data/cells/CardOffenceProperties.h"

#include "core/FieldRegistry.h"
#include "data/JsonStruct.h"

void CardOffenceProperties::Reflect(ClassBuilder<CardOffenceProperties>& r) {
    REFLECT_FIELDS(r, ExtraDamage, DamageMultiplier, CriticalChance, CriticalDamageMultiplier, MultiCastCount,
                   MultiCastChance);
    r.Create(&CardOffenceProperties::__Create);
}
REGISTER_REFLECTED(CardOffenceProperties);

std::shared_ptr<CardOffenceProperties> CardOffenceProperties::__Create(const JsonStruct& info) {
    auto p = std::make_shared<CardOffenceProperties>();
    if (!info.IsArray()) {
        p->ExtraDamage = MyInt::From(0);
        p->DamageMultiplier = MyFloat::From(0);
        p->CriticalChance = MyFloat::From(0);
        p->CriticalDamageMultiplier = MyFloat::From(0);
        p->MultiCastCount = MyInt::From(0);
        p->MultiCastChance = MyFloat::From(0);
        return p;
    }
    p->ExtraDamage = MyInt::__Create(info[0]);
    p->DamageMultiplier = MyFloat::__Create(info[1]);
    p->CriticalChance = MyFloat::__Create(info[2]);
    p->CriticalDamageMultiplier = MyFloat::__Create(info[3]);
    p->MultiCastCount = MyInt::__Create(info[4]);
    p->MultiCastChance = MyFloat::__Create(info[5]);
    return p;
}

std::shared_ptr<CardOffenceProperties> CardOffenceProperties::Clone() const {
    auto p = std::make_shared<CardOffenceProperties>();
    p->Owner = Owner;
    p->ExtraDamage = MyInt::From(MyInt::ToInt(ExtraDamage));
    p->DamageMultiplier = MyFloat::From(MyFloat::ToFloat(DamageMultiplier));
    p->CriticalChance = MyFloat::From(MyFloat::ToFloat(CriticalChance));
    p->CriticalDamageMultiplier = MyFloat::From(MyFloat::ToFloat(CriticalDamageMultiplier));
    p->MultiCastCount = MyInt::From(MyInt::ToInt(MultiCastCount));
    p->MultiCastChance = MyFloat::From(MyFloat::ToFloat(MultiCastChance));
    return p;
}
