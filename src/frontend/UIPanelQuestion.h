#pragma once
// The question panel: the permanent container of the open question boxes. Every prompt of the game
// comes through `Question`; several boxes may be open at once, each a pooled "UIQuestion".
#include <functional>
#include <string>
#include <vector>

#include "ui/UIPanelBase.h"

class UIQuestion;
namespace platform {
class Transform;
}

class UIPanelQuestion : public UIPanelBase<UIPanelQuestion> {
public:
    using Action = std::function<void()>;
    using ToggleCall = std::function<void(bool)>;

    std::string UIQuestionPrefabName = "UIQuestion";
    platform::Transform* Content = nullptr;

    // Opens a box. No labels give one "Menu|Sure" button; no callbacks give one that only closes;
    // an empty title gives the default question title; an empty toggle label shows no toggle.
    static void Question(const std::string& title, const std::string& msg, const std::string& icon,
                         std::vector<std::string> buttonLabels, std::vector<Action> buttonCallbacks,
                         const std::string& toggleLabel, bool toggleIsOn, ToggleCall toggleCallback);
    UIQuestion* CreateQuestion(const std::string& title, const std::string& msg, const std::string& icon,
                               std::vector<std::string> buttonLabels, std::vector<Action> buttonCallbacks,
                               const std::string& toggleLabel, bool toggleIsOn, ToggleCall toggleCallback);
    static void DoNothing() {}

    // Boxes open now (not closing).
    int OpenBoxCount() const;

    // The container never joins the cancel stack: only a box's own buttons close a box.
    void OnShowViewStart() override {}
    void OnShowViewFinished() override {}
    void OnHideViewStart() override {}
    void OnHideViewFinished() override {}

protected:
    void BuildUI() override;
};
