#pragma once
// Cards of one id to add somewhere (a pile or the deck), as effect cells name them.
#include <memory>

#include "core/Reflected.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"

struct JsonStruct;

class AddCardSetting {
public:
    REFLECTED(AddCardSetting);

    MyStringPtr ID;
    MyIntPtr Count;
    MyStringPtr To;
    MyBoolPtr IsMultiEfficiency;
    MyBoolPtr IsIncludeCannotObtainCards;
    MyBoolPtr IsPlayAnim;

    // [card id, count, to, is multi efficiency (optional, false), is include cannot-obtain cards
    // (optional, false), is play anim (optional, true)]; none when the cell is no array.
    static std::shared_ptr<AddCardSetting> __Create(const JsonStruct& info);
    // Count, scaled by the efficiency when the setting says so.
    int GetCount(float eff) const;
};
