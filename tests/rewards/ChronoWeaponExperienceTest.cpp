// The chrono weapons' experience of a won battle: the amount from kills, the win, the difficulties
// and the battle's own bonus, the same for both weapons, with the count against the next level,
// the level-up and the highest-level texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "campaign/ItemManager.h"
#include "data/MyBool.h"
#include "data/records/ItemData.h"
#include "platform/widgets/Label.h"
#include "rewards/RewardsFixture.h"
#include "rewards/UIBattleResultChronoWeapon.h"

namespace {

using rewards_test::RewardsFixture;

TEST(ChronoWeaponBattleEXP, KillsWinDifficultiesAndTheBattlesBonusAddUp) {
    // Worked through: 3 kills at 5 each give 15, the win adds 10, 2 difficulties at 4 each add 8
    // and the battle's bonus adds 1, so 34.
    EXPECT_EQ(UIBattleResultChronoWeapon::BattleEXP(3, 5, 10, 2, 4, 1), 34);
    // With no kills, difficulties or bonus, the per-kill 5 and per-difficulty 4 count for nothing
    // and the win's 10 remains.
    EXPECT_EQ(UIBattleResultChronoWeapon::BattleEXP(0, 5, 10, 0, 4, 0), 10);
}

class ChronoWeaponExperience : public RewardsFixture {
protected:
    // The returned pointer is the object the panel later changes, so a test can read the new EXP
    // straight from it.
    std::shared_ptr<ItemData> Own(const std::string& id, int exp) {
        auto item = std::make_shared<ItemData>();
        item->ID = id;
        item->EXP = exp;
        UserData::Data->AddItem(item);
        return item;
    }
    // Kills, difficulties and bonus match the first sum above, so each equipped weapon should gain
    // 34. They must be set before the win is played, because the gain is worked out from them.
    void WinThreeKillsTwoDifficultiesAndABonus() {
        SaveData::Data->ChronoWeapons = {"fixture_item_weapon_a", "fixture_item_weapon_b"};
        SaveData::Data->DifficultyList = {"d1", "d2"};
        auto& battle = BattleManager::Instance();
        battle.DestroyedOpponentUnitsCount = 3;
        battle.TempChronoWeaponsEXP = 1;
        // No rewards: the panel opens on its way back, where the experience is given.
        WinWithRewards({});
        Frames(80);  // the count runs 3 s
    }
};

// From 90, a gain of 34 crosses the threshold of 100, and the level-up text takes the place of
// "+34". From 0 the same gain stops at 34, so the plain amount shows.
TEST_F(ChronoWeaponExperience, BothWeaponsGainTheSameAndAPassedThresholdShowsTheLevelUp) {
    auto a = Own("fixture_item_weapon_a", 90);
    auto b = Own("fixture_item_weapon_b", 0);
    WinThreeKillsTwoDifficultiesAndABonus();
    UIBattleResultChronoWeapon* area = Panel()->ChronoWeaponArea;
    EXPECT_TRUE(area->gameObject()->activeSelf());
    EXPECT_EQ(a->EXP, 124);
    EXPECT_EQ(b->EXP, 34);
    // Against the threshold that was next before the gain.
    EXPECT_EQ(area->PrimaryEXPText->text(), "EXP 124/100");
    EXPECT_EQ(area->PrimaryEXPIncreaseText->text(), "Level up!");
    EXPECT_EQ(area->SecondaryEXPText->text(), "EXP 34/100");
    EXPECT_EQ(area->SecondaryEXPIncreaseText->text(), "+34");
}

// 300 already meets the last threshold, so there is no next level to count against and the count
// text is empty. The stored EXP still grows to 334.
TEST_F(ChronoWeaponExperience, AWeaponAtItsLastThresholdShowsTheHighestLevelAndStillGains) {
    auto a = Own("fixture_item_weapon_a", 300);
    SaveData::Data->ChronoWeapons = {"fixture_item_weapon_a", "fixture_item_weapon_b"};
    UIBattleResultChronoWeapon* area = Panel()->ChronoWeaponArea;
    area->SetEXP("fixture_item_weapon_a", 34, area->PrimaryEXPText, area->PrimaryEXPIncreaseText);
    EXPECT_EQ(a->EXP, 334);
    EXPECT_EQ(area->PrimaryEXPText->text(), "");
    EXPECT_EQ(area->PrimaryEXPIncreaseText->text(), "Highest level");
}

TEST_F(ChronoWeaponExperience, NinetyPlusThirtyFourCountsToOneHundredTwentyFourAgainstOneHundred) {
    auto a = Own("fixture_item_weapon_a", 90);
    UIBattleResultChronoWeapon* area = Panel()->ChronoWeaponArea;
    area->SetEXP("fixture_item_weapon_a", 34, area->PrimaryEXPText, area->PrimaryEXPIncreaseText);
    // Read before any frame runs, so the text still holds the starting value while the level-up
    // text is already there.
    EXPECT_EQ(area->PrimaryEXPText->text(), "EXP 90/100") << "the count starts at the old EXP";
    EXPECT_EQ(area->PrimaryEXPIncreaseText->text(), "Level up!");
    Frames(70);
    EXPECT_EQ(area->PrimaryEXPText->text(), "EXP 124/100");
    EXPECT_EQ(a->EXP, 124);
    // The weapon now starts at 124, past 100, so a gain of 0 crosses nothing and must not repeat
    // the level-up text.
    area->SetEXP("fixture_item_weapon_a", 0, area->PrimaryEXPText, area->PrimaryEXPIncreaseText);
    EXPECT_EQ(area->PrimaryEXPIncreaseText->text(), "+0");
}

TEST_F(ChronoWeaponExperience, AGalaxyThatGivesNoExperienceShowsNoArea) {
    Own("fixture_item_weapon_a", 90);
    SaveData::Data->ChronoWeapons = {"fixture_item_weapon_a", "fixture_item_weapon_b"};
    StarNodeManager::Instance().ConfigLine =
        ConfigManager::Instance().GetConfig<ConfigGalaxy>()->GetItem("fixture_galaxy_no_strangelets");
    // Switched off before the win, since the flag decides both whether the area shows and whether
    // EXP is given; the two checks below cover each separately.
    StarNodeManager::Instance().ConfigLine->IsGainChronoWeaponEXP = MyBool::From(false);
    WinWithRewards({});
    EXPECT_FALSE(Panel()->ChronoWeaponArea->gameObject()->activeSelf());
    EXPECT_EQ(ItemManager::Instance().GetItem("fixture_item_weapon_a")->EXP, 90);
}

}  // namespace
