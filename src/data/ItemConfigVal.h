#pragma once
// A row of the constants table: one named constant as an integer, a float, a truth value, a text
// and the unconverted cell. The value objects are made once when the table is read and stay in place
// while it is registered: references, derived values and run-time changes all work on them.
#include <any>

#include "data/ItemConfigBase.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"

// The untyped column type: the cell kept as it was read.
using ConfigObjectValue = std::any;

class ItemConfigVal : public ItemConfigBase {
public:
    REFLECTED(ItemConfigVal);

    MyIntPtr Int;
    MyFloatPtr Float;
    MyBoolPtr Bool;
    MyStringPtr String;
    ConfigObjectValue Value;
};
