#pragma once
// A sound reference as sound columns hold it: the sound row id and how to play it. Playing goes
// through the sound service, which routes each sound row to the audio middleware or the sound-group
// package.
#include <memory>
#include <string>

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
    // "2D" or empty; honoured only by rows that do not go to the middleware.
    MyStringPtr PlayMethod;

    SFXPlayer() = default;
    // "[id,method]" (both parts present), or the plain id with no method.
    explicit SFXPlayer(const std::string& text);
    SFXPlayer(MyStringPtr id, MyStringPtr method);

    // [sound id, play method (optional, empty)]; a single non-empty value is the sound id with an
    // empty play method; an empty cell gives none.
    static std::shared_ptr<SFXPlayer> __Create(const JsonStruct& info);
    // None for an unset or empty text, and (with an error line) for a bracketed text of one part.
    static std::shared_ptr<SFXPlayer> Parse(const MyStringPtr& text);

    // The row and its sub rows: 2D without a target, else following it.
    void Play(platform::GameObject* target) const;
    // At the position, or 2D for a package row played "2D".
    void Play(platform::Vector3 position) const;
    // On the target, or everywhere without one.
    void Stop(platform::GameObject* target) const;
};
