#pragma once
// A weapon that an effect hands out for one use: the weapon row and, optionally, where it fires from.
#include <memory>

#include "core/Reflected.h"
#include "data/MyString.h"

struct JsonStruct;
class CustomPos;

class TemporaryWeapon {
public:
    REFLECTED(TemporaryWeapon);

    MyStringPtr WeaponID;
    // None when the cell gives no position.
    std::shared_ptr<CustomPos> Pos;

    // [weapon id, custom position (optional)]; not an array: none.
    static std::shared_ptr<TemporaryWeapon> __Create(const JsonStruct& info);
};
