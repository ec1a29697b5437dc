// The shipped galaxies generated as a new run generates them: the square, chain and ring shapes of the
// difficulty menu follow its size and age options and hold a boss, a king, a stargate and a card
// box, the chain and the ring a minefield; the second chapter's chain of stars hides its centre
// behind clue nodes, and its gate site, with no stargate for the chapters, holds an ordinary battle.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/StringIntPair.h"
#include "data/TranslatedString.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/Application.h"
#include "starmap/GalaxyFixture.h"
#include "support/SoundRecord.h"

namespace {

class ShippedGalaxyShapes : public GalaxyFixture {
protected:
    void SetUp() override {
        GalaxyFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        SaveData::Data->DifficultyList = {"main_difficulty_1"};
        // A new run's purse: every shipped currency at 0.
        SaveData::Data->Money.Clear();
        for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigMoney>()->GetAllItems())
            SaveData::Data->Money[id] = 0;
    }
    static int Count(bool (StarNode::*test)() const) {
        int n = 0;
        for (StarNode* node : Nodes()) n += (node->*test)() ? 1 : 0;
        return n;
    }
    static int EventsOfType(const std::string& type) {
        int n = 0;
        for (StarNode* node : Nodes()) {
            auto row = node->EventID.empty() ? nullptr
                                             : ConfigManager::Instance().GetConfig<ConfigEvent>()->GetItem(node->EventID);
            n += row && MyString::ToText(row->Type) == type ? 1 : 0;
        }
        return n;
    }
    static std::set<std::string> Miracles() {
        std::set<std::string> ids;
        for (StarNode* node : Nodes())
            if (node->Miracle) ids.insert(MyString::ToText(node->Miracle->Str));
        return ids;
    }
    static std::string BossStage() {
        for (StarNode* node : Nodes())
            if (node->IsBossStarNode() && !node->StageIDs.empty()) return node->StageIDs.front();
        return {};
    }
};

struct GalaxySizeCase {
    const char* galaxy;
    int sizeOption;
    int rows;  // rows of the generated layout at that size
};

class ShippedGalaxyShapeSizes : public ShippedGalaxyShapes, public testing::WithParamInterface<GalaxySizeCase> {};

TEST_P(ShippedGalaxyShapeSizes, TheSizeOptionShapesTheMapAndEverySpecialNodeIsThere) {
    const GalaxySizeCase& c = GetParam();
    UserData::Data->GalaxySizeOption = c.sizeOption;
    ASSERT_TRUE(Generate(c.galaxy, 5));
    EXPECT_EQ(static_cast<int>(Map().StarNodes.size()), c.rows);
    EXPECT_EQ(SaveData::Data->GalaxySizeIndex, c.sizeOption);
    EXPECT_EQ(Count(&StarNode::IsBossStarNode), 1);
    EXPECT_EQ(BossStage(), "main_stage_boss_2");
    EXPECT_EQ(Count(&StarNode::IsKingStarNode), 1);
    EXPECT_EQ(Count(&StarNode::IsStargateNode), 1);
    EXPECT_EQ(EventsOfType("CardBox"), 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShippedGalaxyShapeSizes,
    testing::Values(GalaxySizeCase{"main_galaxy_custom_1", 0, 7}, GalaxySizeCase{"main_galaxy_custom_1", 1, 5},
                    GalaxySizeCase{"main_galaxy_custom_1", 2, 4}, GalaxySizeCase{"main_galaxy_custom_3", 0, 10},
                    GalaxySizeCase{"main_galaxy_custom_3", 2, 6}, GalaxySizeCase{"main_galaxy_custom_4", 0, 18},
                    GalaxySizeCase{"main_galaxy_custom_4", 1, 14}, GalaxySizeCase{"main_galaxy_custom_4", 2, 10}),
    [](const auto& info) {
        return std::string(info.param.galaxy) + "_size" + std::to_string(info.param.sizeOption);
    });

// The double helix a new profile plays first follows the size and age options too, with its boss in
// the centre, a king and a stargate, and opens on its start alone: no goal shown locked yet.
TEST_F(ShippedGalaxyShapes, TheNewProfilesDoubleHelixFollowsTheOptionsAndOpensOnItsStartAlone) {
    const std::pair<int, int> sizes[] = {{0, 7}, {1, 5}, {2, 4}};
    const std::pair<int, std::set<std::string>> ages[] = {
        {0, {"main_unit_miracle_1"}}, {1, {"main_unit_miracle_1", "main_unit_miracle_2"}}, {2, {"main_unit_miracle_2"}}};
    for (const auto& [size, rows] : sizes)
        for (const auto& [age, miracles] : ages) {
            SCOPED_TRACE("size " + std::to_string(size) + " age " + std::to_string(age));
            UserData::Data->GalaxySizeOption = size;
            UserData::Data->GalaxyAgeOption = age;
            ASSERT_TRUE(Generate("main_galaxy_custom_2", 4));
            EXPECT_EQ(static_cast<int>(Map().StarNodes.size()), rows);
            EXPECT_EQ(SaveData::Data->GalaxySizeIndex, size);
            EXPECT_EQ(Miracles(), miracles);
            EXPECT_EQ(Count(&StarNode::IsBossStarNode), 1);
            EXPECT_EQ(BossStage(), "main_stage_boss_1");
            EXPECT_EQ(Count(&StarNode::IsKingStarNode), 1);
            EXPECT_EQ(Count(&StarNode::IsStargateNode), 1);
            for (StarNode* node : Nodes()) {
                EXPECT_FALSE(node->IsLocked) << "node " << node->Index;
                EXPECT_EQ(node->Status, node == At(0, 0) ? EStarNodeStatus::Exposed : EStarNodeStatus::Hidden)
                    << "node " << node->Index;
            }
            EXPECT_EQ(At(0, 0)->StageIDs, std::vector<std::string>{"main_stage_near_1"});
            EXPECT_TRUE(errors.empty()) << errors.front();
        }
}

TEST_F(ShippedGalaxyShapes, TheAgeOptionPicksTheWondersOfTheStars) {
    const std::pair<int, std::set<std::string>> ages[] = {
        {0, {"main_unit_miracle_1"}}, {2, {"main_unit_miracle_2"}}, {1, {"main_unit_miracle_1", "main_unit_miracle_2"}}};
    for (const auto& [age, miracles] : ages) {
        UserData::Data->GalaxyAgeOption = age;
        UserData::Data->GalaxySizeOption = 0;
        ASSERT_TRUE(Generate("main_galaxy_custom_1", 3));
        EXPECT_EQ(Miracles(), miracles) << "age " << age;
    }
}

// A star's name is its wonder's. No name comes back before every other one is on the map, and along
// a chain of stars, where a name can always differ from the one before it, two stars a lane joins
// never share one.
TEST_F(ShippedGalaxyShapes, StarNamesDoNotRepeatWhileOthersAreUnusedNorAlongAChain) {
    auto name = [](const StarNode* n) { return n->ConfigMiracle && n->ConfigMiracle->Name ? n->ConfigMiracle->Name->ToString() : ""; };
    UserData::Data->GalaxyAgeOption = 1;  // both wonders, as a new profile has it
    UserData::Data->GalaxySizeOption = 1;
    for (const char* galaxy : {"main_galaxy_custom_1", "main_galaxy_custom_2", "main_galaxy_custom_3", "main_galaxy_custom_4"})
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(std::string(galaxy) + " seed " + std::to_string(seed));
            ASSERT_TRUE(Generate(galaxy, seed));
            const size_t names = Miracles().size();
            ASSERT_EQ(names, 2u);
            std::set<std::string> seen;
            for (StarNode* node : Nodes()) {
                if (seen.size() == names) break;
                EXPECT_TRUE(seen.insert(name(node)).second) << name(node) << " repeats at node " << node->Index;
            }
            if (MyString::ToText(Map().ConfigLine->Type) != "Line") continue;
            for (StarNode* node : Nodes())
                for (StarNode* next : node->GetLinkedStarNodes())
                    EXPECT_NE(name(node), name(next)) << "nodes " << node->Index << " and " << next->Index;
        }
}

// The stages of a depth are each used once before any of them comes back, node by node in the order
// the map hands them out.
TEST_F(ShippedGalaxyShapes, EveryStageOfADepthIsUsedOnceBeforeOneRepeats) {
    UserData::Data->GalaxySizeOption = 0;
    ASSERT_TRUE(Generate("main_galaxy_custom_1", 9));
    auto* stages = ConfigManager::Instance().GetConfig<ConfigStage>();
    std::set<std::string> used;
    int repeats = 0;
    for (const auto& row : Map().StarNodes)
        for (StarNode* node : row) {
            if (node->IsBossStarNode() || node->IsKingStarNode() || node->IsStargateNode() || node->StageIDs.size() != 1)
                continue;
            const std::string& id = node->StageIDs.front();
            if (used.insert(id).second) continue;
            ++repeats;
            for (const auto& [other, stage] : stages->GetAllItems()) {
                if (stage && other != "default" && stage->IsInDepth(node->Depth) && stage->IsSuitForGalaxy(true)) {
                    EXPECT_TRUE(used.count(other)) << id << " repeats at depth " << node->Depth << " before " << other;
                }
            }
        }
    EXPECT_GT(repeats, 0) << "a map of 49 stars uses some stages twice";
}

// Each chapter ends on a boss of its own, whose fleet no ordinary battle of the chapter sends.
TEST_F(ShippedGalaxyShapes, EachChapterEndsOnItsOwnBoss) {
    auto* chapters = ConfigManager::Instance().GetConfig<ConfigChapter>();
    auto* stages = ConfigManager::Instance().GetConfig<ConfigStage>();
    const std::pair<const char*, const char*> ends[] = {{"main_chapter_1", "main_stage_boss_1"},
                                                        {"main_chapter_2", "main_stage_boss_2"}};
    for (const auto& [chapter, boss] : ends) {
        SCOPED_TRACE(chapter);
        ASSERT_TRUE(Generate(MyString::ToText(chapters->GetItem(chapter)->Galaxy), 6));
        EXPECT_EQ(BossStage(), boss);
        const std::string fleet = MyString::ToText(stages->GetItem(boss)->OpponentProfessions.front());
        for (StarNode* node : Nodes()) {
            if (node->IsBossStarNode() || node->IsKingStarNode() || node->IsHaveEvent()) continue;
            for (const std::string& id : node->StageIDs)
                for (const auto& opponent : stages->GetItem(id)->OpponentProfessions)
                    EXPECT_NE(MyString::ToText(opponent), fleet) << id << " at node " << node->Index;
        }
    }
}

TEST_F(ShippedGalaxyShapes, TheSecondChapterIsAChainWhoseNearestClueIsShownAndLocked) {
    ASSERT_TRUE(Generate("main_galaxy_2", 4));
    ASSERT_EQ(Map().StarNodes.size(), 7u) << "one row per link of the chain";
    EXPECT_TRUE(At(6, 0)->IsBossStarNode());
    EXPECT_EQ(At(6, 0)->StageIDs, std::vector<std::string>{"main_stage_boss_2"});
    EXPECT_TRUE(At(4, 0)->IsKingStarNode());
    // The row marks a gate site at (5, 0), but stargates open only in the custom galaxies: the site
    // falls through to a battle of its depth, as a star without a mark would get.
    StarNode* site = At(5, 0);
    EXPECT_FALSE(site->IsStargateNode());
    ASSERT_FALSE(site->StageIDs.empty());
    if (site->StageIDs.size() == 1) {
        auto stage = ConfigManager::Instance().GetConfig<ConfigStage>()->GetItem(site->StageIDs.front());
        ASSERT_TRUE(stage) << site->StageIDs.front();
        EXPECT_TRUE(stage->IsInDepth(site->Depth)) << stage->ID << " at depth " << site->Depth;
        EXPECT_TRUE(stage->IsSuitForGalaxy(false)) << stage->ID;
    }
    EXPECT_EQ(Count(&StarNode::IsClueEvent), 2);
    EXPECT_EQ(EventsOfType("CardBox"), 1);
    StarNode* nearest = nullptr;
    for (StarNode* node : Nodes())
        if (node->IsClueEvent() && (!nearest || node->Depth < nearest->Depth)) nearest = node;
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(nearest->Status, EStarNodeStatus::Exposed);
    EXPECT_TRUE(nearest->IsLocked) << "the nearest clue is shown before its lane is open";
    EXPECT_TRUE(errors.empty()) << errors.front();

    // Opening the centre sounds its own chime once the short delay has run.
    testing_support::ClearSoundRecords();
    Map().ExposeCenterAreaNodes(0.5f);
    EXPECT_EQ(testing_support::PostedCount("Play_Mission_Complete"), 0);
    Frames(40);
    EXPECT_EQ(testing_support::PostedCount("Play_Mission_Complete"), 1);
    EXPECT_EQ(At(6, 0)->Status, EStarNodeStatus::Exposed);
}

struct MineCase {
    const char* galaxy;
    int sizeOption;
};

// The chain and ring galaxies hold one minefield on their main line, at every size: a battle node
// whose stage is the shipped mine stage, beside the boss, king and stargate.
class ShippedMineNodes : public ShippedGalaxyShapes, public testing::WithParamInterface<MineCase> {};

TEST_P(ShippedMineNodes, OneMainLineNodeIsTheMinefield) {
    UserData::Data->GalaxySizeOption = GetParam().sizeOption;
    for (unsigned seed : {3u, 11u, 27u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_TRUE(Generate(GetParam().galaxy, seed));
        std::vector<StarNode*> mines;
        int special = 0;
        for (StarNode* node : Nodes()) {
            if (node->IsMineStarNode()) mines.push_back(node);
            special += node->IsBossStarNode() + node->IsKingStarNode() + node->IsStargateNode();
        }
        ASSERT_EQ(mines.size(), 1u);
        StarNode* mine = mines.front();
        EXPECT_EQ(mine->StageIDs, std::vector<std::string>{"main_stage_mine_1"});
        EXPECT_EQ(mine->Coordinate.Col, 0) << "a side node of a chain or a ring carries an event, not a battle";
        EXPECT_TRUE(mine->IsHaveBattle());
        EXPECT_GE(mine->Depth, 1);
        EXPECT_EQ(special, 3) << "the minefield took the place of the boss, the king or the stargate";
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

INSTANTIATE_TEST_SUITE_P(Galaxies, ShippedMineNodes,
                         testing::Values(MineCase{"main_galaxy_custom_3", 0}, MineCase{"main_galaxy_custom_3", 1},
                                         MineCase{"main_galaxy_custom_3", 2}, MineCase{"main_galaxy_custom_4", 0},
                                         MineCase{"main_galaxy_custom_4", 1}, MineCase{"main_galaxy_custom_4", 2}),
                         [](const auto& info) {
                             return std::string(info.param.galaxy) + "_size" + std::to_string(info.param.sizeOption);
                         });

}  // namespace
