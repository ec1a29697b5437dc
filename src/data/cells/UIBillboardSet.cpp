/*
 * Reads a billboard description from a cell by fixed position, converting each element to its
 * field's type. All four elements are read without a count test, so the cell is expected to hold
 * them all.
 */
#include "data/cells/UIBillboardSet.h"

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/ImagePath.h"
#include "data/JsonStruct.h"

void UIBillboardSet::Reflect(ClassBuilder<UIBillboardSet>& r) {
    REFLECT_FIELDS(r, Icon, Name, Desc, Side);
    r.Create(&UIBillboardSet::__Create);
}
REGISTER_REFLECTED(UIBillboardSet);

std::shared_ptr<UIBillboardSet> UIBillboardSet::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    auto v = std::make_shared<UIBillboardSet>();
    v->Icon = CellConvert::MyChangeType<std::shared_ptr<ImagePath>>(info[0]);
    v->Name = CellConvert::MyChangeType<TranslatedStringPtr>(info[1]);
    v->Desc = CellConvert::MyChangeType<TranslatedStringPtr>(info[2]);
    // The side stays a text; its name is not checked against the enumeration at this point.
    v->Side = CellConvert::MyChangeType<std::string>(info[3]);
    return v;
}
