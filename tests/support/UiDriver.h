#pragma once
// Plays the interface as a person would: finds widgets by path ("PanelMainMenu/Buttons/BtnNewGame",
// names from any root canvas down) or by the text they show, reads them, moves the mouse onto them
// and clicks, drags, scrolls and types through platform::Input, stepping frames so the event
// system sees it all. A step that cannot be done, or a wait that runs out of frames, fails the
// running test and names what was asked for.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/KeyCode.h"
#include "platform/engine/Math.h"

namespace platform {
class GameObject;
}

namespace testing_support {

class UiDriver {
public:
    explicit UiDriver(int frameBudget = 600) : m_budget(frameBudget) {}

    // ---- finding ----
    // The first widget on the path that is visible, else the first one at all; null when none.
    // The first name matches at any depth under a root canvas, the rest are children in turn.
    platform::GameObject* Find(std::string_view path) const;
    std::vector<platform::GameObject*> FindAll(std::string_view path) const;
    // The object of a label showing this text (tags or not), visible ones first; null when none.
    platform::GameObject* FindByText(std::string_view text) const;
    // Names from the root canvas down, joined by "/".
    static std::string PathOf(const platform::GameObject* go);

    // ---- reading ----
    bool Exists(std::string_view path) const { return Find(path) != nullptr; }
    // Active, under enabled canvases, in no hidden view and under canvas groups with alpha > 0; a
    // widget whose own graphic is disabled is not visible.
    bool IsVisible(std::string_view path) const;
    static bool IsVisible(const platform::GameObject* go);
    // Visible, and no view above it is still showing or hiding.
    static bool IsSettled(const platform::GameObject* go);
    // The text of the label on the widget or the first one under it (fails the test when none).
    std::string Text(std::string_view path) const;
    std::string PlainText(std::string_view path) const;
    bool IsInteractable(std::string_view path) const;
    // The centre of the widget's rectangle on the screen.
    platform::Vector2 ScreenCenter(const platform::GameObject* go) const;
    // The topmost raycast target under a screen point.
    platform::GameObject* ObjectAt(platform::Vector2 screenPoint) const;

    // ---- pointer ----
    bool MoveTo(std::string_view path);
    void MoveTo(platform::Vector2 screenPoint);
    // Press and release over the widget's centre, a frame apart; fails when the widget is missing,
    // hidden or covered by something else.
    bool Click(std::string_view path, int button = 0);
    bool Click(platform::GameObject* go, int button = 0);
    bool ClickText(std::string_view text, int button = 0);
    bool DoubleClick(std::string_view path);
    bool DoubleClick(platform::GameObject* go);
    bool Drag(std::string_view fromPath, std::string_view toPath, int steps = 8, int button = 0);
    bool DragBy(std::string_view path, platform::Vector2 delta, int steps = 8, int button = 0);
    bool Scroll(std::string_view path, platform::Vector2 delta);
    // Scene objects, through the main camera: the pointer goes onto the object's position (fails when
    // there is no main camera or the object is behind it), then presses, holds for frames, releases.
    bool PointAt(const platform::GameObject* go);
    void Press(int button = 0);
    void Hold(int frames);
    void Release(int button = 0);
    // Point, press and release a frame apart.
    bool ClickObject(const platform::GameObject* go, int button = 0);

    // ---- keyboard ----
    // Into the focused input field; fails when none has the focus.
    bool Type(std::string_view text);
    void PressKey(platform::KeyCode key);

    // ---- frames ----
    void Frames(int n);
    // Steps until the condition holds; fails naming `what` when the budget runs out.
    bool WaitUntil(const std::function<bool()>& condition, std::string_view what, int frames = -1);
    bool WaitVisible(std::string_view path, int frames = -1);
    bool WaitHidden(std::string_view path, int frames = -1);
    bool WaitExists(std::string_view path, int frames = -1);
    bool WaitText(std::string_view path, std::string_view text, int frames = -1);

    int frameBudget() const { return m_budget; }
    void SetFrameBudget(int frames) { m_budget = frames; }

private:
    bool Pointable(platform::GameObject* go, std::string_view what, platform::Vector2& at) const;
    bool DoubleClick(platform::GameObject* go, const std::string& what);
    int Budget(int frames) const { return frames < 0 ? m_budget : frames; }
    int m_budget;
};

}  // namespace testing_support
