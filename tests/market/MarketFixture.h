/*
 * Prepares a running interface and a new run in which the black market is unlocked, and gives
 * tests short ways to open, close, change and read it. SetUp points the data path at a merged
 * copy, then loads the tables and texts, creates the profile and the run, and last picks the
 * market level and turns its services on; each asynchronous step is waited for before the next one
 * starts. Tests act through StrategyManager and the panel, and read the result off the widgets or
 * from SaveData::Data, the run record they share with the game. Rows got from Level belong to the
 * loaded tables, so changing one changes what the market rolls next.
 */
#pragma once
// The black market on a copy of the shipped data with the rows of tests/market/fixtures/rows: the
// whole interface, a new run led by "fixture_prof_a" at the level "fixture_market_1", a profile, and
// the log lines kept so that a test can read the warnings.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "campaign/ItemTechCards.h"
#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "campaign/Tech.h"
#include "campaign/UIActionToCard.h"
#include "campaign/UIBuyRandomCard.h"
#include "campaign/UIMoneyExchange.h"
#include "campaign/UIMoneyIcon.h"
#include "campaign/UIRandomBuyArea.h"
#include "cards/Card.h"
#include "cards/UIPanelShowCards.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/LocalizationManager.h"
#include "data/MyValue.h"
#include "data/StringIntPair.h"
#include "data/TranslatedString.h"
#include "data/records/BlackMarketSet.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/UIBlackMarketCardContainer.h"
#include "starmap/UIPanelBlackMarket.h"
#include "MarketReading.h"
#include "support/DataWithRows.h"
#include "support/UiFixture.h"

namespace market_test {

class MarketFixture : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const std::string source = GAME_SOURCE_DIR;
        // The copy has to be complete and the data path set before ReloadAllConfig below, or the
        // tables would load without the fixture rows.
        testing_support::CopyDataWithRows(m_data.path(), source + "/gamedata/Data", source + "/tests/market/fixtures/rows");
        platform::Application::SetDataPath(m_data.str());
        // Keeps the warnings only. The handler captures this, so it must be removed while the
        // fixture still stands.
        m_log = platform::Log::AddHandler([this](const std::string& line, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Warning) warnings.push_back(line);
        });
        bool loaded = false;
        ConfigManager::Instance().ReloadAllConfig([&] { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
        // The flag is used for both loads; left at true it would end the next wait before the
        // texts are there.
        loaded = false;
        LocalizationManager::Instance().LoadLocalizationFileAsync("en_US", [&] { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
        UserData::LoadOrCreate("market_test");
        bool created = false;
        SaveData::Create({"fixture_prof_a"}, "", "", "", [&] { created = true; });
        ASSERT_TRUE(RunUntil([&] { return created; }));
        PlayerManager::Instance().PrecreatePlayers();
        PlayerManager::Instance().ResetMainPlayerProfessions();
        // Set after Create, which makes the run record, and before any opening, because the market
        // takes its level from this id.
        SaveData::Data->BlackMarketID = "fixture_market_1";
        UIManager::Instance().SwitchPanels(1);
        auto& strategy = StrategyManager::Instance();
        // All four services start unlocked, so a test that needs a lock turns just that one off
        // before it opens the market.
        strategy.ActiveBlackMarket(true);
        strategy.ActiveBlackMarketRefresh(true);
        strategy.ActiveBlackMarketUpgrade(true);
        strategy.ActiveTechTrading(true);
        // Drops what the start-up logged, so that Warned answers only for the test's own steps.
        warnings.clear();
    }
    void TearDown() override {
        // Goes first, since the handler writes into a member of this fixture and must not run
        // during the rest of the teardown.
        platform::Log::RemoveHandler(m_log);
        UiFixture::TearDown();
    }

public:
    // Public for the case tables, whose checks run outside the fixture's own members.
    static UIPanelBlackMarket* Panel() { return UIPanelBlackMarket::Get(); }
    static MoneyManager& Money() { return MoneyManager::Instance(); }
    // Hands out the shared row itself, not a copy: a weight set through it counts from the next
    // roll on.
    static std::shared_ptr<ItemConfigBlackMarket> Level(const std::string& id) {
        return ConfigManager::Instance().GetConfig<ConfigBlackMarket>()->GetItem(id);
    }
    // Takes a key of the form "Strategy|Not_Enough_Resources" and gives the loaded language's
    // text, so expectations need no fixed wording.
    static std::string T(const std::string& key) { return TranslatedString::Get(key)->ToString(); }

    // Opens the market as the banner's button does and lets it settle.
    void Open() {
        StrategyManager::Instance().ShowBlackMarket();
        Frames(10);
    }
    void Close() {
        // Needs a market that was opened before, as the panel pointer is used unchecked.
        Panel()->Hide();
        Frames(10);
    }
    // Closes and opens again after the run record was stored (spoilt by `spoil` first, when given)
    // and read back, as Continue does.
    void SaveAndContinue(const std::function<void(BlackMarketSet&)>& spoil = nullptr) {
        // A non-zero index makes the market write its stock into the record; `spoil` can therefore
        // change it before Save stores it.
        SaveData::SyncFrom(2);
        if (spoil && SaveData::Data->BlackMarketData) spoil(*SaveData::Data->BlackMarketData);
        SaveData::Save();
        Close();
        // Emptied first, so that the last check can pass only if Load has put a record back.
        SaveData::Data.reset();
        bool loaded = false;
        SaveData::Load([&](bool) { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
        ASSERT_TRUE(SaveData::Data);
    }

    static std::vector<UIBlackMarketCardContainer*> CardOffers() { return market_test::CardOffers(); }
    static std::vector<std::string> CardIDs() { return market_test::CardIDs(); }
    static std::vector<ItemTech*> TechOffers() { return market_test::TechOffers(); }
    static std::vector<std::string> TechIDs() { return market_test::TechIDs(); }
    static int Kind(UIRandomBuyArea* slot) { return market_test::Kind(slot); }
    // `kind` is the child index that Kind returns, but the offer is returned even when the slot
    // shows another one.
    static platform::GameObject* Offer(UIRandomBuyArea* slot, int kind) {
        return slot->Content->transform()->GetChild(kind)->gameObject();
    }
    static std::vector<int> Amounts(platform::RectTransform* strip) {
        std::vector<int> out;
        for (int i = 0; i < strip->transform()->childCount(); ++i)
            if (auto* icon = strip->transform()->GetChild(i)->gameObject()->GetComponent<UIMoneyIcon>())
                out.push_back(icon->MoneyCount);
        return out;
    }
    // Every slot kind weight of the level to 0 but `kind`'s.
    static void OnlyKind(const std::string& level, int kind) {
        auto row = Level(level);
        // The order is that of the offers inside a slot, so the index doubles as the kind: 4
        // leaves only MoneyExchangeWeight at 1, and a slot can then roll nothing but the exchange.
        std::shared_ptr<MyInt>* weights[] = {&row->BuyCardFromOtherProfessionWeight, &row->ExhaustCardWeight,
                                              &row->CopyCardWeight, &row->MorphCardWeight, &row->MoneyExchangeWeight};
        for (int i = 0; i < 5; ++i) *weights[i] = MyInt::From(i == kind ? 1 : 0);
    }
    static std::vector<std::shared_ptr<StringIntPair>> Pairs(const std::vector<std::pair<std::string, int>>& list) {
        std::vector<std::shared_ptr<StringIntPair>> out;
        for (const auto& [id, n] : list) out.push_back(StringIntPair::From(id, n));
        return out;
    }
    // Looks for a plain substring in each kept line, so part of a message is enough.
    bool Warned(const std::string& part) const {
        for (const std::string& line : warnings)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    bool MessageShows(const std::string& text) {
        return ui.WaitUntil([&] { return ui.FindByText(text) != nullptr; }, text, 10);
    }

    std::vector<std::string> warnings;
    testing_support::TempDir m_data;
    // The number AddHandler gave out, needed to remove that same handler.
    int m_log = 0;
};

}  // namespace market_test
