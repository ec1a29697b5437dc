#pragma once
// A side's damage bonuses. Here: the fields and their reading from a cell; defaults from the side row
// and the arithmetic belong with the units code.
#include <memory>

#include "core/Reflected.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"

struct JsonStruct;
class Player;

class PlayerOffenceProperties {
public:
    REFLECTED(PlayerOffenceProperties);

    Player* Owner = nullptr;  // set by the side, never by a cell
    MyIntPtr ExtraDamage;
    MyFloatPtr DamageMultiplier;
    MyFloatPtr CriticalChance;
    MyFloatPtr CriticalDamageMultiplier;
    MyIntPtr MultiCastCount;
    MyFloatPtr MultiCastChance;

    // The six values in field order; not an array: none.
    static std::shared_ptr<PlayerOffenceProperties> __Create(const JsonStruct& info);
};
