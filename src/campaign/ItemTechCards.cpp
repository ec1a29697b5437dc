/*
 * Assembles tech cards in code for the object pool and drives their hovering, clicking and buying.
 * Register calls hand the pool a filler that builds the widgets; after a spawn, Init binds the
 * card to a config row or a held tech and Refresh repaints it from there. Reward cards acquire
 * their tech for free, while market offers charge the amounts their own price icons carry. Market
 * offers also follow game events between spawn and despawn, to recolour prices and to show that
 * they are sold. Since cards are reused, hover boxes, flags and listeners must be reset on the way
 * in or out.
 */
#include "campaign/ItemTechCards.h"

#include <fmt/format.h>

#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "campaign/Tech.h"
#include "campaign/UIMoneyIcon.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyValue.h"
#include "data/RandomInt.h"
#include "data/StringIntPair.h"
#include "data/StringRandomIntPair.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "starmap/StarMapUIText.h"
#include "ui/UIManager.h"
#include "ui/UIPointerEnterExit.h"

namespace {
// Box and pos are in the parent's units. Raycasts are off so that the text does not take the
// pointer from the card root, which carries the button and the hover relay.
platform::Label* CardLabel(const char* name, platform::Transform* parent, float size, platform::Vector2 box,
                           platform::Vector2 pos) {
    auto* label = platform::UIFactory::CreateLabel(name, parent, "", size, box);
    label->SetAlignment(platform::TextAlignment::Center);
    label->SetWrapping(true);
    label->SetRichText(true);
    label->SetRaycastTarget(false);
    platform::RectTransform::Of(label->gameObject())->SetAnchoredPosition(pos);
    return label;
}

// Yellow, against the white that RefreshMoneyTextColor gives to a price the run can pay.
const platform::Color kNotAffordable(1, 0.922f, 0.016f, 1);
}  // namespace

// Sizes and places scale with the card, measured from its centre. At 260 by 340 the icon is 104
// square and sits 74.8 above the centre, and the decal is 46.8 square at (-96.2, 136.2), near the
// upper left corner.
void ItemTechCardBase::BuildCard(platform::Transform* root, ItemTechCardBase* card, float width, float height) {
    platform::RectTransform::GetOrAdd(root->gameObject())->SetSizeDelta({width, height});
    card->Icon = platform::UIFactory::CreateImage("Icon", root, {width * 0.4f, width * 0.4f});
    card->Icon->SetRaycastTarget(false);
    platform::RectTransform::Of(card->Icon->gameObject())->SetAnchoredPosition({0, height * 0.22f});
    card->Decal = starmap_ui::ImageAt("Decal", root, {width * 0.18f, width * 0.18f},
                                      {-width * 0.5f + width * 0.13f, height * 0.5f - width * 0.13f});
    card->Name = CardLabel("Name", root, 22, {width - 20, 34}, {0, -height * 0.04f});
    card->Desc = CardLabel("Desc", root, 17, {width - 24, height * 0.36f}, {0, -height * 0.3f});
    // The handlers hold the raw card pointer, so the relay must not outlive the card; here both
    // belong to the same root object.
    auto* relay = UIPointerEnterExit::Get(root);
    relay->EventOnPointerEnter.AddListener(
        [card](platform::GameObject*, platform::PointerEventData*) { card->OnPointerEnter(); });
    relay->EventOnPointerExit.AddListener(
        [card](platform::GameObject*, platform::PointerEventData*) { card->OnPointerExit(); });
}

// TechID is kept even when no row is found, because FillWidgets then shows the id in place of a
// name. The widgets stay as they were until a refresh.
void ItemTechCardBase::SetRow(const std::string& techID) {
    TechID = techID;
    auto techs = ConfigManager::Instance().GetConfig<ConfigTech>();
    ConfigLine = techs ? techs->GetItem(techID) : nullptr;
}

void ItemTechCardBase::FillWidgets() {
    // Without a row both pictures get an empty path, so a reused card does not keep the pictures
    // of its former tech.
    starmap_ui::SetSprite(Icon, ConfigLine ? starmap_ui::SpriteOf(ConfigLine->Icon) : std::string());
    starmap_ui::SetSprite(Decal, ConfigLine ? starmap_ui::SpriteOf(ConfigLine->Decal) : std::string());
    // The object follows the image's enabled flag as it stands after the sprite was set, so this
    // has to come after SetSprite.
    if (Icon) Icon->gameObject()->SetActive(Icon->enabled());
    Name->SetText(ConfigLine && ConfigLine->Name ? ConfigLine->Name->ToString() : TechID);
    Desc->SetText(ConfigLine && ConfigLine->Desc ? ConfigLine->Desc->ToString() : std::string());
}

void ItemTechCardBase::OnPointerEnter() {
    // An open box is kept, since a second one would overwrite the only pointer through which the
    // first can be hidden.
    if (DescBox || !ConfigLine) return;
    const std::string card = MyString::ToText(ConfigLine->DescCard);
    if (card.empty()) return;
    platform::Vector2 size{0, 0};
    // The offset is half the card to the right and half down: (100, -130) for a card of 200 by
    // 260. Without a rect it stays zero and the box opens at the card's own position.
    if (auto* rect = platform::RectTransform::Of(gameObject())) size = rect->rect().size();
    DescBox = UIManager::Instance().PopDescBoxAtPos(transform()->position(), {size.x * 0.5f, -size.y * 0.5f, 0}, "",
                                                    "", "", card, 0, 0, platform::Color(0, 0, 0, 0));
}

// Does nothing when no box is open, so disabling, despawning and the pointer leaving may all call
// it, in any order. Clearing the pointer is what lets the next hover open a box again.
void ItemTechCardBase::OnPointerExit() {
    if (!DescBox) return;
    UIManager::Instance().HideDescBox(DescBox);
    DescBox = nullptr;
}

void ItemRewardTech::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    // A second registration is skipped, so callers may repeat the call.
    if (pools.HasTemplate("ItemRewardTech")) return;
    pools.RegisterTemplate(std::string("ItemRewardTech"), platform::PoolFiller([](platform::GameObject& go) {
        auto* face = go.AddComponent<platform::Image>();
        face->SetColor(platform::Color(0.1f, 0.2f, 0.3f, 1));
        auto* button = go.AddComponent<platform::Button>();
        auto* card = go.AddComponent<ItemRewardTech>();
        // The filler stores the widgets in the card's fields because the other methods reach them
        // only through these pointers.
        card->Btn = button;
        card->CanvasGroup = go.AddComponent<platform::CanvasGroup>();
        BuildCard(go.transform(), card, 260, 340);
        button->onClick.AddListener([card] { card->OnClick(); });
    }));
}

// A pooled card may come back from an earlier reward, so the taken flag and the opacity are reset
// before Init gives it a new tech.
void ItemRewardTech::OnSpawned() {
    ItemTechCardBase::OnSpawned();
    IsTaken = false;
    if (CanvasGroup) CanvasGroup->SetAlpha(1);
}

void ItemRewardTech::OnDespawned() {
    // The hover box is opened through UIManager and is not part of the card, so it has to be
    // closed before the card goes back to the pool.
    Destroy();
    ItemTechCardBase::OnDespawned();
}

void ItemRewardTech::Init(const std::string& techID) {
    IsTaken = false;
    // The row has to be set first, as Refresh paints whatever ConfigLine holds at that moment.
    SetRow(techID);
    Refresh();
}

void ItemRewardTech::Refresh() {
    if (Btn) Btn->SetInteractable(true);
    if (CanvasGroup) CanvasGroup->SetAlpha(1);
    FillWidgets();
}

void ItemRewardTech::OnClick() {
    if (IsTaken || !ConfigLine) return;
    // Set before the calls below, so a second click, or one arriving while listeners run, cannot
    // acquire the tech twice. Only Init or a new spawn clears it.
    IsTaken = true;
    StrategyManager::Instance().AcquireTech(ConfigLine->ID);
    // Sent after the tech was acquired, with the card itself as argument, so listeners can tell
    // which card was chosen.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerChooseTechAsReward, this);
}

void ItemSimpleTech::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (pools.HasTemplate("ItemSimpleTech")) return;
    pools.RegisterTemplate(std::string("ItemSimpleTech"), platform::PoolFiller([](platform::GameObject& go) {
        go.AddComponent<platform::Image>()->SetColor(platform::Color(0.1f, 0.18f, 0.28f, 1));
        auto* button = go.AddComponent<platform::Button>();
        auto* card = go.AddComponent<ItemSimpleTech>();
        card->Btn = button;
        BuildCard(go.transform(), card, 200, 260);
        // The label is centred at (60, 106) on a card reaching 100 to the right and 130 up, which
        // puts it in the upper right corner, opposite the decal.
        card->Stack = CardLabel("Stack", go.transform(), 24, {70, 34}, {60, 106});
        // OnClick is virtual and empty for this card, so a click has an effect only in a subclass
        // that overrides it.
        button->onClick.AddListener([card] { card->OnClick(); });
    }));
}

void ItemSimpleTech::Init(const std::string& techID, int stack) {
    SetRow(techID);
    if (Stack) {
        Stack->gameObject()->SetActive(stack > 1);
        // A stack of 3 reads "x3"; 1 or less hides the label and also empties it, so no old count
        // is left on a reused card.
        Stack->SetText(stack > 1 ? fmt::format("x{}", stack) : std::string());
    }
    Refresh();
}

void ItemSimpleTech::OnDespawned() {
    OnPointerExit();
    ItemTechCardBase::OnDespawned();
}

void ItemTech::RegisterTemplate() {
    // Stands before the guard, so the money icon templates are requested even when the offer's own
    // template already exists.
    UIMoneyIcon::RegisterTemplates();
    auto& pools = platform::PoolManager::Get();
    if (pools.HasTemplate("ItemTech")) return;
    pools.RegisterTemplate(std::string("ItemTech"), platform::PoolFiller([](platform::GameObject& go) {
        constexpr float width = 230, height = 320;
        go.AddComponent<platform::Image>()->SetColor(platform::Color(0.1f, 0.18f, 0.28f, 1));
        auto* button = go.AddComponent<platform::Button>();
        auto* offer = go.AddComponent<ItemTech>();
        offer->Btn = button;
        BuildCard(go.transform(), offer, width, height);
        // Room for a name of two lines and the price under the description.
        offer->Icon->rectTransform()->SetSizeDelta({72, 72});
        // With a height of 320 the parts stack without overlap: icon from 140 down to 68, name
        // from 64 to 4, description from 3 to -107, price row from -116 to -152, and the card's
        // edge at -160.
        offer->Icon->rectTransform()->SetAnchoredPosition({0, 104});
        offer->Name->rectTransform()->SetSizeDelta({width - 20, 60});
        offer->Name->rectTransform()->SetAnchoredPosition({0, 34});
        offer->Desc->rectTransform()->SetSizeDelta({width - 24, 110});
        offer->Desc->rectTransform()->SetAnchoredPosition({0, -52});
        offer->MoneyContent = platform::UIFactory::CreateObject("MoneyContent", go.transform());
        offer->MoneyContent->SetSizeDelta({width - 20, 36});
        offer->MoneyContent->SetAnchoredPosition({0, -height * 0.5f + 26});
        offer->MoneyContent->gameObject()->AddComponent<platform::HorizontalLayoutGroup>()->SetChildAlignment(
            platform::TextAnchor::MiddleCenter);
        // Over the card and its price, which show dimmed under it.
        offer->OwnedMask = platform::UIFactory::CreateImage("OwnedMask", go.transform(), {width, height},
                                                            platform::Color(0, 0, 0, 0.6f));
        auto* owned = platform::UIFactory::CreateLabel("Owned", offer->OwnedMask->transform(),
                                                       starmap_ui::Key("Strategy|BlackMarket_Owned"), 30,
                                                       {width - 20, 44});
        owned->SetAlignment(platform::TextAlignment::Center);
        owned->SetColor(platform::Color(0.55f, 1, 0.55f, 1));
        owned->SetRaycastTarget(false);
        offer->OwnedMask->gameObject()->SetActive(false);
        button->onClick.AddListener([offer] { offer->OnClick(); });
    }));
}

void ItemTech::OnSpawned() {
    ItemSimpleTech::OnSpawned();
    auto& bus = GameEventDispatcher::Instance();
    // Each listener added here has its removal in OnDespawned. Keep the two lists equal, or a
    // pooled card would go on reacting to events, or be registered twice after its next spawn.
    bus.AddListener(CommonValue::GameEvent_GamePlay_MoneyUpdate, this, &ItemTech::OnMoneyUpdate);
    bus.AddListener(CommonValue::GameEvent_Strategy_AcquireTech, this, &ItemTech::OnTechBought);
}

void ItemTech::OnDespawned() {
    auto& bus = GameEventDispatcher::Instance();
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_MoneyUpdate, this, &ItemTech::OnMoneyUpdate);
    bus.RemoveListener(CommonValue::GameEvent_Strategy_AcquireTech, this, &ItemTech::OnTechBought);
    ItemSimpleTech::OnDespawned();
}

// Takes row and id from the tech instance instead of looking the id up, so the card matches the
// very object that a click acquires. A null tech gives a blank card without a price, and OnClick
// ignores it.
void ItemTech::Init(std::shared_ptr<Tech> tech) {
    Owner = std::move(tech);
    ConfigLine = Owner ? Owner->ConfigLine : nullptr;
    TechID = Owner ? Owner->ID : std::string();
    if (Stack) Stack->gameObject()->SetActive(false);
    Refresh();
}

// Returns the card to the state of an unsold offer: mask off, button on and a newly drawn price.
// To update only the affordability, call RefreshMoneyTextColor, which keeps the price.
void ItemTech::Refresh() {
    ItemSimpleTech::Refresh();
    HideOwnedMask();
    RefreshMoney();
}

void ItemTech::RefreshMoney() {
    if (!MoneyContent) return;
    // Old icons must go first, because OnClick adds up its price from the children of this row.
    Factory::Instance().DestroyChildren(MoneyContent->transform());
    if (ConfigLine) {
        for (const auto& pair : ConfigLine->Cost) {
            if (!pair) continue;
            platform::Transform* t = Factory::Instance().Create(MoneyPrefabName, MoneyContent->transform());
            auto* icon = t ? t->gameObject()->GetComponent<UIMoneyIcon>() : nullptr;
            // The amount is drawn once and kept in the icon, which from then on is the only record
            // of this offer's price. A pair without a range costs 0.
            if (icon) icon->Init(MyString::ToText(pair->Str), pair->RndInt ? pair->RndInt->GetValue() : 0);
        }
    }
    // Colours need the new icons in place, and the layout is rebuilt last so that it measures the
    // final set.
    RefreshMoneyTextColor();
    UIManager::Instance().ForceRebuildLayoutImmediate(MoneyContent->transform());
}

void ItemTech::RefreshMoneyTextColor() {
    if (!MoneyContent) return;
    for (int i = 0; i < MoneyContent->transform()->childCount(); ++i) {
        auto* icon = MoneyContent->transform()->GetChild(i)->gameObject()->GetComponent<UIMoneyIcon>();
        if (!icon) continue;
        // Each icon is judged alone, so with 50 of one currency and none of another, a price of 30
        // and 5 shows one white and one yellow text.
        const bool enough = MoneyManager::Instance().IsMoneyEnough(icon->MoneyID(), icon->MoneyCount);
        icon->SetTextColor(enough ? platform::Color::white() : kNotAffordable);
    }
}

// The price is read back from the icons, not from the row, because drawing the range again could
// charge another amount than the one on display. An offer without icons costs nothing.
void ItemTech::OnClick() {
    if (!MoneyContent || !Owner) return;
    auto& money = MoneyManager::Instance();
    MoneyManager::MoneyList price;
    for (int i = 0; i < MoneyContent->transform()->childCount(); ++i) {
        auto* icon = MoneyContent->transform()->GetChild(i)->gameObject()->GetComponent<UIMoneyIcon>();
        if (!icon) continue;
        // The loop only tests and collects. The first currency that falls short ends the click
        // before anything is taken, which matters because Cost itself does not test.
        if (!money.IsMoneyEnough(icon->MoneyID(), icon->MoneyCount)) {
            UIManager::Instance().ShowMessageNotEnoughResources();
            return;
        }
        price.push_back(StringIntPair::From(icon->MoneyID(), icon->MoneyCount));
    }
    // Payment comes before the tech. The money events it raises lead back to OnMoneyUpdate, which
    // recolours the prices still on display.
    money.Cost(price);
    // Passes the held instance, not its id. The mask is not set here; it appears when the acquire
    // event reaches OnTechBought.
    StrategyManager::Instance().AcquireTech(*Owner);
    if (auto sound = ConfigGlobalSetting::GetConfig() ? ConfigGlobalSetting::GetConfig()->BuyTechSFX : nullptr)
        sound->Play(static_cast<platform::GameObject*>(nullptr));
}

void ItemTech::OnTechBought(Tech* tech) {
    // Compares the object's address, not its id, so another offer with the same tech id stays on
    // sale.
    if (ConfigLine && Owner && tech == Owner.get()) ShowOwnedMask();
}

void ItemTech::ShowOwnedMask() {
    // The mask is only a picture; it is the disabled button that keeps a sold offer from being
    // bought again.
    if (Btn) Btn->SetInteractable(false);
    if (OwnedMask) OwnedMask->gameObject()->SetActive(true);
}

void ItemTech::HideOwnedMask() {
    if (Btn) Btn->SetInteractable(true);
    if (OwnedMask) OwnedMask->gameObject()->SetActive(false);
}

bool ItemTech::IsHiden() const {
    // Also true for a card without a mask. It tests the mask's own active flag, so an inactive
    // parent does not change the answer.
    return !OwnedMask || !OwnedMask->gameObject()->activeSelf();
}

void ItemTech::OnMoneyUpdate(std::string, int) {
    // Both arguments are ignored: the texts of all icons are recoloured whichever currency
    // changed, and the drawn price stays.
    RefreshMoneyTextColor();
}
