#pragma once
// The new-game sub-menu of the main menu: the ladder of difficulty rungs with their emblems, the
// optional modifiers and the four galaxy option groups. OK hands the chosen rows to role creation;
// the galaxy options are saved as soon as they change; a completed galaxy records its rows as
// finished, which opens the next rung.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/tween/TweenHandle.h"

class ItemConfigDifficulty;
class UIItemDiffGalaOption;
class UIPopDescBox;
namespace platform {
class CanvasGroup;
class GameObject;
class RectTransform;
class ToggleGroup;
class Transform;
class UIViewButton;
}  // namespace platform

class UIDifficultyMenu : public platform::Component {
public:
    platform::RectTransform* Content = nullptr;
    platform::RectTransform* OptionContent = nullptr;
    platform::UIViewButton* BtnOK = nullptr;
    platform::UIViewButton* BtnClose = nullptr;
    platform::CanvasGroup* CanvasGroup = nullptr;
    platform::ToggleGroup* GalaShapeContent = nullptr;
    platform::ToggleGroup* GalaSizeContent = nullptr;
    platform::ToggleGroup* GalaAgeContent = nullptr;
    platform::ToggleGroup* GalaEventContent = nullptr;
    std::shared_ptr<ItemConfigDifficulty> LastShowedDiff;
    UIPopDescBox* DescBox = nullptr;

    void Init();
    void Refresh();
    void Clear();
    void RefreshOptionDiffs();
    void ClearOptionDiffs();
    UIItemDiffGalaOption* CreateGalaOption(platform::Transform* parent, const std::string& text,
                                           platform::ToggleGroup* group, bool isInitOn,
                                           const std::string& hoveringText);
    static std::string GetGalaxySizeName(int index);
    void FadeIn();
    void FadeOut();
    void OnClick();
    void OnDifficultySelected(std::shared_ptr<ItemConfigDifficulty> row);
    void OnGalaxyOptionChanged();
    void OnAllMissionsAccomplished();
    void ShowDiffDesc(std::shared_ptr<ItemConfigDifficulty> row, platform::GameObject* target);
    void HideDiffDesc();

    // The menu's widgets under the main menu's content, hidden, with its listeners added.
    static UIDifficultyMenu* Build(platform::Transform* parent);

protected:
    void Awake() override;

private:
    void RefreshTexts();
    platform::TweenHandle m_fade;
    bool m_isWired = false;
};
