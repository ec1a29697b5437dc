/*
 * Runs one card offer: a pooled slot that shows a card with its price and gives way to a sold mask
 * once the card is bought. Init() creates the card and the price icons; clicks and money changes
 * then arrive through the event dispatcher, to which the slot listens only while it is spawned.
 * Cost holds the scaled price, and the same vector is shown, checked and paid. Card is a raw
 * pointer paired with m_cardLife, and the two are set and cleared together.
 */
#include "starmap/UIBlackMarketCardContainer.h"

#include <algorithm>
#include <cmath>

#include "battle/PlayerManager.h"
#include "campaign/MoneyManager.h"
#include "campaign/UIMoneyIcon.h"
#include "campaign/UIRandomBuyArea.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/ECardInPosition.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "data/MyValue.h"
#include "data/StringIntPair.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "save/UserData.h"
#include "starmap/StarMapUIText.h"
#include "ui/UIManager.h"

void UIBlackMarketCardContainer::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({210, 350});
    auto* offer = go.GetComponent<UIBlackMarketCardContainer>();
    // An object that already carries the component keeps it, so it never ends up with two.
    if (!offer) offer = go.AddComponent<UIBlackMarketCardContainer>();
    offer->CardContent = platform::UIFactory::CreateObject("CardContent", go.transform());
    offer->CardContent->SetSizeDelta({200, 280});
    offer->CardContent->SetAnchoredPosition({0, 30});
    offer->MoneyContent = platform::UIFactory::CreateObject("MoneyContent", go.transform());
    offer->MoneyContent->SetSizeDelta({220, 44});
    // Only a starting position: Init() places the price again for the card it shows.
    offer->MoneyContent->SetAnchoredPosition({0, -150});
    offer->MoneyContent->gameObject()->AddComponent<platform::HorizontalLayoutGroup>()->SetChildAlignment(
        platform::TextAnchor::MiddleCenter);
    auto* mask = platform::UIFactory::CreateImage("GetMask", go.transform(), {210, 290}, platform::Color(0, 0, 0, 0.55f));
    mask->SetRaycastTarget(false);
    // Same centre as CardContent, and at 210 by 290 the mask reaches 5 beyond its 200 by 280 on
    // each side. The label is the mask's child, so the two appear and vanish together.
    mask->rectTransform()->SetAnchoredPosition({0, 30});
    auto* sold = platform::UIFactory::CreateLabel("Taken", mask->transform(), starmap_ui::Key("Strategy|BlackMarket_SoldOut"),
                                                  30, {200, 44});
    sold->SetAlignment(platform::TextAlignment::Center);
    sold->SetColor(platform::Color(0.85f, 0.85f, 0.85f, 1));
    sold->SetRaycastTarget(false);
    offer->GetMask = mask->rectTransform();
    mask->gameObject()->SetActive(false);
}

void UIBlackMarketCardContainer::RegisterTemplate() {
    // The price is made of UIMoneyIcon objects, so their templates are registered along with the
    // slot's own.
    UIMoneyIcon::RegisterTemplates();
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate("BlackMarketCardContainer"))
        pools.RegisterTemplate(std::string("BlackMarketCardContainer"),
                               platform::PoolFiller(UIBlackMarketCardContainer::BuildTemplate));
}

void UIBlackMarketCardContainer::OnSpawned() {
    BaseUI::OnSpawned();
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerChooseCardAsBuying, this,
                    &UIBlackMarketCardContainer::OnClickCard);
    bus.AddListener(CommonValue::GameEvent_GamePlay_MoneyUpdate, this, &UIBlackMarketCardContainer::OnMoneyUpdate);
}

// Mirrors OnSpawned() in reverse order. Each listener added there must be removed here, or a slot
// waiting in the pool would still react to clicks and money changes.
void UIBlackMarketCardContainer::OnDespawned() {
    auto& bus = GameEventDispatcher::Instance();
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerChooseCardAsBuying, this,
                       &UIBlackMarketCardContainer::OnClickCard);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_MoneyUpdate, this, &UIBlackMarketCardContainer::OnMoneyUpdate);
    BaseUI::OnDespawned();
}

::Card* UIBlackMarketCardContainer::HeldCard() const {
    // Card may outlast the card it points to, so it counts only while the life object taken with
    // it still targets the same card. The test compares addresses and reads nothing from the card
    // itself.
    return Card && m_cardLife && m_cardLife->Target == Card ? Card : nullptr;
}

void UIBlackMarketCardContainer::OnEnable() {
    // Only a card that still hangs under CardContent is centred again; one that has been moved to
    // another parent keeps its place.
    if (::Card* card = HeldCard(); card && card->transform()->parent() == CardContent->transform())
        card->transform()->SetLocalPosition(platform::Vector3::zero());
}

void UIBlackMarketCardContainer::Init(std::shared_ptr<ItemConfigCard> config, float costFactor) {
    if (!config) {
        Hide();
        return;
    }
    ConfigLine = std::move(config);
    // A slot that is filled again gives its unsold card back first. Both fields are then cleared,
    // so that a failed creation below leaves the slot without a card and not with the old one.
    if (::Card* held = HeldCard()) CardManager::Instance().RemoveCard(held);
    Card = nullptr;
    m_cardLife.reset();
    // The slot may still wear the sold mask from its last offer.
    Show();
    ::Card* card = CardManager::Instance().CreateCardAt(OneCard::Create(ConfigLine->ID), CardContent->transform(),
                                                       PlayerManager::Instance().GetMainPlayer());
    if (card) {
        card->SetInPosition(ECardInPosition::OnSale);
        card->transform()->SetLocalPosition(platform::Vector3::zero());
        Card = card;
        m_cardLife = card->Pointer;
    }
    // Comes after Card is set, because the zoom is read from the card's rank data.
    PlaceMoneyUnderZoomedCard();
    CreateMoney(costFactor);
    if (UserData::Data) UserData::Data->PlayerSeeCard(ConfigLine->ID);
}

// A hovered card grows about its middle: its price stays in sight just under the grown card.
void UIBlackMarketCardContainer::PlaceMoneyUnderZoomedCard() {
    float zoom = 1;
    // A missing card or rank, or a zoom below 1, counts as 1, so the price never moves up into the
    // card at its normal size.
    if (Card && Card->RankConfigLine) zoom = std::max(1.f, Card->RankConfigLine->HandZoomInScale.y);
    const platform::Vector2 card = CardContent->anchoredPosition();
    // With the template's sizes and zoom 1, the bottom is 30 - 140 = -110 and the price's centre
    // is -110 - 22 - 2 = -134. With zoom 1.5 they are -180 and -204.
    const float bottom = card.y - CardContent->sizeDelta().y * 0.5f * zoom;
    MoneyContent->SetAnchoredPosition({0, bottom - MoneyContent->sizeDelta().y * 0.5f - 2});
}

void UIBlackMarketCardContainer::CreateMoney(float factor) {
    Factory::Instance().DestroyChildren(MoneyContent->transform());
    Cost = ConfigLine ? ConfigLine->GetCost() : std::vector<std::shared_ptr<StringIntPair>>{};
    // A factor within 0.00001 of 1 counts as 1 and keeps the configured amounts as they are.
    const bool scaled = std::fabs(factor - 1.f) > 1e-5f;
    for (auto& pair : Cost) {
        if (!pair) continue;
        // Puts a new pair into Cost and leaves the old one unchanged, since it is shared and the
        // card's configuration may hold it too. An amount of 100 with factor 0.5 becomes 50.
        if (scaled) pair = StringIntPair::From(MyString::ToText(pair->Str), ExtendFunc::ToInt(ValueOr(pair->Int) * factor));
        platform::Transform* t = Factory::Instance().Create("MoneyIcon32", MoneyContent->transform());
        if (auto* icon = t ? t->gameObject()->GetComponent<UIMoneyIcon>() : nullptr)
            icon->Init(MyString::ToText(pair->Str), ValueOr(pair->Int));
    }
    RefreshMoneyTextColor();
    UIManager::Instance().ForceRebuildLayoutImmediate(MoneyContent->transform());
}

// Each icon is judged by its own currency, so a price in two currencies can show one amount in
// white and the other in yellow.
void UIBlackMarketCardContainer::RefreshMoneyTextColor() {
    for (int i = 0; i < MoneyContent->transform()->childCount(); ++i) {
        auto* icon = MoneyContent->transform()->GetChild(i)->gameObject()->GetComponent<UIMoneyIcon>();
        if (!icon) continue;
        const bool enough = MoneyManager::Instance().IsMoneyEnough(icon->MoneyID(), icon->MoneyCount);
        icon->SetTextColor(enough ? platform::Color::white() : platform::Color(1, 0.922f, 0.016f, 1));
    }
}

void UIBlackMarketCardContainer::OnClickCard(::Card* card) {
    // The event reaches every spawned slot, and each one answers only for its own card. The null
    // test matters for a slot whose Card is null, which would otherwise match a null argument.
    if (!card || card != Card) return;
    // The card offer of a random slot sells only while its slot does.
    if (const UIRandomBuyArea* slot = UIRandomBuyArea::Around(transform()); slot && !slot->IsOpenToBuy()) return;
    auto& money = MoneyManager::Instance();
    // The whole price is checked before anything is taken, so a refused purchase costs nothing and
    // leaves the offer standing.
    if (!money.IsMoneyEnough(&Cost)) {
        UIManager::Instance().ShowMessageNotEnoughResources();
        return;
    }
    money.Cost(Cost);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerBuyCard, card);
    Hide();
    // The bought card is forgotten here; otherwise the next Init() could still find it through
    // HeldCard() and remove it from its buyer.
    Card = nullptr;
    m_cardLife.reset();
}

// Only the contents change places with the mask. The slot itself stays active, so it keeps its
// space and its listeners.
void UIBlackMarketCardContainer::Hide() {
    ExtendFunc::TrySetActive(MoneyContent->gameObject(), false);
    ExtendFunc::TrySetActive(CardContent->gameObject(), false);
    ExtendFunc::TrySetActive(GetMask->gameObject(), true);
}

void UIBlackMarketCardContainer::Show() {
    ExtendFunc::TrySetActive(MoneyContent->gameObject(), true);
    ExtendFunc::TrySetActive(CardContent->gameObject(), true);
    ExtendFunc::TrySetActive(GetMask->gameObject(), false);
}

// Reads CardContent's own flag, which Hide() and Show() set, so an inactive parent does not make
// the offer count as hidden.
bool UIBlackMarketCardContainer::IsHiden() const {
    return !CardContent->gameObject()->activeSelf();
}

// The arguments are ignored and all the icons are coloured again, whichever currency changed.
void UIBlackMarketCardContainer::OnMoneyUpdate(std::string, int) {
    RefreshMoneyTextColor();
}
