#pragma once
// A sound reference paired with a number (for example a health percentage below which it plays).
#include <memory>

#include "core/Reflected.h"
#include "data/MyInt.h"
#include "data/cells/SFXPlayer.h"

struct JsonStruct;

class SFXPlayerIntPair {
public:
    REFLECTED(SFXPlayerIntPair);

    std::shared_ptr<::SFXPlayer> SFXPlayer;
    MyIntPtr Int;

    // [sound cell, integer]; not an array: none.
    static std::shared_ptr<SFXPlayerIntPair> __Create(const JsonStruct& info);
};
