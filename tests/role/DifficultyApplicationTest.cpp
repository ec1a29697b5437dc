// What the chosen difficulty rows do to a new run record: health and opponent factors (with rows
// that carry no ratio keeping the profession's health and the full factor), bandwidth, strangelet
// factors, switches where a later row wins, stacked world enhancements, start cards, and the galaxy
// with its overlord.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringIntPair.h"
#include "data/TernaryBool.h"
#include "data/records/OneCard.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/StarMapTables.h"
#include "role/RoleFixture.h"

namespace {

using role_test::RoleFixture;
using role_test::Strings;

// Builds difficulty rows in memory, applies them to a fresh run record and checks the fields they
// change. Apply stores the rows in the static selection of UIPanelCreateRole, makes a new record
// and lets ApplyDifficulties fill it. Each test sets only the cells it is about, so the untouched
// ones show what an empty cell does. Health and strangelet factors run from case tables; the
// galaxy test also edits the loaded config and the user profile.
std::shared_ptr<ItemConfigDifficulty> Row(const std::string& id) {
    auto row = std::make_shared<ItemConfigDifficulty>();
    row->ID = id;
    return row;
}

// Three states: true, false, and a cell that exists but holds no value. The last one is not the
// same as false, because it must leave an earlier row's choice alone.
std::shared_ptr<TernaryBool> Switch(std::optional<bool> on) {
    auto cell = std::make_shared<TernaryBool>();
    if (on) cell->SubValue = MyBool::From(*on);
    return cell;
}

// A run record as a profession of 30 health starts it.
std::unique_ptr<SaveDataStruct> NewRun() {
    auto run = std::make_unique<SaveDataStruct>();
    // Current and maximum health start equal, so one expected number serves for both.
    run->PlayerHealth = run->PlayerMaxHealth = 30;
    return run;
}

class DifficultyApplication : public RoleFixture {
protected:
    // Each call replaces the selection and the record, so a test can apply twice without the first
    // result leaking into the second. The rows are shared pointers, so a test can still inspect
    // its own rows afterwards.
    void Apply(std::vector<std::shared_ptr<ItemConfigDifficulty>> rows, Strings weapons = {"w1", "w2"}) {
        UIPanelCreateRole::SelectedDifficultyList = std::move(rows);
        run = NewRun();
        UIPanelCreateRole::ApplyDifficulties(*run, weapons);
    }
    // Replaced by each Apply; references into the old record end there.
    std::unique_ptr<SaveDataStruct> run;
};

// The two ratio lists may differ in length; a row past the end of one simply has no such cell.
struct HealthCase {
    const char* name;
    std::vector<std::optional<float>> ratios;          // player ratio per row; none: empty cell
    std::vector<std::optional<float>> opponentRatios;  // the same for the opponents
    int health;
    float opponentFactor;
};

class HealthRatios : public DifficultyApplication, public ::testing::WithParamInterface<HealthCase> {};

TEST_P(HealthRatios, MultiplyTheProfessionsHealthAndSetTheOpponentsFactor) {
    const HealthCase& c = GetParam();
    std::vector<std::shared_ptr<ItemConfigDifficulty>> rows;
    // The longer list sets the number of rows. One player ratio with two opponent ratios makes two
    // rows, the second without a player ratio.
    for (size_t i = 0; i < std::max(c.ratios.size(), c.opponentRatios.size()); ++i) {
        auto row = Row("row_" + std::to_string(i));
        // An empty optional leaves the cell as the row was created, while 0.0f writes a real zero.
        // The two are different inputs, and both have to count as no ratio.
        if (i < c.ratios.size() && c.ratios[i]) row->PlayerMotherShipHealthRatio = MyFloat::From(*c.ratios[i]);
        if (i < c.opponentRatios.size() && c.opponentRatios[i])
            row->OpponentMotherShipHealthRatio = MyFloat::From(*c.opponentRatios[i]);
        rows.push_back(row);
    }
    Apply(rows);
    EXPECT_EQ(run->PlayerHealth, c.health);
    EXPECT_EQ(run->PlayerMaxHealth, c.health);
    EXPECT_FLOAT_EQ(run->OpponentHealthFactor, c.opponentFactor);
    Strings ids;
    for (const auto& row : rows) ids.push_back(row->ID);
    // Rows that change nothing are recorded too.
    EXPECT_EQ(run->DifficultyList, ids) << "every row, in order";
}

// Ratios are added first and then multiplied: 1.0 + 0.0 - 0.5 = 0.5, and 30 * 0.5 = 15. Opponents
// get 0.5 + 0.75 = 1.25. A sum of -1.0 would give -30 health, which is raised to 1. With only
// empty or zero cells the health stays 30 and the opponent factor 1. The last argument turns the
// case name into the test name, so names must be unique and contain only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Role, HealthRatios,
    ::testing::Values(HealthCase{"LadderAndModifierSumFromZero", {1.0f, 0.0f, -0.5f}, {}, 15, 1.0f},
                      HealthCase{"NoRatiosKeepHealthAndFullOpponents", {std::nullopt, 0.0f}, {}, 30, 1.0f},
                      HealthCase{"NoRowsAtAll", {}, {}, 30, 1.0f},
                      HealthCase{"OpponentRatiosAreSummed", {2.0f}, {0.5f, 0.75f}, 60, 1.25f},
                      HealthCase{"ANegativeSumStillLeavesOneHealth", {-1.0f}, {}, 1, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// One factor per row, so the length of the list is also the number of rows.
struct StrangeletCase {
    const char* name;
    std::vector<std::optional<float>> factors;  // per row; none: empty cell
    float expected;
};

class StrangeletFactors : public DifficultyApplication, public ::testing::WithParamInterface<StrangeletCase> {};

TEST_P(StrangeletFactors, AddThoseOfOneOrMoreAndRowsWithoutAnyPayInFull) {
    const StrangeletCase& c = GetParam();
    std::vector<std::shared_ptr<ItemConfigDifficulty>> rows;
    for (size_t i = 0; i < c.factors.size(); ++i) {
        auto row = Row("row_" + std::to_string(i));
        // As with the health ratios, an empty optional leaves the cell unset, which differs from a
        // stored zero.
        if (c.factors[i]) row->StrangeletRewardFactor = MyFloat::From(*c.factors[i]);
        rows.push_back(row);
    }
    Apply(rows);
    EXPECT_FLOAT_EQ(run->StrangeletRewardFactor, c.expected);
}

// Factors below 1 are skipped, not added: 0.5 and 2.0 give 2.0, not 2.5, while 2.0 and 1.5 give
// 3.5. If nothing is left to add, the result is 1.0 rather than 0, so the reward is never wiped
// out by empty rows.
INSTANTIATE_TEST_SUITE_P(
    Role, StrangeletFactors,
    ::testing::Values(StrangeletCase{"BelowOneIsNotAdded", {0.5f, 2.0f}, 2.0f},
                      StrangeletCase{"FactorsAreSummed", {2.0f, 1.5f}, 3.5f},
                      StrangeletCase{"NoRowsPayInFull", {}, 1.0f},
                      StrangeletCase{"EmptyCellsPayInFull", {std::nullopt, 0.0f}, 1.0f},
                      StrangeletCase{"OnlyASmallFactorPaysInFull", {0.5f}, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DifficultyApplication, ALaterSetSwitchWinsAndUnsetOnesLeaveTheField) {
    auto first = Row("first"), second = Row("second"), third = Row("third");
    first->IronManMode = Switch(true);
    // The unset row sits between true and false to show that it neither resets the field nor stops
    // the third row from deciding.
    second->IronManMode = Switch(std::nullopt);
    third->IronManMode = Switch(false);
    first->AllowAwakeEvent = Switch(true);
    first->EnhanceAI = Switch(std::nullopt);
    Apply({first, second, third});
    EXPECT_FALSE(run->IsIronManMode);
    EXPECT_TRUE(run->IsAllowAwakeEvent) << "no later row says otherwise";
    EXPECT_FALSE(run->IsEnhanceAI) << "unset in every row";
    // No row touches this switch, so the new record's own value has to remain.
    EXPECT_FALSE(run->IsAllowWhiteHoleExplode);
}

// Equal keys add up across rows, 2 + 2 = 4 for we_relay, and we_jammer follows as a new entry. The
// two sides are kept apart: the player's we_jammer of 1 doesn't mix with the opponent's 3.
TEST_F(DifficultyApplication, WorldEnhancementsStackByKeyAndNewKeysGoLast) {
    auto first = Row("first"), second = Row("second");
    first->AddWorldEnhancementForPlayer = {StringIntPair::From("we_relay", 2)};
    second->AddWorldEnhancementForPlayer = {StringIntPair::From("we_relay", 2), StringIntPair::From("we_jammer", 1)};
    second->AddWorldEnhancementForOpponent = {StringIntPair::From("we_jammer", 3)};
    Apply({first, second});
    ASSERT_EQ(run->PlayerWorldEnhancements.size(), 2u);
    EXPECT_EQ(MyString::ToText(run->PlayerWorldEnhancements[0]->Str), "we_relay");
    EXPECT_EQ(MyInt::ToInt(run->PlayerWorldEnhancements[0]->Int), 4);
    EXPECT_EQ(MyString::ToText(run->PlayerWorldEnhancements[1]->Str), "we_jammer");
    ASSERT_EQ(run->OpponentWorldEnhancements.size(), 1u);
    EXPECT_EQ(MyInt::ToInt(run->OpponentWorldEnhancements[0]->Int), 3);
    // The sum has to be built in a pair of the run's own. Adding into the row's pair would turn
    // its 2 into 4 and carry over into the next run that uses the row.
    EXPECT_EQ(MyInt::ToInt(first->AddWorldEnhancementForPlayer[0]->Int), 2) << "the table's own pair is not changed";
}

TEST_F(DifficultyApplication, StartCardsAddOneCardAndOneEventPerCount) {
    int events = 0;
    auto count = [&events](OneCard*) { ++events; };
    // The same owner and handler are passed again to RemoveListener below.
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_PlayerAcquireCard, this, count);
    auto row = Row("cards");
    // A count of 0 adds neither a card nor an event, so the totals are 3 + 0.
    row->StartCards = {StringIntPair::From("main_card_laser_1", 3), StringIntPair::From("main_card_scan_1", 0)};
    Apply({row});
    // Removed before the first ASSERT, because a failing ASSERT leaves the test at once and the
    // listener would then refer to a counter that no longer exists.
    GameEventDispatcher::Instance().RemoveListener(CommonValue::GameEvent_GamePlay_PlayerAcquireCard, this, count);
    ASSERT_EQ(run->PlayerDeck.size(), 3u);
    for (const auto& card : run->PlayerDeck) EXPECT_EQ(card->ID, "main_card_laser_1");
    // One object added three times would also give the right size, but a change to one card would
    // then show in all of them.
    EXPECT_NE(run->PlayerDeck[0], run->PlayerDeck[1]) << "separate cards";
    EXPECT_EQ(events, 3);
}

// Limits add up over the rows, 2 + 1 = 3, and a value set in just one row survives the other row's
// empty cell.
TEST_F(DifficultyApplication, BandwidthAwakeIronManAndWeaponsAreAccumulated) {
    auto first = Row("first"), second = Row("second");
    first->PlayerExtraBandwidthLimit = MyInt::From(2);
    second->PlayerExtraBandwidthLimit = MyInt::From(1);
    second->OpponentExtraBandwidthLimit = MyInt::From(4);
    first->AwakeEventProbability = MyFloat::From(0.25f);
    second->IronManModeMaxHPFactor = MyFloat::From(0.5f);
    first->AddBonusCardsToOpponentDeckKeys = {MyString::From("bonus_a")};
    Apply({first, second}, {"main_item_weapon_2", "main_item_weapon_1"});
    EXPECT_EQ(run->ExtraPlayerBandwidthLimit, 3);
    EXPECT_EQ(run->ExtraOpponentBandwidthLimit, 4);
    EXPECT_FLOAT_EQ(run->AwakeEventProbability, 0.25f);
    EXPECT_FLOAT_EQ(run->IronManMaxHPFactor, 0.5f);
    EXPECT_EQ(run->OpponentBonusCardSetKeys, Strings{"bonus_a"});
    // The weapons keep the order in which they were passed; they are not sorted.
    EXPECT_EQ(run->ChronoWeapons, (Strings{"main_item_weapon_2", "main_item_weapon_1"}));
}

TEST_F(DifficultyApplication, AChapterGalaxyWinsOverTheShapeOptionAndBringsItsOverlord) {
    auto* galaxies = ConfigManager::Instance().GetConfig<ConfigGalaxy>();
    auto settings = ConfigGlobalSetting::GetConfig();
    ASSERT_TRUE(galaxies && settings);
    // This is the loaded config's own item, so the overlord set on it is what ApplyDifficulties
    // will read.
    auto chapter = galaxies->GetItem("main_galaxy_2");
    ASSERT_TRUE(chapter);
    chapter->Overlord = {MyString::From("overlord_x")};
    // Neither entry is the chapter's galaxy, so the resulting id tells which source was used.
    settings->AvailableGalaxy = {MyString::From("main_galaxy_1"), MyString::From("main_galaxy_3")};
    // The option is a zero-based index into the list above: 1 selects main_galaxy_3.
    UserData::Data->GalaxyShapeOption = 1;

    UIPanelCreateRole::ChapterGalaxy = "main_galaxy_2";
    Apply({});
    EXPECT_EQ(run->GalaxyID, "main_galaxy_2");
    EXPECT_EQ(run->GalaxyOverlordID, "overlord_x");

    // ChapterGalaxy is static and outlives an Apply; unless it is cleared, the second run would
    // get main_galaxy_2 again. Empty means no chapter, and the shape option decides.
    UIPanelCreateRole::ChapterGalaxy.clear();
    Apply({});
    EXPECT_EQ(run->GalaxyID, "main_galaxy_3") << "the profile's shape option";
}

}  // namespace
