// The shipped chapter's galaxy generates from the shipped tables: every node holds a stage or an
// event the tables have, the boss waits in the centre, and nothing logs an error.
#include <gtest/gtest.h>

#include "GalaxyFixture.h"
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
            ASSERT_EQ(n->StageIDs.size(), 1u) << n->Index;
            EXPECT_TRUE(stages->IsIDExist(n->StageIDs.front())) << "node " << n->Index << " at depth " << n->Depth
                                                                << " holds " << n->StageIDs.front();
        }
        EXPECT_EQ(withEvent, 3) << "seed " << seed;
        EXPECT_TRUE(At(2, 2)->IsBossStarNode());
        EXPECT_EQ(At(0, 0)->Status, EStarNodeStatus::Exposed);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

}  // namespace
