// A unit's death: its events and their order, the cancelled death, kills, removal without death,
// ruins, spoils and death weapons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/MyFloat.h"
#include "platform/engine/Renderer.h"
#include "data/StringIntPair.h"
#include "data/records/OneCard.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "presentation/CameraController.h"
#include "presentation/DissolveManager.h"
#include "presentation/VFXManager.h"
#include "save/SaveData.h"
#include "starmap/StarNodeManager.h"
#include "units/DeathFixture.h"

namespace units_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Death = DeathFixture;

// Brings units to their death by hits, Kill, Remove, Reclaim and clearing the field, then checks
// the log, the cell, the links to other units and the completion callback. A death first raises
// the killed events, then looks at the health again, and only when it is confirmed goes on to the
// killer's events and the removal. IsProcessingDeath marks a unit in the middle of this and turns
// further requests away. Several tests change managers that outlive them, so they clear or reset
// that state themselves.
TEST_F(Death, KilledEventsThenTheKillersEventsThenRemoval) {
    Unit* a = MakeUnit("A", &human, Cell(0, 0), 10);
    Unit* d = MakeUnit("D", &opponent, Cell(1, 0), 3);
    HearEvents(a, {"OnUnitKilledAnother"});
    HearEvents(d, {"OnUnitKilled"});
    d->ConfigLine->DestroyVFX = MyString::From("vfx_wreck");
    // Read before the hit, because the effect must play where the unit stood and the unit has left
    // the field when Hit returns.
    platform::Vector3 at = d->transform()->position();
    // The list belongs to a shared manager, so it is emptied here to let the size check count this
    // death alone.
    VFXManager::Instance().PlayedOneShotVFXs.clear();

    EXPECT_EQ(Hit(d, 5, a, &human), 1);

    ASSERT_EQ(VFXManager::Instance().PlayedOneShotVFXs.size(), 1u);
    EXPECT_EQ(VFXManager::Instance().PlayedOneShotVFXs[0].ID, "vfx_wreck");
    EXPECT_EQ(VFXManager::Instance().PlayedOneShotVFXs[0].Position, at);

    // Buff entries appear only for names given to HearEvents, which is why the removal shows no
    // buff line. The removal is raised twice, first plain and then with a suffix, and both come
    // after the killer's events.
    EXPECT_THAT(DeathLog(), ElementsAre("opponent(D):OnUnitKilled", "buff(D):OnUnitKilled",
                                        "human(A):OnUnitKilledAnother", "buff(A):OnUnitKilledAnother",
                                        "opponent(?):OnUnitRemoved", "opponent(?):OnUnitRemoved|unit_plain"));
    EXPECT_EQ(Cell(1, 0)->GetUnit(), nullptr);
    EXPECT_TRUE(d->IsDead());
    EXPECT_FALSE(d->IsProcessingDeath);
    EXPECT_TRUE(IsOnField(a, Cell(0, 0)));
}

TEST_F(Death, HealthRaisedDuringTheKilledEventsCancelsTheDeath) {
    Unit* a = MakeUnit("A", &human, Cell(0, 0), 10);
    Unit* d = MakeUnit("D", &opponent, Cell(1, 0), 3);
    HearEvents(a, {"OnUnitKilledAnother"});
    // Runs inside the killed events, when the health is used up but the death is not yet
    // confirmed. Any health above zero at that moment, here 4, calls the death off.
    OnEvent(d, "OnUnitKilled", [d] { d->Health->SetValue(4); });
    a->AddChild(d);
    d->ConfigLine->DestroyVFX = MyString::From("vfx_wreck");
    VFXManager::Instance().PlayedOneShotVFXs.clear();

    // The completion runs once for a cancelled death too, so whoever waits for the hit can go on.
    EXPECT_EQ(Hit(d, 5, a, &human), 1);

    EXPECT_THAT(VFXManager::Instance().PlayedOneShotVFXs, IsEmpty()) << "no death was confirmed";

    EXPECT_TRUE(IsOnField(d, Cell(1, 0)));
    EXPECT_FALSE(d->IsProcessingDeath);
    EXPECT_TRUE(d->IsReadyToAddBuff);
    // The cancelled death has still stripped the unit's buffs, including the one that saved it.
    EXPECT_THAT(d->BuffContainer->BuffList, IsEmpty());
    // A listens for its kill but hears nothing, since the killer's events wait for the
    // confirmation.
    EXPECT_THAT(DeathLog(), ElementsAre("opponent(D):OnUnitKilled"));
    // Its links stay: only a confirmed death dissolves the parentage.
    EXPECT_TRUE(a->IsMyChild(d->Pointer));

    // It can be damaged, and die, again.
    EXPECT_EQ(Hit(d, 4, a, &human), 1);
    // 4 - 4 is 0, and with the saving buff gone nothing raises the health again, so this death
    // goes through.
    EXPECT_TRUE(d->IsDead());
    EXPECT_FALSE(a->IsMyChild(d->Pointer));
}

TEST_F(Death, KillGoesThroughShieldAndInvincibilityAndIsNoKillByAnother) {
    Unit* a = MakeUnit("A", &human, Cell(0, 0), 10);
    Unit* d = MakeUnit("D", &opponent, Cell(1, 0), 7, 50);
    d->ConfigLine->IsInvincible = MyBool::From(true);
    HearEvents(a, {"OnUnitKilledAnother"});
    // Starts at a value no shield has here, so a buff that never ran cannot pass for a reading.
    int shieldAtDeath = -1;
    // The shield is read during the killed events to show that Kill leaves the 50 untouched
    // instead of wearing it down first.
    OnEvent(d, "OnUnitKilled", [&] { shieldAtDeath = d->Shield->GetValue(); });

    int calls = 0;
    d->Kill(a, &human, [&calls] { ++calls; });

    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(d->IsDead());
    EXPECT_EQ(shieldAtDeath, 50);
    // A is passed as the attacker and listens, yet no OnUnitKilledAnother appears: Kill credits
    // nobody.
    EXPECT_THAT(DeathLog(), ElementsAre("opponent(D):OnUnitKilled", "opponent(?):OnUnitRemoved",
                                        "opponent(?):OnUnitRemoved|unit_plain"));
}

TEST_F(Death, RefusedDeathsAndKillsCallBackAtOnce) {
    Unit* d = MakeUnit("D", &opponent, Cell(1, 0), 0);
    // Set by hand to look like a death under way. Each of the three calls below must then do
    // nothing but run its callback, or a caller waiting for it would never go on.
    d->IsProcessingDeath = true;
    int calls = 0;
    d->ProcessDeath(nullptr, &human, [&calls] { ++calls; }, true);
    d->Kill(nullptr, &human, [&calls] { ++calls; });
    d->Reclaim(nullptr, &human, [&calls] { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(log, IsEmpty());
    // The flag belongs to the death already under way, so a refused request must not clear it.
    EXPECT_TRUE(d->IsProcessingDeath);
}

TEST_F(Death, RemoveLeavesWithoutDeathEventsButNotWhileDying) {
    Unit* father = MakeUnit("F", &human, Cell(0, 0), 10);
    Unit* d = MakeUnit("D", &opponent, Cell(1, 0), 5);
    d->AddFather(father);

    // While a death is under way, Remove must leave the cell and the parentage alone, because the
    // death's own chain takes care of them.
    d->IsProcessingDeath = true;
    d->Remove(false, nullptr, &human);
    EXPECT_TRUE(IsOnField(d, Cell(1, 0)));
    EXPECT_TRUE(father->IsMyChild(d->Pointer));

    d->IsProcessingDeath = false;
    HearEvents(d, {"OnUnitKilled"});
    d->Remove(false, nullptr, &human);
    EXPECT_TRUE(d->IsDead());
    EXPECT_EQ(Cell(1, 0)->GetUnit(), nullptr);
    EXPECT_THAT(father->ChildUnitList, IsEmpty());
    // This also covers the removal events: unlike Reclaim, this Remove call raises none of them.
    EXPECT_THAT(DeathLog(), IsEmpty());
}

// A side whose world enhancements answer only when told to, so a death chain can be caught under way.
class HoldingSide : public battlefield_test::RecordingPlayer {
public:
    std::vector<std::function<void()>> held;
    void TriggerWorldEnhancement(const std::string& eventName, std::function<void()> callback,
                                 TriggerArgs args) override {
        // The base class gets no callback and only records the event; the real one is kept, so the
        // chain stands still until ReleaseHeld.
        RecordingPlayer::TriggerWorldEnhancement(eventName, nullptr, std::move(args));
        held.push_back(std::move(callback));
    }
    void ReleaseHeld() {
        // The list is moved out before the calls run, because a callback may raise the next event
        // and add to held in the middle of the loop. What is added then waits for the next
        // release.
        auto calls = std::move(held);
        held.clear();
        for (auto& call : calls)
            if (call) call();
    }
};

TEST_F(Death, ClearingTheFieldEndsADyingUnitsChainToo) {
    HoldingSide slow;
    slow.PlayerOwnership = EPlayerOwnership::Opponent;
    slow.Name = "slow";
    slow.Log = &log;
    Unit* d = MakeUnit("D", &slow, Cell(1, 0), 3);
    HearEvents(d, {"OnUnitKilled"});
    // No completion yet: the side has answered none of the events that the hit raised.
    EXPECT_EQ(Hit(d, 5, nullptr, &human), 0);
    // The damage events come first; the death starts once they are answered.
    for (int i = 0; i < 10 && !d->IsProcessingDeath; ++i) slow.ReleaseHeld();
    // Each release lets the chain advance one stage, and the loop stops as soon as the death has
    // begun. Its limit of ten rounds makes a death that never starts fail here instead of looping
    // forever.
    ASSERT_TRUE(d->IsProcessingDeath);
    ASSERT_FALSE(slow.held.empty()) << "the killed events are held";

    // Remove would refuse a dying unit, but clearing the field has to take it along.
    UnitManager::Instance().ClearAll();
    EXPECT_EQ(Cell(1, 0)->GetUnit(), nullptr) << "the dying unit leaves with the rest";
    EXPECT_TRUE(d->IsDead());
    EXPECT_TRUE(UnitManager::Instance().AllUnits.empty());

    // The next battle's unit on the same cell, perhaps the same pooled object.
    Unit* next = MakeUnit("N", &human, Cell(1, 0), 10);
    // Emptied so that the log holds only what the late answers cause.
    log.clear();
    // These callbacks belong to the cleared unit's death. They must notice that it is over, even
    // if its object now serves as the new unit.
    slow.ReleaseHeld();
    EXPECT_TRUE(IsOnField(next, Cell(1, 0))) << "the old chain touches nothing of the new field";
    EXPECT_THAT(log, IsEmpty()) << "no buff, kill or removal events after the clearing";
    EXPECT_THAT(UnitManager::Instance().AllUnits, ElementsAre(next));
}

TEST_F(Death, TheDeadUnitsCardsLeaveItForTheDiscardPile) {
    Unit* d = MakeUnit("D", &human, Cell(1, 0), 1);
    d->OriginalOwner = &human;
    auto card = std::make_shared<OneCard>();
    card->ID = "card_frigate";
    d->BindCardToUnit(card);

    EXPECT_EQ(Hit(d, 1, nullptr, &opponent), 1);

    EXPECT_THAT(d->SourceCards, IsEmpty());
}

TEST_F(Death, ReclaimLeavesWithoutDeathEventsAndWaitsForTheDissolve) {
    for (bool isDissolve : {false, true}) {
        // Both rounds share one log, so the entries of the first must not reach the checks of the
        // second.
        log.clear();
        Unit* father = MakeUnit("F", &human, Cell(0, 0), 10);
        Unit* d = MakeUnit("D", &human, Cell(1, 0), 5);
        d->AddFather(father);
        d->ConfigLine->IsDissolveIn = MyBool::From(isDissolve);
        d->ConfigLine->DissolveOutDuration = MyFloat::From(0.5f);
        HearEvents(d, {"OnUnitKilled"});
        int calls = 0;

        d->Reclaim(nullptr, &human, [&calls] { ++calls; });

        if (isDissolve) {
            // The dissolve completes only once the model has faded out: it has begun from shown.
            for (auto* r : d->UnitRendererArr) EXPECT_LT(r->material()->GetFloat("_DissolveHide"), 0) << r->name();
            EXPECT_TRUE(IsOnField(d, Cell(1, 0)));
            EXPECT_EQ(calls, 0);
        } else {
            EXPECT_EQ(calls, 1);
            EXPECT_TRUE(d->IsDead());
            EXPECT_THAT(father->ChildUnitList, IsEmpty());
            EXPECT_THAT(DeathLog(), ElementsAre("human(?):OnUnitRemoved", "human(?):OnUnitRemoved|unit_plain"));
        }
        // Frees the father's cell for the next round. The dissolving unit has to be removed as
        // well, since its reclaim is still waiting at this point.
        father->Remove(false, nullptr, nullptr);
        if (isDissolve) d->Remove(false, nullptr, nullptr);
    }
}

TEST_F(Death, RuinStandsOnTheDeathCellForTheOldOwnerBeforeTheDeathCompletes) {
    // Rows the unit manager can build.
    UseDataFolder("unitmanager");
    Unit* d = MakeUnit("D", &opponent, Cell(1, 0), 3);
    d->ConfigLine->LeaveRuins = MyString::From("unit_ship");
    // Tells a completion that never ran ("nothing") from one that found the cell empty ("no
    // unit").
    std::string seenAtCompletion = "nothing";
    Player* ruinOwner = nullptr;
    // Calls Damage directly because Hit only counts completions, while this one must look at the
    // cell at the very moment it runs.
    d->Damage(5, false, nullptr, &human, false,
              [&] {
                  Unit* ruin = Cell(1, 0)->GetUnit();
                  seenAtCompletion = ruin ? ruin->ConfigLine->ID : "no unit";
                  ruinOwner = ruin ? ruin->Owner : nullptr;
              },
              false, false, "-", false, true);
    EXPECT_EQ(seenAtCompletion, "unit_ship");
    // The ruin goes to the dead unit's owner, not to the human side that dealt the damage.
    EXPECT_EQ(ruinOwner, &opponent);
}

TEST_F(Death, SlowMotionPlaysOnlyForAFullPair) {
    struct Case {
        std::vector<float> Row;
        std::size_t Requests;
    };
    // An empty row and a lone 0.5 ask for nothing; 0.5 with 0.2 gives one request, with the first
    // as duration and the second as time scale.
    for (const Case& c : {Case{{}, 0}, Case{{0.5f}, 0}, Case{{0.5f, 0.2f}, 1}}) {
        auto* camera = CameraController::Instance();
        if (!camera) camera = platform::GameObject::Create("Camera")->AddComponent<CameraController>();
        camera->SlowMotions.clear();
        Unit* d = MakeUnit("D", &opponent, Cell(1, 0), 1);
        for (float v : c.Row) d->ConfigLine->DeathSlowMotion.push_back(MyFloat::From(v));
        EXPECT_EQ(Hit(d, 1, nullptr, &human), 1);
        ASSERT_EQ(camera->SlowMotions.size(), c.Requests) << c.Row.size() << " entries";
        if (c.Requests) {
            EXPECT_FLOAT_EQ(camera->SlowMotions[0].Duration, 0.5f);
            EXPECT_FLOAT_EQ(camera->SlowMotions[0].TimeScale, 0.2f);
        }
    }
}

TEST_F(Death, NoSpoilFromAUnitUnderTheHumanSidesFog) {
    auto galaxy = std::make_shared<ItemConfigGalaxy>();
    // A chance of 1 makes the drop certain, which leaves the fog as the reason for an empty hand.
    galaxy->ChanceToDropSpoils = MyFloat::From(1);
    auto weight = std::make_shared<StringIntPair>();
    weight->Str = MyString::From("card_spoil");
    weight->Int = MyInt::From(1);
    galaxy->WeightsOfDropSpoils.push_back(weight);
    StarNodeManager::Instance().ConfigLine = galaxy;
    Unit* d = MakeUnit("D", &opponent, Cell(1, 0), 1);
    CoverAllWithFog();
    ASSERT_TRUE(d->IsCoveredByFog(&human));

    EXPECT_EQ(Hit(d, 1, nullptr, &human), 1);
    EXPECT_THAT(human.Hand, IsEmpty());
    // The manager is shared, so the row is taken back to keep later deaths from dropping spoils.
    StarNodeManager::Instance().ConfigLine = nullptr;
}

// A unit the human side always sees.
class SeenUnit : public Unit {
public:
    bool IsCoveredByFog(Player*) const override { return false; }
};

TEST_F(Death, AnOpponentUnitDyingInSightDropsTheWeightedSpoilIntoTheHand) {
    UseDataFolder("unitmanager");
    // Has to come before the first MakeUnit, so that the units are built from this template and
    // the fog cannot stop the drop.
    platform::PoolManager::Get().RegisterTemplate("Unit", [](platform::GameObject& go) { go.AddComponent<SeenUnit>(); });
    auto galaxy = std::make_shared<ItemConfigGalaxy>();
    galaxy->ChanceToDropSpoils = MyFloat::From(1);
    // With weights 0 and 5 only card_frigate can be drawn, so the result is certain without
    // steering the random numbers.
    for (auto [id, weight] : {std::pair{"card_mine", 0}, std::pair{"card_frigate", 5}}) {
        auto pair = std::make_shared<StringIntPair>();
        pair->Str = MyString::From(id);
        pair->Int = MyInt::From(weight);
        galaxy->WeightsOfDropSpoils.push_back(pair);
    }
    StarNodeManager::Instance().ConfigLine = galaxy;
    // The human side's deck lives in the run's record.
    SaveData::Data = std::make_unique<SaveDataStruct>();
    Unit* mine = MakeUnit("M", &human, Cell(0, 0), 1);
    Unit* theirs = MakeUnit("D", &opponent, Cell(1, 0), 1);
    ASSERT_FALSE(theirs->IsCoveredByFog(&human));

    // The human side's own unit dies first, while the deck is still empty, so a wrong drop would
    // show at once.
    EXPECT_EQ(Hit(mine, 1, nullptr, &opponent), 1);
    EXPECT_THAT(human.Deck(), IsEmpty()) << "the human side's own losses drop nothing";
    EXPECT_EQ(Hit(theirs, 1, nullptr, &human), 1);
    ASSERT_EQ(human.Deck().size(), 1u);
    EXPECT_EQ(human.Deck()[0]->ID, "card_frigate");
    StarNodeManager::Instance().ConfigLine = nullptr;
    SaveData::Data.reset();
}

}  // namespace
}  // namespace units_test
