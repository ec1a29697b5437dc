/*
 * Fills a unit's attack values either from a cell or with neutral starting values around a given
 * base attack. A cell may leave trailing fields null, whereas the defaults assign every value
 * field. The distance bonuses are a list, so their absence shows as an empty list and not as null.
 */
#include "data/cells/UnitOffenceProperties.h"

#include <string>

#include "core/FieldRegistry.h"
#include "data/JsonStruct.h"
#include "data/StringIntPair.h"
#include "data/CellReadContext.h"

void UnitOffenceProperties::Reflect(ClassBuilder<UnitOffenceProperties>& r) {
    REFLECT_FIELDS(r, BaseAttack, Might, ExtraAttack, Multiplier, CriticalChance, CriticalDamageMultiplier,
                   ExtraDamageInDistance, ExtraDamageInDistanceMultiplier, FixedValueOfLifeDrain,
                   PercentageOfLifeDrain);
    r.Create(&UnitOffenceProperties::__Create);
}
REGISTER_REFLECTED(UnitOffenceProperties);

std::shared_ptr<UnitOffenceProperties> UnitOffenceProperties::__Create(const JsonStruct& info) {
    if (!CellReadContext::IsArrayOrReport(info)) return nullptr;
    auto p = std::make_shared<UnitOffenceProperties>();
    std::size_t n = info.Count();
    // Past the six required values, what the cell leaves out at the end stays unset.
    auto integer = [&](std::size_t i) { return i < n ? MyInt::__Create(info[i]) : nullptr; };
    // The bounds test lets a short cell end anywhere after the required part: with eight elements,
    // index 7 is read and both life drain values stay null.
    auto number = [&](std::size_t i) { return i < n ? MyFloat::__Create(info[i]) : nullptr; };
    p->BaseAttack = MyInt::__Create(info[0]);
    p->Might = MyInt::__Create(info[1]);
    p->ExtraAttack = MyInt::__Create(info[2]);
    p->Multiplier = MyFloat::__Create(info[3]);
    p->CriticalChance = MyFloat::__Create(info[4]);
    p->CriticalDamageMultiplier = MyFloat::__Create(info[5]);
    // An element at index 6 that is not an array adds no bonuses, but it still holds its place, so
    // the later values keep their indexes. Entries that give no pair are dropped, so this reader
    // adds no null pairs to the list.
    if (n > 6 && info[6].IsArray()) {
        JsonStruct pairs = info[6];
        for (std::size_t i = 0; i < pairs.Count(); ++i)
            if (auto pair = StringIntPair::__Create(pairs[i]))
                p->ExtraDamageInDistance.push_back(std::move(pair));
    }
    p->ExtraDamageInDistanceMultiplier = number(7);
    p->FixedValueOfLifeDrain = integer(8);
    p->PercentageOfLifeDrain = number(9);
    return p;
}

// Added values start at 0 and factors at 1, so that neither changes the base attack. The list is
// cleared because the record may already hold bonuses from earlier use.
void UnitOffenceProperties::SetDefault(Unit* owner, int baseAttack) {
    Owner = owner;
    BaseAttack = MyInt::From(baseAttack);
    Might = MyInt::From(0);
    ExtraAttack = MyInt::From(0);
    Multiplier = MyFloat::From(1);
    CriticalChance = MyFloat::From(0);
    CriticalDamageMultiplier = MyFloat::From(1);
    ExtraDamageInDistance.clear();
    ExtraDamageInDistanceMultiplier = MyFloat::From(1);
    FixedValueOfLifeDrain = MyInt::From(0);
    PercentageOfLifeDrain = MyFloat::From(0);
}
