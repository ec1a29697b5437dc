// The shipped game: a new run's first entry to its star map gives the effects of the equipped
// chrono weapon's reached levels and of the owned relics and sets, never those of an owned weapon
// left at home; a continued run gives them again with the loading flag, so one-off gifts do not
// repeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "campaign/ItemManager.h"
#include "campaign/StrategyManager.h"
#include "campaign/TechEffect.h"
#include "data/records/ItemData.h"
#include "data/records/OneCard.h"
#include "frontend/UIPanelESC.h"
#include "frontend/UIPanelMainMenu.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "support/RunOnStarMap.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "ui/UIManager.h"

namespace items_in_a_run_test {
namespace {

using Strings = std::vector<std::string>;

class ItemsInARun : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        ASSERT_TRUE(testing_support::StartShippedGameAtMainMenu(ui));
    }

    // A new run of the ordinary galaxy with the given weapons, entered as role creation enters it.
    bool StartRun(const Strings& weapons) {
        const std::string galaxy = testing_support::OrdinaryGalaxy();
        bool ready = false;
        SaveData::Create({UIPanelMainMenu::DefaultProfession()}, "", "", "", [&] {
            SaveData::Data->GalaxyID = galaxy;
            SaveData::Data->ChronoWeapons = weapons;
            TechEffect::TriggeredIDs().clear();
            StrategyManager::Instance().InitStrategy(
                true,
                [&] {
                    if (UIPanelMainMenu* menu = UIPanelMainMenu::Get()) menu->Hide();
                    ready = true;
                },
                false, true, galaxy);
        });
        return ui.WaitUntil([&] { return ready && StrategyManager::Instance().IsInStrategy(); },
                            "the star map") &&
               ui.WaitUntil([] { return UIPanelESC::Blocks == 0; }, "the star map to take input");
    }
    static int Count(const Strings& list, const std::string& id) {
        return static_cast<int>(std::count(list.begin(), list.end(), id));
    }
    static int DeckCount(const std::string& card) {
        int n = 0;
        for (const auto& c : SaveData::Data->PlayerDeck) n += c && c->ID == card ? 1 : 0;
        return n;
    }

    testing_support::UiDriver ui{3000};
};

TEST_F(ItemsInARun, TheEquippedWeaponAndOwnedRelicsActButAWeaponLeftAtHomeDoesNot) {
    auto& items = ItemManager::Instance();
    // The initial items, as the content presets' fresh start gives them.
    items.AcquireInitItems();
    ASSERT_TRUE(items.IsHaveItem("main_item_weapon_1") && items.IsHaveItem("main_item_weapon_2"))
        << "the weapons need nothing to be unlocked";
    items.GiveItemEXP("main_item_weapon_1", 500, false);
    items.GiveItemEXP("main_item_weapon_2", 250, false);
    items.AcquireItem("main_item_relic_1", true, true);
    EXPECT_TRUE(items.IsHaveItem("main_item_set_1")) << "the blade and the compass make the set";

    ASSERT_TRUE(StartRun({"main_item_weapon_2"}));
    const Strings first = TechEffect::TriggeredIDs().ToVector();
    // The cannon's two reached levels: a repair and a shield card; its third is not reached.
    EXPECT_EQ(Count(first, "main_techeffect_7"), 1);
    EXPECT_EQ(Count(first, "main_techeffect_3"), 1);
    EXPECT_EQ(Count(first, "main_techeffect_8"), 0);
    // The blade stays at home: neither its credits nor its relay.
    EXPECT_EQ(Count(first, "main_techeffect_1"), 0);
    EXPECT_EQ(Count(first, "main_techeffect_4"), 0);
    // The compass's credits and the set's hull, once each.
    EXPECT_EQ(Count(first, "main_techeffect_event_1"), 1);
    EXPECT_EQ(Count(first, "main_techeffect_2"), 1);
    const int shields = DeckCount("main_card_shield_1");
    EXPECT_GE(shields, 1);
    const int maxHealth = SaveData::Data->PlayerMaxHealth;
    const int money = SaveData::Data->Money["main_money_1"];
    SaveData::Save();

    // Continue: the same pass with the loading flag; the one-off gifts stay as they were.
    StrategyManager::Instance().ClearStrategy(true);
    bool loaded = false;
    SaveData::Load([&](bool isLoaded) { loaded = isLoaded; });
    ASSERT_TRUE(ui.WaitUntil([&] { return loaded; }, "the run save"));
    TechEffect::TriggeredIDs().clear();
    bool ready = false;
    StrategyManager::Instance().InitStrategy(
        false, [&] { ready = true; }, false, true, SaveData::Data->GalaxyID);
    ASSERT_TRUE(ui.WaitUntil([&] { return ready; }, "the continued run"));
    const Strings again = TechEffect::TriggeredIDs().ToVector();
    EXPECT_EQ(Count(again, "main_techeffect_event_1"), 1) << "the pass runs again";
    EXPECT_EQ(SaveData::Data->Money["main_money_1"], money) << "without paying the compass's credits twice";
    EXPECT_EQ(SaveData::Data->PlayerMaxHealth, maxHealth);
    EXPECT_EQ(DeckCount("main_card_shield_1"), shields);
}

}  // namespace
}  // namespace items_in_a_run_test
