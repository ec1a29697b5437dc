#pragma once
// The question panel: modal boxes with a title, a text, an optional icon and toggle and one button
// per answer. Cancelling is blocked while a box is open; a button runs its answer, then closes it.
#include <functional>
#include <string>
#include <vector>

#include "ui/UIPanelBase.h"

class UIPanelQuestion : public UIPanelBase<UIPanelQuestion> {
public:
    using Action = std::function<void()>;
    using ToggleCall = std::function<void(bool)>;

    // Opens a box "QuestionBox" on the panel. No labels give one "sure" button; no callbacks give
    // buttons that only close the box; an empty title gives the default question title.
    static void Question(const std::string& title, const std::string& msg, const std::string& icon,
                         std::vector<std::string> buttonLabels, std::vector<Action> buttonCallbacks,
                         const std::string& toggleLabel, bool toggleIsOn, ToggleCall toggleCallback);

    // Boxes open now.
    int OpenBoxCount() const;

protected:
    void BuildUI() override;
};
