#include "data/cells/SFXPlayer.h"

#include "core/FieldRegistry.h"
#include "data/JsonStruct.h"

void SFXPlayer::Reflect(ClassBuilder<SFXPlayer>& r) {
    REFLECT_FIELDS(r, SFXID, PlayMethod);
    r.Create(&SFXPlayer::__Create);
}
REGISTER_REFLECTED(SFXPlayer);

std::shared_ptr<SFXPlayer> SFXPlayer::__Create(const JsonStruct& info) {
    auto sfx = std::make_shared<SFXPlayer>();
    if (info.IsArray()) {
        sfx->SFXID = MyString::__Create(info[0]);
        sfx->PlayMethod = info.Count() > 1 ? MyString::__Create(info[1]) : MyString::From("");
        return sfx;
    }
    auto plain = info.PlainText();
    if (!plain || plain->empty()) return nullptr;
    sfx->SFXID = MyString::__Create(info);
    sfx->PlayMethod = MyString::From("");
    return sfx;
}
