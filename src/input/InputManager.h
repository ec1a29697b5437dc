#pragma once
// The one place the game asks the engine's keyboard and mouse buttons: fixed tests, the mouse
// position, and the configurable key bindings of the key-binding table, which it also turns into
// the card-key events of the human side once a frame.
//
// A key expression is a token ("LeftControl"), alternatives joined by "|" (any fires, never while
// a modifier is held) or a chord joined by "+" (every key but the last held, the last decides).
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Math.h"
#include "platform/widgets/UIEvent.h"

class InputManager : public Singleton<InputManager> {
public:
    platform::Vector3 m_MousePosZDist;
    platform::UIEvent<> EventCancelKeyDown;
    platform::UIEvent<> EventAnyKeyDown;

    // Screen pixels.
    platform::Vector3 GetMousePos() const;
    platform::Vector2 GetMousePos2D() const;
    // z is the master canvas's plane distance when the interface exists.
    platform::Vector3 GetMousePosZDist();

    bool IsCancelKeyDown() const;
    bool IsCancelKeyUp() const;
    bool IsESCKeyDown() const;
    bool IsAnyKeyDown() const;
    bool IsControlKey() const;
    bool IsConsoleKeyDown() const;
    bool IsHideUIKeyDown() const;
    bool IsHideHexcellKeyDown() const;
    bool IsPauseKeyDown() const;
    bool IsPrefixKey() const;
    bool IsMouseButton(int button) const;
    bool IsMouseLeftButton() const;
    bool IsMouseRightButton() const;
    bool IsMouseLeftButtonDown() const;
    bool IsMouseLeftButtonUp() const;

    bool IsSpecificKeyDown(std::string_view expression);
    bool IsSpecificKey(std::string_view expression);
    bool IsSpecificKeyUp(std::string_view expression);

    // By key-binding row id.
    bool IsKeyCodeDown(const std::string& id);
    bool IsKeyCode(const std::string& id);
    bool IsKeyCodeUp(const std::string& id);

    bool IsCameraTranslateNorth();
    bool IsCameraTranslateSouth();
    bool IsCameraTranslateWest();
    bool IsCameraTranslateEast();
    bool IsCameraRotateClockwiseDown();
    bool IsCameraRotateCounterClockwiseDown();
    bool IsAxisRotateClockwiseDown();
    bool IsAxisRotateCounterClockwiseDown();
    bool IsEndTurnKeyCodeDown();

    // The frame step: card keys during a stage, then the any-key and cancel events.
    void Update();

private:
    friend class Singleton<InputManager>;
    InputManager() = default;

    enum class Edge { Down, Up };
    bool EdgeTest(std::string_view expression, Edge edge);
    bool ParseExpression(std::string_view expression, std::vector<platform::KeyCode>& keys, bool& chord);
    void ReportBadExpression(std::string_view expression, const std::string& what);
};
