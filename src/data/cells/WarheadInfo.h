#pragma once
// The damage an effect or a rule deals: which warhead carries it and how much.
#include <memory>

#include "core/Reflected.h"
#include "data/MyString.h"

struct JsonStruct;

class WarheadInfo {
public:
    REFLECTED(WarheadInfo);

    // The warhead of a cell that names only the damage.
    static constexpr const char* DefaultWarheadID = "main_warhead_1";

    MyStringPtr WarheadID;
    // A config text: a number, a constant reference or an operator string, read by the damage rule.
    MyStringPtr Damage;

    // [warhead id, damage]; a single non-empty value is the damage of the default warhead; an empty
    // cell gives none.
    static std::shared_ptr<WarheadInfo> __Create(const JsonStruct& info);
};
