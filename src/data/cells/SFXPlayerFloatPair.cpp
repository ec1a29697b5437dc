/*
 * Reads a two-element cell into a sound reference and a MyFloat. An empty sound element leaves the
 * sound unset, yet the pair is still made, so readers must test the sound separately.
 */
#include "data/cells/SFXPlayerFloatPair.h"

#include "core/FieldRegistry.h"
#include "data/JsonStruct.h"

void SFXPlayerFloatPair::Reflect(ClassBuilder<SFXPlayerFloatPair>& r) {
    REFLECT_FIELDS(r, SFXPlayer, Float);
    r.Create(&SFXPlayerFloatPair::__Create);
}
REGISTER_REFLECTED(SFXPlayerFloatPair);

std::shared_ptr<SFXPlayerFloatPair> SFXPlayerFloatPair::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    auto pair = std::make_shared<SFXPlayerFloatPair>();
    // The leading :: is needed because the member of the same name hides the class here.
    pair->SFXPlayer = ::SFXPlayer::__Create(info[0]);
    pair->Float = MyFloat::__Create(info[1]);
    return pair;
}
