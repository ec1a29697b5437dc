// Battle experience: ranks reached by gains, their effects and promote events in order, the
// hand-over to the caller, direct promotion, sharing along links and rank rows missing from the table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/CommonValue.h"
#include "core/Util.h"
#include "data/JsonStruct.h"
#include "data/LocalizationManager.h"
#include "data/TranslatedString.h"
#include "data/cells/PlayerOffenceProperties.h"
#include "data/cells/WarheadInfo.h"
#include "data/tables/ConfigEffect.h"
#include "effects/EffectManager.h"
#include "platform/engine/Log.h"
#include "platform/text/Format.h"
#include "presentation/AudioManager.h"
#include "units/BattleEXPContainer.h"
#include "units/DamageFixture.h"
#include "support/SoundRecord.h"

namespace units_test {
namespace {

using ::testing::ElementsAre;

// Gives units experience and checks which ranks they reach, in what order the ranks' effects and
// promote events run, and when the caller is called back. SetUp fills the tables with four ranks
// at 0, 10, 20 and 30, of which the middle two deal damage, so that each rank leaves a trace in
// the unit's health. Ranked builds a unit whose container reports reached ranks to OnLevelsUp.
// Rank effects need frames to finish, so tests that depend on them run until the callback has
// come.
class BattleEXPRank : public DamageFixture {
protected:
    void SetUp() override {
        DamageFixture::SetUp();
        // The damage effects below refer to this warhead by its id.
        AddWarhead("w", {});
        AddDamageEffect("fx_one", 1);
        AddDamageEffect("fx_two", 2);
        human.OffenceProperties = std::make_shared<PlayerOffenceProperties>();
        // A multiplier of 1 leaves the damage unscaled, so fx_one takes exactly 1 health and
        // fx_two exactly 2.
        human.OffenceProperties->DamageMultiplier = MyFloat::From(1);
        // A first rank at 0, two that each run an effect, and a top rank without effects.
        AddRank("r0", 0, {}, "zero");
        AddRank("r1", 10, {"fx_one"}, "one");
        AddRank("r2", 20, {"fx_two"}, "two");
        AddRank("r3", 30, {}, "three");
    }

    static void AddDamageEffect(const std::string& id, int damage) {
        auto row = std::make_shared<ItemConfigEffect>();
        row->ID = id;
        row->TargetType = MyString::From("Unit");
        // The damage is parsed from a two-part list of warhead id and amount, both as strings: a
        // damage of 1 becomes ["w", "1"].
        row->Damage = WarheadInfo::__Create(JsonStruct::Parse("[\"w\", \"" + std::to_string(damage) + "\"]"));
        ConfigManager::Instance().GetConfig<ConfigEffect>()->AddItemConfig(id, row);
    }

    static void AddRank(const std::string& id, int threshold, std::vector<std::string> effects,
                        const std::string& audio) {
        auto row = std::make_shared<ItemConfigBattleEXP>();
        row->ID = id;
        row->EXPThreshold = MyInt::From(threshold);
        row->AudioRTPC = MyString::From(audio);
        // Selectors, filters and effects belong together by index, so each effect adds one entry
        // to all three lists. An empty list gives a rank that runs nothing.
        for (const auto& e : effects) {
            // On the unit's own cell, on the unit standing there.
            row->Selectors.push_back(MyString::From("sel"));
            row->Filters.push_back(MyString::From("fil"));
            row->Effects.push_back(MyString::From(e));
        }
        ConfigManager::Instance().GetConfig<ConfigBattleEXP>()->AddItemConfig(id, row);
    }

    // A unit at 20 health with the given ranks, set up as a new unit is: its first ranks reached.
    Unit* Ranked(const std::string& name, HexCell* cell, const std::vector<std::string>& ranks) {
        // Health starts full at 20, which makes the logged values easy to follow: 20 less 1 is 19,
        // less 2 more is 17.
        Unit* u = MakeUnit(name, &human, cell, 20);
        u->Health->MaxValue(20);
        for (const auto& id : ranks) u->ConfigLine->BattleEXP.push_back(MyString::From(id));
        u->EXPContainer = std::make_unique<BattleEXPContainer>(ranks);
        // The listener must be in place before Clear below, because Clear reports the ranks at
        // threshold 0; added later, it would miss r0 and the unit would start without a current
        // rank.
        u->EXPContainer->EventOnLevelsUp.AddListener(
            {{},
             [u](BattleEXPContainer* const& c, const BattleEXPContainer::RankList& reached,
                 const std::shared_ptr<ItemConfigBattleEXP>& next) { u->OnLevelsUp(c, reached, next); },
             {},
             false});
        u->EXPContainer->Clear();
        return u;
    }

    // "hp" logs the health of the unit; any other word logs its experience together with its name.
    // Only changes after this call are logged, so it is called once the unit is set up.
    void Note(Unit* u, const std::string& what) {
        if (what == "hp")
            u->Health->EventOnValueChanged.AddListener(
                {{}, [this](const int& now, const int&, const int&, const int&) { log.push_back("hp:" + std::to_string(now)); },
                 {}, false});
        else
            u->EXPContainer->EventOnValueChanged.AddListener(
                {{}, [this, name = u->gameObject()->name()](const int& now, const int&, const int&, const int&) {
                     log.push_back(name + " exp:" + std::to_string(now));
                 },
                 {}, false});
    }

    // Gives "none" for a unit without a rank, so a test can compare ids without checking for null.
    static std::string Current(const Unit* u) { return u->CurrentEXPConfig ? u->CurrentEXPConfig->ID : "none"; }

    const std::vector<std::string> allRanks{"r0", "r1", "r2", "r3"};
};

TEST_F(BattleEXPRank, AGainThatReachesNoRankCallsBackOnce) {
    Unit* u = Ranked("U", Cell(0, 0), allRanks);
    EXPECT_EQ(Current(u), "r0");
    int calls = 0;
    u->AddBattleEXP(5, [&calls] { ++calls; });
    // No rank is reached, so there is no effect to wait for and the callback has already come
    // without a frame.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Current(u), "r0");
    // The next rank needs 10 and the unit has 5, which leaves 5.
    EXPECT_EQ(u->GetEXPNeededToPromote(), 5);
    EXPECT_THAT(log, ::testing::IsEmpty());
}

TEST_F(BattleEXPRank, AJumpOverTwoRanksRunsBothRanksInOrderBeforeCallingBack) {
    Unit* u = Ranked("U", Cell(0, 0), allRanks);
    Note(u, "hp");
    bool isDone = false;
    // From 0 to 25 the unit passes the thresholds 10 and 20 but not 30, so r1 and r2 are both due
    // from one gain.
    u->AddBattleEXP(25, [this, &isDone] {
        log.push_back("done");
        isDone = true;
    });
    // A rank's effect waits a frame for its damage, which goes through the trigger queue.
    ASSERT_TRUE(RunUntil([&isDone] { return isDone; }));
    std::vector<std::string> steps;
    // Other events may be logged along the way; only health changes, promotions and the final
    // callback matter for the order.
    for (const auto& line : log)
        if (line.rfind("hp:", 0) == 0 || line.find("Promote") != std::string::npos || line == "done")
            steps.push_back(line);
    // The second rank must not start before the first is through: each rank's damage is followed
    // by its own promote event, and the caller comes last.
    EXPECT_THAT(steps, ElementsAre("hp:19", "human(U):OnUnitPromote", "hp:17", "human(U):OnUnitPromote", "done"));
    EXPECT_EQ(Current(u), "r2");
    EXPECT_EQ(u->NextEXPConfig ? u->NextEXPConfig->ID : "none", "r3");
    EXPECT_EQ(testing_support::LastSwitch(u->gameObject(), "shiplevel"), "two");
    EXPECT_EQ(u->GetEXPNeededToPromote(), 5);
}

// Delta is the number of ranks asked for, not an amount of experience. WantNeeded is -1 for a unit
// that has no further rank to reach.
struct PromoteCase {
    const char* Name;
    int StartEXP, Delta;
    const char* WantRank;
    int WantEXP, WantNeeded;
};

TEST_F(BattleEXPRank, PromotionRaisesUpToTheTopRankAndNoFurther) {
    const PromoteCase cases[] = {
        {"one rank", 0, 1, "r1", 10, 10},
        {"two below the top by five", 12, 5, "r3", 30, -1},
        {"at the top", 30, 2, "r3", 30, -1},
        {"no ranks asked", 12, 0, "r1", 12, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Unit* u = Ranked("U", Cell(0, 0), allRanks);
        int calls = 0;
        // Rank effects wait a frame for their damage.
        u->AddBattleEXP(c.StartEXP, [&calls] { ++calls; });
        // The ranks reached by the starting experience have to finish first, or their callback and
        // damage would mix with those of the promotion.
        ASSERT_TRUE(RunUntil([&calls] { return calls == 1; }));
        u->PromoteMilitaryRank(c.Delta, [&calls] { ++calls; });
        ASSERT_TRUE(RunUntil([&calls] { return calls == 2; }));
        // Two more frames give an unwanted second callback the chance to appear before the count
        // is checked.
        Frames(2);
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(Current(u), c.WantRank);
        EXPECT_EQ(u->EXPContainer->GetValue(), c.WantEXP);
        EXPECT_EQ(u->GetEXPNeededToPromote(), c.WantNeeded);
        EXPECT_EQ(u->IsMaxMilitaryRank(), c.WantNeeded == -1);
        // Takes the unit off the board, since the next case puts a new one on the same cell.
        u->ChangeCellInstantly(nullptr);
    }
}

TEST_F(BattleEXPRank, SharedExperienceGoesToLivingFathersFirstThenChildrenAndNoFurther) {
    Unit* u = Ranked("U", Cell(0, 0), allRanks);
    Unit* father = Ranked("F", Cell(1, 0), allRanks);
    Unit* gone = Ranked("X", Cell(0, 1), allRanks);
    Unit* child = Ranked("C", Cell(-1, 0), allRanks);
    Unit* grandfather = Ranked("G", Cell(0, -1), allRanks);
    // A link is stored on both sides, because sharing looks up fathers and children in separate
    // lists.
    auto link = [](Unit* f, Unit* c) {
        f->ChildUnitList.push_back(c->Pointer);
        c->FatherUnitList.push_back(f->Pointer);
    };
    link(father, u);
    link(gone, u);
    link(u, child);
    link(grandfather, father);
    // The father is set to share as well. If shared points were passed on, the grandfather would
    // gain some and U would get its own back.
    for (Unit* x : {u, father}) {
        x->ConfigLine->ShareBattleEXPWithFatherUnits = MyBool::From(true);
        x->ConfigLine->ShareBattleEXPWithChildUnits = MyBool::From(true);
    }
    // Without a cell this unit no longer counts as living, although it is still in U's list of
    // fathers.
    gone->ChangeCellInstantly(nullptr);
    for (Unit* x : {u, father, gone, child, grandfather}) Note(x, "exp");

    int calls = 0;
    u->AddBattleEXP(7, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    // Each receiver gets the full 7 points rather than a part of them. X is off the board and G is
    // two links away, so neither appears.
    EXPECT_THAT(log, ElementsAre("U exp:7", "F exp:7", "C exp:7"));
}

TEST_F(BattleEXPRank, ARankMissingFromItsTableTakesTheDefaultRowWithOneErrorLine) {
    auto fallback = std::make_shared<ItemConfigBattleEXP>();
    fallback->ID = "default";
    fallback->EXPThreshold = MyInt::From(15);
    ConfigManager::Instance().GetConfig<ConfigBattleEXP>()->AddItemConfig("default", fallback);
    std::vector<std::string> errors;
    platform::Log::AddHandler([&errors](const std::string& line, const std::string&, platform::LogType type) {
        if (type == platform::LogType::Error) errors.push_back(line);
    });

    // Only r_missing is absent from the table, so the unit starts at r0 and has the default row,
    // with its threshold of 15, as its next rank.
    Unit* u = Ranked("U", Cell(0, 0), {"r0", "r_missing"});
    EXPECT_EQ(u->GetEXPNeededToPromote(), 15);
    u->AddBattleEXP(4, nullptr);
    // 4 + 11 is exactly 15: meeting a threshold is enough to reach the rank.
    u->AddBattleEXP(11, nullptr);
    EXPECT_EQ(Current(u), "default");
    EXPECT_TRUE(u->IsMaxMilitaryRank());
    // The row is needed at setup and again for the gains, yet only one line is logged for it.
    EXPECT_THAT(errors, ElementsAre("ConfigBattleEXP has no row \"r_missing\"; the default row is used"));
}

TEST_F(BattleEXPRank, TheRankDescriptionListsRanksAboveZeroColouredByWhetherTheyAreReached) {
    auto& store = LocalizationManager::Instance();
    store.CurrentLanguage = "en_US";
    // Adds one category of texts to the store; rows and descriptions then look texts up as
    // category and key, such as "Rank|One".
    auto category = [&store](const std::string& name, const std::vector<std::pair<std::string, std::string>>& texts) {
        LocalizationManager::CategoryEntry entry;
        entry.name = name;
        for (const auto& [k, v] : texts) entry.texts.Set(k, v);
        store.TextDict.push_back(std::move(entry));
    };
    category("BattleEXP", {{"Max_Military_Rank_Reached", "Top rank"},
                           {"Need_X_EXP_To_Promote_To_Y", "Need {0} EXP for {1}"},
                           {"How_To_Require_Battle_EXP", "Fight to learn"}});
    category("Punctuation", {{"Colon", ": "}});
    category("Rank", {{"Zero", "Recruit"}, {"One", "Ensign"}, {"Two", "Captain"}, {"Three", "Admiral"}});
    const platform::Color reached(1, 0, 0, 1), notReached(0, 0, 1, 1);
    const char* names[] = {"Zero", "One", "Two", "Three"};
    auto table = ConfigManager::Instance().GetConfig<ConfigBattleEXP>();
    // The rows are changed in the table itself, where the unit's ranks are looked up. Name and
    // description use the same text, which is why each expected line repeats it.
    for (int i = 0; i < 4; ++i) {
        auto row = table->GetItem(allRanks[static_cast<std::size_t>(i)]);
        row->Name = TranslatedString::Get(std::string("Rank|") + names[i]);
        row->Desc = TranslatedString::Get(std::string("Rank|") + names[i]);
        row->Emoji = MyString::From(names[i]);
        row->ReachedTextColor = reached;
        row->NotReachedTextColor = notReached;
    }
    Unit* u = Ranked("U", Cell(0, 0), allRanks);
    u->AddBattleEXP(12, nullptr);
    // Builds one expected line: for "One" it is the icon [E:One], then "Ensign: Ensign" in the
    // given colour, then a line break.
    auto line = [](const char* emoji, platform::Color c, const char* name) {
        return fmt::format("[E:{0}]", emoji) + Util::ColoredString(c, fmt::format("{0}: {0}", name)) + "\n";
    };
    // Recruit is left out because its threshold is 0: every unit has that rank from the start.
    std::string ranks = line("One", reached, "Ensign") + line("Two", notReached, "Captain") +
                        line("Three", notReached, "Admiral");
    // At 12 points only Ensign is reached, and Captain at 20 is 8 away.
    EXPECT_EQ(u->GetMilitaryRankDesc(), "Need 8 EXP for Captain\n\n" + ranks + "\nFight to learn");

    // 12 + 20 = 32 is past the last threshold of 30, so the first line changes to the top-rank
    // text and all three ranks take the reached colour.
    u->AddBattleEXP(20, nullptr);
    ranks = line("One", reached, "Ensign") + line("Two", reached, "Captain") + line("Three", reached, "Admiral");
    EXPECT_EQ(u->GetMilitaryRankDesc(), "Top rank\n\n" + ranks + "\nFight to learn");
    EXPECT_EQ(CommonValue::SB, "");
}

}  // namespace
}  // namespace units_test
