// Techs and their effects on a run: the roll of unowned techs by rank, acquiring techs and
// professions, the order and the guards of a tech effect's actions, the next-run gifts, malformed
// cells, and the run deck's and health's edits.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CostPair.h"
#include "TechRunRecord.h"

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "campaign/StrategyManager.h"
#include "campaign/Tech.h"
#include "campaign/TechEffect.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/ConfigVal.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringIntPair.h"
#include "data/StringStringArray.h"
#include "data/TernaryBool.h"
#include "data/JsonStruct.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "support/HostRoot.h"
#include "support/SoundRecord.h"
#include "support/WorldFixture.h"

namespace {

using Strings = std::vector<std::string>;

// Wraps plain texts in the shared cell objects that row columns hold. Order and repeats are kept,
// so {"gift", "gift"} gives two entries and an effect listed twice can run twice; an empty list
// gives an empty column.
std::vector<MyStringPtr> TechTexts(const Strings& texts) {
    std::vector<MyStringPtr> out;
    for (const auto& t : texts) out.push_back(MyString::From(t));
    return out;
}

// The count stays text, as a table cell would carry it, which lets the malformed cases pass "2.5"
// or "two" through the same helper as a proper "1".
std::shared_ptr<StringStringArray> CountAndIds(const std::string& count, const Strings& ids) {
    auto cell = std::make_shared<StringStringArray>();
    cell->Str = MyString::From(count);
    cell->Array = TechTexts(ids);
    return cell;
}

// Sets the sub-value alone and leaves the rest of the cell at its defaults.
std::shared_ptr<TernaryBool> Flag(bool on) {
    auto flag = std::make_shared<TernaryBool>();
    flag->SubValue = MyBool::From(on);
    return flag;
}

// Fixture for the tech tests: it opens a fresh run on top of the base world and records two side
// channels, the techs announced on the event bus and the error lines logged. Rows are added by
// each test through the static helpers, so a test starts with no techs or effects of its own.
class TechRun : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Errors and exceptions are kept, other log types are dropped, so a test can count exact
        // error lines. The handler captures this fixture, which is why TearDown has to remove it
        // by the stored id.
        m_logHook = platform::Log::AddHandler([this](const std::string& text, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error || type == platform::LogType::Exception) errorLines.push_back(text);
        });
        // The root needs a live component as its host before it is registered. Its address is
        // handed over, so TearDown registers nullptr before the member goes away with the fixture.
        auto* host = platform::GameObject::Create("Host");
        m_root.Host = host->AddComponent<platform::Component>();
        AppRoot::Register(&m_root);
        run.Open();
        // Notes the id at the moment of the announcement, so repeats and order can both be
        // compared afterwards.
        GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_Strategy_AcquireTech, this,
                                                    [this](Tech* tech) { announced.push_back(tech->ID); });
    }
    void TearDown() override {
        // The run is closed while the base world still stands; the base fixture is torn down last,
        // mirroring SetUp.
        run.Close();
        platform::Log::RemoveHandler(m_logHook);
        AppRoot::Register(nullptr);
        WorldFixture::TearDown();
    }

    // The defaults make the row a candidate for the roll: type "Tech" and profession "pro_a", the
    // one the run record starts with. The edit runs after the defaults, so it can override any of
    // them, and before the row enters the table.
    static std::shared_ptr<ItemConfigTech> AddTech(const std::string& id, int rank,
                                                  std::function<void(ItemConfigTech&)> edit = {}) {
        auto row = std::make_shared<ItemConfigTech>();
        row->ID = id;
        row->Type = MyString::From("Tech");
        row->Rank = MyInt::From(rank);
        row->BelongToProfessions = TechTexts({"pro_a"});
        if (edit) edit(*row);
        ConfigManager::Instance().GetConfig<ConfigTech>()->AddItemConfig(id, row);
        return row;
    }
    // Unlike a tech, an effect row gets no defaults beyond its id; without an edit it has no
    // action set here.
    static std::shared_ptr<ItemConfigTechEffect> AddEffect(const std::string& id,
                                                          std::function<void(ItemConfigTechEffect&)> edit = {}) {
        auto row = std::make_shared<ItemConfigTechEffect>();
        row->ID = id;
        if (edit) edit(*row);
        ConfigManager::Instance().GetConfig<ConfigTechEffect>()->AddItemConfig(id, row);
        return row;
    }
    // Builds a market row from (rank as text, weight) pairs. The row is not added to a table,
    // since the roll takes it by pointer; the caller has to keep it alive during the call.
    static std::shared_ptr<ItemConfigBlackMarket> Market(const std::vector<std::pair<std::string, int>>& weights) {
        auto row = std::make_shared<ItemConfigBlackMarket>();
        for (const auto& [rank, weight] : weights) row->TechRankWeights.push_back(Pair(rank, weight));
        return row;
    }
    static StrategyManager& Strategy() { return StrategyManager::Instance(); }
    static int Gold() { return SaveData::Data->Money["gold"]; }
    // A null entry shows as an empty id instead of being dereferenced, so a comparison fails with
    // a readable list and the other positions stay in place.
    static Strings DeckIDs() {
        Strings ids;
        for (const auto& card : SaveData::Data->PlayerDeck) ids.push_back(card ? card->ID : "");
        return ids;
    }
    // Puts the node into the first group of the star map, creating that group when the map is
    // empty, so that counts over the map's structures can find what is built on it.
    static StarNode* AddNode(const std::string& name) {
        StarNode* node = platform::GameObject::Create(name)->AddComponent<StarNode>();
        auto& map = StarNodeManager::Instance().StarNodes;
        if (map.empty()) map.emplace_back();
        map[0].push_back(node);
        return node;
    }

    campaign_test::TechRunRecord run;
    // A shorthand bound to the run's own pointer, not a second owner. It must be declared after
    // run, because members are initialised in declaration order, and it reads as null once Close
    // has reset the side.
    std::unique_ptr<Player>& human = run.human;
    Strings announced;
    Strings errorLines;

private:
    testing_support::HostRoot m_root;
    int m_logHook = 0;
};

// ---- the roll of unowned techs ----

TEST_F(TechRun, WithoutAMarketRowTheLowestRanksComeFirstInRandomOrder) {
    // Four candidates for three places: if the request covered them all, they would come back in
    // table order and no draw would take place. Both rank 1 techs go first, "mid" takes the third
    // place and "high" is left out.
    AddTech("low_a", 1);
    AddTech("low_b", 1);
    AddTech("mid", 2);
    AddTech("high", 3);
    std::set<Strings> firstTwo;
    // Fixed seeds make the result repeatable. Twenty of them give the two rank 1 techs ample
    // chance to come up in either order, and the set collapses the repeats to the two distinct
    // orders.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        platform::Random::InitState(seed);
        const Strings rolled = Strategy().GetUnboughtTechIDs(nullptr, 3);
        ASSERT_EQ(rolled.size(), 3u);
        EXPECT_EQ(rolled[2], "mid");
        firstTwo.insert({rolled[0], rolled[1]});
    }
    EXPECT_EQ(firstTwo, (std::set<Strings>{{"low_a", "low_b"}, {"low_b", "low_a"}})) << "both orders come up";
}

TEST_F(TechRun, TheRankWalkEndsAfterTheHighestRankEvenWhenTooFewTechsHaveARank) {
    // Two techs without a usable rank: the walk used to go on counting ranks for ever.
    AddTech("unranked_a", 0);
    // With three candidates and two wanted, the walk really runs. Ranks 0 and -1 yield nothing, so
    // the result is shorter than the request instead of being filled up with unranked techs.
    AddTech("unranked_b", -1);
    AddTech("ranked", 1);
    EXPECT_EQ(Strategy().GetUnboughtTechIDs(nullptr, 2), (Strings{"ranked"}));
}

TEST_F(TechRun, MarketWeightsDrawOnlyWeightedRanksAndAnEmptiedRankDrawsNothing) {
    AddTech("one_a", 1);
    AddTech("one_b", 1);
    AddTech("two", 2);
    // Rank 1 has weight 0 and must not be drawn although it holds two techs. Rank 2 holds one, so
    // the second of the two requested places stays empty once "two" is taken.
    auto market = Market({{"1", 0}, {"2", 5}});
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        platform::Random::InitState(seed);
        EXPECT_EQ(Strategy().GetUnboughtTechIDs(market.get(), 2), (Strings{"two"}));
    }
    // Rank 1 at 3 and rank 2 at 1: rank 1 is drawn first about three times in four.
    auto weighted = Market({{"1", 3}, {"2", 1}});
    // Expected share is 3 / (3 + 1) = 0.75. With 400 seeds the tolerance of 0.08 accepts roughly
    // 268 to 332 hits, wide enough for sampling noise yet far from an even split at 200.
    int rankOneFirst = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        platform::Random::InitState(seed);
        const Strings rolled = Strategy().GetUnboughtTechIDs(weighted.get(), 1);
        ASSERT_EQ(rolled.size(), 1u);
        if (rolled[0] != "two") ++rankOneFirst;
    }
    EXPECT_NEAR(rankOneFirst / 400.0, 0.75, 0.08);
}

TEST_F(TechRun, CandidatesAreTheRunsUnownedTechsWhosePrerequisitesAndStructuresStand) {
    // The tower needs tier 2, so a tech that depends on it stays out until the active structure
    // tier is raised below.
    auto tiered = std::make_shared<ItemConfigStructure>();
    tiered->ID = "tower";
    tiered->Tier = MyInt::From(2);
    ConfigManager::Instance().GetConfig<ConfigStructure>()->AddItemConfig("tower", tiered);
    AddTech("owned", 1);
    // From here each row fails or passes for one reason: a foreign profession, no profession at
    // all, a met prerequisite, one of two prerequisites missing, a structure above the tier, and a
    // type other than "Tech".
    AddTech("other_profession", 1, [](ItemConfigTech& r) { r.BelongToProfessions = TechTexts({"pro_b"}); });
    AddTech("no_profession", 1, [](ItemConfigTech& r) { r.BelongToProfessions.clear(); });
    AddTech("needs_owned", 2, [](ItemConfigTech& r) { r.PrerequisiteTeches = TechTexts({"owned"}); });
    // All prerequisites must be owned: "owned" is, "never" is not, so one match is not enough.
    AddTech("needs_missing", 2, [](ItemConfigTech& r) { r.PrerequisiteTeches = TechTexts({"owned", "never"}); });
    AddTech("needs_tower", 3, [](ItemConfigTech& r) { r.NeedStructureBuildable = TechTexts({"tower"}); });
    AddTech("awake", 1, [](ItemConfigTech& r) { r.Type = MyString::From("Awakeness"); });
    // Ownership does two things here: it takes "owned" out of the candidates and satisfies the
    // prerequisite of "needs_owned".
    SaveData::Data->PlayerTeches = {"owned"};

    EXPECT_EQ(Strategy().GetUnboughtTechIDs(nullptr, 5), (Strings{"needs_owned"}))
        << "the tower's tier is above the active one";
    // Raising the tier is the sole change, so the added "needs_tower" can be put down to the
    // structure condition.
    Strategy().ActiveStructureTier = 2;
    EXPECT_EQ(Strategy().GetUnboughtTechIDs(nullptr, 5), (Strings{"needs_owned", "needs_tower"}));
    // The market gives weight to rank 2 alone, yet the rank 3 tech is returned too: three are
    // wanted and two qualify, so the weights are not consulted.
    EXPECT_EQ(Strategy().GetUnboughtTechIDs(Market({{"2", 1}}).get(), 3), (Strings{"needs_owned", "needs_tower"}))
        << "enough wanted: all in table order, also with a market row";
}

TEST_F(TechRun, AcquiringRecordsRunsAndAnnouncesEveryTimeAndRandomTechsOnlyWhenAsked) {
    // Two acquisitions times two "gift" entries times 2 gold give the 8 checked below. Neither a
    // tech already owned nor an effect listed twice is filtered out.
    AddEffect("gift", [](ItemConfigTechEffect& r) { r.AddMoney = {Pair("gold", 2)}; });
    AddTech("rich", 1, [](ItemConfigTech& r) { r.Effects = TechTexts({"gift", "gift"}); });
    Strategy().AcquireTech("rich");
    Strategy().AcquireTech("rich");
    EXPECT_EQ(SaveData::Data->PlayerTeches, (Strings{"rich", "rich"}));
    EXPECT_EQ(Gold(), 8);
    EXPECT_EQ(announced, (Strings{"rich", "rich"}));
    EXPECT_TRUE(Strategy().PlayerOwnTech("rich"));
    EXPECT_FALSE(Strategy().PlayerOwnTech("poor"));

    // A null result stands for "nothing acquired", whether zero were asked for or no candidate is
    // left; "rich" is owned by now. Callers have to test the pointer before reading the list.
    EXPECT_EQ(Strategy().AcquireRandomTech(0, false), nullptr);
    EXPECT_EQ(Strategy().AcquireRandomTech(3, false), nullptr) << "nothing unowned is left";
    AddTech("spare", 1);
    // Asking for three with one candidate left gives a list of one, not null, and the tech is
    // recorded as owned in the same call.
    auto acquired = Strategy().AcquireRandomTech(3, false);
    ASSERT_NE(acquired, nullptr);
    EXPECT_EQ(*acquired, (Strings{"spare"}));
    EXPECT_EQ(SaveData::Data->PlayerTeches.back(), "spare");
}

TEST_F(TechRun, AProfessionJoinsWithItsTechsCardsAndAttachments) {
    AddEffect("gift", [](ItemConfigTechEffect& r) { r.AddMoney = {Pair("gold", 5)}; });
    AddTech("starter", 1, [](ItemConfigTech& r) { r.Effects = TechTexts({"gift"}); });
    // The profession brings one tech and two copies of a card. The tech has to go through the
    // normal acquiring path, since its effect must pay the 5 gold.
    auto profession = std::make_shared<ItemConfigProfession>();
    profession->ID = "pro_b";
    profession->InitialTeches = TechTexts({"starter"});
    profession->InitialCardSet = TechTexts({"hull", "hull"});
    ConfigManager::Instance().GetConfig<ConfigProfession>()->AddItemConfig("pro_b", profession);
    Strategy().AcquireProfession("pro_b");
    EXPECT_EQ(SaveData::Data->ProfessionsList, (Strings{"pro_a", "pro_b"}));
    EXPECT_EQ(SaveData::Data->PlayerTeches, (Strings{"starter"}));
    EXPECT_EQ(Gold(), 5);
    // The starting cards are looked for in the human side's own deck, which is why that side must
    // be registered before a profession is acquired.
    EXPECT_EQ(human->Deck().size(), 2u);
}

// ---- running a tech effect ----

TEST_F(TechRun, RanksAreAddedBeforeTypesAndAFailedCheckerRunsOnlyItsFallback) {
    // The types are assigned before the ranks on purpose: the expected deck has the rank card
    // first, so the order comes from the effect's run and not from how the row was filled.
    AddEffect("both", [](ItemConfigTechEffect& r) {
        r.AddRandomCardsWithinTypesToDeck = CountAndIds("1", {"t_tactic"});
        r.AddRandomCardsWithinRanksToDeck = CountAndIds("1", {"r_mid"});
    });
    TechEffect::Trigger("both", false);
    EXPECT_EQ(DeckIDs(), (Strings{"mid_drone", "high_tactic"}));

    // The checker holds when the player owns the tech "key", which lets the test switch it from
    // failing to passing by editing the owned list.
    auto checker = std::make_shared<ItemConfigChecker>();
    checker->ID = "has_key";
    checker->IsPlayerHaveTech = MyString::From("key");
    ConfigManager::Instance().GetConfig<ConfigChecker>()->AddItemConfig("has_key", checker);
    AddEffect("sub", [](ItemConfigTechEffect& r) { r.AddMoney = {Pair("gold", 100)}; });
    AddEffect("fallback", [](ItemConfigTechEffect& r) { r.AddMoney = {Pair("gold", 1)}; });
    // The amounts 1, 10 and 100 differ by a digit each, so the gold total tells which of the
    // fallback, the row's own action and the sub-effect ran.
    AddEffect("guarded", [](ItemConfigTechEffect& r) {
        r.Checker = MyString::From("has_key");
        r.AnotherEffectIfCheckerIsFail = MyString::From("fallback");
        r.AddMoney = {Pair("gold", 10)};
        r.SubEffects = TechTexts({"sub"});
    });
    TechEffect::Trigger("guarded", false);
    EXPECT_EQ(Gold(), 1) << "neither the actions nor the sub-effects";
    SaveData::Data->PlayerTeches = {"key"};
    TechEffect::Trigger("guarded", false);
    // 1 from the earlier fallback, plus 10 and 100 from the passing run; a second fallback would
    // have made it 112.
    EXPECT_EQ(Gold(), 111);
}

TEST_F(TechRun, ARowSkippedOnLoadingStillRunsItsSubEffects) {
    AddEffect("open_market", [](ItemConfigTechEffect& r) { r.IsOpenBlackMarket = Flag(true); });
    // The second argument of Trigger tells that a save is being loaded. For such a row it
    // suppresses the row's own actions, so money is not paid again, while sub-effects are still
    // triggered and decide for themselves.
    AddEffect("once", [](ItemConfigTechEffect& r) {
        r.IsDontExecuteWhenLoadSaves = MyBool::From(true);
        r.AddMoney = {Pair("gold", 7)};
        r.SubEffects = TechTexts({"open_market"});
    });
    TechEffect::Trigger("once", true);
    EXPECT_EQ(Gold(), 0);
    // The open state is a counter, not a switch: each run of the sub-effect adds one, so it reads
    // 1 after the loading run and 2 after the normal one.
    EXPECT_EQ(Strategy().IsOpenBlackMarket, 1);
    TechEffect::Trigger("once", false);
    EXPECT_EQ(Gold(), 7);
    EXPECT_EQ(Strategy().IsOpenBlackMarket, 2);
}

// One cell text and the lines the listeners should note; an empty list means no listener is
// reached.
struct DispatchCase {
    const char* text;
    Strings heard;
};
class TechEventDispatch : public TechRun, public testing::WithParamInterface<DispatchCase> {};

TEST_P(TechEventDispatch, SendsTheFirstPartAsTheNameAndTheRestAsTextsUpToFour) {
    Strings heard;
    auto& bus = GameEventDispatcher::Instance();
    // Each event name has a listener with a matching number of texts. The texts are joined in
    // order, so "ev2|a|b" must give "ev2 ab"; swapped or lost parts would show.
    bus.AddListener("ev", this, [&] { heard.push_back("ev"); });
    bus.AddListener("ev1", this, [&](std::string a) { heard.push_back("ev1 " + a); });
    bus.AddListener("ev2", this, [&](std::string a, std::string b) { heard.push_back("ev2 " + a + b); });
    bus.AddListener("ev3", this, [&](std::string a, std::string b, std::string c) {
        heard.push_back("ev3 " + a + b + c);
    });
    bus.AddListener("ev4", this, [&](std::string a, std::string b, std::string c, std::string d) {
        heard.push_back("ev4 " + a + b + c + d);
    });
    // Takes no texts, so it would also notice the event being sent with its surplus parts dropped.
    bus.AddListener("ev5", this, [&] { heard.push_back("ev5"); });
    const std::string text = GetParam().text;
    AddEffect("dispatch", [&](ItemConfigTechEffect& r) { r.DispatchGameEvent = MyString::From(text); });
    TechEffect::Trigger("dispatch", false);
    EXPECT_EQ(heard, GetParam().heard);
    // Holds for the five-text case as well: that event is left out without an error line.
    EXPECT_TRUE(errorLines.empty());
}

// Covers zero to four texts, then five, the first count beyond the limit.
INSTANTIATE_TEST_SUITE_P(TechEffect, TechEventDispatch,
                         testing::Values(DispatchCase{"ev", {"ev"}}, DispatchCase{"ev1|a", {"ev1 a"}},
                                         DispatchCase{"ev2|a|b", {"ev2 ab"}}, DispatchCase{"ev3|a|b|c", {"ev3 abc"}},
                                         DispatchCase{"ev4|a|b|c|d", {"ev4 abcd"}},
                                         DispatchCase{"ev5|a|b|c|d|e", {}}));

TEST_F(TechRun, ARebuildRunsItsEffectWhileNoSuchStructureStandsThenBuildsEachAgainForFree) {
    // The two structures differ in type, so a rebuild by id and a rebuild by type can each be
    // aimed at one of them while the other stays as a control.
    for (const char* id : {"mine", "lab"}) {
        auto row = std::make_shared<ItemConfigStructure>();
        row->ID = id;
        row->Type = MyString::From(std::string(id) == "mine" ? "Industry" : "Survey");
        row->Discount = MyFloat::From(1.0f);
        // The run has 0 gold, so a price of 50 would show up in the final total if the rebuild
        // charged for building or refunded the removal.
        row->Cost = {Pair("gold", 50)};
        ConfigManager::Instance().GetConfig<ConfigStructure>()->AddItemConfig(id, row);
    }
    StarNode* first = AddNode("first");
    StarNode* second = AddNode("second");
    StarNode* third = AddNode("third");
    first->BuildStructure("mine", true, false, true);
    second->BuildStructure("lab", true, false, true);
    third->BuildStructure("mine", true, false, true);
    // The probe effect sends an event whose listener counts both structures at that very moment,
    // which makes the state between removal and rebuilding visible.
    std::vector<int> standingDuring;
    GameEventDispatcher::Instance().AddListener("probe", this, [&] {
        standingDuring.push_back(Strategy().GetStructureCount("mine"));
        standingDuring.push_back(Strategy().GetStructureCount("lab"));
    });
    AddEffect("probe", [](ItemConfigTechEffect& r) { r.DispatchGameEvent = MyString::From("probe"); });
    // The cell holds the structure id, or the type in the row below, followed by the effect to run
    // while those structures are gone.
    AddEffect("rebuild_mines", [](ItemConfigTechEffect& r) { r.RebuildSpecificStructrues = TechTexts({"mine", "probe"}); });
    AddEffect("rebuild_survey", [](ItemConfigTechEffect& r) { r.RebuildStructruesOfType = TechTexts({"Survey", "probe"}); });
    TechEffect::Trigger("rebuild_mines", false);
    TechEffect::Trigger("rebuild_survey", false);
    // The first pair is from the mine rebuild: 0 mines, 1 lab. The second is from the survey
    // rebuild: both mines are back, so 2 mines, 0 labs.
    EXPECT_EQ(standingDuring, (std::vector<int>{0, 1, 2, 0}));
    // The rebuilt structures have to return to the nodes they stood on, not merely in the right
    // number.
    EXPECT_EQ(first->StructureID, "mine");
    EXPECT_EQ(second->StructureID, "lab");
    EXPECT_EQ(third->StructureID, "mine");
    EXPECT_EQ(Gold(), 0) << "no refund and no cost";
}

TEST_F(TechRun, TheThreeNextRunGiftsExcludeOneAnother) {
    AddEffect("bandwidth", [](ItemConfigTechEffect& r) { r.AcquireFreeBandwidthLimitInNextGame = MyInt::From(2); });
    AddEffect("money", [](ItemConfigTechEffect& r) { r.AddMoneyInNextGame = {Pair("gold", 30)}; });
    UserDataStruct& profile = *UserData::Data;
    // The card gift is put into the profile directly, together with its last selected id, because
    // both must be cleared when another gift is taken.
    profile.NextGameCard = OneCard::Create("hull");
    profile.NextGameCardLastSelectID = "hull";
    TechEffect::Trigger("bandwidth", false);
    EXPECT_EQ(profile.NextGameCard, nullptr);
    EXPECT_EQ(profile.NextGameCardLastSelectID, "");
    EXPECT_EQ(profile.NextGameBandwidthLimit, 2);
    TechEffect::Trigger("money", false);
    // Each gift resets the others to their empty state: null for card and money, 0 for the
    // bandwidth limit, an empty text for the selected id.
    EXPECT_EQ(profile.NextGameBandwidthLimit, 0);
    ASSERT_NE(profile.NextGameMoney, nullptr);
    ASSERT_EQ(profile.NextGameMoney->size(), 1u);
    EXPECT_EQ(MyInt::ToIntOrZero((*profile.NextGameMoney)[0]->Int), 30);
    auto row = ConfigManager::Instance().GetConfig<ConfigTechEffect>()->GetItem("money");
    // Compares pointers, not amounts. Sharing the pair with the table row would let a change to
    // one alter the other.
    EXPECT_NE((*profile.NextGameMoney)[0], row->AddMoneyInNextGame[0]) << "the profile keeps copies";
    TechEffect::Trigger("bandwidth", false);
    EXPECT_EQ(profile.NextGameMoney, nullptr);
}

// The field name is used twice: as text the error line must contain and as the start of the test's
// name.
struct MalformedCase {
    const char* field;
    std::function<void(ItemConfigTechEffect&)> spoil;
};
class TechMalformedCell : public TechRun, public testing::WithParamInterface<MalformedCase> {};

TEST_P(TechMalformedCell, SkipsOnlyThatActionWithOneErrorLine) {
    // Two sound actions share the row with the spoiled cell. Both must still take effect, which
    // shows that a bad cell ends its own action and not the whole run of the effect.
    AddEffect("spoiled", [](ItemConfigTechEffect& r) {
        r.AddMoney = {Pair("gold", 3)};
        r.IsOpenTechTrading = Flag(true);
    });
    // The row is spoiled in place after it was added; the table hands back the stored row, so the
    // trigger sees the bad cell.
    GetParam().spoil(*ConfigManager::Instance().GetConfig<ConfigTechEffect>()->GetItem("spoiled"));
    EXPECT_NO_THROW(TechEffect::Trigger("spoiled", false));
    EXPECT_EQ(Gold(), 3);
    EXPECT_EQ(Strategy().IsOpenTechTrading, 1);
    // Stops the test unless there is exactly one line, so the index below is valid and a repeated
    // report counts as a failure.
    ASSERT_EQ(errorLines.size(), 1u);
    EXPECT_NE(errorLines[0].find("spoiled"), std::string::npos) << errorLines[0];
    EXPECT_NE(errorLines[0].find(GetParam().field), std::string::npos) << errorLines[0];
}

// The bad cells are a value change without its third part, one with an unknown type, number lists
// with a single entry, and counts that are not whole numbers.
INSTANTIATE_TEST_SUITE_P(
    TechEffect, TechMalformedCell,
    testing::Values(
        MalformedCase{"SetVal", [](ItemConfigTechEffect& r) { r.SetVal = TechTexts({"val_bonus", "Int"}); }},
        MalformedCase{"SetVal", [](ItemConfigTechEffect& r) { r.SetVal = TechTexts({"val_bonus", "Nothing", "1"}); }},
        MalformedCase{"SelectCardsFromPlayerProfessionsInXRandomCards",
                      [](ItemConfigTechEffect& r) { r.SelectCardsFromPlayerProfessionsInXRandomCards = {MyInt::From(5)}; }},
        MalformedCase{"RandomAttachmentsAcquired",
                      [](ItemConfigTechEffect& r) { r.RandomAttachmentsAcquired = {MyInt::From(2)}; }},
        MalformedCase{"AddRandomCardsWithinRanksToDeck",
                      [](ItemConfigTechEffect& r) { r.AddRandomCardsWithinRanksToDeck = CountAndIds("2.5", {"r"}); }},
        MalformedCase{"AddRandomCardsWithinTypesToDeck",
                      [](ItemConfigTechEffect& r) { r.AddRandomCardsWithinTypesToDeck = CountAndIds("two", {"t"}); }}),
    [](const testing::TestParamInfo<MalformedCase>& info) {
        // The index keeps names unique, as GoogleTest requires: "SetVal" occurs twice and becomes
        // SetVal0 and SetVal1.
        return std::string(info.param.field) + std::to_string(info.index);
    });

TEST_F(TechRun, AttachmentsGainedTogetherPlayTheSoundOfTheirHighestRankOnce) {
    // Ranks 2 and 3 get different sounds below, so the sound played reveals which rank was chosen.
    for (auto [id, rank] : {std::pair{"plate", 2}, std::pair{"core", 3}}) {
        auto row = std::make_shared<ItemConfigAttachment>();
        row->ID = id;
        row->Rank = MyInt::From(rank);
        ConfigManager::Instance().GetConfig<ConfigAttachment>()->AddItemConfig(id, row);
    }
    auto settings = ConfigGlobalSetting::GetConfig();
    ASSERT_TRUE(settings);
    settings->Rank2AttachmentAcquiredSFX = SFXPlayer::__Create(JsonStruct::Parse(R"(["snd_rank2"])"));
    settings->Rank3AttachmentAcquiredSFX = SFXPlayer::__Create(JsonStruct::Parse(R"(["snd_rank3"])"));
    Strings announcedAttachments;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_AttachmentAcquired, this,
                                                [&](std::string id) { announcedAttachments.push_back(id); });
    // Three attachments from two pairs: the record and the announcements go copy by copy, giving
    // plate, plate, core, while the sound is played once for the whole group, at rank 3.
    AddEffect("arsenal", [](ItemConfigTechEffect& r) { r.SpecificAttachmentsAcquired = {Pair("plate", 2), Pair("core", 1)}; });
    // Forgets sounds played before this point, so the list compared at the end belongs to this
    // trigger.
    testing_support::ClearSoundRecords();
    TechEffect::Trigger("arsenal", false);
    EXPECT_EQ(SaveData::Data->Attachments, (Strings{"plate", "plate", "core"}));
    EXPECT_EQ(announcedAttachments, (Strings{"plate", "plate", "core"}));
    EXPECT_EQ(testing_support::PlayedSounds(), (Strings{"snd_rank3"}));
}

TEST_F(TechRun, AWellFormedSetValChangesTheConstant) {
    // The cell reads as constant name, value type and change. The test adds no "val_bonus" row
    // itself, so the expected 7 rests on the value the base fixture provides.
    AddEffect("bonus", [](ItemConfigTechEffect& r) { r.SetVal = TechTexts({"val_bonus", "Int", "+3"}); });
    TechEffect::Trigger("bonus", false);
    EXPECT_EQ(ConfigManager::Instance().GetConfig<ConfigVal>()->GetItem("val_bonus")->Int->Value(), 7);
    EXPECT_TRUE(errorLines.empty());
}

// ---- the run deck and health ----

struct HealthCase {
    const char* name;
    int health, max;
    // Chooses which of the two calls is tested: the maximum when true, the current health
    // otherwise.
    bool isMax;
    // A plain or signed number is added; a "Set" prefix gives the new value itself.
    const char* change;
    float efficiency;
    // The returned value is the change asked for after scaling, not what the limits let through:
    // healing 40 at 30 of 50 returns 40 although health rises by 20.
    int returned, healthAfter, maxAfter;
};
class TechHealth : public TechRun, public testing::WithParamInterface<HealthCase> {};

TEST_P(TechHealth, ChangesAndKeepsTheHealthWithinTheMaximum) {
    const HealthCase& c = GetParam();
    SaveData::Data->PlayerHealth = c.health;
    SaveData::Data->PlayerMaxHealth = c.max;
    // One refresh per call is expected, also when the change is cut off at a limit.
    int refreshed = 0;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_Strategy_RefreshPlayerInfo, this,
                                                [&] { ++refreshed; });
    const int returned = c.isMax ? Strategy().AddPlayerMaxHeath(c.change, c.efficiency)
                                 : Strategy().AddPlayerHealth(c.change, c.efficiency);
    EXPECT_EQ(returned, c.returned);
    EXPECT_EQ(SaveData::Data->PlayerHealth, c.healthAfter);
    EXPECT_EQ(SaveData::Data->PlayerMaxHealth, c.maxAfter);
    EXPECT_EQ(refreshed, 1);
}

// "Set20" on a maximum of 50 returns 20 - 50 = -30 and pulls the health down to 20 with it.
// Raising the maximum by 10 leaves the health at 50. A heal of 5 at efficiency 0.5 is 2.5,
// truncated to 2, so 10 becomes 12.
INSTANTIATE_TEST_SUITE_P(TechEffect, TechHealth,
                         testing::Values(HealthCase{"HealPastTheMaximum", 30, 50, false, "40", 1, 40, 50, 50},
                                         HealthCase{"MaximumLowered", 50, 50, true, "Set20", 1, -30, 20, 20},
                                         HealthCase{"MaximumRaised", 50, 50, true, "10", 1, 10, 50, 60},
                                         HealthCase{"HalfAHealTruncates", 10, 50, false, "5", 0.5f, 2, 12, 50},
                                         HealthCase{"DamageStopsAtZero", 10, 50, false, "-25", 1, -25, 0, 50}),
                         [](const testing::TestParamInfo<HealthCase>& info) { return std::string(info.param.name); });

TEST_F(TechRun, CopiesAddedTogetherAreDistinctRecordsAndRemovalsTakeWhatIsThere) {
    AddEffect("three_hulls", [](ItemConfigTechEffect& r) { r.AddCardsToDeck = {Pair("hull", 3)}; });
    TechEffect::Trigger("three_hulls", false);
    auto& deck = SaveData::Data->PlayerDeck;
    ASSERT_EQ(deck.size(), 3u);
    // Pointers are compared: three copies from one pair must be three records, or an attachment
    // put on one card would appear on the others.
    EXPECT_NE(deck[0], deck[1]);
    EXPECT_NE(deck[1], deck[2]);
    deck[0]->Attachments = {"plate"};
    // Accepts either no attachments or an empty first slot, as both mean that the second card did
    // not receive "plate".
    EXPECT_TRUE(deck[1]->Attachments.empty() || deck[1]->Attachments[0].empty());

    Strategy().AddCardsToPlayerDeck(OneCard::Create("drone"), 1);
    // Asks for two with one in the deck: the removal takes that one and leaves the hulls alone.
    Strategy().RemoveCardsInPlayerDeck("drone", 2);
    EXPECT_EQ(DeckIDs(), (Strings{"hull", "hull", "hull"})) << "the one drone goes";
    AddEffect("no_units", [](ItemConfigTechEffect& r) { r.RemoveAllCardsOfSpecificTypeInDeck = MyString::From("t_unit"); });
    Strategy().AddCardsToPlayerDeck(OneCard::Create("drone"), 1);
    TechEffect::Trigger("no_units", false);
    // The three hulls are of the removed type and go together; the drone is not and stays.
    EXPECT_EQ(DeckIDs(), (Strings{"drone"}));
}

TEST_F(TechRun, OpponentCardsCountPerIdAndBonusKeysOfEveryProfessionAreAdded) {
    // Both professions use the key "bonus" for different cards, hull for "pro_a" and drone for
    // "pro_b", so one key yields one card from each profession the run has.
    for (const char* id : {"pro_a", "pro_b"}) {
        auto profession = std::make_shared<ItemConfigProfession>();
        profession->ID = id;
        auto entry = std::make_shared<StringStringArray>();
        entry->Str = MyString::From("bonus");
        entry->Array = TechTexts({std::string(id) == "pro_a" ? "hull" : "drone"});
        profession->BonusCardsSet = {entry};
        ConfigManager::Instance().GetConfig<ConfigProfession>()->AddItemConfig(id, profession);
    }
    SaveData::Data->ProfessionsList = {"pro_a", "pro_b"};
    Strategy().AddBonusCardsKeysForPlayer({"bonus"});
    EXPECT_EQ(DeckIDs(), (Strings{"hull", "drone"}));
    // The deck is now hull, drone, hull, hull. Removing the key takes back one hull and one drone,
    // leaving two hulls, so cards gained by other means are not swept away.
    Strategy().AddCardsToPlayerDeck({Pair("hull", 2)});
    Strategy().RemoveBonusCardsKeysForPlayer({"bonus"});
    EXPECT_EQ(DeckIDs(), (Strings{"hull", "hull"})) << "one card per id of the key";
    // One hull goes and the three drones find nothing to take; a pair without a match does not
    // hinder the other pair.
    Strategy().RemoveCardsInPlayerDeck({Pair("hull", 1), Pair("drone", 3)});
    EXPECT_EQ(DeckIDs(), (Strings{"hull"})) << "each pair takes what is there";

    Strategy().RemoveCardsInOpponentDeck("hull", 2);
    // The opponent's cards are kept as a difference per id, not as a deck, so a removal may go
    // below zero: -2 here, and back to 0 once the effect adds 2.
    EXPECT_EQ(Strategy().OpponentExtraCards["hull"], -2);
    AddEffect("rival", [](ItemConfigTechEffect& r) {
        r.AddCardsToDeckForOpponent = {Pair("hull", 2)};
        // The repeated key must be stored twice, since the list is compared with both entries.
        r.BonusCardsForOpponent = TechTexts({"bonus", "bonus"});
    });
    TechEffect::Trigger("rival", false);
    EXPECT_EQ(Strategy().OpponentExtraCards["hull"], 0);
    // The full amounts are subtracted, unlike in the player's deck: hull goes from 0 to -1, and
    // drone, not touched before, goes to -4.
    Strategy().RemoveCardsInOpponentDeck({Pair("hull", 1), Pair("drone", 4)});
    EXPECT_EQ(Strategy().OpponentExtraCards["hull"], -1);
    EXPECT_EQ(Strategy().OpponentExtraCards["drone"], -4);
    EXPECT_EQ(Strategy().OpponentBonusCardsKeys, (Strings{"bonus", "bonus"}));
}

}  // namespace
