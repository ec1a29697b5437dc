#pragma once
// Cards of one id to add somewhere (a pile or the deck), as effect cells name them.
#include <memory>
#include <string>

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

    // Count, or Count times `eff` (truncated unless just below the next integer) when multiplied.
    int GetCount(float eff) const;
    // "Hand", "Deck", "DrawPile", "DiscardPile" or "ExhaustPile".
    static bool IsCardDestination(const std::string& to);
    // One error line naming a destination that is none of those.
    static void CheckDestination(const MyStringPtr& to);
};
