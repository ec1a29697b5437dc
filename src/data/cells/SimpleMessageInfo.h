#pragma once
// A short message: its text key and how long it stays on screen. Turn phases and effects name one
// in a cell; code makes one to show a message of its own.
#include <memory>
#include <string_view>

#include "core/Reflected.h"
#include "data/MyFloat.h"
#include "data/TranslatedString.h"

struct JsonStruct;

class SimpleMessageInfo {
public:
    REFLECTED(SimpleMessageInfo);

    SimpleMessageInfo() = default;
    // The shared translated string of `msg`; `time` is shared, not copied.
    SimpleMessageInfo(std::string_view msg, MyFloatPtr time);

    TranslatedStringPtr Message;
    MyFloatPtr Duration;

    // [text key, duration]; none when the cell is no array.
    static std::shared_ptr<SimpleMessageInfo> __Create(const JsonStruct& info);
};
