/*
 * Reads a damage description from a cell in a full or a short form. Both forms set the warhead and
 * the damage fields, and the damage stays a text to be worked out later.
 */
#include "data/cells/WarheadInfo.h"

#include "core/FieldRegistry.h"
#include "data/JsonStruct.h"

void WarheadInfo::Reflect(ClassBuilder<WarheadInfo>& r) {
    REFLECT_FIELDS(r, WarheadID, Damage);
    r.Create(&WarheadInfo::__Create);
}
REGISTER_REFLECTED(WarheadInfo);

std::shared_ptr<WarheadInfo> WarheadInfo::__Create(const JsonStruct& info) {
    auto warhead = std::make_shared<WarheadInfo>();
    if (info.IsArray()) {
        warhead->WarheadID = MyString::__Create(info[0]);
        warhead->Damage = MyString::__Create(info[1]);
        return warhead;
    }
    auto plain = info.PlainText();
    if (!plain || plain->empty()) return nullptr;
    // A cell holding just 5 becomes damage "5" carried by main_warhead_1.
    warhead->WarheadID = MyString::From(DefaultWarheadID);
    warhead->Damage = MyString::__Create(info);
    return warhead;
}
