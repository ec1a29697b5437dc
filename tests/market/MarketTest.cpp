// The black market of a run: what the first opening rolls and later openings keep, the flag of a won
// battle, rank weights, the paid restock and the upgrade, buying a card offer, and the stock written
// to the run record and restored from it.
#include "MarketFixture.h"

#include "support/SoundRecord.h"

namespace market_test {
namespace {

// Adds nothing to the fixture but a suite name of its own for the cases below.
class Market : public MarketFixture {};

TEST_F(Market, FirstOpeningRollsEveryOfferAndReopeningShowsTheSame) {
    // Forgets the sounds of the set-up, so the states read below come from this opening.
    testing_support::ClearSoundRecords();
    ASSERT_TRUE(SaveData::Data->IsRefreshBlackMarket) << "a new run asks for a roll";
    Open();
    ASSERT_TRUE(Panel() && Panel()->IsShow());
    EXPECT_FALSE(SaveData::Data->IsRefreshBlackMarket);
    EXPECT_EQ(Panel()->ConfigLine->ID, "fixture_market_1");
    EXPECT_EQ(testing_support::LastState("shop"), "yes");
    EXPECT_EQ(testing_support::LastState("shoplevel"), MyString::ToText(Level("fixture_market_1")->AudioState));
    EXPECT_EQ(ui.Text("PanelBlackMarket/Window/Title"), T("Strategy|main_blackmarket_1_Name"));
    const std::vector<std::string> cards = CardIDs();
    // The three cards and two techs are what the fixture level puts on the table; another level
    // row may call for other numbers.
    ASSERT_EQ(cards.size(), 3u);
    for (const std::string& id : cards) EXPECT_FALSE(id.empty()) << "every rolled offer has a card";
    const std::vector<std::string> techs = TechIDs();
    EXPECT_EQ(techs.size(), 2u);
    // rfind with position 0 can match only at the very start, which makes this a test for the
    // prefix.
    for (const std::string& id : techs) EXPECT_EQ(id.rfind("fixture_tech_", 0), 0u) << id;
    const int kind1 = Kind(Panel()->Random1), kind2 = Kind(Panel()->Random2);
    EXPECT_GE(kind1, 0);
    EXPECT_GE(kind2, 0);

    Close();
    EXPECT_EQ(testing_support::LastState("shop"), "no");
    Open();
    // The first opening cleared the flag, so this one has to show the kept stock, in the same
    // order and with the same slot kinds.
    EXPECT_EQ(CardIDs(), cards);
    EXPECT_EQ(TechIDs(), techs);
    EXPECT_EQ(Kind(Panel()->Random1), kind1);
    EXPECT_EQ(Kind(Panel()->Random2), kind2);
}

TEST_F(Market, RankWeightsOfferOnlyTheRanksWithWeight) {
    // Has to come before Open, which rolls the first stock. Rank 2 holds 5 of a total of 5, so any
    // other positive weight would do the same.
    Level("fixture_market_1")->CardRankWeights = Pairs({{"main_cardrank_1", 0}, {"main_cardrank_2", 5}});
    Open();
    // The first pass looks at the stock rolled by the opening, and each later pass at the stock of
    // the refresh that ended the pass before it.
    for (int roll = 0; roll < 6; ++roll) {
        for (auto* offer : CardOffers()) {
            ASSERT_TRUE(offer->ConfigLine);
            EXPECT_EQ(MyString::ToText(offer->ConfigLine->CardRank), "main_cardrank_2") << offer->ConfigLine->ID;
        }
        Panel()->Refresh();
    }
}

TEST_F(Market, WeightsThatAddUpToNothingShowEveryCardOfferTaken) {
    // With a total weight of 0 no rank can be drawn: GetWeightedRank returns an empty string, and
    // each offer is shown as taken under its mask instead of keeping an old card.
    Level("fixture_market_1")->CardRankWeights = Pairs({{"main_cardrank_1", 0}, {"main_cardrank_2", 0}});
    Open();
    EXPECT_EQ(Panel()->GetWeightedRank(), "");
    for (auto* offer : CardOffers()) {
        EXPECT_TRUE(offer->IsHiden());
        EXPECT_TRUE(offer->GetMask->gameObject()->activeSelf());
    }
}

TEST_F(Market, AWonBattleRollsTheNextOpeningAnewEvenAfterSaveAndContinue) {
    Open();
    const std::vector<std::string> before = CardIDs();
    // The roll would now give only the second rank: a kept stock would still show the first one's.
    Level("fixture_market_1")->CardRankWeights = Pairs({{"main_cardrank_1", 0}, {"main_cardrank_2", 5}});
    // Called without a Close, and the changed weights must not matter yet, as only a roll reads
    // them.
    Open();
    EXPECT_EQ(CardIDs(), before) << "without the flag the stock stays";
    // Raised by hand in place of a won battle. The stored record now holds both the old stock and
    // the flag, so the next opening has to choose between them.
    SaveData::Data->IsRefreshBlackMarket = true;
    SaveAndContinue();
    ASSERT_TRUE(SaveData::Data->IsRefreshBlackMarket);
    Open();
    EXPECT_FALSE(SaveData::Data->IsRefreshBlackMarket);
    for (auto* offer : CardOffers())
        EXPECT_EQ(MyString::ToText(offer->ConfigLine->CardRank), "main_cardrank_2") << "the flag wins over the restore";
}

TEST_F(Market, BuyingACardOfferPaysExactlyAndAddsItToTheDeck) {
    Open();
    UIBlackMarketCardContainer* offer = CardOffers()[1];
    // Puts a card with a known price into the second offer, as the rolled one could cost any
    // amount.
    offer->Init(ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem("fixture_card_priced"), 1);
    ASSERT_EQ(Amounts(offer->MoneyContent), std::vector<int>{30});
    const size_t deck = SaveData::Data->PlayerDeck.size();
    // One short of the price of 30, so the purchase must be refused and leave money, deck and
    // offer as they were.
    Money().SetMoney("main_money_1", 29);
    ASSERT_TRUE(ui.DoubleClick(offer->Card->gameObject()));
    EXPECT_TRUE(MessageShows(T("Strategy|Not_Enough_Resources")));
    EXPECT_EQ(Money().GetMoney("main_money_1"), 29);
    EXPECT_EQ(SaveData::Data->PlayerDeck.size(), deck);
    EXPECT_FALSE(offer->IsHiden());

    // More than the price, so that the exact payment shows: 45 - 30 leaves 15.
    Money().SetMoney("main_money_1", 45);
    testing_support::ClearSoundRecords();
    ASSERT_TRUE(ui.DoubleClick(offer->Card->gameObject()));
    EXPECT_EQ(Money().GetMoney("main_money_1"), 15);
    ASSERT_EQ(SaveData::Data->PlayerDeck.size(), deck + 1);
    EXPECT_EQ(SaveData::Data->PlayerDeck.back()->ID, "fixture_card_priced");
    EXPECT_TRUE(offer->IsHiden());
    // The offer lets go of its card once it is bought, so offer->Card must not be used after this
    // point.
    EXPECT_EQ(offer->Card, nullptr);
    EXPECT_EQ(testing_support::PostedCount("Play_Buy_Item"), 1);
    // A non-zero index makes the market write its stock. The taken offer keeps its place as an
    // empty entry, which leaves the other cards at their positions.
    SaveData::SyncFrom(1);
    EXPECT_EQ(SaveData::Data->BlackMarketData->CardsOnTable[1], "") << "a taken offer is written empty";
}

TEST_F(Market, AnUpgradePaysRestocksAtTheNewLevelAndEndsAtTheTop) {
    Open();
    EXPECT_TRUE(ui.IsVisible("PanelBlackMarket/Window/BtnUpgrade"));
    EXPECT_EQ(Amounts(Panel()->UpgradeMoneyContent), std::vector<int>{80}) << "the next level's price";
    // One below the price of 80, to show that the refusal also keeps the level.
    Money().SetMoney("main_money_1", 79);
    ASSERT_TRUE(ui.Click("PanelBlackMarket/Window/BtnUpgrade"));
    EXPECT_TRUE(MessageShows(T("Strategy|Not_Enough_Resources")));
    EXPECT_EQ(SaveData::Data->BlackMarketID, "fixture_market_1");

    // A bought slot shows that the upgrade restocks.
    Panel()->SetRandomBuyGetOrLock(1);
    // Pays for both upgrades: 300 - 80 leaves 220, and the second one brings it down to 70, a
    // price of 150.
    Money().SetMoney("main_money_1", 300);
    ASSERT_TRUE(ui.Click("PanelBlackMarket/Window/BtnUpgrade"));
    EXPECT_TRUE(MessageShows(T("Strategy|main_blackmarket_2_Name")));
    EXPECT_EQ(Money().GetMoney("main_money_1"), 220);
    EXPECT_EQ(SaveData::Data->BlackMarketID, "fixture_market_2");
    EXPECT_EQ(Panel()->ConfigLine->ID, "fixture_market_2");
    EXPECT_FALSE(Panel()->Random1->GetIsSoldOut());
    EXPECT_FALSE(Panel()->Random2->LockMask->gameObject()->activeSelf());
    EXPECT_EQ(Amounts(Panel()->RefreshMoneyContent), std::vector<int>{20});

    ASSERT_TRUE(ui.Click("PanelBlackMarket/Window/BtnUpgrade"));
    EXPECT_EQ(SaveData::Data->BlackMarketID, "fixture_market_3");
    EXPECT_EQ(Money().GetMoney("main_money_1"), 70);
    // The button and its mask are looked at only after two more frames, so that the change has
    // reached the screen.
    Frames(2);
    EXPECT_FALSE(ui.IsVisible("PanelBlackMarket/Window/BtnUpgrade")) << "no level above the top";
    EXPECT_TRUE(ui.IsVisible("PanelBlackMarket/Window/MaxLevelBtnMask"));
    // Called directly because the button is gone; at the top level the method has to leave both
    // the level and the money alone.
    Panel()->OnClickUpgrade();
    EXPECT_EQ(SaveData::Data->BlackMarketID, "fixture_market_3");
    EXPECT_EQ(Money().GetMoney("main_money_1"), 70);
}

TEST_F(Market, LockedRestockAndUpgradeSayWhyAndChangeNothing) {
    // Locked before the opening, so the masks already show when the market appears.
    StrategyManager::Instance().ActiveBlackMarketRefresh(false);
    StrategyManager::Instance().ActiveBlackMarketUpgrade(false);
    // Plenty of money, so that the lock is the only reason left for a refusal.
    Money().SetMoney("main_money_1", 500);
    Open();
    EXPECT_TRUE(ui.IsVisible("PanelBlackMarket/Window/RefreshLockMask"));
    EXPECT_TRUE(ui.IsVisible("PanelBlackMarket/Window/UpgradeLockMask"));
    const std::vector<std::string> cards = CardIDs();
    // The handlers are called directly since the lock masks are on show; they have to check the
    // lock themselves and tell the player why.
    Panel()->OnClickRefresh();
    EXPECT_TRUE(MessageShows(T("Strategy|Refresh_Is_Not_Unlock")));
    Panel()->OnClickUpgrade();
    EXPECT_TRUE(MessageShows(T("Strategy|Upgrade_Is_Not_Unlock")));
    EXPECT_EQ(Money().GetMoney("main_money_1"), 500);
    EXPECT_EQ(CardIDs(), cards);
    EXPECT_EQ(SaveData::Data->BlackMarketID, "fixture_market_1");
}

TEST_F(Market, APaidRestockPaysAndClearsTheSlotMarks) {
    Open();
    // Marks slot 2 as bought, which locks slot 1. Both marks have to survive the refused restock
    // and go with the paid one.
    Panel()->SetRandomBuyGetOrLock(2);
    ASSERT_TRUE(Panel()->Random2->GetIsSoldOut());
    Money().SetMoney("main_money_1", 14);
    ASSERT_TRUE(ui.Click("PanelBlackMarket/Window/BtnRefresh"));
    EXPECT_TRUE(MessageShows(T("Strategy|Not_Enough_Resources")));
    EXPECT_TRUE(Panel()->Random2->GetIsSoldOut());
    // The restock costs 15: 14 was one short, and 20 leaves 5.
    Money().SetMoney("main_money_1", 20);
    ASSERT_TRUE(ui.Click("PanelBlackMarket/Window/BtnRefresh"));
    EXPECT_EQ(Money().GetMoney("main_money_1"), 5);
    EXPECT_FALSE(Panel()->Random2->GetIsSoldOut());
    EXPECT_FALSE(Panel()->Random1->LockMask->gameObject()->activeSelf());
}

TEST_F(Market, ASynchronisationWritesTheStockOnlyWithANonZeroIndexAfterTheMarketWasFilled) {
    // Even a non-zero index writes nothing here, because the market has no stock before its first
    // opening.
    SaveData::SyncFrom(1);
    EXPECT_FALSE(SaveData::Data->BlackMarketData) << "nothing to write before the market was filled";
    Open();
    // Sends the event itself with index 0, so that the index is the only reason for writing
    // nothing now that the stock exists.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Saves_SyncData, 0);
    EXPECT_FALSE(SaveData::Data->BlackMarketData) << "index 0 changes nothing";
    SaveData::SyncFrom(1);
    ASSERT_TRUE(SaveData::Data->BlackMarketData);
    const BlackMarketSet& data = *SaveData::Data->BlackMarketData;
    EXPECT_EQ(data.CardsOnTable, CardIDs());
    EXPECT_EQ(data.TechesOnTable, TechIDs());
    EXPECT_EQ(data.RandomArea1Index, Kind(Panel()->Random1));
    EXPECT_EQ(data.RandomArea2Index, Kind(Panel()->Random2));
    // No slot has been bought in this stock, and 0 is how the record says so.
    EXPECT_EQ(data.RandomAreaGetIndex, 0);
}

TEST_F(Market, AContinuedRunRestoresTakenOffersTechOrderAndTheBoughtSlot) {
    // Only the exchange can be rolled, so slot 1 is sure to hold one whose amounts can be followed
    // through the save.
    OnlyKind("fixture_market_1", 4);
    Open();
    CardOffers()[0]->Hide();
    // Finishes a purchase in slot 2 without its action, so slot 2 is sold out and slot 1 locked
    // when the stock is written.
    Panel()->OnBuyRandomFinish(Panel()->Random2);
    const std::vector<std::string> cards = CardIDs();
    const std::vector<std::string> techs = TechIDs();
    auto* exchange = Offer(Panel()->Random1, 4)->GetComponent<UIMoneyExchange>();
    ASSERT_TRUE(exchange->Cost);
    // Both amounts are noted before the save; the restored slot must show these again and not a
    // new roll. The widget pointer stays in use afterwards, since this fixture continues the run
    // without changing scenes.
    const int paid = ValueOr(exchange->Cost->Int), got = exchange->MoneyIcon->MoneyCount;
    SaveAndContinue();
    ASSERT_TRUE(SaveData::Data->BlackMarketData);
    Open();
    EXPECT_EQ(CardIDs(), cards);
    EXPECT_EQ(CardIDs()[0], "");
    EXPECT_EQ(TechIDs(), techs);
    EXPECT_TRUE(Panel()->Random2->GetIsSoldOut());
    EXPECT_TRUE(Panel()->Random1->LockMask->gameObject()->activeSelf());
    ASSERT_EQ(Kind(Panel()->Random1), 4);
    EXPECT_EQ(ValueOr(exchange->Cost->Int), paid);
    EXPECT_EQ(exchange->MoneyIcon->MoneyCount, got);
}

TEST_F(Market, ARestoredStockMovesAnEmptyTechSlotToTheEndAndMarksOwnedTechs) {
    Open();
    // Makes the market write BlackMarketData, which is empty until then and is referred to on the
    // next line.
    SaveData::SyncFrom(1);
    BlackMarketSet& data = *SaveData::Data->BlackMarketData;
    // Leaves one id for a level with two tech places, so the restore has a place to spare.
    data.TechesOnTable = {"fixture_tech_3"};
    SaveData::Data->PlayerTeches.push_back("fixture_tech_3");
    SaveData::Save();
    Close();
    // Announces a loaded save without reading one, so the market restores from the changed record
    // still in memory.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Saves_SaveLoaded);
    Open();
    EXPECT_EQ(TechIDs(), std::vector<std::string>{"fixture_tech_3"});
    EXPECT_TRUE(TechOffers()[0]->gameObject()->activeSelf());
    // The spare place is switched off and comes last, so the techs on show stand without a gap.
    EXPECT_FALSE(TechOffers()[1]->gameObject()->activeSelf());
    EXPECT_FALSE(TechOffers()[0]->IsHiden()) << "an owned tech shows its owned mask";
    // The mask alone would not stop a second purchase; the button must refuse the click too.
    EXPECT_FALSE(TechOffers()[0]->Btn->interactable());
}

TEST_F(Market, TechTradingClosedShowsTheLockAndNoTechLeftShowsSoldOut) {
    StrategyManager::Instance().ActiveTechTrading(false);
    Open();
    EXPECT_TRUE(ui.IsVisible("PanelBlackMarket/Window/TechAreaLockMask"));
    // With trading closed only the lock may show, so the two masks never lie over each other.
    EXPECT_FALSE(ui.IsVisible("PanelBlackMarket/Window/TechAreaSoldOutMask"));
    StrategyManager::Instance().ActiveTechTrading(true);
    // Owning all three fixture techs leaves the next roll nothing to offer. The refresh is needed
    // because the offers on the table were rolled before that.
    for (const char* id : {"fixture_tech_1", "fixture_tech_2", "fixture_tech_3"}) SaveData::Data->PlayerTeches.push_back(id);
    Panel()->Refresh();
    Frames(2);
    EXPECT_TRUE(Panel()->IsNoValidTeches);
    EXPECT_FALSE(ui.IsVisible("PanelBlackMarket/Window/TechAreaLockMask"));
    EXPECT_TRUE(ui.IsVisible("PanelBlackMarket/Window/TechAreaSoldOutMask"));
    EXPECT_TRUE(TechIDs().empty());
}

TEST_F(Market, ClickingTheBackgroundClosesTheMarket) {
    Open();
    // A corner of the screen, outside the market's window.
    ASSERT_EQ(ui.ObjectAt({20, 20}), Panel()->BG->gameObject());
    // Uses a raw press and release at a fixed point, because the target is the background and not
    // a named button.
    ui.MoveTo(platform::Vector2{20, 20});
    ui.Press();
    ui.Release();
    Frames(10);
    EXPECT_FALSE(Panel()->IsVisible());
    Open();
    // The second way to close: the strategy mask's event has to hide the market just as the click
    // did, so the market is opened again first.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_ClickStrategyMask);
    Frames(10);
    EXPECT_FALSE(Panel()->IsVisible());
}

}  // namespace
}  // namespace market_test
