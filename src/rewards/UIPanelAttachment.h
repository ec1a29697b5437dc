#pragma once
// The card attachments panel "PanelAttachment": one card of the run deck enlarged with a slot per
// attachment slot, the run's attachment inventory, and a strip with the deck to pick another card.
// Dragging an attachment onto a slot installs it if it fits the card's type.
#include <memory>
#include <string>

#include "platform/engine/Routine.h"
#include "ui/UIPanelBase.h"

class Card;
class OneCard;
class UICardFilter;
class UIItemAttachment;
class UIItemBigCardAttachmentSlot;
namespace platform {
class GameObject;
class Image;
class RectTransform;
class UIViewButton;
}  // namespace platform

class UIPanelAttachment : public UIPanelBase<UIPanelAttachment> {
public:
    platform::GameObject* BG = nullptr;
    platform::RectTransform* Content = nullptr;
    platform::RectTransform* BigSlotContent = nullptr;
    platform::RectTransform* DeckContent = nullptr;
    platform::RectTransform* CardContainer = nullptr;
    platform::GameObject* NoAttachmentsMask = nullptr;
    platform::GameObject* Mask = nullptr;
    platform::RectTransform* MainArea = nullptr;
    platform::RectTransform* DeckArea = nullptr;
    platform::UIViewButton* BtnSwitch = nullptr;
    platform::UIViewButton* BtnExpand = nullptr;
    platform::Image* BtnExpandIcon = nullptr;
    std::string BtnExpandIconSP = "ui/icon_expand.png";
    std::string BtnDispandIconSP = "ui/icon_dispand.png";
    UICardFilter* CardFilter = nullptr;
    platform::GameObject* GuideInstallAttachment = nullptr;
    Card* CurrentCard = nullptr;
    bool IsExpand = false;
    platform::RoutineHandle ShowDeckCoroutine;

    void CreateCard(std::shared_ptr<OneCard> oneCard);
    void SetExpand(bool isExpand);
    void ShowDeck();
    void RefreshNoAttachmentsMask();

    void OnShowViewStart() override;
    void OnHideViewStart() override;
    void OnHideViewFinished() override;

protected:
    void BuildUI() override;

private:
    void OnClickBigCard(Card* card);
    void OnClickDeckCard(Card* card);
    void OnAttachmentEndDrag(UIItemAttachment* attachment);
    void OnAttachmentInstalled(UIItemAttachment* attachment, UIItemBigCardAttachmentSlot* slot);
    void OnFilterChanged(UICardFilter* filter);
    void OpenDeckList();
    void ClearDeck();
    platform::Routine Co_ShowDeck();
};
