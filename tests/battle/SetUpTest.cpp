// The battle set-up's own steps: initial units on the cells far enough from the other side's
// pylons, the world enhancements carried over from the star map one after another, the professions'
// enhancements of every side, and the opening of the map's battle fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/StageManager.h"
#include "battlefield/BattlefieldFixture.h"
#include "campaign/StrategyManager.h"
#include "data/StringIntPair.h"
#include "data/cells/BuffAndStacks.h"
#include "data/tables/SmallTables.h"
#include "effects/WorldEnhancementBarStrategy.h"
#include "save/SaveData.h"
#include "starmap/StarNodeManager.h"
#include "units/UnitManager.h"
#include "support/RunOverlord.h"

namespace {

using battlefield_test::AxialCoordinates;
using battlefield_test::UnitTraits;

// A side that notes the world enhancements it is given and finishes each only when told to.
class HoldingSide : public battlefield_test::RecordingPlayer {
public:
    // Both pointers lead to vectors owned by the fixture and shared by its two sides, so a single
    // list shows the order across sides. They are null until SetUp fills them in, which must
    // happen before either override runs.
    std::vector<std::string>* Given = nullptr;
    std::vector<std::function<void()>>* Pending = nullptr;
    // Parking the callback instead of calling it halts the caller's chain until FinishNext runs
    // it; that is how a test sees whether the next step waits. Stack 2 of we_kept on the human
    // side is noted as "human:we_kept:2".
    void AddWorldEnhancement(const std::string& id, int stack, std::function<void()> callback) override {
        Given->push_back(Name + ":" + id + ":" + std::to_string(stack));
        Pending->push_back(std::move(callback));
    }
    void OnInitProfessionFreeWorldEnhancements(std::function<void()> finishCall) override {
        Given->push_back(Name + ":professions");
        Pending->push_back(std::move(finishCall));
    }
};

class BattleSetUp : public battlefield_test::BattlefieldFixture {
protected:
    void SetUp() override {
        BattlefieldFixture::SetUp();
        UseDataFolder("stage");
        UnitManager::RegisterTemplates();
        // A new save object for each test keeps the enhancement lists one test writes from
        // reaching the next.
        SaveData::Data = std::make_unique<SaveDataStruct>();
        for (HoldingSide* side : {&holdingHuman, &holdingOpponent}) {
            side->Given = &given;
            side->Pending = &pending;
        }
        holdingHuman.Name = "human";
        holdingHuman.PlayerOwnership = EPlayerOwnership::Player;
        holdingOpponent.Name = "opponent";
        holdingOpponent.PlayerOwnership = EPlayerOwnership::Opponent;
    }

    // Every cell of ring 2 around (0, 0) that holds no unit.
    std::vector<HexCell*> FreeRingTwo() {
        // Asks the cells at the moment of the call, so the answer shrinks as units are placed.
        std::vector<HexCell*> free;
        for (HexCell* cell : CellManager::Instance().GetCellsInRing(Cell(0, 0), 2))
            if (cell->IsEmpty()) free.push_back(cell);
        return free;
    }

    void UseHoldingSides() {
        // The manager's list and the round's participants must hold the same two sides, since a
        // set-up step may go through either. The pointers do not own the sides; the fixture does.
        PlayerManager::Instance().PlayerList = {&holdingHuman, &holdingOpponent};
        battleRound.ParticipantList = PlayerManager::Instance().PlayerList;
    }
    // Finishes the oldest pending step.
    void FinishNext() {
        // A failed assertion leaves only this helper, not the test that called it, but it keeps
        // front() from being read on an empty vector.
        ASSERT_FALSE(pending.empty());
        // The callback is copied out and erased before it runs, because running it can start the
        // next step, which pushes onto this same vector.
        auto next = pending.front();
        pending.erase(pending.begin());
        if (next) next();
    }
    static std::shared_ptr<StringIntPair> Entry(const std::string& id, int stacks) {
        auto e = std::make_shared<StringIntPair>();
        e->Str = MyString::From(id);
        e->Int = MyInt::From(stacks);
        return e;
    }

    HoldingSide holdingHuman, holdingOpponent;
    std::vector<std::string> given;
    std::vector<std::function<void()>> pending;
};

// The number placed is the smaller of the three initial units and the free cells: 2 blocked leaves
// 10 free and places 3, 10 blocked leaves 2 and places 2, 12 blocked leaves none and places 0.
struct InitialUnitsCase {
    int blockedInRingTwo;  // of its 12 cells
    std::size_t placed;
};
class InitialUnits : public BattleSetUp, public ::testing::WithParamInterface<InitialUnitsCase> {};
TEST_P(InitialUnits, StandOnlyOnFreeCellsFarEnoughFromTheOtherSidesPylonAndAsManyAsThereAreCells) {
    const auto [blocked, placed] = GetParam();
    BuildField(2);
    AddUnit("pylon", &opponent, Cell(0, 0), UnitTraits{.IsPylon = true});
    auto ring = CellManager::Instance().GetCellsInRing(Cell(0, 0), 2);
    for (int i = 0; i < blocked; ++i) AddUnit("rock", &neutral, ring[static_cast<std::size_t>(i)]);
    // Must be taken before the units are placed: afterwards their cells are no longer empty and
    // would be missing from the list.
    const std::vector<HexCell*> qualifying = FreeRingTwo();
    human.SetPrimaryProfession("fleet");
    bool finished = false;
    BattleManager::Instance().InitPlayerInitUnits(&human, [&] { finished = true; });
    EXPECT_TRUE(finished);
    // Sets drop duplicates, so both sizes match the expected count only if each unit has its own
    // row and its own cell. Two units on one cell would leave the cell set one short.
    std::set<std::string> rows;
    std::set<HexCell*> cells;
    for (Unit* unit : UnitManager::Instance().GetMyUnits(&human)) {
        rows.insert(unit->ConfigLine->ID);
        cells.insert(unit->Cell);
        EXPECT_NE(std::find(qualifying.begin(), qualifying.end(), unit->Cell), qualifying.end())
            << "a unit stands nearer than 2 to the pylon or on a taken cell";
    }
    EXPECT_EQ(rows.size(), placed);
    EXPECT_EQ(cells.size(), placed);
    const std::set<std::string> ids = {"unit_ship", "unit_scout", "unit_tanker"};
    // std::includes needs sorted ranges, which std::set provides. It accepts any subset, so with
    // room for only two units the test leaves open which two of the three rows are used.
    EXPECT_TRUE(std::includes(ids.begin(), ids.end(), rows.begin(), rows.end()));
}
INSTANTIATE_TEST_SUITE_P(SetUp, InitialUnits,
                         ::testing::Values(InitialUnitsCase{2, 3}, InitialUnitsCase{10, 2}, InitialUnitsCase{12, 0}));

TEST_F(BattleSetUp, ASideWithoutInitialUnitsFinishesAtOnce) {
    BuildField(1);
    human.SetPrimaryProfession("raider");
    bool finished = false;
    // No frame is run between this call and the check, so the callback has to come from within the
    // call itself.
    BattleManager::Instance().InitPlayerInitUnits(&human, [&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_TRUE(UnitManager::Instance().GetMyUnits(&human).empty());
}

TEST_F(BattleSetUp, CarriedOverWorldEnhancementsAreGivenOneAfterAnotherInTheirOrder) {
    UseHoldingSides();
    // The expected order is the run's own lists first, the player's before the opponent's, then
    // the free enhancements, then the overlord's global skills, which go to the opponent.
    SaveData::Data->PlayerWorldEnhancements = {Entry("we_kept", 2)};
    SaveData::Data->OpponentWorldEnhancements = {Entry("we_grudge", 1)};
    // The last member picks the side: true gives we_gift to the human, false gives we_curse to the
    // opponent.
    StrategyManager::Instance().FreeWorldEnhancements = {{"we_gift", 3, true}, {"we_curse", 1, false}};
    auto overlord = std::make_shared<ItemConfigOverlord>();
    auto skill = std::make_shared<BuffAndStacks>();
    skill->BuffID = MyString::From("we_dread");
    // The stacks of a global skill are text, and "Set5" has to arrive at the side as the number 5,
    // as in "opponent:we_dread:5".
    skill->Stacks = MyString::From("Set5");
    overlord->ID = "overlord_dread";
    overlord->GlobalSkills = {skill};
    testing_support::GiveRunOverlord(overlord);
    bool finished = false;
    BattleManager::Instance().AddFreeWorldEnhancementForPlayerAndOpponent([&] { finished = true; });
    const std::vector<std::string> order = {"human:we_kept:2", "opponent:we_grudge:1", "human:we_gift:3",
                                            "opponent:we_curse:1", "opponent:we_dread:5"};
    // The call above has already started the first step, so at index i exactly i + 1 entries must
    // be noted: one at index 0, five at index 4. The finish callback stays silent even while the
    // fifth is pending and runs only once that one is finished.
    for (std::size_t i = 0; i < order.size(); ++i) {
        ASSERT_EQ(given.size(), i + 1) << "the next one started before the last finished";
        EXPECT_EQ(given.back(), order[i]);
        EXPECT_FALSE(finished);
        FinishNext();
    }
    EXPECT_TRUE(finished);
}

TEST_F(BattleSetUp, TheStarMapsBarIsGivenAfterTheRunsListsAndBeforeTheFreeOnesEachToItsSide) {
    UseHoldingSides();
    SaveData::Data->OpponentWorldEnhancements = {Entry("we_grudge", 1)};
    // Entries of both sides are mixed in one list, with the flag again choosing the receiver, so
    // the bar is given in list order and not grouped by side.
    WorldEnhancementBarStrategy::Instance().AllWorldEnhancements = {{"we_beacon", 2, true}, {"we_jammer", 1, false}};
    StrategyManager::Instance().FreeWorldEnhancements = {{"we_gift", 3, true}};
    // An empty finish callback is passed on purpose: the chain has to reach its end without one.
    BattleManager::Instance().AddFreeWorldEnhancementForPlayerAndOpponent(nullptr);
    while (!pending.empty()) FinishNext();
    EXPECT_EQ(given, (std::vector<std::string>{"opponent:we_grudge:1", "human:we_beacon:2", "opponent:we_jammer:1",
                                               "human:we_gift:3"}));
    // Giving the bar's entries must read the list and not consume it.
    EXPECT_EQ(WorldEnhancementBarStrategy::Instance().AllWorldEnhancements.size(), 2u) << "the bar keeps its entries";
}

TEST_F(BattleSetUp, NothingCarriedOverFinishesAtOnce) {
    UseHoldingSides();
    bool finished = false;
    BattleManager::Instance().AddFreeWorldEnhancementForPlayerAndOpponent([&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_TRUE(given.empty());
}

TEST_F(BattleSetUp, EverySideIsAskedForItsProfessionEnhancementsAtOnceAndTheLastToFinishEndsTheStep) {
    UseHoldingSides();
    int finished = 0;
    // Unlike the carried-over enhancements, these are not chained: both sides are noted before
    // either has finished. Finishing the first leaves the counter at 0 and finishing the second
    // brings it to 1. A counter, unlike a flag, would also show a callback that ran twice.
    BattleManager::Instance().InitPlayerFreeWorldEnhancements([&] { ++finished; });
    EXPECT_EQ(given, (std::vector<std::string>{"human:professions", "opponent:professions"}));
    FinishNext();
    EXPECT_EQ(finished, 0);
    FinishNext();
    EXPECT_EQ(finished, 1);
}

TEST_F(BattleSetUp, WithoutParticipantsTheProfessionStepFinishesAtOnce) {
    // With nobody to report back, waiting for the last side would never end, so the step has to
    // finish by itself.
    battleRound.ParticipantList.clear();
    bool finished = false;
    BattleManager::Instance().InitPlayerFreeWorldEnhancements([&] { finished = true; });
    EXPECT_TRUE(finished);
}

TEST_F(BattleSetUp, TheMapsBattleFieldsOpenOneByOneAndThenNoMore) {
    // The map row decides how many fields there are, so it must be set before the first expansion.
    StageManager::Instance().MapConfigLine = ConfigManager::Instance().GetConfig<ConfigMap>()->GetItem("map_belt");
    auto& battle = BattleManager::Instance();
    int done = 0;
    battle.ExpandBattleField([&] { ++done; });
    EXPECT_EQ(battle.BattleFieldOfMapIndex, 1);
    battle.ExpandBattleField([&] { ++done; });
    // The second call finds no field left: the index stays at 1, yet the callback still runs,
    // which makes done 2. A caller waiting on it would otherwise hang.
    EXPECT_EQ(battle.BattleFieldOfMapIndex, 1) << "the map has one field only";
    EXPECT_EQ(done, 2);
}

}  // namespace
