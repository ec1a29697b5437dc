/*
 * Turns the engine's key and mouse state into yes-or-no answers for the current frame, and into
 * events. A configurable binding passes through three steps: a row id gives a key expression,
 * ParseExpression turns that into key codes, and EdgeTest or IsSpecificKey compares them with the
 * engine's state. The expression tests answer false while the interface may not be controlled; the
 * fixed tests, such as IsConsoleKeyDown, do not ask. Update uses both kinds once a frame, sending
 * the card-key events first and the any-key and cancel events after them.
 */
#include "input/InputManager.h"

#include <unordered_set>
#include <vector>

#include "battle/StageManager.h"
#include "input/CancelKeyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/MyValue.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/WorldState.h"
#include "platform/views/MasterCanvas.h"
#include "platform/widgets/Canvas.h"
#include "ui/UIManager.h"

using platform::KeyCode;
namespace Input = platform::Input;

namespace {
// Empty pieces are kept: "A|" gives "A" and "", so a stray separator reaches Parse as an empty
// token instead of vanishing. The pieces are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// None and Count are refused along with unknown names, so the tests only ever see a real key. The
// exception is meant for ParseExpression, which reports it.
KeyCode Parse(std::string_view token) {
    auto key = platform::KeyCodeFromName(token);
    if (!key || *key == KeyCode::None || *key == KeyCode::Count)
        throw platform::UnknownInputName("unknown key name \"" + std::string(token) + "\"");
    return *key;
}

bool CanControlUI() {
    return UIManager::Instance().IsCanControlUI();
}

// Expressions already reported: a binding is tested every frame, and one line per bad
// expression says all there is to say.
std::unordered_set<std::string>& ReportedExpressions() {
    static auto& reported = platform::WorldState::Static<std::unordered_set<std::string>>();
    return reported;
}
}  // namespace

// z is set to 0, so the difference of two positions measures movement on the screen alone.
platform::Vector3 InputManager::GetMousePos() const {
    platform::Vector3 p = Input::mousePosition();
    return {p.x, p.y, 0};
}

platform::Vector2 InputManager::GetMousePos2D() const {
    platform::Vector3 p = GetMousePos();
    return {p.x, p.y};
}

// Without a master canvas the result has z 0 and m_MousePosZDist keeps its previous value.
platform::Vector3 InputManager::GetMousePosZDist() {
    platform::Vector3 p = GetMousePos();
    platform::Canvas* master = platform::MasterCanvas::Get();
    if (!master) return p;
    m_MousePosZDist = {p.x, p.y, master->planeDistance()};
    return m_MousePosZDist;
}

// The right mouse button cancels as well, while IsESCKeyDown leaves it out; that difference lets a
// caller tell the two apart.
bool InputManager::IsCancelKeyDown() const {
    return Input::GetMouseButtonDown(1) || Input::GetButtonDown("Cancel");
}
bool InputManager::IsCancelKeyUp() const {
    return Input::GetMouseButtonUp(1) || Input::GetButtonUp("Cancel");
}
bool InputManager::IsESCKeyDown() const {
    return Input::GetButtonDown("Cancel");
}
bool InputManager::IsAnyKeyDown() const {
    return Input::anyKeyDown();
}
bool InputManager::IsControlKey() const {
    // A Ctrl let go in this frame was still down when the frame's other keys went down: a quick
    // chord whose keys all come and go during one long frame still counts.
    for (KeyCode ctrl : {KeyCode::LeftControl, KeyCode::RightControl})
        if (Input::GetKey(ctrl) || Input::GetKeyUp(ctrl)) return true;
    return false;
}
bool InputManager::IsConsoleKeyDown() const {
    return IsControlKey() && Input::GetKeyDown(KeyCode::BackQuote);
}
bool InputManager::IsHideUIKeyDown() const {
    return IsControlKey() && Input::GetKeyDown(KeyCode::U);
}
// Shares Ctrl+U with IsHideUIKeyDown, so one press answers both.
bool InputManager::IsHideHexcellKeyDown() const {
    return IsHideUIKeyDown();
}
bool InputManager::IsPauseKeyDown() const {
    return IsControlKey() && Input::GetKeyDown(KeyCode::I);
}
// Ctrl also counts in the frame it is let go, through IsControlKey; Shift and Alt count only while
// held.
bool InputManager::IsPrefixKey() const {
    return IsControlKey() || Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift) ||
           Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
}
bool InputManager::IsMouseButton(int button) const {
    return Input::GetMouseButton(button);
}
bool InputManager::IsMouseLeftButton() const {
    return Input::GetMouseButton(0);
}
bool InputManager::IsMouseRightButton() const {
    return Input::GetMouseButton(1);
}
bool InputManager::IsMouseLeftButtonDown() const {
    return Input::GetMouseButtonDown(0);
}
bool InputManager::IsMouseLeftButtonUp() const {
    return Input::GetMouseButtonUp(0);
}

// The set is keyed by the expression, not by the message, so two bad expressions give two lines
// and a repeated one gives a single line.
void InputManager::ReportBadExpression(std::string_view expression, const std::string& what) {
    if (ReportedExpressions().insert(std::string(expression)).second)
        platform::Log::Error("key expression \"" + std::string(expression) + "\": " + what);
}

// The common body of IsSpecificKeyDown and IsSpecificKeyUp; `edge` only chooses which engine call
// decides.
bool InputManager::EdgeTest(std::string_view expression, Edge edge) {
    if (expression.empty() || !CanControlUI()) return false;
    auto went = [edge](KeyCode key) {
        return edge == Edge::Down ? Input::GetKeyDown(key) : Input::GetKeyUp(key);
    };
    std::vector<KeyCode> keys;
    bool chord = false;
    if (!ParseExpression(expression, keys, chord)) return false;
    if (chord) {
        // The loop stops before the last key, which has to change in this very frame. For
        // "LeftControl+LeftShift+A" the first two must be held and A must go down. IsPrefixKey is
        // not asked here, because a modifier may be part of the chord.
        for (size_t i = 0; i + 1 < keys.size(); ++i)
            if (!Input::GetKey(keys[i])) return false;
        return went(keys.back());
    }
    // The modifier check keeps a plain binding "A" from firing when the player presses Ctrl+A for
    // a chord.
    for (KeyCode key : keys)
        if (!IsPrefixKey() && went(key)) return true;
    return false;
}

// An expression holding both signs is split at "|", so "A+B|C" hands Parse the token "A+B". On a
// false result `keys` may hold the tokens read before the bad one, and callers must not use them.
bool InputManager::ParseExpression(std::string_view expression, std::vector<KeyCode>& keys, bool& chord) {
    // A chord is joined by "+", alternatives by "|"; the two are never mixed.
    chord = expression.find('+') != std::string_view::npos && expression.find('|') == std::string_view::npos;
    keys.clear();
    try {
        for (std::string_view token : Split(expression, chord ? '+' : '|')) keys.push_back(Parse(token));
    } catch (const platform::UnknownInputName& e) {
        // Every token is checked before any is tested, so a bad token fires nothing at all.
        ReportBadExpression(expression, e.what());
        return false;
    }
    return true;
}

bool InputManager::IsSpecificKeyDown(std::string_view expression) {
    return EdgeTest(expression, Edge::Down);
}

bool InputManager::IsSpecificKeyUp(std::string_view expression) {
    return EdgeTest(expression, Edge::Up);
}

// Tests held keys, so it stays true frame after frame. In a chord the order in which the keys went
// down does not matter here, as all of them only have to be held.
bool InputManager::IsSpecificKey(std::string_view expression) {
    if (expression.empty() || !CanControlUI()) return false;
    std::vector<KeyCode> keys;
    bool chord = false;
    if (!ParseExpression(expression, keys, chord)) return false;
    if (chord) {
        for (KeyCode key : keys)
            if (!Input::GetKey(key)) return false;
        return true;
    }
    for (KeyCode key : keys)
        if (!IsPrefixKey() && Input::GetKey(key)) return true;
    return false;
}

// The three tests by row id differ only in the expression test they end in; an empty expression
// from the table makes them false.
bool InputManager::IsKeyCodeDown(const std::string& id) {
    return IsSpecificKeyDown(ConfigKeyCode::GetKeyCode(id));
}
bool InputManager::IsKeyCode(const std::string& id) {
    return IsSpecificKey(ConfigKeyCode::GetKeyCode(id));
}
bool InputManager::IsKeyCodeUp(const std::string& id) {
    return IsSpecificKeyUp(ConfigKeyCode::GetKeyCode(id));
}

// Each use defines one method that reads its column afresh on every call, so no binding is cached
// here. Without a settings row the method answers false.
#define INPUT_BINDING(Name, Column, Test)                 \
    bool InputManager::Name() {                           \
        auto setting = ConfigGlobalSetting::GetConfig();  \
        return setting && Test(ValueOr(setting->Column)); \
    }
// The translations use the held test and answer true in each frame the key stays down. The
// rotations and the end of the turn use the down edge and answer once per press.
INPUT_BINDING(IsCameraTranslateNorth, CameraNorthKeyCode, IsKeyCode)
INPUT_BINDING(IsCameraTranslateSouth, CameraSouthKeyCode, IsKeyCode)
INPUT_BINDING(IsCameraTranslateWest, CameraWestKeyCode, IsKeyCode)
INPUT_BINDING(IsCameraTranslateEast, CameraEastKeyCode, IsKeyCode)
INPUT_BINDING(IsCameraRotateClockwiseDown, CameraRotateClockwiseKeyCode, IsKeyCodeDown)
INPUT_BINDING(IsCameraRotateCounterClockwiseDown, CameraRotateCounterClockwiseKeyCode, IsKeyCodeDown)
INPUT_BINDING(IsAxisRotateClockwiseDown, AxisRotateClockwiseKeyCode, IsKeyCodeDown)
INPUT_BINDING(IsAxisRotateCounterClockwiseDown, AxisRotateCounterClockwiseKeyCode, IsKeyCodeDown)
INPUT_BINDING(IsEndTurnKeyCodeDown, EndTurnKeyCode, IsKeyCodeDown)
#undef INPUT_BINDING

void InputManager::Update() {
    // The card keys go through the expression tests, so they also fall silent while the interface
    // may not be controlled. The any-key and cancel events below depend on neither condition.
    if (StageManager::Instance().IsInStage) {
        if (auto setting = ConfigGlobalSetting::GetConfig()) {
            auto& bus = GameEventDispatcher::Instance();
            // The position in the list is the event's argument: the third id of DrawPileKeyCodes
            // sends 2. Reordering a list in the table therefore changes which slot a key acts on.
            auto slots = [&](const std::vector<MyStringPtr>& ids, bool down, auto eventName) {
                for (size_t i = 0; i < ids.size(); ++i) {
                    std::string id = ValueOr(ids[i]);
                    if (down ? IsKeyCodeDown(id) : IsKeyCodeUp(id))
                        bus.Dispatch(eventName, static_cast<int>(i));
                }
            };
            // For bindings with a single key, whose events carry no argument.
            auto single = [&](const MyStringPtr& id, bool down, auto eventName) {
                if (down ? IsKeyCodeDown(ValueOr(id)) : IsKeyCodeUp(ValueOr(id))) bus.Dispatch(eventName);
            };
            slots(setting->DrawPileKeyCodes, true, CommonValue::GameEvent_GamePlay_DownTheDrawPileKeyCode);
            // For each list the down pass runs before the up pass, so a key pressed and released
            // within one long frame still sends its down event first.
            slots(setting->PlayHandKeyCodes, true, CommonValue::GameEvent_GamePlay_DownThePlayHandKeyCode);
            slots(setting->PlayHandKeyCodes, false, CommonValue::GameEvent_GamePlay_UpThePlayHandKeyCode);
            slots(setting->FlipHandKeyCodes, true, CommonValue::GameEvent_GamePlay_DownTheFlipHandKeyCode);
            slots(setting->FlipHandKeyCodes, false, CommonValue::GameEvent_GamePlay_UpTheFlipHandKeyCode);
            single(setting->FlipAllHandKeyCode, true,
                   CommonValue::GameEvent_GamePlay_DownTheFlipAllHandKeyCode);
            single(setting->FlipAllHandKeyCode, false,
                   CommonValue::GameEvent_GamePlay_UpTheFlipAllHandKeyCode);
            single(setting->PlaySelectedCardsKeyCode, true,
                   CommonValue::GameEvent_GamePlay_DownThePlaySelectedCardsKeyCode);
            single(setting->PlaySelectedCardsKeyCode, false,
                   CommonValue::GameEvent_GamePlay_UpThePlaySelectedCardsKeyCode);
        }
    }
    bool cancel = IsCancelKeyDown();
    // A cancel press that has something to cancel is not reported as an ordinary key press. With
    // an empty stack both events fire, any-key first. The stack is looked at before either event
    // runs, so a listener that changes it cannot alter this choice.
    if (IsAnyKeyDown() && !(cancel && CancelKeyManager::Instance().CancelStack.size() > 0))
        EventAnyKeyDown.Invoke();
    if (cancel) EventCancelKeyDown.Invoke();
}
