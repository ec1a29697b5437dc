#pragma once
// A sound reference paired with a number; a cell type that no column uses yet.
#include <memory>

#include "core/Reflected.h"
#include "data/MyFloat.h"
#include "data/cells/SFXPlayer.h"

struct JsonStruct;

class SFXPlayerFloatPair {
public:
    REFLECTED(SFXPlayerFloatPair);

    std::shared_ptr<::SFXPlayer> SFXPlayer;
    MyFloatPtr Float;

    // [sound cell, number]; not an array: none.
    static std::shared_ptr<SFXPlayerFloatPair> __Create(const JsonStruct& info);
};
