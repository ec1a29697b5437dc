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
        EffectManager::Instance().CreateEffect("", "", effect, nullptr, &human, nullptr, nullptr, nullptr, nullptr, 1,
                                               nullptr, [&](const auto&) { finished = true; });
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

TEST_F(BuildByEffect, ANamedFieldIsBuiltByTheStepOfTheSide) {
    EXPECT_TRUE(Run("eff_open_named"));
    EXPECT_TRUE(warnings.empty()) << testing::PrintToString(warnings);
    // Building a named field clears only the human baseline, new cells come in fogged; only the map's
    // next field clears all.
    for (auto& [c, cell] : *CellManager::Instance().AllCells)
        EXPECT_EQ(cell->IsCoveredByFog(&human), !cell->IsPlayerBaseLine()) << c.X << "," << c.Y;
}

TEST_F(BuildByEffect, ARowWithoutTargetTypeBuildsNothingAndStillFinishes) {
    EXPECT_TRUE(Run("eff_no_target"));
    EXPECT_EQ(Covered(), 7);
}

}  // namespace
}  // namespace battlefield_test
