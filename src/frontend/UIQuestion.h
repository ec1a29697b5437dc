#pragma once
// One open question box: a backdrop, a body that scales in, a title, an optional message, icon and
// toggle, and a row of pooled buttons that each run their answer and close the box. The box holds
// the cancel-key block while open and the camera block while it is out of the pool.
#include <functional>
#include <string>
#include <vector>

#include "ui/BaseUI.h"

namespace platform {
class GameObject;
class Image;
class Label;
class RectTransform;
class Toggle;
class Transform;
}  // namespace platform

class UIQuestion : public BaseUI {
public:
    using Action = std::function<void()>;
    using ToggleCall = std::function<void(bool)>;

    static constexpr const char* PrefabName = "UIQuestion";
    // The step of the reveal: body, icon, message, then toggle and buttons.
    static constexpr float StepTime = 0.1f;

    std::string ButtonPrefabName = "UIGeneralButton";
    platform::Image* Mask = nullptr;
    platform::Transform* Panel = nullptr;
    platform::GameObject* Node = nullptr;
    platform::Label* Title = nullptr;
    platform::Label* Desc = nullptr;
    platform::Image* IconBG = nullptr;
    platform::Image* Icon = nullptr;
    platform::Transform* ButtonContent = nullptr;
    platform::Toggle* Toggle = nullptr;
    platform::Label* ToggleLabel = nullptr;
    std::vector<std::string> ButtonLabels;
    std::vector<Action> ButtonCallbacks;

    // The templates "UIQuestion" and "UIGeneralButton" of the main pool.
    static void RegisterTemplates();

    void Init(const std::string& title, const std::string& msg, const std::string& icon,
              std::vector<std::string> buttonLabels, std::vector<Action> buttonCallbacks,
              const std::string& toggleLabel, bool toggleIsOn, ToggleCall toggleCallback);
    // Runs the answer of that button (an index without one only closes), then closes.
    void OnClickButton(int index);
    void Close();
    bool IsClosing() const { return m_closing; }

    void OnSpawned() override;
    void OnDespawned() override;

private:
    static void Build(platform::GameObject& go);
    // Runs `call` after `delay` unless the box has been closed or reused since.
    void At(float delay, std::function<void()> call);
    void MakeButtons();
    bool m_closing = false;
    bool m_holdsCamera = false;
    int m_use = 0;
};
