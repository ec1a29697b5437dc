#pragma once
// Builds widget trees in code, the way panels are made: an object with a rectangle, and the usual
// controls assembled from images and labels with the child names a test can find them by.
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/widgets/Canvas.h"

namespace platform {

class Button;
class Dropdown;
class EventSystem;
class Image;
class InputField;
class Label;
class RectTransform;
class ScrollRect;
class Slider;
class Toggle;
class Transform;

class UIFactory {
public:
    // An object with a rectangle at its parent's centre (anchored position 0).
    static RectTransform* CreateObject(std::string name, Transform* parent);
    static Canvas* CreateCanvas(std::string name, RenderMode mode = RenderMode::ScreenSpaceOverlay,
                                int sortingOrder = 0);
    // The world's event system; the existing one when there is one.
    static EventSystem* EnsureEventSystem();

    static Image* CreateImage(std::string name, Transform* parent, Vector2 size,
                              Color color = Color::white());
    static Label* CreateLabel(std::string name, Transform* parent, std::string text, float fontSize = 24,
                              Vector2 size = {160, 30});
    // An image with a Button and a child label "Text".
    static Button* CreateButton(std::string name, Transform* parent, std::string text,
                                Vector2 size = {160, 30});
    // "Background" with a "Checkmark" inside, and a "Label".
    static Toggle* CreateToggle(std::string name, Transform* parent, std::string text,
                                Vector2 size = {160, 30});
    // "Background", "Fill Area/Fill" and "Handle Slide Area/Handle".
    static Slider* CreateSlider(std::string name, Transform* parent, Vector2 size = {160, 20});
    // A masked "Viewport" holding a "Content" anchored at the top and as wide as the viewport.
    static ScrollRect* CreateScrollView(std::string name, Transform* parent, Vector2 size = {200, 200});
    // "Text Area" holding "Placeholder" and "Text".
    static InputField* CreateInputField(std::string name, Transform* parent, std::string placeholder = "",
                                        Vector2 size = {160, 30});
    // A caption "Label" showing the chosen option.
    static Dropdown* CreateDropdown(std::string name, Transform* parent,
                                    const std::vector<std::string>& options, Vector2 size = {160, 30});
};

}  // namespace platform
