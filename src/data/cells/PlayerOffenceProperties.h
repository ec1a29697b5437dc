#pragma once
// A side's damage bonuses. Here: the fields and their reading from a cell; defaults from the side row
// and the arithmetic are units code.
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
    // Shares the six values of the side row's OffenceProperties (all unset without one).
    void SetDefault(Player* owner);
    // Field by field under the config-value rules.
    void Add(const PlayerOffenceProperties& another);
    void Sub(const PlayerOffenceProperties& another);
    void Mul(const PlayerOffenceProperties& another);
    void Div(const PlayerOffenceProperties& another);
};
