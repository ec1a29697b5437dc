#pragma once
// A random number of cards of one profession to add somewhere, as effect cells name them.
#include <memory>

#include "core/Reflected.h"
#include "data/MyBool.h"
#include "data/MyString.h"

struct JsonStruct;
class RandomInt;

class AddProfessionCardSetting {
public:
    REFLECTED(AddProfessionCardSetting);

    MyStringPtr ProfessionID;
    std::shared_ptr<RandomInt> RandomCount;
    MyStringPtr To;
    MyBoolPtr IsMultiEfficiency;
    MyBoolPtr IsIncludeCannotObtainCards;

    // [profession id, random count (a random-int cell), to, is multi efficiency (optional, false),
    // is include cannot-obtain cards (optional, false)]; none when the cell is no array.
    static std::shared_ptr<AddProfessionCardSetting> __Create(const JsonStruct& info);

    // A fresh draw of RandomCount, times `eff` when multiplied.
    int GetCount(float eff) const;
};
