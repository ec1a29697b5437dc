// Effects that open battlefields: until the effect pipeline runs every column, an effect row runs
// its battlefield columns and names each other column it asks for once.
#include <gtest/gtest.h>

#include "BuildFixture.h"
#include "data/tables/ConfigEffect.h"
#include "effects/EffectManager.h"
#include "platform/engine/Log.h"
#include "starmap/StarNodeManager.h"

namespace battlefield_test {
namespace {

class BuildByEffect : public BuildFixture {
protected:
    void SetUp() override {
        BuildFixture::SetUp();
        ConfigManager::Instance().GetConfig<ConfigEffect>();
        platform::Log::AddHandler([this](const std::string& text, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Warning) warnings.push_back(text);
        });
        BuildField(1);
        CoverAllWithFog();
    }
    bool Run(const std::string& effect) {
        bool finished = false;
        EffectManager::Instance().CreateEffect("", "", effect, nullptr, &human, nullptr, nullptr, 1, nullptr, nullptr,
                                               nullptr, [&] { finished = true; });
        return finished;
    }
    int Covered() {
        int n = 0;
        for (auto& [c, cell] : *CellManager::Instance().AllCells) n += cell->IsCoveredByFog(&human);
        return n;
    }
    std::vector<std::string> warnings;
};

TEST_F(BuildByEffect, OpeningTheMapsNextFieldClearsTheFogOutsideTheGuideGalaxy) {
    StarNodeManager::Instance().IsInGuideGalaxy = false;
    EXPECT_TRUE(Run("eff_open_next"));
    EXPECT_EQ(Covered(), 0);
    EXPECT_TRUE(warnings.empty()) << testing::PrintToString(warnings);
}

TEST_F(BuildByEffect, TheGuideGalaxyKeepsItsFog) {
    StarNodeManager::Instance().IsInGuideGalaxy = true;
    EXPECT_TRUE(Run("eff_open_next"));
    EXPECT_EQ(Covered(), 7);
}

TEST_F(BuildByEffect, EveryOtherColumnAskedForIsNamedOnceAndTheEffectStillFinishes) {
    EXPECT_TRUE(Run("eff_open_named"));
    ASSERT_EQ(warnings.size(), 1u) << testing::PrintToString(warnings);
    EXPECT_NE(warnings[0].find("eff_open_named"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("TargetType"), std::string::npos) << warnings[0];
    // Building a named field clears only the human baseline, new cells come in fogged; only the map's
    // next field clears all.
    for (auto& [c, cell] : *CellManager::Instance().AllCells)
        EXPECT_EQ(cell->IsCoveredByFog(&human), !cell->IsPlayerBaseLine()) << c.X << "," << c.Y;
}

TEST_F(BuildByEffect, HeldExecutionsWaitForTheirFinishEvenWithARow) {
    EffectManager::Instance().IsHoldingExecutions = true;
    EXPECT_FALSE(Run("eff_plain"));
    bool finished = false;
    auto e = EffectManager::Instance().CreateEffect("", "", "eff_plain", nullptr, &human, nullptr, nullptr, 1, nullptr,
                                                    nullptr, nullptr, [&] { finished = true; });
    e->Finish();
    EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace battlefield_test
