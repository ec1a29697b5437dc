/*
 * Defines the shared empty values, builds the event table and computes the screen centre. The
 * empty values are set up during static initialisation, so a static object in another source file
 * cannot count on them being ready in its own constructor.
 */
#include "core/CommonValue.h"

#include "core/FieldRegistry.h"
#include "data/MyString.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/views/MasterCanvas.h"
#include "platform/widgets/Canvas.h"

const std::shared_ptr<MyString> CommonValue::Empty = std::make_shared<MyString>();
const std::vector<int> CommonValue::EmptyIntArray;
const std::vector<float> CommonValue::EmptyFloatArray;
const std::vector<std::string> CommonValue::EmptyStringArray;
const std::vector<int> CommonValue::EmptyIntList;
const std::vector<float> CommonValue::EmptyFloatList;
const std::vector<std::string> CommonValue::EmptyStringList;

namespace {
template <class... Args>
CommonValue::EventInfo Info(GameEventName<Args...> name) {
    // The pack expands to one type name per argument, in declared order; an event without
    // arguments gets an empty list.
    return {name.name, {FieldRegistry::TypeNameOf<Args>()...}};
}
}  // namespace

const std::vector<CommonValue::EventInfo>& CommonValue::AllGameEvents() {
#define COMMONVALUE_EVENT_INFO(name, ...) Info(CommonValue::name),
    // Built once, on the first call; each expanded entry brings its own comma.
    static const std::vector<EventInfo> all{COMMONVALUE_ALL_EVENTS(COMMONVALUE_EVENT_INFO)};
#undef COMMONVALUE_EVENT_INFO
    return all;
}

platform::Vector2 CommonValue::CenterOfScreen() {
    // Halves as integers before the cast, so a width of 1367 gives 683.
    return {static_cast<float>(platform::Screen::width() / 2),
            static_cast<float>(platform::Screen::height() / 2)};
}

platform::Vector3 CommonValue::CenterOfScreenInUICameraWorldPos() {
    platform::Vector2 centre = CenterOfScreen();
    // The interface camera is the master canvas's, as the UI facade sees it.
    platform::Canvas* canvas = platform::MasterCanvas::Get();
    platform::Camera* camera = canvas ? canvas->worldCamera() : nullptr;
    if (!camera) return {centre.x, centre.y, 0};
    return camera->ScreenToWorldPoint({centre.x, centre.y, canvas->planeDistance()});
}
