/*
 * Makes short messages from a cell or directly from code. Both ways pass through the constructor,
 * which turns the key into a translated string, so a cell message and a code message are built
 * alike.
 */
#include "data/cells/SimpleMessageInfo.h"

#include <string>

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/JsonStruct.h"

void SimpleMessageInfo::Reflect(ClassBuilder<SimpleMessageInfo>& r) {
    REFLECT_FIELDS(r, Message, Duration);
    r.Create(&SimpleMessageInfo::__Create);
}
REGISTER_REFLECTED(SimpleMessageInfo);

SimpleMessageInfo::SimpleMessageInfo(std::string_view msg, MyFloatPtr time)
    : Message(TranslatedString::Get(msg)), Duration(std::move(time)) {}

std::shared_ptr<SimpleMessageInfo> SimpleMessageInfo::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    // The key is read as a text cell (a constant reference gives the constant's text).
    std::string key = CellConvert::MyChangeType<std::string>(info[0]);
    // Only the duration can be left null here; the message is looked up from the key even if that
    // key is empty.
    return std::make_shared<SimpleMessageInfo>(key, MyFloat::__Create(info[1]));
}
