/*
 * Reads which weapon an effect hands out and where it fires from. The position is stored as its
 * own object, not resolved to a point at reading time.
 */
#include "data/cells/TemporaryWeapon.h"

#include "core/FieldRegistry.h"
#include "data/CellReadContext.h"
#include "data/CustomPos.h"
#include "data/JsonStruct.h"
#include "platform/text/Format.h"

void TemporaryWeapon::Reflect(ClassBuilder<TemporaryWeapon>& r) {
    REFLECT_FIELDS(r, WeaponID, Pos);
    r.Create(&TemporaryWeapon::__Create);
}
REGISTER_REFLECTED(TemporaryWeapon);

std::shared_ptr<TemporaryWeapon> TemporaryWeapon::__Create(const JsonStruct& info) {
    if (!CellReadContext::IsArrayOrReport(info)) return nullptr;
    auto weapon = std::make_shared<TemporaryWeapon>();
    weapon->WeaponID = MyString::__Create(info[0]);
    // A cell with the id alone leaves the position null, which stands for the cell itself.
    if (info.Count() > 1) weapon->Pos = CustomPos::__Create(info[1]);
    return weapon;
}
