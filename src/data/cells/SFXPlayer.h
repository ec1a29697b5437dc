#pragma once
// A sound reference as sound columns hold it: the sound row id and how to play it. Playing goes
// through the sound service, which routes each sound row to the audio middleware or the sound-group
// package.
#include <memory>

#include "core/Reflected.h"
#include "data/MyString.h"
#include "platform/engine/Math.h"

struct JsonStruct;
namespace platform {
class GameObject;
}

class SFXPlayer {
public:
    REFLECTED(SFXPlayer);

    MyStringPtr SFXID;
    MyStringPtr PlayMethod;

    // [sound id, play method (optional, empty)]; a single non-empty value is the sound id with an
    // empty play method; an empty cell gives none.
    static std::shared_ptr<SFXPlayer> __Create(const JsonStruct& info);

    // Playback goes through the sound service of the presentation layer, which defines these.
    void Play(platform::Vector3 pos) const;
    void Play(platform::GameObject* target) const;
    void Stop(platform::GameObject* target) const;
};
