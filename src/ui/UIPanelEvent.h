#pragma once
// The event panel of a star node: reveals the event text, fades its choices in one after another,
// applies the chosen choice's effects and outcome text, and runs the event's closing steps.
#include <memory>
#include <string>
#include <vector>

#include "ui/UIPanelBase.h"

namespace platform {
class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
class ScrollRect;
}  // namespace platform
class ItemConfigEvent;
class ItemConfigEventSelection;
class StarNode;
class UIItemEventSelect;

class UIPanelEvent : public UIPanelBase<UIPanelEvent> {
public:
    using Action = std::function<void()>;

    platform::Label* Name = nullptr;
    platform::Image* Illustration = nullptr;
    platform::ScrollRect* DescScroll = nullptr;
    platform::RectTransform* DescContent = nullptr;
    platform::RectTransform* EventSelectionContent = nullptr;
    std::string EventSelectionPrefabName = "ItemEventSelect";
    platform::Image* ClickMask = nullptr;
    platform::CanvasGroup* Money = nullptr;
    platform::CanvasGroup* PanelCG = nullptr;
    platform::CanvasGroup* BtnNode = nullptr;
    platform::Button* BtnCheckGalaxy = nullptr;
    platform::Button* BtnCheckGalaxyBack = nullptr;
    platform::Image* CheckGalaxyMask = nullptr;
    platform::Image* Mask = nullptr;
    platform::Button* BtnClose = nullptr;  // shown and hidden through its parent object
    bool IsLast = false;
    // Set once the event's stage start is under way: the close paths then do nothing.
    bool IsStartingStage = false;
    StarNode* SelectNode = nullptr;
    std::shared_ptr<ItemConfigEvent> ConfigLine;

    void OnClickStarNode(StarNode* node);
    void OnPlayerSelectEvent(ItemConfigEventSelection* config);
    void Init(const std::string& id);
    void Refresh();
    void StartShowDesc();
    void AppendText(const std::string& text, bool isScroll, Action finish);
    void ShowSelection(const std::vector<std::string>& list, Action callback, bool isAnimArea);
    void ClearSelection();
    void HideSelectionArea() { ClearSelection(); }
    void ClearDesc();
    void FadeInMoney(float time);
    void FinishRefresh();
    void OnEventFinish(const std::shared_ptr<ItemConfigEvent>& config);
    void TriggerAfterEffects(const std::shared_ptr<ItemConfigEvent>& config);
    void OnClickMask();
    void OnClickBtnClosePanel() override { OnClickMask(); }
    void OnClickBtnCheckGalaxy();
    void OnClickCheckGalaxyMask();
    void OnClickCheckGalaxyButton() { OnClickCheckGalaxyMask(); }

    std::vector<UIItemEventSelect*> SelectionItems() const;
    std::vector<platform::Label*> TextBlocks() const;

    void OnShowViewStart() override;
    void OnShowViewFinished() override;
    void OnHideViewStart() override;
    void OnHideViewFinished() override;

protected:
    void BuildUI() override;
    void OnDestroy() override;

private:
    void SetCloseButtonShown(bool shown);
    bool m_hasCancelBlock = false;
};
