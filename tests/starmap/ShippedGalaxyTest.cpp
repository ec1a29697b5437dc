// The shipped chapter's galaxy generates from the shipped tables: every node holds a stage or an
// event the tables have, the boss waits in the centre, nothing logs an error, and a node merges
// several stages into a mixed battle only where the tables let it.
#include <gtest/gtest.h>

#include <set>

#include "GalaxyFixture.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/Application.h"

namespace {

class ShippedGalaxy : public GalaxyFixture {
protected:
    void SetUp() override {
        GalaxyFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    }
};

TEST_F(ShippedGalaxy, TheChaptersGalaxyGeneratesUnderASeed) {
    auto* chapters = ConfigManager::Instance().GetConfig<ConfigChapter>();
    ASSERT_NE(chapters, nullptr);
    auto first = chapters->GetItem("main_chapter_1");
    ASSERT_NE(first, nullptr);
    const std::string galaxyID = MyString::ToText(first->Galaxy);
    auto* stages = ConfigManager::Instance().GetConfig<ConfigStage>();
    auto* events = ConfigManager::Instance().GetConfig<ConfigEvent>();
    for (uint32_t seed : {1u, 2u, 3u}) {
        SaveData::Data->Money.Clear();
        ASSERT_TRUE(Generate(galaxyID, seed)) << "seed " << seed;
        EXPECT_EQ(MyString::ToText(Map().ConfigLine->Type), "Rect");
        EXPECT_EQ(Map().GetNodesCount(), 25);
        int withEvent = 0;
        for (StarNode* n : Nodes()) {
            ASSERT_TRUE(n->Miracle) << n->Index;
            EXPECT_TRUE(ValueOr(n->ConfigMiracle->IsMiracle)) << MyString::ToText(n->Miracle->Str);
            if (n->IsHaveEvent()) {
                ++withEvent;
                EXPECT_TRUE(events->IsIDExist(n->EventID)) << n->EventID;
                continue;
            }
            ASSERT_FALSE(n->StageIDs.empty()) << n->Index;
            for (const std::string& id : n->StageIDs)
                EXPECT_TRUE(stages->IsIDExist(id)) << "node " << n->Index << " at depth " << n->Depth << " holds " << id;
        }
        EXPECT_EQ(withEvent, 3) << "seed " << seed;
        EXPECT_TRUE(At(2, 2)->IsBossStarNode());
        EXPECT_EQ(At(0, 0)->Status, EStarNodeStatus::Exposed);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

// A battle node holds one stage, or, once every stage its depth allows has been handed out, now and
// then a mixed battle of stages easy enough for that depth; the boss is never mixed.
TEST_F(ShippedGalaxy, MixedBattlesComeOnlyOnceTheirDepthsStagesAreUsedUp) {
    const std::string galaxyID =
        MyString::ToText(ConfigManager::Instance().GetConfig<ConfigChapter>()->GetItem("main_chapter_1")->Galaxy);
    auto* stages = ConfigManager::Instance().GetConfig<ConfigStage>();
    auto settings = ConfigGlobalSetting::GetConfig();
    ASSERT_GT(ValueOr(settings->HybridStageChance), 0.0f) << "the shipped game mixes stages";
    const int threshold = ValueOr(settings->HybridStageThreshold);
    const int most = settings->HybridStageCount->Max ? ValueOr(settings->HybridStageCount->Max) : 2;
    int mixed = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        SaveData::Data->Money.Clear();
        ASSERT_TRUE(Generate(galaxyID, seed));
        std::multiset<std::string> single;
        for (StarNode* n : Nodes())
            if (n->StageIDs.size() == 1) single.insert(n->StageIDs.front());
        for (StarNode* n : Nodes()) {
            if (n->StageIDs.size() < 2) continue;
            ++mixed;
            EXPECT_FALSE(n->IsBossStarNode()) << "node " << n->Index;
            EXPECT_LE(static_cast<int>(n->StageIDs.size()), most) << "node " << n->Index;
            EXPECT_EQ(std::set<std::string>(n->StageIDs.begin(), n->StageIDs.end()).size(), n->StageIDs.size())
                << "node " << n->Index << " names a stage twice";
            for (const std::string& id : n->StageIDs) {
                auto row = stages->GetItem(id);
                ASSERT_TRUE(row) << id;
                EXPECT_FALSE(ValueOr(row->CanNotBeHybrid)) << id;
                EXPECT_FALSE(row->IsBossStage() || row->IsKingStage() || row->IsStargateStage())
                    << id << " is a special battle of its own";
                EXPECT_TRUE(row->IsSuitForGalaxy(false)) << id;
                EXPECT_LE(ValueOr(row->Difficulty), n->Depth - threshold)
                    << id << " is too hard for depth " << n->Depth;
            }
            // The mix comes only after the depth's own stages were all taken by single nodes.
            for (const auto& [id, row] : stages->GetAllItems())
                if (row && id != "default" && row->IsInDepth(n->Depth) && row->IsSuitForGalaxy(false)) {
                    EXPECT_TRUE(single.count(id)) << "node " << n->Index << " is mixed at depth " << n->Depth
                                                  << " while " << id << " was never handed out";
                }
        }
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
    EXPECT_GT(mixed, 0) << "twelve maps of 25 stars hold no mixed battle";
}

}  // namespace
