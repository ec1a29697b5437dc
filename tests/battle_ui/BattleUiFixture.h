#pragma once
// The interface with sides made directly: each side gets the test profession, whose pip row is
// "main_bandwidth_1" of the fixture tables.
#include <memory>
#include <vector>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "data/ConfigManager.h"
#include "data/records/Profession.h"
#include "data/tables/PresentationTables.h"
#include "support/UiFixture.h"

namespace testing_support {

class BattleUiFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        UI().SwitchPanels(0);  // the battle's layers
        ui.Frames(2);
    }

    // A side of the given kind with the test profession as its primary one.
    Player* MakeSide(EPlayerOwnership kind) {
        auto side = std::make_unique<Player>();
        side->PlayerOwnership = kind;
        auto profession = std::make_shared<Profession>();
        profession->ConfigLine =
            ConfigManager::Instance().GetConfig<ConfigProfession>()->GetItem("test_profession");
        side->ProfessionList.push_back(profession);
        PlayerManager::Instance().PlayerList.push_back(side.get());
        m_sides.push_back(std::move(side));
        return m_sides.back().get();
    }

    void TearDown() override {
        PlayerManager::Instance().PlayerList.clear();
        UiFixture::TearDown();
        m_sides.clear();
    }

private:
    std::vector<std::unique_ptr<Player>> m_sides;
};

}  // namespace testing_support
