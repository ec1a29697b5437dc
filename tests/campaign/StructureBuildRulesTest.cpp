// What may be built on a node: the six rules judge a replacement as if the node were empty, the
// switches lift prerequisites, and the map offers rows by type, tier, profession and missions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CostPair.h"

#include "campaign/StrategyManager.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringIntPair.h"
#include "data/StringStringArray.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "support/WorldFixture.h"

namespace {

using Strings = std::vector<std::string>;

std::vector<MyStringPtr> Texts(const Strings& texts) {
    std::vector<MyStringPtr> out;
    for (const auto& t : texts) out.push_back(MyString::From(t));
    return out;
}

// Sets up a run with no gold and three empty nodes. Most rules are judged for one node against
// what stands on the others, so tests place structures on some nodes and ask about another.
class BuildRules : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        SaveData::Data = std::make_unique<SaveDataStruct>();
        SaveData::Data->Money["gold"] = 0;
        here = Node("here");
        there = Node("there");
        elsewhere = Node("elsewhere");
    }
    void TearDown() override {
        SaveData::Data.reset();
        // Only the map offer test creates a profile; for the others this resets a null pointer.
        UserData::Data.reset();
        WorldFixture::TearDown();
    }
    static StarNode* Node(const std::string& name) {
        return platform::GameObject::Create(name)->AddComponent<StarNode>();
    }
    // Registers a structure row under its id. The edit runs before the row is added, so the table
    // receives it complete. A row without an edit makes no demands and can be built anywhere.
    static std::shared_ptr<ItemConfigStructure> Row(const std::string& id,
                                                    std::function<void(ItemConfigStructure&)> edit = {}) {
        auto row = std::make_shared<ItemConfigStructure>();
        row->ID = id;
        // A factor of 1 leaves prices as written, so a cost of 5 needs exactly 5 gold.
        row->Discount = MyFloat::From(1.0f);
        if (edit) edit(*row);
        ConfigManager::Instance().GetConfig<ConfigStructure>()->AddItemConfig(id, row);
        return row;
    }
    static StrategyManager& Rules() { return StrategyManager::Instance(); }
    StarNode* here = nullptr;
    StarNode* there = nullptr;
    StarNode* elsewhere = nullptr;
};

TEST_F(BuildRules, PrerequisitesPassWithOrFailWithAndAndTheSwitchLiftsThem) {
    Row("a");
    Row("b");
    // Both rows ask for two a and one b and differ in the logic flag alone.
    for (bool isOr : {true, false}) {
        Row(isOr ? "needs_or" : "needs_and", [&](ItemConfigStructure& r) {
            r.Prerequisites = {Pair("a", 2), Pair("b", 1)};
            r.IsPrerequisitesLogicOr = MyBool::From(isOr);
        });
    }
    there->BuildStructure("a", true, false, true);
    elsewhere->BuildStructure("a", true, false, true);
    EXPECT_TRUE(Rules().IsStructurePrerequisitesOnStarNodeOK("needs_or", here)) << "two a elsewhere, no b";
    // Two a are there but no b, and with AND each prerequisite has to be met.
    EXPECT_FALSE(Rules().IsStructurePrerequisitesOnStarNodeOK("needs_and", here));
    // Building on this node would replace its a, so that one is not counted: 2 - 1 = 1, short of
    // the 2 asked, and there is no b to pass instead.
    EXPECT_FALSE(Rules().IsStructurePrerequisitesOnStarNodeOK("needs_or", there)) << "the node's own a leaves one";
    Rules().IsStructureNotNeedPrerequiste = 1;
    EXPECT_TRUE(Rules().IsStructurePrerequisitesOnStarNodeOK("needs_and", here));
    EXPECT_TRUE(Rules().CanBuildStructureOnStarNode("needs_and", here));
    // The switch is read at each question, so clearing it brings the prerequisites back at once.
    Rules().IsStructureNotNeedPrerequiste = 0;
    EXPECT_FALSE(Rules().CanBuildStructureOnStarNode("needs_and", here));
}

TEST_F(BuildRules, AMaximumOfOneStillLetsItsOwnNodeBuildButNoOther) {
    Row("tower", [](ItemConfigStructure& r) { r.MaxCount = MyInt::From(1); });
    here->BuildStructure("tower", true, false, true);
    // The tower on the node itself is left out, giving 0 against a maximum of 1. Seen from the
    // other node the same tower counts, and 1 has reached the maximum.
    EXPECT_TRUE(Rules().IsNotReachMaxBuildCount("tower", here));
    EXPECT_TRUE(Rules().CanBuildStructureOnStarNode("tower", here));
    EXPECT_FALSE(Rules().IsNotReachMaxBuildCount("tower", there));
    EXPECT_FALSE(Rules().CanBuildStructureOnStarNode("tower", there));
}

TEST_F(BuildRules, AConflictCanBeReplacedOnItsNodeButNotWhileItStandsElsewhere) {
    Row("red");
    // The conflict is written on blue's row alone, and blue is the one being judged.
    Row("blue", [](ItemConfigStructure& r) { r.ConflictWith = Texts({"red"}); });
    here->BuildStructure("red", true, false, true);
    // Building blue here would remove the red it conflicts with. Judged for the other node, red
    // would remain standing, so blue is refused.
    EXPECT_TRUE(Rules().IsNotConflict("blue", here));
    EXPECT_FALSE(Rules().IsNotConflict("blue", there));
}

TEST_F(BuildRules, StatusMoneyAndMiracleEachRefuseOnTheirOwn) {
    Row("explored_only", [](ItemConfigStructure& r) { r.StarNodeStatus = MyString::From("Explored"); });
    Row("odd_status", [](ItemConfigStructure& r) { r.StarNodeStatus = MyString::From("Visited"); });
    Row("priced", [](ItemConfigStructure& r) { r.Cost = {Pair("gold", 5)}; });
    Row("free");
    Row("on_nebula", [](ItemConfigStructure& r) { r.MustBuildOnMiracles = Texts({"nebula", "pulsar"}); });

    here->Status = EStarNodeStatus::Exposed;
    EXPECT_FALSE(Rules().IsStarNodeStatusOKForStructure("explored_only", here));
    EXPECT_FALSE(Rules().CanBuildStructureOnStarNode("explored_only", here));
    here->Status = EStarNodeStatus::Explored;
    EXPECT_TRUE(Rules().CanBuildStructureOnStarNode("explored_only", here));
    EXPECT_TRUE(Rules().IsStarNodeStatusOKForStructure("free", here)) << "no status asked";
    // Pins the count at 0 first, so the single error below can come only from the unknown status
    // name.
    EXPECT_EQ(Errors(), 0);
    // An unreadable status refuses the structure instead of being treated as no demand.
    EXPECT_FALSE(Rules().IsStarNodeStatusOKForStructure("odd_status", here));
    EXPECT_EQ(Errors(), 1) << "a status that is no status name is a data error";

    // One short of the price of 5 is refused; holding exactly the price is enough.
    SaveData::Data->Money["gold"] = 4;
    EXPECT_FALSE(Rules().IsMoneyEnoughToBuildStructure("priced"));
    SaveData::Data->Money["gold"] = 5;
    EXPECT_TRUE(Rules().IsMoneyEnoughToBuildStructure("priced"));
    EXPECT_TRUE(Rules().IsMoneyEnoughToBuildStructure("free"));

    EXPECT_FALSE(Rules().IsHaveAppropriateMiracleOfStructureOnNode("on_nebula", here)) << "no miracle";
    // The node's miracle is the second one on the row's list, which shows that matching any entry
    // is enough.
    here->Miracle = Pair("pulsar", 1);
    EXPECT_TRUE(Rules().IsHaveAppropriateMiracleOfStructureOnNode("on_nebula", here));
    // A row that names no miracle accepts a node that has one.
    EXPECT_TRUE(Rules().IsHaveAppropriateMiracleOfStructureOnNode("free", here));
}

TEST_F(BuildRules, CountsFollowPlacementsAndAnEmptyIdSumsThemAll) {
    Row("a");
    Row("b");
    here->BuildStructure("a", true, false, true);
    there->BuildStructure("a", true, false, true);
    elsewhere->BuildStructure("b", true, false, true);
    EXPECT_EQ(Rules().GetStructureCount("a"), 2);
    // An empty id stands for all structures: two a and one b make 3.
    EXPECT_EQ(Rules().GetStructureCount(""), 3);
    EXPECT_EQ(Rules().GetStructureCountExceptNode("a", here), 1);
    // With no node to leave out, the result equals the plain count.
    EXPECT_EQ(Rules().GetStructureCountExceptNode("a", nullptr), 2);
    // The node already holds a, so this is a replacement: a must drop from 2 to 1 while b rises
    // from 1 to 2. Counts that only grew would block later builds through the maximum.
    there->BuildStructure("b", true, false, true);
    EXPECT_EQ(Rules().GetStructureCount("a"), 1);
    EXPECT_EQ(Rules().GetStructureCount("b"), 2);
    EXPECT_EQ(Rules().GetStructureCount("none"), 0);
}

TEST_F(BuildRules, CorrectMiraclesComeFromTheRowOrTheSwitch) {
    Row("scope", [](ItemConfigStructure& r) {
        auto entry = std::make_shared<StringStringArray>();
        entry->Str = MyString::From("pulsar");
        r.StructureOnMiracleEffects = {entry};
    });
    EXPECT_TRUE(ConfigStructure::IsCorrectMiracle("scope", "pulsar"));
    EXPECT_FALSE(ConfigStructure::IsCorrectMiracle("scope", "nebula"));
    // The switch makes any miracle correct, even one the row does not list.
    Rules().IsStructureAlwaysCorrect = 1;
    EXPECT_TRUE(ConfigStructure::IsCorrectMiracle("scope", "nebula"));
}

TEST_F(BuildRules, TheMapOffersRowsByTypeTierProfessionAndMissions) {
    // A fresh profile is needed for the mission rule: it has nowhere near the 1000 finished
    // missions that the veteran row asks for.
    UserData::Data = std::make_unique<UserDataStruct>();
    SaveData::Data->ProfessionsList = {"pilot"};
    // The inner lambda captures the tier by value because it is called after the outer one has
    // returned.
    auto tier = [](int t) { return [t](ItemConfigStructure& r) { r.Tier = MyInt::From(t); }; };
    Row("t1_power", [](ItemConfigStructure& r) {
        r.Tier = MyInt::From(1);
        r.Type = MyString::From("Power");
    });
    Row("t2_power", [](ItemConfigStructure& r) {
        r.Tier = MyInt::From(2);
        r.Type = MyString::From("Power");
    });
    Row("t1_trade", tier(1));
    Row("guide", [](ItemConfigStructure& r) { r.IsOnlyAppearInGuide = MyBool::From(true); });
    Row("lost", [](ItemConfigStructure& r) { r.IsCannotObtain = MyBool::From(true); });
    Row("veteran", [](ItemConfigStructure& r) { r.NeedFinishMissionCount = MyInt::From(1000); });
    // One matching profession is enough, so the run's pilot passes although miner is listed too.
    Row("for_pilots", [](ItemConfigStructure& r) { r.NeedProfession = Texts({"miner", "pilot"}); });
    Row("for_miners", [](ItemConfigStructure& r) { r.NeedProfession = Texts({"miner"}); });
    auto ids = [](const std::vector<std::shared_ptr<ItemConfigStructure>>& rows) {
        Strings out;
        for (const auto& r : rows) out.push_back(r->ID);
        return out;
    };
    Rules().ActiveStructureTier = 1;
    // An empty type list means no filter. Rows come back in the order they were added, which the
    // comparison relies on, and a row that sets no tier, such as for_pilots, is offered at tier 1.
    EXPECT_EQ(ids(ConfigStructure::GetBuildableStructures({})), (Strings{"t1_power", "t1_trade", "for_pilots"}));
    // With a type given, rows that carry no type drop out as well.
    EXPECT_EQ(ids(ConfigStructure::GetBuildableStructures({"Power"})), Strings{"t1_power"});
    Rules().ActiveStructureTier = 2;
    // The active tier is an upper bound, not an exact match, so tier 1 rows stay on offer at tier
    // 2.
    EXPECT_EQ(ids(ConfigStructure::GetBuildableStructures({"Power"})), (Strings{"t1_power", "t2_power"}));
}

}  // namespace
