/*
 * Reads one preset unit as a pair: a coordinate converted to a 2D vector and a unit text.
 */
#include "data/cells/PresetUnitSet.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/JsonStruct.h"

void PresetUnitSet::Reflect(ClassBuilder<PresetUnitSet>& r) {
    REFLECT_FIELDS(r, Coordinate, Unit);
    r.Create(&PresetUnitSet::__Create);
}
REGISTER_REFLECTED(PresetUnitSet);

std::shared_ptr<PresetUnitSet> PresetUnitSet::__Create(const JsonStruct& info) {
    // Null marks a cell that is no array, so callers must test for it.
    if (!info.IsArray()) return nullptr;
    auto set = std::make_shared<PresetUnitSet>();
    set->Coordinate = CellConvert::ToVector2(info[0]);
    set->Unit = MyString::__Create(info[1]);
    return set;
}
