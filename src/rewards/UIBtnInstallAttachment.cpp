/*
 * Builds the star map button that leads to the attachments panel and keeps its marker, hint arrow
 * and hover box in step with the run. Build creates the button inactive; OnEnterStrategy then
 * decides whether it shows, and OnExitStrategy puts it away. The marker is worked out afresh from
 * SaveData::Data on entry and on the acquire and remove events, while DescBox holds the open hover
 * box between pointer enter and exit.
 */
#include "rewards/UIBtnInstallAttachment.h"

#include "campaign/ItemManager.h"
#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/TranslatedString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "rewards/UIPanelAttachment.h"
#include "save/SaveData.h"
#include "ui/UIManager.h"
#include "ui/UIPopDescBox.h"

void UIBtnInstallAttachment::Build(platform::Transform* parent) {
    auto* btn = platform::UIViewButton::Create("Strategy", "BtnInstallAttachment", parent, "", {64, 64});
    // Under the deck buttons in the top right corner, where a 4:3 screen still shows it.
    auto* rect = platform::RectTransform::Of(btn->gameObject());
    // Anchors and pivot all sit at the top right corner, so the position counts from there: {-16,
    // -160} puts the button's right edge 16 left of the parent's and its top edge 160 below the
    // parent's top.
    rect->SetAnchors({1, 1}, {1, 1});
    rect->SetPivot({1, 1});
    rect->SetAnchoredPosition({-16, -160});
    auto* tag = platform::UIFactory::CreateImage("NewTag", btn->transform(), {16, 16}, platform::Color(1, 0.2f, 0.2f, 1));
    tag->SetRaycastTarget(false);
    platform::RectTransform::Of(tag->gameObject())->SetAnchoredPosition({26, 26});
    auto* tips = platform::UIFactory::CreateImage("Tips", btn->transform(), {48, 48});
    tips->SetSprite("ui/guide_arrow.png");
    tips->SetRaycastTarget(false);
    platform::RectTransform::Of(tips->gameObject())->SetAnchoredPosition({0, -64});
    tips->gameObject()->SetActive(false);
    auto* self = btn->gameObject()->AddComponent<UIBtnInstallAttachment>();
    self->NewTag = tag->gameObject();
    self->Tips = tips->gameObject();
    // Has to follow the NewTag assignment, because the refresh does nothing while that pointer is
    // null.
    self->RefreshNewTag();
    btn->gameObject()->SetActive(false);
}

void UIBtnInstallAttachment::Awake() {
    UIBtnWithPopDescBox::Awake();
    auto& bus = GameEventDispatcher::Instance();
    // The event's text is ignored: the marker depends on whether the saved list is empty, not on
    // which attachment came or went.
    bus.AddListener(CommonValue::GameEvent_GamePlay_AttachmentAcquired, this, [this](std::string) { RefreshNewTag(); });
    bus.AddListener(CommonValue::GameEvent_GamePlay_AttachmentRemoved, this, [this](std::string) { RefreshNewTag(); });
    bus.AddListener(CommonValue::GameEvent_GamePlay_ShowGuideOfInstallAttachment, this,
                    [](bool) { ItemManager::Instance().AcquireItem("main_item_guide_4", true, true); });
}

void UIBtnInstallAttachment::RefreshNewTag() {
    // Without a loaded save the marker is off.
    if (NewTag) NewTag->SetActive(SaveData::Data && !SaveData::Data->Attachments.empty());
}

platform::Vector3 UIBtnInstallAttachment::GetDescBoxOffset() {
    auto* rect = platform::RectTransform::Of(gameObject());
    // Half the rect's size, so a 64 by 64 button gives {32, 32, 0}; without a rect the offset is
    // zero.
    platform::Vector2 half = rect ? rect->sizeDelta() * 0.5f : platform::Vector2{};
    return {half.x, half.y, 0};
}

std::string UIBtnInstallAttachment::GetDescBoxDesc() {
    return TranslatedString::Get("Strategy|Install_Attachment")->ToString();
}

void UIBtnInstallAttachment::OnPointerEnter(platform::PointerEventData*) {
    // A repeated enter must not open a second box, since its handle would replace the first and
    // that one could no longer be hidden from here.
    if (DescBox) return;
    DescBox = UIManager::Instance().PopDescBoxAtPos(transform()->position(), GetDescBoxOffset(), GetBtnSprite(),
                                                    GetDescBoxName(), GetDescBoxDesc(), "", 0, 1);
}

void UIBtnInstallAttachment::OnPointerExit(platform::PointerEventData*) {
    if (!DescBox) return;
    UIManager::Instance().HideDescBox(DescBox);
    DescBox = nullptr;
}

void UIBtnInstallAttachment::OnClick() {
    if (Tips) Tips->SetActive(false);
    if (UIPanelAttachment* panel = UIPanelAttachment::Get()) panel->Show();
}

void UIBtnInstallAttachment::OnEnterStrategy() {
    // Hidden only at the very start of the guide galaxy: with 0 explored nodes the button stays
    // away, with 1 it shows. Without a save it shows too.
    const bool hidden = StrategyManager::Instance().IsInGuideGalaxy() && SaveData::Data &&
                        SaveData::Data->ExploredStarNodeCount == 0;
    gameObject()->SetActive(!hidden);
    RefreshNewTag();
}

void UIBtnInstallAttachment::OnExitStrategy() {
    if (Tips) Tips->SetActive(false);
    // The box belongs to UIManager rather than to this object, so it is closed explicitly before
    // the button goes inactive.
    OnPointerExit(nullptr);
    gameObject()->SetActive(false);
}

void UIBtnInstallAttachment::OnDisable() {
    if (Tips) Tips->SetActive(false);
    UIBtnWithPopDescBox::OnDisable();
}
