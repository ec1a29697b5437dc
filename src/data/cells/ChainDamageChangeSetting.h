#pragma once
// How a chain shot's damage changes when a chained target passes a filter: operator strings applied
// to the chain calculator's values.
#include <memory>

#include "core/Reflected.h"
#include "data/MyString.h"

struct JsonStruct;

class ChainDamageChangeSetting {
public:
    REFLECTED(ChainDamageChangeSetting);

    MyStringPtr FilterID;
    MyStringPtr ExtraDamage;
    MyStringPtr ExtraFactor;
    MyStringPtr OnceExtraDamage;
    MyStringPtr OnceExtraFactor;

    // The five texts in field order; not an array: none.
    static std::shared_ptr<ChainDamageChangeSetting> __Create(const JsonStruct& info);
};
