/*
 * Runs one supply pick from the offered list to the closing callback. A click passes through the
 * instant bonus, the card grant and the effect before Done removes the entry, and the last two
 * steps can continue from callbacks. A supply that costs a card first opens the deck, and the
 * chosen card comes back through a game event. ItemClicking and IsReadyToRemoveCard carry the
 * pending pick across that gap, while an active Mask marks a running effect and blocks clicks.
 * ClearAndHide ends the pick and gives up the callback, so it can't run twice.
 */
#include "rewards/UIItemPanelSelectSupply.h"

#include <algorithm>

#include "battle/Player.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/RandomInt.h"
#include "data/StringRandomIntPair.h"
#include "data/cells/SFXPlayer.h"
#include "data/records/OneCard.h"
#include "data/tables/PresentationTables.h"
#include "effects/EffectManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/views/UIView.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "presentation/CameraController.h"
#include "presentation/VFXManager.h"
#include "rewards/UIItemSupply.h"
#include "ui/UIManager.h"

namespace {
// The id of the take-nothing entry that ShowSupplies puts after the offered supplies.
constexpr const char* kNothing = "main_supply_0";
}

void UIItemPanelSelectSupply::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (pools.HasTemplate("ItemPanelSelectSupply")) return;
    pools.RegisterTemplate(std::string("ItemPanelSelectSupply"), platform::PoolFiller([](platform::GameObject& go) {
        platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({440, 560});
        go.AddComponent<platform::Image>()->SetColor(platform::Color(0.04f, 0.06f, 0.1f, 0.94f));
        auto* self = go.AddComponent<UIItemPanelSelectSupply>();
        auto* title = platform::UIFactory::CreateLabel("Title", go.transform(), "", 28, {400, 44});
        title->SetAlignment(platform::TextAlignment::Center);
        platform::RectTransform::Of(title->gameObject())->SetAnchoredPosition({0, 244});
        self->Scroll = platform::UIFactory::CreateScrollView("Scroll", go.transform(), {420, 460});
        platform::RectTransform::Of(self->Scroll->gameObject())->SetAnchoredPosition({0, -30});
        // The path must match the child names the scroll view is built with, since the result is
        // used straight away.
        self->Content = platform::RectTransform::Of(self->Scroll->gameObject()->transform()->Find("Viewport/Content")->gameObject());
        auto* column = self->Content->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
        column->SetSpacing(10);
        column->SetChildAlignment(platform::TextAnchor::UpperCenter);
        column->SetChildControlWidth(false);
        column->SetChildControlHeight(false);
        column->SetChildForceExpandWidth(false);
        column->SetChildForceExpandHeight(false);
        // Created last, so it draws over the list. OnClickItemSupply also reads its active state,
        // so it has to start hidden.
        auto* mask = platform::UIFactory::CreateImage("Mask", go.transform(), {440, 560}, platform::Color(0, 0, 0, 0.3f));
        self->Mask = mask->gameObject();
        self->Mask->SetActive(false);
    }));
}

void UIItemPanelSelectSupply::OnSpawned() {
    BaseUI::OnSpawned();
    // Paired with the removal in OnDespawned, which must name the same event and method. The event
    // can arrive from any card list, which is why the handler checks IsReadyToRemoveCard first.
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_PlayerClickCardInPopShow, this,
                                                &UIItemPanelSelectSupply::OnClickCardInPopShow);
    if (CameraController* camera = CameraController::Instance()) camera->CanControl(false);
    // The text is fetched on each spawn, because the template that made the label is built only
    // once.
    if (auto* title = transform()->Find("Title"))
        title->gameObject()->GetComponent<platform::Label>()->SetText(TranslatedString::Get("Battle|Pick_Up_Supply")->ToString());
}

void UIItemPanelSelectSupply::OnDespawned() {
    GameEventDispatcher::Instance().RemoveListener(CommonValue::GameEvent_GamePlay_PlayerClickCardInPopShow, this,
                                                   &UIItemPanelSelectSupply::OnClickCardInPopShow);
    if (CameraController* camera = CameraController::Instance()) camera->CanControl(true);
    // A callback still held here is dropped without being run; only ClearAndHide calls it.
    Callback = nullptr;
    ItemClicking = nullptr;
    IsReadyToRemoveCard = false;
    BaseUI::OnDespawned();
}

// Starts a fresh pick: old entries go, and so does any half-finished card removal. With no ids the
// list holds just the take-nothing entry and stays open until that is clicked, because the count
// is checked only in Done.
void UIItemPanelSelectSupply::ShowSupplies(const std::vector<std::string>& ids, Unit* triggerUnit, HexCell* triggerCell,
                                           Player* caster, std::function<void()> callback) {
    Factory::Instance().DestroyChildren(Content->transform());
    Callback = std::move(callback);
    TriggerUnit = triggerUnit;
    TriggerCell = triggerCell;
    Caster = caster;
    ItemClicking = nullptr;
    IsReadyToRemoveCard = false;
    auto add = [this, caster](const std::string& id, bool isNothing) {
        platform::Transform* t = Factory::Instance().Create(PrefabName, Content->transform());
        auto* entry = t ? t->gameObject()->GetComponent<UIItemSupply>() : nullptr;
        if (!entry) return;
        entry->Init(id, caster, isNothing);
        entry->OnClick = [this](UIItemSupply* clicked) { OnClickItemSupply(clicked); };
    };
    for (const std::string& id : ids) add(id, false);
    add(kNothing, true);
    // The column has to be measured before scrolling, or the position would be set against the old
    // height. A value of 1 is the top.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(Content);
    Scroll->SetVerticalNormalizedPosition(1);
    Mask->SetActive(false);
}

int UIItemPanelSelectSupply::EntryCount() const {
    return Content->transform()->childCount();
}

// Compares addresses and never reads through the given pointer, so it can be asked about an entry
// that may have left the list in the meantime.
bool UIItemPanelSelectSupply::IsInList(const UIItemSupply* entry) const {
    if (!entry) return false;
    for (int i = 0; i < Content->transform()->childCount(); ++i)
        if (Content->transform()->GetChild(i)->gameObject()->GetComponent<UIItemSupply>() == entry) return true;
    return false;
}

void UIItemPanelSelectSupply::OnClickItemSupply(UIItemSupply* entry) {
    // While an effect is running the mask is up, and a further click must not start a second
    // grant.
    if (!entry || Mask->activeSelf()) return;
    ItemClicking = entry;
    if (entry->IsNothing) {
        ClearAndHide();
        return;
    }
    if (entry->ConfigLine && MyBool::IsTrue(entry->ConfigLine->RemoveOneCard)) {
        // Nothing is granted yet. The flag is set before the deck opens, and then one of two
        // things settles it: OnClickCardInPopShow takes the card and goes on to the bonus, or
        // OnCardsPanelHidden calls the pick off.
        IsReadyToRemoveCard = true;
        UIManager::Instance().PopCardsToShow(Caster ? &Caster->Deck() : nullptr, true,
                                             [this](const UIManager::CardList*) { OnCardsPanelHidden(); }, nullptr, true, "",
                                             "-", false, false);
        return;
    }
    OnInstantBonus(entry);
}

void UIItemPanelSelectSupply::OnCardsPanelHidden() {
    // Closed without a pick: the supply stays untaken, and a later click in any card list must not
    // take it behind the player's back.
    if (!IsReadyToRemoveCard) return;
    IsReadyToRemoveCard = false;
    ItemClicking = nullptr;
}

void UIItemPanelSelectSupply::OnClickCardInPopShow(Card* card) {
    if (!IsReadyToRemoveCard || !card) return;
    // Cleared before the card panel is hidden below, so that OnCardsPanelHidden returns at once
    // instead of treating the pick as cancelled. It also makes a second card click do nothing.
    IsReadyToRemoveCard = false;
    UIItemSupply* entry = ItemClicking;
    // Checked before the deck is touched: if the entry is gone, the player must not lose a card
    // for it.
    if (!IsInList(entry)) return;
    Player* human = Caster;
    auto oneCard = card->ThisOneCard;
    if (human && oneCard) {
        human->RemoveCardFromDeck(oneCard);
        // The card leaves the deck and then the pile it lies in during battle: the hand is
        // searched first, then the draw pile, with the discard pile as the remaining case.
        // Matching is by the same OneCard object, so other copies of that card stay.
        auto inHand = std::find_if(human->Hand.begin(), human->Hand.end(),
                                   [&](Card* c) { return c && c->ThisOneCard == oneCard; });
        if (inHand != human->Hand.end()) {
            human->ExhaustCardFromHand(*inHand, nullptr, false);
        } else {
            const bool inDraw = std::find(human->DrawPile.begin(), human->DrawPile.end(), oneCard) != human->DrawPile.end();
            // The predicate remembers its first hit, so it accepts one element even if the pile
            // held the same object twice.
            auto once = [oneCard, taken = false](const std::shared_ptr<OneCard>& c) mutable {
                if (taken || c != oneCard) return false;
                taken = true;
                return true;
            };
            if (inDraw)
                human->RemoveCardsInDrawPileWithCheckFunc(once);
            else
                human->RemoveCardsInDiscardPileWithCheckFunc(once);
        }
    }
    UIManager::Instance().HidePopCardsToShowPanel();
    OnInstantBonus(entry);
}

// Gives what needs no waiting (sound, money, bandwidth, attachment), then hands over to GrantCard.
// The config row is checked here because GrantEffect reads it without a check.
void UIItemPanelSelectSupply::OnInstantBonus(UIItemSupply* entry) {
    if (!IsInList(entry) || !entry->ConfigLine) return;
    const auto& row = *entry->ConfigLine;
    if (row.PlaySFX) {
        if (TriggerCell)
            row.PlaySFX->Play(TriggerCell->gameObject());
        else
            row.PlaySFX->Play(platform::Vector3::zero());
    }
    if (Caster) {
        platform::Vector3 from = platform::Vector3::zero();
        if (platform::UIView* cards = UIManager::Instance().GetPanel("PanelShowCards")) from = cards->transform()->position();
        for (const auto& pair : row.AddMoney) {
            if (!pair) continue;
            // The value is read once so that the money added and the money shown agree. An amount
            // of -20 is still passed to AddMoney but plays no effect.
            const int d = pair->RndInt ? pair->RndInt->GetValue() : 0;
            const std::string currency = MyString::ToText(pair->Str);
            Caster->AddMoney(currency, d);
            if (d > 0) VFXManager::Instance().PlayAddMoneyVFX(from, Caster, currency, d);
        }
        if (row.AddBandwidth) Caster->AddLongBandwidth(row.AddBandwidth->GetValue(), true);
        if (row.AddBandwidthLimit) {
            Caster->AddLongBandwidthLimit(row.AddBandwidthLimit->GetValue());
            Caster->ExtraLongBandwidthLimit += row.AddBandwidthLimit->GetValue();
        }
        if (!entry->RandomAttachmentID.empty()) Caster->AddAttachment(entry->RandomAttachmentID, 1);
    }
    GrantCard(entry);
}

// Without a card to give, or without a caster, the chain goes straight on to the effect. Otherwise
// UI control stays off until AddCardToHand reports back, so that callback has to run for the
// player to go on. The same OneCard object goes into both deck and hand.
void UIItemPanelSelectSupply::GrantCard(UIItemSupply* entry) {
    if (entry->RandomCardID.empty() || !Caster) {
        GrantEffect(entry);
        return;
    }
    auto& ui = UIManager::Instance();
    ui.CanControlUI(false);
    auto card = OneCard::Create(entry->RandomCardID);
    Caster->AddCardToDeck(card, false, false, false);
    Caster->AddCardToHand(card, [this, entry] {
        UIManager::Instance().CanControlUI(true);
        GrantEffect(entry);
    });
}

void UIItemPanelSelectSupply::GrantEffect(UIItemSupply* entry) {
    const auto& sfe = entry->ConfigLine->CreateSFE;
    if (sfe.empty()) {
        Done(entry);
        return;
    }
    // Raised before the effect is created, because a callback that ran at once would lower it
    // first and leave the list blocked.
    Mask->SetActive(true);
    // Missing pieces read as empty text, so a CreateSFE of one element gives that element and two
    // empty strings.
    auto part = [&](size_t i) { return i < sfe.size() ? MyString::ToText(sfe[i]) : std::string(); };
    EffectManager::Instance().CreateEffect(part(0), part(1), part(2), TriggerCell, Caster, nullptr, TriggerUnit,
                                           TriggerUnit, nullptr, 1, nullptr, [this, entry](EffectManager::ExePtr) {
                                               Mask->SetActive(false);
                                               Done(entry);
                                           });
}

void UIItemPanelSelectSupply::Done(UIItemSupply* entry) {
    // Cleared only if it is still this entry, so a pick made in the meantime isn't lost.
    if (ItemClicking == entry) ItemClicking = nullptr;
    if (IsInList(entry)) Factory::Instance().Destroy(entry->transform());
    // One child left means only take-nothing remains. With two supplies the count goes from 3 to
    // 2, which stays open, then to 1, which closes. This needs Destroy to take the entry out of
    // Content at once.
    if (EntryCount() <= 1) ClearAndHide();
}

void UIItemPanelSelectSupply::ClearAndHide() {
    Factory::Instance().DestroyChildren(Content->transform());
    // Moved to a local before the event goes out, since a listener may despawn this panel and
    // OnDespawned clears Callback. The call comes last, after which no member is touched.
    std::function<void()> call = std::move(Callback);
    Callback = nullptr;
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerHidePanelSupply, this);
    if (call) call();
}
