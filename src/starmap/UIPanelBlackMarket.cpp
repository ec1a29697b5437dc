/*
 * Runs the black market panel: card offers, tech slots, two random slots, and the refresh and
 * upgrade buttons. Init is the way in and either rolls a new stock, restores the saved one, or
 * shows the present one again. Refresh and RestoreFromSave feed the same area functions, which
 * roll when given no list and otherwise show the list. The stock lives in the widgets, so
 * OnSaveSync reads it back from them, and OnLoaded arms the next restore. ConfigLine, the row of
 * the current level, has to be set before cards, techs and prices are refreshed.
 */
#include "starmap/UIPanelBlackMarket.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "campaign/ItemTechCards.h"
#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "campaign/Tech.h"
#include "campaign/UIMoneyIcon.h"
#include "campaign/UIRandomBuyArea.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/UIBtnCheckDeck.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/StringIntPair.h"
#include "data/cells/SFXPlayer.h"
#include "data/records/BlackMarketSet.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIViews.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/AudioManager.h"
#include "presentation/MainScene.h"
#include "save/SaveData.h"
#include "starmap/StarMapUIText.h"
#include "starmap/UIBlackMarketCardContainer.h"
#include "ui/UIManager.h"
#include "ui/UIPointerClick.h"
#include "ui/PanelButton.h"

namespace {
// Sets both the number of card containers made and the length a saved list is fitted to, so a
// record with another number of cards is restored with a warning.
constexpr int kCardOffers = 3;
const platform::Color kPanelInk(0.05f, 0.09f, 0.15f, 0.97f);
const platform::Color kAreaInk(0.09f, 0.15f, 0.24f, 1);
const platform::Color kHeadInk(0.62f, 0.78f, 0.95f, 1);

// Falls back to a fixed red when the global settings are not available, so a price out of reach
// can still be told apart.
platform::Color Red() {
    auto config = ConfigGlobalSetting::GetConfig();
    return config ? config->ColorRed : platform::Color(1, 0.3f, 0.3f, 1);
}

// Labels take no raycasts, so a click on one reaches whatever lies under it.
platform::Label* Text(const char* name, platform::Transform* parent, const std::string& text, float size,
                      platform::Vector2 box, platform::Vector2 at, platform::Color color = platform::Color::white()) {
    auto* label = platform::UIFactory::CreateLabel(name, parent, text, size, box);
    label->SetAlignment(platform::TextAlignment::Center);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    label->rectTransform()->SetAnchoredPosition(at);
    return label;
}

platform::RectTransform* Area(const char* name, platform::Transform* parent, platform::Vector2 size,
                              platform::Vector2 at, platform::Color color) {
    auto* image = platform::UIFactory::CreateImage(name, parent, size, color);
    image->rectTransform()->SetAnchoredPosition(at);
    return image->rectTransform();
}

// A mask over a part of the panel with its one line of text; it takes the pointer so that the part
// under it cannot be used.
platform::RectTransform* Mask(const char* name, platform::Transform* parent, platform::Vector2 size,
                              platform::Vector2 at, const std::string& text) {
    auto* mask = Area(name, parent, size, at, platform::Color(0.02f, 0.03f, 0.05f, 0.88f));
    Text("Text", mask->transform(), text, 26, {size.x - 20, 40}, {0, 0}, platform::Color(0.85f, 0.85f, 0.85f, 1));
    // Starts hidden and is switched by the refresh functions. A mask covers only what was made
    // before it, so BuildUI creates each one after the controls it has to block.
    mask->gameObject()->SetActive(false);
    return mask;
}

platform::Button* PanelButton(const char* name, platform::Transform* parent, const std::string& text,
                              platform::Vector2 at) {
    auto* button = CreatePanelButton(name, parent, {240, 64});
    platform::RectTransform::Of(button->gameObject())->SetAnchoredPosition(at);
    // The caption is found by the child name Text; a button without such a child is left without
    // this caption.
    if (auto* label = button->transform()->Find("Text")) label->gameObject()->GetComponent<platform::Label>()->SetText(text);
    SetLightLabel(button, 26);
    return button;
}

// Makes only the empty, centred row. FillPrice adds the icons, so a price stays centred whatever
// its number of currencies.
platform::RectTransform* PriceStrip(const char* name, platform::Transform* parent, platform::Vector2 at) {
    auto* strip = platform::UIFactory::CreateObject(name, parent);
    strip->SetSizeDelta({240, 40});
    strip->SetAnchoredPosition(at);
    auto* row = strip->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    row->SetChildAlignment(platform::TextAnchor::MiddleCenter);
    row->SetSpacing(8);
    return strip;
}

// Price icons of `price` under `strip`, white when affordable and red when not.
void FillPrice(platform::RectTransform* strip, const std::vector<std::shared_ptr<StringIntPair>>& price) {
    // The old icons go first, or each refresh would add another set beside the last one.
    Factory::Instance().DestroyChildren(strip->transform());
    const platform::Color red = Red();
    for (const auto& pair : price) {
        if (!pair) continue;
        platform::Transform* t = Factory::Instance().Create("MoneyIcon", strip->transform());
        auto* icon = t ? t->gameObject()->GetComponent<UIMoneyIcon>() : nullptr;
        if (!icon) continue;
        icon->Init(MyString::ToText(pair->Str), ValueOr(pair->Int));
        // Each currency is judged by itself: for a price of 100 of one and 5 of another, only the
        // one the player is short of turns red.
        icon->SetTextColor(MoneyManager::Instance().IsMoneyEnough(icon->MoneyID(), icon->MoneyCount) ? platform::Color::white()
                                                                                                     : red);
    }
    // The icons were only just created, so the row is laid out at once.
    UIManager::Instance().ForceRebuildLayoutImmediate(strip->transform());
}

// Changes text colours only, so a money update does not rebuild the icons. Icon i is matched with
// price entry i, so the strip must have been filled from this same price in the same order.
void RecolourPrice(platform::RectTransform* strip, const std::vector<std::shared_ptr<StringIntPair>>& price) {
    const platform::Color red = Red();
    for (size_t i = 0; i < price.size() && static_cast<int>(i) < strip->transform()->childCount(); ++i) {
        auto* icon = strip->transform()->GetChild(static_cast<int>(i))->gameObject()->GetComponent<UIMoneyIcon>();
        if (!icon || !price[i]) continue;
        const bool enough =
            MoneyManager::Instance().IsMoneyEnough(MyString::ToText(price[i]->Str), ValueOr(price[i]->Int));
        icon->SetTextColor(enough ? platform::Color::white() : red);
    }
}

// Rows of some tables are read when first asked for: asking loads the row before it is looked for.
template <class T>
bool HasRow(T* table, const std::string& id) {
    // A missing table or an empty id counts as no row, so callers can pass saved ids unchecked.
    if (!table || id.empty()) return false;
    table->GetItem(id);
    return table->IsIDExist(id);
}

ConfigBlackMarket* Levels() {
    return ConfigManager::Instance().GetConfig<ConfigBlackMarket>();
}
}  // namespace

// Returns the existing panel or makes one inside the StrategyLayer view. The result is null when
// that layer does not exist, so callers have to test it.
UIPanelBlackMarket* UIPanelBlackMarket::GetOrCreate() {
    if (UIPanelBlackMarket* panel = Get()) return panel;
    platform::UIView* layer = platform::UIViews::FindFirst("UILayer", "StrategyLayer");
    if (!layer) return nullptr;
    UIPanelBlackMarket* panel = Create(layer->transform());
    if (auto* rect = platform::RectTransform::Of(panel->gameObject())) rect->StretchToParent();
    return panel;
}

void UIPanelBlackMarket::Awake() {
    UIPanelBase::Awake();
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerBuyCard, this, &UIPanelBlackMarket::OnPlayerBuyCard);
    bus.AddListener(CommonValue::GameEvent_Strategy_ClickStrategyMask, this, &UIPanelBlackMarket::OnClickStrategyMask);
    bus.AddListener(CommonValue::GameEvent_Strategy_BuyRandomFinish, this, &UIPanelBlackMarket::OnBuyRandomFinish);
    bus.AddListener(CommonValue::GameEvent_GamePlay_MoneyUpdate, this, &UIPanelBlackMarket::RefreshBtnMoney);
    bus.AddListener(CommonValue::GameEvent_Saves_SyncData, this, &UIPanelBlackMarket::OnSaveSync);
    bus.AddListener(CommonValue::GameEvent_Saves_SaveLoaded, this, &UIPanelBlackMarket::OnLoaded);
    // OnDestroy removes listeners only when this is set, so a panel destroyed before it got this
    // far does not remove what it never added.
    m_listening = true;
    // Made on first use: a run loaded before then has a stock waiting to be restored.
    OnLoaded();
    // Under the banner, whose money stays in sight and whose market button closes the market again.
    if (platform::Transform* layer = transform()->parent())
        for (int i = 0; i < layer->childCount(); ++i)
            if (layer->GetChild(i)->gameObject()->name() == "PanelBanner") {
                // Taking the banner's index puts the panel directly beneath it: with the banner at
                // 2 and the panel at 5, the panel goes to 2 and the banner moves to 3. A panel
                // already before the banner is left where it is.
                if (i < transform()->GetSiblingIndex()) transform()->SetSiblingIndex(i);
                break;
            }
}

void UIPanelBlackMarket::OnDestroy() {
    if (m_listening) {
        // This list has to mirror the one in Awake, since a listener left behind would be called
        // on a destroyed panel.
        auto& bus = GameEventDispatcher::Instance();
        bus.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerBuyCard, this, &UIPanelBlackMarket::OnPlayerBuyCard);
        bus.RemoveListener(CommonValue::GameEvent_Strategy_ClickStrategyMask, this,
                           &UIPanelBlackMarket::OnClickStrategyMask);
        bus.RemoveListener(CommonValue::GameEvent_Strategy_BuyRandomFinish, this,
                           &UIPanelBlackMarket::OnBuyRandomFinish);
        bus.RemoveListener(CommonValue::GameEvent_GamePlay_MoneyUpdate, this, &UIPanelBlackMarket::RefreshBtnMoney);
        bus.RemoveListener(CommonValue::GameEvent_Saves_SyncData, this, &UIPanelBlackMarket::OnSaveSync);
        bus.RemoveListener(CommonValue::GameEvent_Saves_SaveLoaded, this, &UIPanelBlackMarket::OnLoaded);
        m_listening = false;
    }
    UIPanelBase::OnDestroy();
}

void UIPanelBlackMarket::BuildUI() {
    // Card containers and tech items are later created by name through the factory, so their
    // templates have to be registered before the first refresh.
    UIBlackMarketCardContainer::RegisterTemplate();
    ItemTech::RegisterTemplate();
    BG = platform::UIFactory::CreateImage("BG", transform(), {1920, 1080}, platform::Color(0, 0, 0, 0.78f));
    BG->rectTransform()->StretchToParent();
    // The backdrop is made before the window and lies behind it, so the surround of the window is
    // what a player clicks to close the market.
    UIPointerClick::Get(BG->gameObject())
        ->EventOnPointerClick.AddListener([this](platform::GameObject*, platform::PointerEventData*) { OnClickBG(); });
    // 1400 wide: inside a 4:3 screen as well as a wide one.
    platform::Transform* window = Area("Window", transform(), {1400, 900}, {0, 0}, kPanelInk)->transform();
    Title = Text("Title", window, "", 40, {900, 56}, {0, 410}, platform::Color(1, 0.86f, 0.45f, 1));

    // Positions count from the window's centre. The card area spans x -670 to 30 and the tech area
    // 80 to 660, which leaves a gap of 50 and stays within the window's half width of 700.
    Area("CardArea", window, {700, 470}, {-320, 125}, kAreaInk);
    Text("CardsHead", window, starmap_ui::Key("Strategy|BlackMarket_Cards"), 26, {660, 36}, {-320, 338}, kHeadInk);
    BuyCardContent = platform::UIFactory::CreateObject("BuyCardContent", window);
    BuyCardContent->SetSizeDelta({680, 360});
    BuyCardContent->SetAnchoredPosition({-320, 105});
    auto* cards = BuyCardContent->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    cards->SetSpacing(16);
    cards->SetChildAlignment(platform::TextAnchor::MiddleCenter);

    Area("TechArea", window, {580, 470}, {370, 125}, kAreaInk);
    Text("TechesHead", window, starmap_ui::Key("Strategy|BlackMarket_Teches"), 26, {540, 36}, {370, 338}, kHeadInk);
    TechContent = platform::UIFactory::CreateObject("TechContent", window);
    TechContent->SetSizeDelta({560, 340});
    TechContent->SetAnchoredPosition({370, 105});
    auto* techs = TechContent->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    techs->SetSpacing(30);
    techs->SetChildAlignment(platform::TextAnchor::MiddleCenter);
    // Both tech masks cover the same rectangle, and ShowTechArea shows at most one of them. They
    // end at y 300, which leaves the heading at 338 in view.
    TechAreaSoldOutMask = Mask("TechAreaSoldOutMask", window, {580, 400}, {370, 100},
                               starmap_ui::Key("Strategy|BlackMarket_SoldOut"));
    TechAreaLockMask = Mask("TechAreaLockMask", window, {580, 400}, {370, 100},
                            starmap_ui::Key("Strategy|BlackMarket_TechLocked"));

    Area("RandomArea", window, {700, 340}, {-320, -280}, kAreaInk);
    Text("RandomHead", window, starmap_ui::Key("Strategy|BlackMarket_Random"), 26, {660, 36}, {-320, -132}, kHeadInk);
    Random1 = UIRandomBuyArea::Build("Random1", window);
    platform::RectTransform::Of(Random1->gameObject())->SetAnchoredPosition({-475, -295});
    Random2 = UIRandomBuyArea::Build("Random2", window);
    platform::RectTransform::Of(Random2->gameObject())->SetAnchoredPosition({-165, -295});

    Area("ButtonArea", window, {580, 340}, {370, -280}, kAreaInk);
    BtnRefresh = PanelButton("BtnRefresh", window, starmap_ui::Key("Strategy|BlackMarket_Refresh"), {235, -235});
    RefreshMoneyContent = PriceStrip("RefreshMoneyContent", window, {235, -305});
    // Covers the button and its price together: the mask runs from y -190 to -340, the button from
    // -203 to -267 and the strip from -285 to -325.
    RefreshLockMask = Mask("RefreshLockMask", window, {250, 150}, {235, -265}, starmap_ui::Key("Strategy|BlackMarket_Locked"));
    BtnUpgrade = PanelButton("BtnUpgrade", window, starmap_ui::Key("Strategy|BlackMarket_Upgrade"), {505, -235});
    UpgradeMoneyContent = PriceStrip("UpgradeMoneyContent", window, {505, -305});
    UpgradeLockMask = Mask("UpgradeLockMask", window, {250, 150}, {505, -265}, starmap_ui::Key("Strategy|BlackMarket_Locked"));
    // Lies in the same place as UpgradeLockMask. RefreshBtnUpgrade turns the lock off when there
    // is no next level, so at most one of the two shows after it has run.
    MaxLevelBtnMask = Mask("MaxLevelBtnMask", window, {250, 150}, {505, -265}, starmap_ui::Key("Strategy|BlackMarket_MaxLevel"));
    BtnRefresh->onClick.AddListener([this] { OnClickRefresh(); });
    BtnUpgrade->onClick.AddListener([this] { OnClickUpgrade(); });
}

void UIPanelBlackMarket::OnShowViewStart() {
    UIPanelBase::OnShowViewStart();
    // The node icons are drawn over every strategy panel: they go while the market covers the map.
    if (platform::UIView* icons = UIManager::Instance().GetPanel("PanelStarNode")) {
        // Remembers whether the icons were showing, so that hiding the market does not bring back
        // icons that were already hidden before it opened.
        m_hidStarNodeIcons = icons->gameObject()->activeSelf();
        icons->gameObject()->SetActive(false);
    }
    AudioManager::Instance().SetState(CommonValue::AudioState::shop, CommonValue::AudioState::v_yes);
}

void UIPanelBlackMarket::OnHideViewStart() {
    AudioManager::Instance().SetState(CommonValue::AudioState::shop, CommonValue::AudioState::v_no);
    if (platform::UIView* icons = UIManager::Instance().GetPanel("PanelStarNode"); icons && m_hidStarNodeIcons)
        icons->gameObject()->SetActive(true);
    // Cleared so that a second hide without a show in between does not switch the icons on again.
    m_hidStarNodeIcons = false;
    UIPanelBase::OnHideViewStart();
}

// The run's refresh flag outranks a pending restore, so a stock that is due for renewal is not
// brought back from the save.
void UIPanelBlackMarket::Init() {
    Show();
    SaveDataStruct* run = SaveData::Data.get();
    if (run && run->IsRefreshBlackMarket) {
        Refresh();
        run->IsRefreshBlackMarket = false;
        // A restore still pending is dropped as well, or the next opening would put the saved
        // stock over the one just rolled.
        IsLoadFirst = false;
    } else if (IsLoadFirst) {
        // Spent even when the run holds no saved stock, so a restore is tried at most once until
        // OnLoaded arms it again.
        IsLoadFirst = false;
        if (run && run->BlackMarketData) RestoreFromSave();
    } else {
        // The offers stay as they stand. Only what can change between visits is redrawn: the tech
        // masks, the upgrade button and the prices.
        ShowTechArea();
        if (ConfigLine) {
            RefreshBtnUpgrade();
            RefreshBtnRefreshMoney();
        }
    }
    // Ownership is asked anew on all three paths, since it can differ from what the offers last
    // showed.
    RefreshOwnedTech();
}

// Needs a run that holds BlackMarketData; Init tests for both before calling. The saved lists are
// copied, so that fitting them and clearing unknown ids does not touch the record.
void UIPanelBlackMarket::RestoreFromSave() {
    SaveDataStruct& run = *SaveData::Data;
    const BlackMarketSet& saved = *run.BlackMarketData;
    ConfigLine = Levels()->GetItem(run.BlackMarketID);
    if (ConfigLine)
        AudioManager::Instance().SetState(CommonValue::AudioState::shoplevel, MyString::ToText(ConfigLine->AudioState));
    // The record is read by position: what it lacks counts as taken, what it has beyond the offers
    // is left alone; the record itself stays as it was until the next save writes the stock again.
    std::vector<std::string> cards = saved.CardsOnTable;
    if (cards.size() != static_cast<size_t>(kCardOffers))
        platform::Log::Warning(fmt::format("The saved black market holds {} card offers for {}; the missing ones "
                                           "show as taken and the extra ones are left out.",
                                           cards.size(), kCardOffers));
    // Two saved cards become three entries, the last one empty and so shown as taken; five are cut
    // to the first three.
    cards.resize(kCardOffers);
    auto* cardTable = ConfigManager::Instance().GetConfig<ConfigCard>();
    for (std::string& id : cards)
        if (!id.empty() && !HasRow(cardTable, id)) {
            platform::Log::Warning(fmt::format("The saved black market offers the unknown card \"{}\"; that offer "
                                               "shows as taken.", id));
            // The entry is emptied, not erased, so the offers after it keep their places.
            id.clear();
        }
    // An all-empty list would roll the offers: one empty entry per offer keeps them taken.
    RefreshBuyCard(&cards);
    SetRandomBuyGetOrLock(saved.RandomAreaGetIndex);
    auto restoreSlot = [](UIRandomBuyArea* slot, int number, int index, const std::string& card,
                          const UIRandomBuyArea::Exchange& exchange) {
        // A slot is restored only when its index names an existing offer. The last index stands
        // for the exchange, which also needs both of its currencies. If either test fails, the
        // slot gets the same call with -1 that Refresh uses to roll.
        if (index < 0 || index >= UIRandomBuyArea::OfferCount) {
            platform::Log::Warning(fmt::format("The saved black market shows offer {} in random slot {}, which has "
                                               "offers 0 to {}; the slot rolls a new one.",
                                               index, number, UIRandomBuyArea::OfferCount - 1));
            slot->RefreshRandomArea(-1, "", nullptr);
        } else if (index == UIRandomBuyArea::OfferCount - 1 && (!exchange[0] || !exchange[1])) {
            platform::Log::Warning(fmt::format("The saved exchange of random slot {} lacks its two currencies; the "
                                               "slot rolls a new offer.", number));
            slot->RefreshRandomArea(-1, "", nullptr);
        } else {
            slot->RefreshRandomArea(index, card, &exchange);
        }
    };
    restoreSlot(Random1, 1, saved.RandomArea1Index, saved.RandomArea1Card, saved.RandomArea1Exchange);
    restoreSlot(Random2, 2, saved.RandomArea2Index, saved.RandomArea2Card, saved.RandomArea2Exchange);
    RefreshBtnUpgrade();
    RefreshBtnRefreshMoney();
    std::vector<std::string> techs = saved.TechesOnTable;
    auto* techTable = ConfigManager::Instance().GetConfig<ConfigTech>();
    for (std::string& id : techs)
        if (!id.empty() && !HasRow(techTable, id)) {
            platform::Log::Warning(fmt::format("The saved black market offers the unknown tech \"{}\"; that slot "
                                               "stays empty.", id));
            id.clear();
        }
    // Techs are not kept by position as cards are: gaps are dropped here and RefreshTechArea pads
    // the end, so a tech saved behind an empty entry moves to the front.
    techs.erase(std::remove(techs.begin(), techs.end(), std::string()), techs.end());
    RefreshTechArea(&techs);
}

// Rolls the whole stock for the level the run stands at. It takes no payment: OnClickRefresh and
// OnClickUpgrade charge before they call it, while Init calls it without a charge.
void UIPanelBlackMarket::Refresh() {
    const std::string level = SaveData::Data ? SaveData::Data->BlackMarketID : std::string();
    // Read from the run each time, which is how an upgrade takes effect, and set before the rolls
    // because card ranks, techs and prices all come from this row.
    ConfigLine = Levels()->GetItem(level);
    if (ConfigLine)
        AudioManager::Instance().SetState(CommonValue::AudioState::shoplevel, MyString::ToText(ConfigLine->AudioState));
    RefreshBuyCard(nullptr);
    // Index 0 marks neither random slot as taken or locked, so both can be used again with the new
    // stock.
    SetRandomBuyGetOrLock(0);
    Random1->RefreshRandomArea(-1, "", nullptr);
    Random2->RefreshRandomArea(-1, "", nullptr);
    RefreshBtnUpgrade();
    RefreshBtnRefreshMoney();
    RefreshTechArea(nullptr);
}

// A list with entries is shown in its order, an empty id standing for a taken offer. A null
// pointer or an empty list rolls new cards.
void UIPanelBlackMarket::RefreshBuyCard(const std::vector<std::string>* cardIDs) {
    std::vector<std::shared_ptr<ItemConfigCard>> offers;
    auto* cardTable = ConfigManager::Instance().GetConfig<ConfigCard>();
    if (cardIDs && !cardIDs->empty()) {
        for (const std::string& id : *cardIDs) offers.push_back(id.empty() || !cardTable ? nullptr : cardTable->GetItem(id));
    } else {
        // One rank is drawn for each offer and equal ranks are counted together, so each rank
        // needs a single draw of cards: the ranks A, B, A give A 2 and B 1.
        RankTally tally;
        for (int i = 0; i < kCardOffers; ++i) {
            const std::string rank = GetWeightedRank();
            auto it = std::find_if(tally.begin(), tally.end(), [&](const auto& entry) { return entry.first == rank; });
            if (it == tally.end())
                tally.emplace_back(rank, 1);
            else
                ++it->second;
        }
        offers = GetPossibleCanBuyCards(tally);
        // The cards come back grouped by rank, and the shuffle breaks up the groups.
        Util::Shuffle(offers);
    }
    // The containers are made once and given new cards by later refreshes.
    if (BuyCardContent->transform()->childCount() == 0)
        for (int i = 0; i < kCardOffers; ++i) Factory::Instance().Create(CardContainerPrefabName, BuyCardContent->transform());
    for (int i = 0; i < BuyCardContent->transform()->childCount(); ++i) {
        auto* offer = BuyCardContent->transform()->GetChild(i)->gameObject()->GetComponent<UIBlackMarketCardContainer>();
        // When fewer cards than containers come back, the remaining containers get null and show
        // as taken.
        if (offer) offer->Init(i < static_cast<int>(offers.size()) ? offers[i] : nullptr, 1);
    }
    UIManager::Instance().ForceRebuildLayoutImmediate(BuyCardContent->transform());
}

// Picks a rank with a chance in proportion to its weight by walking the list and subtracting. With
// weights 60, 30 and 10 and a draw of 75, the first is passed and leaves 15, which is below 30, so
// the second rank is returned. Without a level row the rank is empty.
std::string UIPanelBlackMarket::GetWeightedRank() const {
    if (!ConfigLine) return {};
    int total = 0;
    for (const auto& pair : ConfigLine->CardRankWeights)
        if (pair) total += ValueOr(pair->Int);
    // If the weights add up to 0, the draw is 0, no weight lies above it, and the loop ends in the
    // empty rank.
    int r = total > 0 ? platform::Random::Range(0, total) : 0;
    for (const auto& pair : ConfigLine->CardRankWeights) {
        if (!pair) continue;
        const int weight = ValueOr(pair->Int);
        if (r < weight) return MyString::ToText(pair->Str);
        r -= weight;
    }
    return {};
}

// For each rank, gathers the matching cards from the primary sets of the run's professions and
// lets the main player draw the wanted number from them. The result is ordered by rank, not by
// offer.
std::vector<std::shared_ptr<ItemConfigCard>> UIPanelBlackMarket::GetPossibleCanBuyCards(const RankTally& ranksCardCount) const {
    std::vector<std::shared_ptr<ItemConfigCard>> result;
    auto* cardTable = ConfigManager::Instance().GetConfig<ConfigCard>();
    auto* professions = ConfigManager::Instance().GetConfig<ConfigProfession>();
    std::vector<std::string> professionIDs;
    // Repeated professions are dropped, since one listed twice would put each of its cards among
    // the candidates twice.
    if (SaveData::Data)
        for (const std::string& id : SaveData::Data->ProfessionsList)
            if (std::find(professionIDs.begin(), professionIDs.end(), id) == professionIDs.end()) professionIDs.push_back(id);
    Player* human = PlayerManager::Instance().GetMainPlayer();
    for (const auto& [rank, count] : ranksCardCount) {
        std::vector<std::shared_ptr<ItemConfigCard>> candidates;
        for (const std::string& professionID : professionIDs) {
            auto profession = professions ? professions->GetItem(professionID) : nullptr;
            if (!profession || !cardTable) continue;
            for (const auto& cardID : profession->PrimaryCardSet) {
                const std::string id = MyString::ToText(cardID);
                if (!HasRow(cardTable, id)) continue;
                auto card = cardTable->GetItem(id);
                // The candidates are narrowed before the draw, so the player's weighting only
                // chooses among cards of this rank that can be obtained.
                if (card && MyString::ToText(card->CardRank) == rank && !card->IsCannotGet()) candidates.push_back(card);
            }
        }
        if (human) {
            auto drawn = human->GetRandomRewardCardsWithWeight(candidates, count);
            result.insert(result.end(), drawn.begin(), drawn.end());
        } else {
            // Without a main player nothing can be drawn; null entries keep the count right and
            // the offers show as taken.
            for (int i = 0; i < count; ++i) result.push_back(nullptr);
        }
    }
    return result;
}

// Shows the given techs in order. With no list or an empty one it asks the strategy manager for
// two unbought techs that suit the current level.
void UIPanelBlackMarket::RefreshTechArea(const std::vector<std::string>* techIDs) {
    if (TechContent->transform()->childCount() == 0)
        for (int i = 0; i < 2; ++i) Factory::Instance().Create("ItemTech", TechContent->transform());
    const int children = TechContent->transform()->childCount();
    const bool given = techIDs && !techIDs->empty();
    std::vector<std::string> list = given ? *techIDs : StrategyManager::Instance().GetUnboughtTechIDs(ConfigLine.get(), 2);
    while (static_cast<int>(list.size()) < children) list.emplace_back();
    // Empty entries were added before this shuffle, so a single rolled tech can land in either
    // slot. A given list keeps its order.
    if (!given) Util::Shuffle(list);
    // Owned techs still count as offers here, so a stock of bought techs shows its owned masks and
    // not the sold-out mask.
    IsNoValidTeches = std::none_of(list.begin(), list.end(), [](const std::string& id) { return !id.empty(); });
    for (int i = 0; i < children; ++i) {
        platform::GameObject* child = TechContent->transform()->GetChild(i)->gameObject();
        const std::string id = list.front();
        list.erase(list.begin());
        if (id.empty()) {
            // An inactive child marks an empty slot, and OnSaveSync leaves it out of the saved
            // techs by that flag.
            child->SetActive(false);
            continue;
        }
        child->SetActive(true);
        auto tech = std::make_shared<Tech>();
        tech->Init(id);
        if (auto* offer = child->GetComponent<ItemTech>()) {
            offer->Init(tech);
            // A restored stock can contain a tech the player already owns; it stays in its slot
            // under the mask.
            if (StrategyManager::Instance().PlayerOwnTech(id)) offer->ShowOwnedMask();
        }
    }
    UIManager::Instance().ForceRebuildLayoutImmediate(TechContent->transform());
    // Comes after IsNoValidTeches is set, because the sold-out mask depends on it.
    ShowTechArea();
}

// Trading is open when the value is above 0. The lock comes before the sold-out notice: while
// trading is closed only the lock shows, even with no techs on offer.
void UIPanelBlackMarket::ShowTechArea() {
    const bool open = StrategyManager::Instance().IsOpenTechTrading > 0;
    ExtendFunc::TrySetActive(TechAreaLockMask->gameObject(), !open);
    ExtendFunc::TrySetActive(TechAreaSoldOutMask->gameObject(), open && IsNoValidTeches);
}

// Sets the owned mask in both directions, because a slot's widget is reused from one stock to the
// next and may carry a mask that no longer applies.
void UIPanelBlackMarket::RefreshOwnedTech() {
    for (int i = 0; i < TechContent->transform()->childCount(); ++i) {
        platform::GameObject* child = TechContent->transform()->GetChild(i)->gameObject();
        auto* offer = child->GetComponent<ItemTech>();
        if (child->activeSelf() && offer && offer->ConfigLine && !offer->ConfigLine->ID.empty()) {
            if (StrategyManager::Instance().PlayerOwnTech(offer->ConfigLine->ID))
                offer->ShowOwnedMask();
            else
                offer->HideOwnedMask();
        } else {
            // A slot without a tech row has nothing to offer and is put away, whatever its state
            // was.
            child->SetActive(false);
        }
    }
}

// Taking one random slot locks the other. Index 1 marks the first as taken and locks the second, 2
// does the reverse, and 0 clears both; OnSaveSync stores the same numbers in RandomAreaGetIndex.
void UIPanelBlackMarket::SetRandomBuyGetOrLock(int index) {
    Random1->SetGet(index == 1);
    Random1->SetLock(index == 2);
    Random2->SetGet(index == 2);
    Random2->SetLock(index == 1);
}

void UIPanelBlackMarket::OnBuyRandomFinish(UIRandomBuyArea* area) {
    // The event names the slot by pointer, and anything other than Random1 is counted as the
    // second slot.
    SetRandomBuyGetOrLock(area == Random1 ? 1 : 2);
}

// Gives null when no level row is loaded or the row names no next level. Callers take null to mean
// that there is nothing to upgrade to.
std::shared_ptr<ItemConfigBlackMarket> UIPanelBlackMarket::NextLevelRow() const {
    if (!ConfigLine) return nullptr;
    const std::string next = MyString::ToText(ConfigLine->NextLevel);
    return next.empty() ? nullptr : Levels()->GetItem(next);
}

// Shows either the upgrade button with its price or the mask for the highest level, and puts the
// level's name in the title.
void UIPanelBlackMarket::RefreshBtnUpgrade() {
    const bool hasNext = NextLevelRow() != nullptr;
    ExtendFunc::TrySetActive(BtnUpgrade->gameObject(), hasNext);
    ExtendFunc::TrySetActive(MaxLevelBtnMask->gameObject(), !hasNext);
    Title->SetText(ConfigLine ? starmap_ui::TextOf(ConfigLine->Name) : std::string());
    if (hasNext) {
        RefreshBtnUpgradeMoney();
    } else {
        Factory::Instance().DestroyChildren(UpgradeMoneyContent->transform());
        // RefreshBtnUpgradeMoney, which otherwise sets this mask, is not called on this branch, so
        // a lock left from before has to be removed here.
        ExtendFunc::TrySetActive(UpgradeLockMask->gameObject(), false);
    }
}

void UIPanelBlackMarket::RefreshBtnUpgradeMoney() {
    auto next = NextLevelRow();
    // The upgrade price stands on the row of the level being bought, and OnClickUpgrade charges
    // from that same row.
    FillPrice(UpgradeMoneyContent, next ? next->UpgradeCost : std::vector<std::shared_ptr<StringIntPair>>{});
    ExtendFunc::TrySetActive(UpgradeLockMask->gameObject(), StrategyManager::Instance().IsOpenBlackMarketUpgrade <= 0);
}

void UIPanelBlackMarket::RefreshBtnRefreshMoney() {
    // Unlike the upgrade, a refresh is priced by the current level's own row.
    FillPrice(RefreshMoneyContent, ConfigLine ? ConfigLine->RefreshCost : std::vector<std::shared_ptr<StringIntPair>>{});
    ExtendFunc::TrySetActive(RefreshLockMask->gameObject(), StrategyManager::Instance().IsOpenBlackMarketRefresh <= 0);
}

void UIPanelBlackMarket::RefreshButtons() {
    RefreshBtnUpgrade();
    RefreshBtnRefreshMoney();
}

// Ignores which currency changed and by how much, and recolours both prices against the present
// money.
void UIPanelBlackMarket::RefreshBtnMoney(std::string, int) {
    if (!ConfigLine) return;
    RecolourPrice(RefreshMoneyContent, ConfigLine->RefreshCost);
    if (auto next = NextLevelRow()) RecolourPrice(UpgradeMoneyContent, next->UpgradeCost);
}

void UIPanelBlackMarket::OnClickRefresh() {
    auto& ui = UIManager::Instance();
    // The mask already covers a locked button; the check is repeated here so that the click itself
    // cannot go through. Nothing is paid until the unlock, the level row and the money have all
    // been tested.
    if (StrategyManager::Instance().IsOpenBlackMarketRefresh <= 0) {
        ui.ShowMessage(starmap_ui::Key("Strategy|Refresh_Is_Not_Unlock"), 1);
        return;
    }
    if (!ConfigLine) return;
    auto& money = MoneyManager::Instance();
    if (!money.IsMoneyEnough(&ConfigLine->RefreshCost)) {
        ui.ShowMessageNotEnoughResources();
        return;
    }
    // Paid before the roll. The new stock also replaces offers already taken and frees both random
    // slots.
    money.Cost(ConfigLine->RefreshCost);
    Refresh();
}

void UIPanelBlackMarket::OnClickUpgrade() {
    // Held in a local before the level changes, so the price, the message and the check all refer
    // to the same row.
    auto next = NextLevelRow();
    if (!next) return;
    auto& ui = UIManager::Instance();
    if (StrategyManager::Instance().IsOpenBlackMarketUpgrade <= 0) {
        ui.ShowMessage(starmap_ui::Key("Strategy|Upgrade_Is_Not_Unlock"), 1);
        return;
    }
    auto& money = MoneyManager::Instance();
    if (!money.IsMoneyEnough(&next->UpgradeCost)) {
        ui.ShowMessageNotEnoughResources();
        return;
    }
    money.Cost(next->UpgradeCost);
    ui.ShowMessage(starmap_ui::TextOf(next->Name), 0.5f);
    // ConfigLine is still the old level at this point, so its NextLevel is the id just paid for.
    // Refresh then loads that row and rolls a stock for it; the other order would roll for the old
    // level.
    if (SaveData::Data) SaveData::Data->BlackMarketID = MyString::ToText(ConfigLine->NextLevel);
    Refresh();
}

// Finishes a purchase with the sound, the card's way to the deck button and the entry in the run's
// deck. It takes no money here.
void UIPanelBlackMarket::OnPlayerBuyCard(Card* card) {
    if (!card) return;
    auto config = ConfigGlobalSetting::GetConfig();
    if (config && config->BuyItemSFX) config->BuyItemSFX->Play(static_cast<platform::GameObject*>(nullptr));
    UIBtnCheckDeck* deck = UIBtnCheckDeck::Instance.Get();
    MainScene* scene = MainScene::Instance();
    platform::Transform* layer = scene && scene->UIVFXLayer ? scene->UIVFXLayer->transform() : nullptr;
    // Fetched before the card is animated or removed, since the deck entry is added last and
    // should not depend on the card still being there.
    std::shared_ptr<OneCard> instance = card->ThisOneCard;
    const int angle = ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::HandMoveToDiscardRotation);
    const float duration = ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::CardMoveAnimationDuraion);
    // The flight needs the deck button as its target. Without one the card is removed at once, and
    // the run's deck gains the entry either way.
    if (deck)
        CardManager::Instance().StartCardMoveAnimation(card, std::nullopt, deck->transform(), platform::PathType::Linear,
                                                       layer, platform::Rect{}, true, true, true, angle, true,
                                                       platform::Vector3::zero(), false, duration, false, nullptr, 0);
    else
        CardManager::Instance().RemoveCard(card);
    if (SaveData::Data && instance) SaveData::Data->AddCardToDeck(instance);
}

void UIPanelBlackMarket::OnSaveSync(int index) {
    // Before the containers exist there is no stock to read, so the saved one is kept; otherwise a
    // save made before the market was first opened would wipe it.
    if (index == 0 || BuyCardContent->transform()->childCount() == 0 || !SaveData::Data) return;
    SaveDataStruct& run = *SaveData::Data;
    if (!run.BlackMarketData) run.BlackMarketData.emplace();
    BlackMarketSet& data = *run.BlackMarketData;
    data.CardsOnTable.clear();
    for (int i = 0; i < BuyCardContent->transform()->childCount(); ++i) {
        auto* offer = BuyCardContent->transform()->GetChild(i)->gameObject()->GetComponent<UIBlackMarketCardContainer>();
        // Cards are stored by position, with an empty string for a taken offer. After the second
        // of three is bought the list reads id, empty, id, and RestoreFromSave puts both cards
        // back in their places.
        data.CardsOnTable.push_back(!offer || offer->IsHiden() || !offer->ConfigLine ? std::string() : offer->ConfigLine->ID);
    }
    data.TechesOnTable.clear();
    for (int i = 0; i < TechContent->transform()->childCount(); ++i) {
        platform::GameObject* child = TechContent->transform()->GetChild(i)->gameObject();
        auto* offer = child->GetComponent<ItemTech>();
        // Techs are stored without gaps, leaving out inactive slots; owned ones stay in the list
        // and get their mask again when shown.
        if (child->activeSelf() && offer && offer->ConfigLine) data.TechesOnTable.push_back(offer->ConfigLine->ID);
    }
    Random1->Sync1(data);
    Random2->Sync2(data);
    // Written from the slots' own sold-out state, in the numbering that SetRandomBuyGetOrLock
    // reads back.
    data.RandomAreaGetIndex = Random1->GetIsSoldOut() ? 1 : Random2->GetIsSoldOut() ? 2 : 0;
}

// Only arms the restore; Init carries it out when the market is next opened. A run without a saved
// stock leaves the flag as it was.
void UIPanelBlackMarket::OnLoaded() {
    if (SaveData::Data && SaveData::Data->BlackMarketData) IsLoadFirst = true;
}

void UIPanelBlackMarket::OnClickBG() {
    if (IsShow()) Hide();
}

void UIPanelBlackMarket::OnClickStrategyMask() {
    // The listener stays registered while the market is hidden, so a click on the strategy mask
    // can arrive when there is nothing to close.
    if (IsShow()) Hide();
}
