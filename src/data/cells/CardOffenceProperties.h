#pragma once
// A card object's damage bonuses. Here: the fields and their reading from a cell; defaults from the
// card row, cloning and the arithmetic belong with the units code.
#include <memory>

#include "core/Reflected.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"

struct JsonStruct;
class Card;

class CardOffenceProperties {
public:
    REFLECTED(CardOffenceProperties);

    Card* Owner = nullptr;  // set by the card object, never by a cell
    MyIntPtr ExtraDamage;
    MyFloatPtr DamageMultiplier;
    MyFloatPtr CriticalChance;
    MyFloatPtr CriticalDamageMultiplier;
    MyIntPtr MultiCastCount;
    MyFloatPtr MultiCastChance;

    // The six values in field order; a cell that is not an array gives all six 0 (a card without
    // bonuses), never none.
    static std::shared_ptr<CardOffenceProperties> __Create(const JsonStruct& info);
    // New values field by field, so changing the copy leaves the source (often a table row) alone.
    std::shared_ptr<CardOffenceProperties> Clone() const;
};
