/*
 * Builds a row of pips under a panel and keeps the child order of Content, the short and long
 * lists of BandwidthManager and the count label in step. Adding or removing a pip changes a list
 * and the children, then calls Refresh, which derives positions from child order alone. A game
 * event updates just the label. Hovering the transparent area opens a description box, held in
 * DescBox until the pointer leaves or the component is destroyed.
 */
#include "battle/UIPlayerBandwidth.h"

#include "platform/text/Format.h"
#include <algorithm>

#include "battle/Bandwidth.h"
#include "battle/BandwidthManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "data/TranslatedString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"
#include "ui/UIPointerEnterExit.h"
#include "ui/UIPopDescBox.h"

namespace {
constexpr const char* kPipTemplate = "Bandwidth";
}

UIPlayerBandwidth* UIPlayerBandwidth::Build(platform::Transform* panel, platform::Vector2 pos,
                                            platform::Vector2 anchor) {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate(kPipTemplate))
        pools.RegisterTemplate(std::string(kPipTemplate), platform::PoolFiller(Bandwidth::BuildTemplate));
    platform::RectTransform* root = UIPieces::Child(panel, "BandwidthContent", {360, 80});
    UIPieces::PinTo(root, anchor, pos);
    auto* self = root->gameObject()->AddComponent<UIPlayerBandwidth>();
    self->Content = UIPieces::Child(root->transform(), "Content", {360, 60});
    self->CountText = UIPieces::AddLabel(root->transform(), "CountText", 22);
    // The count goes on the pips' side away from the screen edge they are pinned to: under pips at
    // the top, over pips at the bottom, where the draw piles stand right below them.
    self->CountText->rectTransform()->SetAnchoredPosition({0, anchor.y < 0.5f ? 44.0f : -40.0f});
    // The hover area lies over the pips, so it is the last child and catches the pointer.
    platform::Image* center = UIPieces::AddImage(root->transform(), "BandwidthCenter", {360, 60});
    // Alpha 0 hides the image, but as a raycast target it still receives the pointer.
    center->SetColor({0, 0, 0, 0});
    center->SetRaycastTarget(true);
    self->BandwidthCenter = center->rectTransform();
    auto* relay = UIPointerEnterExit::Get(center->gameObject());
    relay->EventOnPointerEnter.AddListener(
        [self](platform::GameObject*, platform::PointerEventData*) { self->OnPointerEnterCenter(); });
    relay->EventOnPointerExit.AddListener(
        [self](platform::GameObject*, platform::PointerEventData*) { self->OnPointerExitCenter(); });
    self->CountText->gameObject()->SetActive(false);
    return self;
}

void UIPlayerBandwidth::Awake() {
    BaseUI::Awake();
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_PlayerBandwidthChanged, this,
                                                &UIPlayerBandwidth::OnPlayerBandwidthChanged);
}

void UIPlayerBandwidth::Start() {
    BaseUI::Start();
    if (CountText) CountText->gameObject()->SetActive(false);
}

// Hides a box that is still open, since no pointer exit will close it once the panel is gone, and
// undoes the subscription made in Awake.
void UIPlayerBandwidth::OnDestroy() {
    OnPointerExitCenter();
    GameEventDispatcher::Instance().RemoveListener(CommonValue::GameEvent_GamePlay_PlayerBandwidthChanged,
                                                   this, &UIPlayerBandwidth::OnPlayerBandwidthChanged);
    BaseUI::OnDestroy();
}

Bandwidth* UIPlayerBandwidth::CreateOneBandwidth(Player* player, const std::string& id, bool isShort,
                                                 bool isEmpty) {
    platform::Transform* tran = Factory::Instance().Create(kPipTemplate, Content->transform());
    auto* pip = tran ? tran->gameObject()->GetComponent<Bandwidth>() : nullptr;
    if (!pip) return nullptr;
    auto& manager = BandwidthManager::Instance();
    auto& shortList = manager.GetShortBandwidthList(player);
    // Children run short pips first, then long ones, newest first in each group. A long pip goes
    // right behind the oldest short, the front of shortList. Example: shorts S1 then S2 give S2,
    // S1; a long L1 then takes index 1 + 1 = 2.
    if (isShort || shortList.empty())
        tran->SetAsFirstSibling();
    else
        tran->SetSiblingIndex(shortList.front()->transform()->GetSiblingIndex() + 1);
    pip->Init(player, id, isShort, isEmpty);
    (isShort ? shortList : manager.GetLongBandwidthLimitList(player)).push_back(pip);
    Refresh(player->LongBandwidth);
    return pip;
}

// The pip's own flag picks the list, so it must still name the one the pip was added to; otherwise
// erase finds nothing and the list keeps a dangling pointer.
void UIPlayerBandwidth::RemoveOneBandwidth(Player* player, Bandwidth* bandwidth) {
    auto& manager = BandwidthManager::Instance();
    auto& list = bandwidth->IsShortBandWidth ? manager.GetShortBandwidthList(player)
                                             : manager.GetLongBandwidthLimitList(player);
    std::erase(list, bandwidth);
    Factory::Instance().Destroy(bandwidth->transform());
    Refresh(player->LongBandwidth);
}

// Walks the children from last to first, so the last child sits at x 0 and the front ones reach
// furthest along the row. With Offset {28, 12}, steps 0 to 3 land at (0, 0), (28, 12), (56, 0) and
// (84, 12). Pips from step MaxShowCount on are moved out of view but still count in n.
void UIPlayerBandwidth::Refresh(int nowCount) {
    if (CountText) CountText->gameObject()->SetActive(false);
    platform::Transform* content = Content->transform();
    int n = content->childCount();
    for (int i = 0; i < n; ++i) {
        auto* rect = platform::RectTransform::Of(content->GetChild(n - 1 - i));
        if (!rect) continue;
        if (i >= MaxShowCount)
            rect->SetAnchoredPosition(CommonValue::OutOfWorldPosUI);
        else
            rect->SetAnchoredPosition({Offset.x * static_cast<float>(i), i % 2 == 1 ? Offset.y : 0.0f});
    }
    // With the default settings 10 pips show no number and 11 do, since 10 < 11.
    if (IsShowNumber && (MaxShowCount < n || !IsShowNumberOnlyOfOverflow)) RefreshCount(nowCount, n);
}

void UIPlayerBandwidth::RefreshCount(int nowCount, int maxCount) {
    if (!CountText) return;
    CountText->gameObject()->SetActive(true);
    CountText->SetText(fmt::format("{}/{}", nowCount, maxCount));
}

void UIPlayerBandwidth::OnPlayerBandwidthChanged(Player* player, int) {
    if (!player || player->PlayerOwnership != EPlayerOwnership::Player) return;
    RefreshCount(player->GetAllBandwidth(), Content->transform()->childCount());
}

// An open box is kept, so a repeated enter can't open a second one and lose the pointer to the
// first.
void UIPlayerBandwidth::OnPointerEnterCenter() {
    if (DescBox || !BandwidthCenter) return;
    Player* human = PlayerManager::Instance().GetMainPlayer();
    int limit = human ? human->LongBandwidthLimit : 0;
    int total = human ? human->GetAllBandwidth() : 0;
    std::string desc = TranslatedString::Get("Battle|What_Is_Bandwidth")->ToStringFormat(limit, total);
    if (human) {
        // The cast to int lets a hand below the limit give a negative number instead of wrapping.
        // A negative limit counts as 0. Example: 7 cards with a limit of 5 leave 2 to discard.
        int excess = static_cast<int>(human->Hand.size()) - std::max(0, human->ExtraHandLimit);
        if (excess > 0)
            desc += fmt::format("\n\n<align=right>{}",
                                TranslatedString::Get("Battle|Need_Discard_X")->ToStringFormat(excess));
    }
    platform::Vector2 half = BandwidthCenter->rect().size() * 0.5f;
    DescBox = UIManager::Instance().PopDescBoxAtPos(
        BandwidthCenter->transform()->position(), {half.x, half.y, 0}, "",
        TranslatedString::Get("Battle|Bandwidth_Name")->ToString(), desc, "", 0, 0);
}

void UIPlayerBandwidth::OnPointerExitCenter() {
    if (!DescBox) return;
    UIManager::Instance().HideDescBox(DescBox);
    DescBox = nullptr;
}
