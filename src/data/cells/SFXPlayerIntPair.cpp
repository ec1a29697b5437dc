/*
 * Reads a two-element cell into a sound reference and a MyInt, each half by its own type's reader.
 */
#include "data/cells/SFXPlayerIntPair.h"

#include "core/FieldRegistry.h"
#include "data/JsonStruct.h"

void SFXPlayerIntPair::Reflect(ClassBuilder<SFXPlayerIntPair>& r) {
    REFLECT_FIELDS(r, SFXPlayer, Int);
    r.Create(&SFXPlayerIntPair::__Create);
}
REGISTER_REFLECTED(SFXPlayerIntPair);

std::shared_ptr<SFXPlayerIntPair> SFXPlayerIntPair::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    auto pair = std::make_shared<SFXPlayerIntPair>();
    // A null sound does not cancel the pair. The :: reaches the class, which the field's name
    // hides in this scope.
    pair->SFXPlayer = ::SFXPlayer::__Create(info[0]);
    pair->Int = MyInt::__Create(info[1]);
    return pair;
}
