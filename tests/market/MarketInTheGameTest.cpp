// The shipped game driven as a player: a run builds the smugglers' den, which unlocks the banner's
// black-market button; a double-click buys a card into the deck, a tech offer pays its shown price
// and shows it owned, a card action opens the deck and acts on the picked card, and after leaving
// through the pause menu Continue brings back the same stock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "campaign/ItemTechCards.h"
#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "campaign/Tech.h"
#include "campaign/UIActionToCard.h"
#include "campaign/UIMoneyIcon.h"
#include "campaign/UIRandomBuyArea.h"
#include "cards/Card.h"
#include "cards/UIPanelShowCards.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/RandomInt.h"
#include "data/StringIntPair.h"
#include "data/StringRandomIntPair.h"
#include "data/records/OneCard.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIPanelESC.h"
#include "input/CancelKeyManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIBlackMarketCardContainer.h"
#include "starmap/UIPanelBlackMarket.h"
#include "MarketReading.h"
#include "support/RunOnStarMap.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "ui/UIBtn.h"
#include "ui/UIManager.h"

namespace {

using market_test::CardIDs;
using market_test::Kind;
using market_test::TechIDs;

// Starts the game from its first scene on the shipped tables, without fixture rows. Tests that
// need a predictable stock change the loaded rows in memory instead.
class MarketInTheGame : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        // Set before the first scene loads so that the start-up finds the language; the English
        // window title checked later depends on it.
        platform::Application::SetCommandLineArgs({"startactics", "-lang-en_US"});
        GameScenes::Register();
        platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
        // The panel may not exist yet in the first frames, hence the null check ahead of
        // IsVisible. The profile is waited for as well, because a visible menu alone does not show
        // that it has been loaded.
        ASSERT_TRUE(ui.WaitUntil(
            [] {
                platform::UIView* menu = UIManager::Instance().GetPanel("PanelMainMenu");
                return menu && menu->IsVisible() && UserData::Data;
            },
            "the main menu"));
        ASSERT_TRUE(testing_support::PassTitle(ui, "Cancel"));
        ASSERT_TRUE(ui.WaitUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, "the studio show", 900));
        ASSERT_TRUE(testing_support::StartRunOnStarMap(ui));
        ui.Frames(10);
    }

    static UIPanelBlackMarket* Panel() { return UIPanelBlackMarket::Get(); }
    // The node the run starts beside, the one a new run can see.
    static StarNode* UncoveredNode() {
        StarNode* found = nullptr;
        // Foreach visits every node, so `!found` is what keeps the first match from being replaced
        // by a later one. The result stays null when all nodes are hidden.
        StarNodeManager::Instance().Foreach([&](StarNode* node) {
            if (!found && node->Status != EStarNodeStatus::Hidden) found = node;
        });
        return found;
    }
    // Leaves through the pause menu, which saves, and comes back with Continue.
    void LeaveAndContinue() {
        // A failed ASSERT leaves only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE. Escape is pressed only after the count of blocks is back at 0.
        ASSERT_TRUE(ui.WaitUntil([] { return UIPanelESC::Blocks == 0; }, "the map to take input", 300));
        ui.PressKey(platform::KeyCode::Escape);
        ASSERT_TRUE(ui.WaitVisible("PanelESC/MenuInStrategy/BtnMainMenu", 60));
        ASSERT_TRUE(ui.Click("PanelESC/MenuInStrategy/BtnMainMenu"));
        ASSERT_TRUE(ui.WaitVisible("UIQuestion/Panel/Node/ButtonContent/Btn1", 60));
        ASSERT_TRUE(ui.Click("UIQuestion/Panel/Node/ButtonContent/Btn1"));
        ASSERT_TRUE(ui.WaitUntil([] { return UIManager::Instance().GetPanel("PanelMainMenu")->IsVisible(); },
                                 "the main menu", 600));
        ASSERT_TRUE(ui.WaitVisible(testing_support::MainMenuButton("BtnContinue"), 600));
        // Being visible is not enough for a click: the button can be on the screen while it does
        // not yet take input, so both states are waited for in turn.
        ASSERT_TRUE(ui.WaitUntil([&] { return ui.IsInteractable(testing_support::MainMenuButton("BtnContinue")); },
                                 "Continue", 120));
        ASSERT_TRUE(ui.Click(testing_support::MainMenuButton("BtnContinue")));
        // Waits for the strategy state and for the blocks to clear, so that the caller can press
        // the banner's button straight away.
        ASSERT_TRUE(ui.WaitUntil([] { return StrategyManager::Instance().IsInStrategy() && UIPanelESC::Blocks == 0; },
                                 "the star map again", 1200));
    }
    // Builds the den on the node the run starts beside.
    bool UnlockMarket() {
        StarNode* node = UncoveredNode();
        if (!node) return false;
        // Success is read from IsOpenBlackMarket, a number compared with 0, and not from the build
        // call. Without a visible node the method returns false before it builds anything.
        node->BuildStructure("main_structure_7", true, false, true);
        return StrategyManager::Instance().IsOpenBlackMarket > 0;
    }
    // Follows the run's current level id, so it needs a loaded run record and gives another row
    // once the market has been upgraded.
    static std::shared_ptr<ItemConfigBlackMarket> Level() {
        return ConfigManager::Instance().GetConfig<ConfigBlackMarket>()->GetItem(SaveData::Data->BlackMarketID);
    }
    // The banner's market button, as a player opens the market.
    bool OpenMarket() {
        if (!ui.WaitVisible(kMarketButton, 120) || !ui.Click(kMarketButton)) return false;
        // Panel() is checked for null first because the panel need not exist before the first
        // opening. A bool is returned instead of asserting here, so the caller decides how a
        // failure ends the test.
        return ui.WaitUntil([] { return Panel() && Panel()->IsShow(); }, "the black market", 60);
    }
    static constexpr const char* kMarketButton = "PanelBanner/Node/Buttons/BtnOpenBlackMarket";
    // Passes over card widgets without a deck entry behind them, as the caller reads the id
    // through ThisOneCard. Returns null when no shown card has one.
    static Card* FirstCardInPanel() {
        for (Card* card : UIPanelShowCards::Get()->gameObject()->GetComponentsInChildren<Card>(false))
            if (card && card->ThisOneCard) return card;
        return nullptr;
    }

    testing_support::UiDriver ui{3000};
};

// Buys one thing of each sort, notes what the market shows after that, and compares the notes with
// what it shows once the run has been left and continued. The order matters: the notes must be
// taken after the last purchase and before the market closes.
TEST_F(MarketInTheGame, BuyCardsTechsAndActionsThenContinueToTheSameStock) {
    auto& money = MoneyManager::Instance();
    // Every tech of the run is priced 10 to 20 here and does nothing when bought, so that the shown
    // amount is the one to watch.
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigTech>()->GetAllItems()) {
        // Done before the market is first opened, so that no offer rolled below carries a shipped
        // price.
        auto price = std::make_shared<StringRandomIntPair>();
        price->Str = MyString::From("main_money_1");
        price->RndInt = std::make_shared<RandomInt>(MyInt::From(10), MyInt::From(20));
        // A single entry makes a single money icon, which lets the check further down read the
        // whole price from the first icon.
        row->Cost = {price};
        row->Effects.clear();
    }
    ASSERT_TRUE(UnlockMarket()) << "the den opens the market";
    EXPECT_GT(StrategyManager::Instance().IsOpenBlackMarketRefresh, 0);
    EXPECT_GT(StrategyManager::Instance().IsOpenTechTrading, 0);
    // Enough for the restock, the copy, the card and the tech together, so that none of them is
    // refused for want of money.
    money.SetMoney("main_money_1", 1000);
    ASSERT_TRUE(OpenMarket());
    EXPECT_EQ(ui.Text("PanelBlackMarket/Window/Title"), "Black Market: Back Alley");

    // A paid restock of copies only: the action opens the deck and copies the picked card.
    auto level = Level();
    // The chained assignment lets the four fields share one zero object, replacing the pointers
    // and leaving the old values alone. The stock already on show is not touched; the weights
    // count when the restock below rolls the slots.
    level->BuyCardFromOtherProfessionWeight = level->ExhaustCardWeight = level->MorphCardWeight =
        level->MoneyExchangeWeight = MyInt::From(0);
    level->CopyCardWeight = MyInt::From(1);
    ASSERT_TRUE(ui.Click("PanelBlackMarket/Window/BtnRefresh"));
    ASSERT_EQ(Kind(Panel()->Random1), 2);
    // Child 2 is the copy action, the same index that Kind has just confirmed as the shown offer.
    auto* copy = Panel()->Random1->Content->transform()->GetChild(2)->gameObject()->GetComponent<UIActionToCard>();
    ASSERT_TRUE(ui.Click(copy->Container->gameObject()));
    ASSERT_TRUE(ui.WaitUntil([] { return UIPanelShowCards::Get()->IsShow(); }, "the deck", 60));
    Card* picked = FirstCardInPanel();
    ASSERT_TRUE(picked);
    // Copied as text before the click, so the comparison does not depend on the card widget still
    // standing once the deck panel has closed.
    const std::string pickedID = picked->ThisOneCard->ID;
    const size_t deckBefore = SaveData::Data->PlayerDeck.size();
    ASSERT_TRUE(ui.Click(picked->gameObject()));
    // The picked card is acted on while the panel goes away, so the deck's size is compared only
    // after this wait.
    ASSERT_TRUE(ui.WaitUntil([] { return UIPanelShowCards::Get()->IsHide(); }, "the deck to close", 120));
    ASSERT_EQ(SaveData::Data->PlayerDeck.size(), deckBefore + 1);
    EXPECT_EQ(SaveData::Data->PlayerDeck.back()->ID, pickedID);
    // One stock allows one purchase from the two slots: the used slot is marked sold out and the
    // other one gets its lock.
    EXPECT_TRUE(Panel()->Random1->GetIsSoldOut());
    EXPECT_TRUE(Panel()->Random2->LockMask->gameObject()->activeSelf());

    // A double-click buys a card offer into the deck.
    auto* offer = Panel()->BuyCardContent->transform()->GetChild(0)->gameObject()->GetComponent<UIBlackMarketCardContainer>();
    ASSERT_TRUE(offer->Card && offer->ConfigLine);
    const std::string cardID = offer->ConfigLine->ID;
    const size_t deck = SaveData::Data->PlayerDeck.size();
    // Read again here because the restock has already taken money since the 1000 were set.
    int before = money.GetMoney("main_money_1");
    int price = 0;
    // Adds up the entries of the cost, for example 20 and 10 to 30. The sum is compared with
    // main_money_1 alone, so it counts on the offer being priced in that money.
    for (const auto& pair : offer->Cost) price += ValueOr(pair->Int);
    ASSERT_TRUE(ui.DoubleClick(offer->Card->gameObject()));
    ASSERT_EQ(SaveData::Data->PlayerDeck.size(), deck + 1);
    EXPECT_EQ(SaveData::Data->PlayerDeck.back()->ID, cardID);
    EXPECT_EQ(money.GetMoney("main_money_1"), before - price);
    EXPECT_TRUE(offer->IsHiden());

    // A tech offer pays exactly its shown amount and shows it owned.
    ItemTech* tech = Panel()->TechContent->transform()->GetChild(0)->gameObject()->GetComponent<ItemTech>();
    ASSERT_TRUE(tech->gameObject()->activeSelf() && tech->Owner);
    auto* icon = tech->MoneyContent->transform()->GetChild(0)->gameObject()->GetComponent<UIMoneyIcon>();
    // Taken from the drawn label and not from the price data, so a label that differs from the
    // amount paid is caught. With 900 in hand and "14" on the icon, 886 must be left.
    const int shown = std::stoi(icon->Count->text());
    EXPECT_GE(shown, 10);
    EXPECT_LE(shown, 20);
    before = money.GetMoney("main_money_1");
    ASSERT_TRUE(ui.Click(tech->gameObject()));
    EXPECT_EQ(money.GetMoney("main_money_1"), before - shown);
    EXPECT_TRUE(StrategyManager::Instance().PlayerOwnTech(tech->Owner->ID));
    // Unlike a bought card, a bought tech stays on show under its mask. IsHiden is therefore false
    // here, and TechIDs goes on listing the tech.
    EXPECT_FALSE(tech->IsHiden()) << "the owned mask shows";
    const std::string ownedTech = tech->Owner->ID;

    // Notes the stock after all purchases; the first card id is already empty and the first tech
    // already owned.
    const std::vector<std::string> cards = CardIDs();
    const std::vector<std::string> techs = TechIDs();
    const int kind2 = Kind(Panel()->Random2);
    const int moneyLeft = money.GetMoney("main_money_1");
    Panel()->Hide();
    // Both conditions matter for the next step, which presses Escape and expects the pause menu
    // and not a closing market.
    ASSERT_TRUE(ui.WaitUntil([] { return UIPanelESC::Blocks == 0 && Panel()->IsHide(); }, "the market to close", 300));
    EXPECT_TRUE(CancelKeyManager::Instance().CancelStack.empty()) << "nothing of the market is left to cancel";

    ASSERT_NO_FATAL_FAILURE(LeaveAndContinue());
    ui.Frames(10);
    EXPECT_EQ(money.GetMoney("main_money_1"), moneyLeft);
    EXPECT_GT(StrategyManager::Instance().IsOpenBlackMarket, 0) << "the den stands again";
    ASSERT_TRUE(OpenMarket());
    // The panel and its widgets are looked up anew from here on; no pointer taken before leaving
    // is used again.
    EXPECT_EQ(CardIDs(), cards);
    EXPECT_EQ(CardIDs()[0], "") << "the bought card stays taken";
    EXPECT_EQ(TechIDs(), techs);
    auto* again = Panel()->TechContent->transform()->GetChild(0)->gameObject()->GetComponent<ItemTech>();
    // Compares the first offer with the tech bought earlier, which shows that the order of the
    // techs was kept and not just the set.
    EXPECT_EQ(again->ConfigLine->ID, ownedTech);
    EXPECT_FALSE(again->IsHiden()) << "still owned";
    EXPECT_EQ(Kind(Panel()->Random1), 2);
    // The second slot's kind was only noted earlier, never required to be a certain one, so it is
    // compared with the note.
    EXPECT_EQ(Kind(Panel()->Random2), kind2);
    EXPECT_TRUE(Panel()->Random1->GetIsSoldOut());
    EXPECT_TRUE(Panel()->Random2->LockMask->gameObject()->activeSelf());
}

// Uses two ranks that exclude each other, one for each roll, so the shown ranks tell which roll a
// stock came from.
TEST_F(MarketInTheGame, AWonBattleRollsANewStockEvenAcrossSaveAndContinue) {
    ASSERT_TRUE(UnlockMarket());
    MoneyManager::Instance().SetMoney("main_money_1", 100);
    // Set before the first opening, as that is when the first stock is rolled. A single entry
    // leaves the roll no other rank.
    Level()->CardRankWeights = {StringIntPair::From("main_cardrank_1", 1)};
    ASSERT_TRUE(OpenMarket());
    for (auto* offer : market_test::CardOffers())
        EXPECT_EQ(MyString::ToText(offer->ConfigLine->CardRank), "main_cardrank_1") << offer->ConfigLine->ID;
    const std::vector<std::string> first = CardIDs();
    Panel()->Hide();
    ASSERT_TRUE(ui.WaitUntil([] { return Panel()->IsHide(); }, "the market to close", 300));
    // The battle result's step after a won battle asks for a new stock.
    StrategyManager::Instance().PrepareInitStrategy(true, true, false, false);
    // The step only raises the flag; the new roll waits for the next opening.
    ASSERT_TRUE(SaveData::Data->IsRefreshBlackMarket);
    ASSERT_NO_FATAL_FAILURE(LeaveAndContinue());
    ASSERT_TRUE(SaveData::Data->IsRefreshBlackMarket) << "the flag was saved";
    // The table rows are those of the running program: the second roll can only give the second rank.
    Level()->CardRankWeights = {StringIntPair::From("main_cardrank_2", 1)};
    ASSERT_TRUE(OpenMarket());
    // Opening the market uses the flag up, so a further opening would keep the new stock.
    EXPECT_FALSE(SaveData::Data->IsRefreshBlackMarket);
    // A card row has one rank, so a stock of the first rank and one of the second share no id and
    // the lists cannot match by chance.
    EXPECT_NE(CardIDs(), first);
    for (auto* offer : market_test::CardOffers()) {
        // Checked before the rank is read, because an offer that rolled no card has no row to read
        // it from.
        ASSERT_TRUE(offer->ConfigLine);
        EXPECT_EQ(MyString::ToText(offer->ConfigLine->CardRank), "main_cardrank_2") << offer->ConfigLine->ID;
    }
}

}  // namespace
