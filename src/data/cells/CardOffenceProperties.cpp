/*
 * Reads a card's six bonus values from a cell by position and copies such records. A cell that
 * fails the array check still yields a complete record, so code that takes the result needs no
 * null test.
 */
#include "data/cells/CardOffenceProperties.h"

#include "core/FieldRegistry.h"
#include "data/JsonStruct.h"
#include "data/CellReadContext.h"

void CardOffenceProperties::Reflect(ClassBuilder<CardOffenceProperties>& r) {
    REFLECT_FIELDS(r, ExtraDamage, DamageMultiplier, CriticalChance, CriticalDamageMultiplier, MultiCastCount,
                   MultiCastChance);
    r.Create(&CardOffenceProperties::__Create);
}
REGISTER_REFLECTED(CardOffenceProperties);

std::shared_ptr<CardOffenceProperties> CardOffenceProperties::__Create(const JsonStruct& info) {
    auto p = std::make_shared<CardOffenceProperties>();
    // Each field gets a real zero instead of staying a null pointer, because a record made by
    // make_shared alone has all six unset.
    if (!CellReadContext::IsArrayOrReport(info)) {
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

// Same owner and value objects: combining replaces values, so the source stays as it was.
std::shared_ptr<CardOffenceProperties> CardOffenceProperties::Clone() const {
    // The copy constructor copies the pointers, not the numbers behind them. Assigning a field of
    // the copy is private to it, but writing through the pointer would show in both records.
    return std::make_shared<CardOffenceProperties>(*this);
}
