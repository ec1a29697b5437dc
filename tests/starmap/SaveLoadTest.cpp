// A galaxy written into the run record and rebuilt from it, as Continue does; a mangled record set
// is refused with the file and the record named, and the file stays as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GalaxyFixture.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/StringIntPair.h"
#include "save/SaveTypes.h"

namespace {

// Plays a generated galaxy for a few steps, writes it into the run record and checks what loading
// makes of it. The SaveLoad set-up prepares that record for both groups of tests. The round trip
// shuffles the records, loads them, writes the map back and compares the text lines that Describe
// makes. The refusal tests spoil the records before saving, then expect Load to build nothing and
// the file to keep its content.
std::string Describe(const StarNodeData& r) {
    std::vector<int> links = r.LinkedNodeIDs;
    // Sorts a copy, since rebuilding may link nodes in another order: links 5, 1 and 1, 5 both
    // print as "1 5".
    std::sort(links.begin(), links.end());
    std::string line = fmt::format("{} ({},{}) {} pos {:.2f},{:.2f} miracle {}:{} status {} depth {} structure '{}' "
                                   "awake '{}' event '{}' locked {} opportunity '{}' stages",
                                   r.Index, r.Row, r.Col, r.ConfigID, r.Position.x, r.Position.z,
                                   r.Miracle ? MyString::ToText(r.Miracle->Str) : "", r.Miracle ? ValueOr(r.Miracle->Int) : 0,
                                   static_cast<int>(r.Status), r.Depth, r.StructureID, r.AwakeEventTechID, r.EventID,
                                   r.IsLocked, r.OpportunityTechID);
    for (const auto& s : r.StageIDs) line += " " + s;
    line += " links";
    for (int i : links) line += fmt::format(" {}", i);
    return line;
}

// Keeps the order of the record list, so a comparison also covers the order in which the map is
// written back.
std::vector<std::string> Records() {
    std::vector<std::string> out;
    for (const auto& r : SaveData::Data->StarNodeData) out.push_back(Describe(*r));
    return out;
}

class SaveLoad : public GalaxyFixture {
protected:
    void SetUp() override {
        GalaxyFixture::SetUp();
        // This profession earns money for explored nodes, so an exploration replayed by loading
        // would change the sum.
        SaveData::Data->ProfessionsList = {"test_profession"};
        SaveData::Data->GalaxyID = "test_galaxy";
        auto galaxy = Galaxy();
        galaxy->ConnectionPossibility = MyFloat::From(0.4f);
        galaxy->VanillaEventCount = Range(4, 4);
        ASSERT_TRUE(Generate("test_galaxy", 11));
        // Play a little: explore, lock, mark and build, then write the map into the record.
        StarNode* start = At(0, 0);
        start->SetStatus(EStarNodeStatus::Explored, true, true, true, false);
        StarNode* next = start->GetLinkedStarNodes().front();
        next->TriggerAwakeEvent("test_awake");
        next->TriggerOpportunity("test_opportunity");
        At(4, 4)->IsLocked = true;
        start->BuildStructure("test_structure", true, false, true);
        SaveData::SyncFrom(1);
        // Registered after the start node was explored, so the counter begins at 0 and picks up
        // only what the tests raise.
        GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_Strategy_ExploreStarNode, this,
                                                    [this](StarNode*) { ++explored; });
    }
    int explored = 0;
};

TEST_F(SaveLoad, TheGalaxyRoundTripsThroughTheRunRecord) {
    const auto before = Records();
    const int links = LinkCount();
    const int money = SaveData::Data->Money["test_money"];
    // Records in any order load to the same rows.
    std::reverse(SaveData::Data->StarNodeData.begin(), SaveData::Data->StarNodeData.end());
    ASSERT_TRUE(Load());
    EXPECT_EQ(LinkCount(), links) << "each pair listed twice is linked once";
    for (StarNode* n : Nodes()) {
        // A node that is not OK pays and raises nothing when explored, so a loaded map must have
        // the flag set again.
        EXPECT_TRUE(n->IsOK);
        for (StarNode* other : n->GetLinkedStarNodes()) {
            const auto back = other->GetLinkedStarNodes();
            // A count of 0 would be a one-sided link, 2 a doubled one.
            EXPECT_EQ(std::count(back.begin(), back.end(), n), 1);
        }
    }
    EXPECT_EQ(SaveData::Data->Money["test_money"], money) << "loading pays no exploration income";
    EXPECT_EQ(explored, 0);
    EXPECT_EQ(At(4, 4)->Status, EStarNodeStatus::Hidden) << "no neighbour exposure is replayed";
    // Writes the rebuilt map over the record; without this step the next line would read the
    // reversed input.
    SaveData::SyncFrom(1);
    EXPECT_EQ(Records(), before);
    // gtest evaluates the message only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The mangle function edits the record list in place; fault is text that a logged error must
// contain.
struct BadCase {
    const char* name;
    std::function<void(std::vector<std::shared_ptr<StarNodeData>>&)> mangle;
    const char* fault;
};

class BadSaves : public SaveLoad, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadSaves, AreRefusedWithFileAndRecordNamedAndTheFileKept) {
    // A reference to the live list, so the damage reaches the file through Save.
    auto& records = SaveData::Data->StarNodeData;
    GetParam().mangle(records);
    ASSERT_TRUE(SaveData::Save());
    const auto path = *SaveTypes::Store().ResolvePath(platform::KvStore::kDefaultFile);
    auto read = [&] {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const std::string saved = read();
    EXPECT_FALSE(Load()) << "the run is not continued";
    EXPECT_TRUE(Map().IsLoadRefused);
    // A refusal leaves no half-built map behind, even where the fault sits in a late record.
    EXPECT_EQ(Map().GetNodesCount(), 0);
    // This check can fail with no error logged at all, so the message tests for an empty list
    // before calling front().
    EXPECT_TRUE(HasError(path.string())) << (errors.empty() ? "" : errors.front());
    EXPECT_TRUE(HasError(GetParam().fault)) << (errors.empty() ? "" : errors.front());
    EXPECT_FALSE(SaveData::Save()) << "nothing can write over the kept file";
    EXPECT_EQ(read(), saved);
}

// Record numbers in the faults are list positions, counted from 0. The cases rely on records
// standing in slot order: erasing the second one leaves slot (0, 1) open, and copying row and
// column from record 0 into record 1 claims slot (0, 0) twice.
INSTANTIATE_TEST_SUITE_P(
    StarMap, BadSaves,
    ::testing::Values(
        BadCase{"NegativeRow", [](auto& r) { r[3]->Row = -1; }, "record 3"},
        BadCase{"RowPastTheBound", [](auto& r) { r[2]->Row = 100000; }, "record 2"},
        BadCase{"SlotTwice", [](auto& r) { r[1]->Row = r[0]->Row, r[1]->Col = r[0]->Col; }, "a second time"},
        BadCase{"RepeatedIndex", [](auto& r) { r[5]->Index = r[4]->Index; }, "record 5 repeats index"},
        BadCase{"Gap", [](auto& r) { r.erase(r.begin() + 1); }, "no record fills slot (0, 1)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
