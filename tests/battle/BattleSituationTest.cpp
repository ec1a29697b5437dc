// How dangerous the battle is for the human side, as the music hears it: grading lifts lv1 when
// ships are about, attacks and losses raise it at once, and only the human side's graded phase
// brings it down. Also the battle speed, the save-and-load timer and the guide's flip rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/StageManager.h"
#include "battlefield/BattlefieldFixture.h"
#include "core/TimeUtil.h"
#include "platform/engine/Time.h"
#include "presentation/AudioManager.h"
#include "save/SaveData.h"
#include "support/SoundRecord.h"

namespace {

using battlefield_test::BattlefieldFixture;
using platform::hexgrid::AxialCoordinates;

// Starts each test from a fresh lv1 on a size-3 field. Tests then call the manager directly and
// read back the situation it holds, and often also the state last recorded for the music, since
// the two could drift apart.
class BattleSituation : public BattlefieldFixture {
protected:
    // The order matters: the data folder has to be chosen before the field is built from its rows,
    // and the situation is initialised last, on a field that is already there.
    void SetUp() override {
        BattlefieldFixture::SetUp();
        UseDataFolder("lines");  // its plain cell row
        BuildField(3);
        Battle().InitBattleSituation();
    }

    static BattleManager& Battle() { return BattleManager::Instance(); }
    // Reads the last value recorded for the "situation" state. It is an empty string when nothing
    // has been recorded since the records were cleared, which the forced-resend test relies on.
    static std::string MusicState() { return testing_support::LastState("situation"); }

    // Adds a unit on the given cell, moves its transform to the cell's position and marks its row
    // as a ship. Grading counts ships and not units, so without the flag the unit would not weigh
    // in.
    Unit* Ship(Player* owner, int x, int y) {
        Unit* unit = AddUnit("ship", owner, Cell(x, y));
        unit->transform()->SetPosition(Cell(x, y)->Position());
        unit->ConfigLine->IsShip = MyBool::From(true);
        return unit;
    }
    // Puts the battle in a situation without going through the events that lead there.
    static void Force(EBattleSituation sit) { Battle().SetBattleSituation(sit, true); }
};

// One unit of a grading case. The defaults describe a ship in plain sight, so a case spells out
// just what differs; the flags are positional, and {Enemy, {2, 0}, false, true} is therefore
// unfogged but stealthy.
struct ShipOnField {
    enum Side { Human, Enemy, Bystander } side;
    AxialCoordinates at;
    bool isFogged = false;
    bool isStealthy = false;
    bool isShip = true;
};

// The name becomes the suffix of the generated test name, so it may hold letters and digits but no
// spaces.
struct GradeCase {
    const char* name;
    std::vector<ShipOnField> units;
    EBattleSituation expected;
};

class Grading : public BattleSituation, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(Grading, LiftsLv1OnlyForAnEnemyShipInSightOrMoreThanTwoShips) {
    const GradeCase& c = GetParam();
    std::vector<AxialCoordinates> fogged;
    for (const ShipOnField& u : c.units) {
        // The casts give the three branches the single type Player*, which the conditional
        // operator needs.
        Player* owner = u.side == ShipOnField::Human ? static_cast<Player*>(&human)
                        : u.side == ShipOnField::Enemy ? static_cast<Player*>(&opponent)
                                                       : static_cast<Player*>(&neutral);
        Unit* unit = Ship(owner, u.at.X, u.at.Y);
        // A unit that is no ship leaves the cell empty, as the shipped rows do.
        if (!u.isShip) unit->ConfigLine->IsShip = nullptr;
        // Stealth is a counter: one source is enough to hide the unit, and zero means visible.
        if (u.isStealthy) unit->IsStealthCount = 1;
        if (u.isFogged) fogged.push_back(u.at);
    }
    // Fog is laid once, after the units are in place, and a single update then grades the finished
    // position. With an empty list the enemy ship stays in sight.
    CoverWithFog(fogged);
    Battle().Update();
    EXPECT_EQ(Battle().CurrentBattleSituation, c.expected);
    EXPECT_EQ(MusicState(), ToString(c.expected));
}

// The cases sit on both sides of the two conditions. Three ships give lv2 although both enemies
// are fogged, while two ships with no visible enemy stay at lv1. One visible enemy ship is enough
// by itself, but a visible neutral one is not.
INSTANTIATE_TEST_SUITE_P(
    BattleSituation, Grading,
    ::testing::Values(
        GradeCase{"ThreeShipsAnywhereNoneSeen",
                  {{ShipOnField::Enemy, {3, 0}, true}, {ShipOnField::Enemy, {0, 3}, true}, {ShipOnField::Human, {0, 0}}},
                  EBattleSituation::lv2},
        GradeCase{"AFoggedEnemyShipAlone", {{ShipOnField::Enemy, {2, 0}, true}}, EBattleSituation::lv1},
        GradeCase{"AStealthyEnemyShipAlone", {{ShipOnField::Enemy, {2, 0}, false, true}}, EBattleSituation::lv1},
        GradeCase{"AnEnemyShipInSight", {{ShipOnField::Enemy, {2, 0}}}, EBattleSituation::lv2},
        GradeCase{"ABystanderShipInSightIsNoEnemy",
                  {{ShipOnField::Bystander, {2, 0}}, {ShipOnField::Human, {0, 0}}},
                  EBattleSituation::lv1},
        GradeCase{"UnitsThatAreNoShipsDoNotCount",
                  {{ShipOnField::Enemy, {2, 0}, false, false, false},
                   {ShipOnField::Human, {0, 0}},
                   {ShipOnField::Human, {1, 0}}},
                  EBattleSituation::lv1}),
    [](const auto& info) { return std::string(info.param.name); });

// The visible enemy ship would lift lv1 to lv2, so it shows that lv3 is not pulled down to that
// grade.
TEST_F(BattleSituation, GradingNeverMovesAHigherGrade) {
    Ship(&opponent, 2, 0);
    Force(EBattleSituation::lv3);
    Battle().Update();
    EXPECT_EQ(Battle().CurrentBattleSituation, EBattleSituation::lv3);
    Force(EBattleSituation::lv4);
    // With no units left, neither condition for lv2 holds, and an update still must not lower lv4.
    UnitManager::Instance().AllUnits.clear();
    Battle().Update();
    EXPECT_EQ(Battle().CurrentBattleSituation, EBattleSituation::lv4);
}

// The situation is forced anew for each starting grade, because the first attack already leaves it
// at lv3.
TEST_F(BattleSituation, AnAttackOnTheHumanSideRaisesLv1AndLv2ToLv3Only) {
    for (EBattleSituation from : {EBattleSituation::lv1, EBattleSituation::lv2}) {
        Force(from);
        Battle().MainPlayerIsUnderAttack();
        EXPECT_EQ(Battle().CurrentBattleSituation, EBattleSituation::lv3) << ToString(from);
        EXPECT_EQ(MusicState(), "lv3");
        EXPECT_TRUE(Battle().IsMainPlayerUnderAttackInCurrentRound);
    }
    // An attack sets a floor and not a fixed grade: from lv4 it must not fall back to lv3.
    Force(EBattleSituation::lv4);
    Battle().MainPlayerIsUnderAttack();
    EXPECT_EQ(Battle().CurrentBattleSituation, EBattleSituation::lv4);
}

// The manager counts losses within the round. Out of contact the first call brings the count to 1
// and lv3 holds; the second brings it to 2 and gives lv4.
TEST_F(BattleSituation, InLv3AFirstLossWithoutContactKeepsLv3AndASecondInTheRoundGivesLv4) {
    Ship(&human, 0, 0);
    Ship(&opponent, 3, 0);  // three cells off: no contact
    Force(EBattleSituation::lv3);
    Battle().MainPlayerLoseUnit();
    EXPECT_EQ(Battle().CurrentBattleSituation, EBattleSituation::lv3);
    Battle().MainPlayerLoseUnit();
    EXPECT_EQ(Battle().CurrentBattleSituation, EBattleSituation::lv4);
    EXPECT_EQ(MusicState(), "lv4");
}

// Two cells apart is contact, while the three cells of the test above are not. Contact also needs
// the enemy to be seen, so raising its stealth count breaks it and setting the count back to 0
// restores it.
TEST_F(BattleSituation, InContactTheFirstLossGivesLv4ButLossesOutsideLv3ChangeNothing) {
    Ship(&human, 0, 0);
    Unit* enemy = Ship(&opponent, 2, 0);
    EXPECT_TRUE(Battle().IsBattleSituationContact());
    enemy->IsStealthCount = 1;
    EXPECT_FALSE(Battle().IsBattleSituationContact()) << "an enemy the human side does not see is no contact";
    enemy->IsStealthCount = 0;

    // Two losses would give lv4 from lv3; from lv2 they leave the grade alone, even in contact.
    Force(EBattleSituation::lv2);
    Battle().MainPlayerLoseUnit();
    Battle().MainPlayerLoseUnit();
    EXPECT_EQ(Battle().CurrentBattleSituation, EBattleSituation::lv2);

    // Grading the end phase sets the round's loss count back to 0. The next loss is then the first
    // of its round, so the lv4 below comes from contact and not from a second loss.
    Battle().OnGradeBattleInEndPhase();
    Force(EBattleSituation::lv3);
    Battle().MainPlayerLoseUnit();
    EXPECT_EQ(Battle().CurrentBattleSituation, EBattleSituation::lv4);
}

// A round as the end phase finds it: the grade at that moment, whether the human side was
// attacked, its losses, and whether the enemy stands one cell away or three.
struct EndPhaseCase {
    const char* name;
    EBattleSituation from;
    bool isAttacked;
    int losses;
    bool isContact;
    EBattleSituation expected;
};

class EndPhaseGrading : public BattleSituation, public ::testing::WithParamInterface<EndPhaseCase> {};

TEST_P(EndPhaseGrading, LowersLv4OnlyInARoundWithoutLossesAndStartsTheRoundsCountsOver) {
    const EndPhaseCase& c = GetParam();
    Ship(&human, 0, 0);
    Ship(&opponent, c.isContact ? 1 : 3, 0);
    Force(c.from);
    // The round's flag and count are written directly. Going through the attack and loss events
    // could move the grade before the end phase gets to see it.
    Battle().IsMainPlayerUnderAttackInCurrentRound = c.isAttacked;
    Battle().MainPlayerLoseUnitCountInCurrentRound = c.losses;
    Battle().OnGradeBattleInEndPhase();
    EXPECT_EQ(Battle().CurrentBattleSituation, c.expected);
    EXPECT_FALSE(Battle().IsMainPlayerUnderAttackInCurrentRound);
    EXPECT_EQ(Battle().MainPlayerLoseUnitCountInCurrentRound, 0);
}

// From lv4 without losses the grade falls to lv3 if there was an attack or there is contact, and
// to lv2 if there was neither. One loss holds lv4, and a quiet round does not lower lv3.
INSTANTIATE_TEST_SUITE_P(
    BattleSituation, EndPhaseGrading,
    ::testing::Values(EndPhaseCase{"AttackedWithoutLoss", EBattleSituation::lv4, true, 0, false, EBattleSituation::lv3},
                      EndPhaseCase{"InContactWithoutLoss", EBattleSituation::lv4, false, 0, true, EBattleSituation::lv3},
                      EndPhaseCase{"QuietRound", EBattleSituation::lv4, false, 0, false, EBattleSituation::lv2},
                      EndPhaseCase{"ALossKeepsLv4", EBattleSituation::lv4, true, 1, false, EBattleSituation::lv4},
                      EndPhaseCase{"Lv3StaysLv3", EBattleSituation::lv3, false, 0, false, EBattleSituation::lv3}),
    [](const auto& info) { return std::string(info.param.name); });

// The situation is already lv1 here. Clearing the records first means an empty state proves that
// the unforced call sent nothing.
TEST_F(BattleSituation, OnlyAForcedSameSituationIsSentToTheMusicAgain) {
    testing_support::ClearSoundRecords();
    Battle().SetBattleSituation(EBattleSituation::lv1, false);
    EXPECT_EQ(MusicState(), "");
    Battle().SetBattleSituation(EBattleSituation::lv1, true);
    EXPECT_EQ(MusicState(), "lv1");
}

// Four frames of 0.1 s take 0.45 down to 0.05, so the timer is still running. Scaled by the game
// speed of 2 they would have taken 0.8 and ended it.
TEST_F(BattleSituation, TheSaveAndLoadTimerRunsDownInRealTimeWhateverTheGameSpeed) {
    SetDelta(0.1f);
    EXPECT_FALSE(Battle().IsInSLTime()) << "the timer does not run before anyone starts it";
    Battle().StartCheckSL(0.45f);
    TimeUtil::SetTimeScale(2);
    for (int i = 0; i < 4; ++i) {
        Frame();
        Battle().Update();
    }
    EXPECT_TRUE(Battle().IsInSLTime());
    EXPECT_NEAR(Battle().SLTimeTimer, 0.05f, 1e-4f);
    // The fifth frame takes the remaining 0.05 below zero, which ends the timer.
    Frame();
    Battle().Update();
    EXPECT_FALSE(Battle().IsInSLTime());

    Battle().StartCheckSL(10);
    // Stopping puts the timer at -1 at once, however much of the 10 seconds was left.
    Battle().StopCheckSL();
    EXPECT_FALSE(Battle().IsInSLTime());
    EXPECT_FLOAT_EQ(Battle().SLTimeTimer, -1);
}

// Outside a stage the engine's scale stays at 1 whatever speed is asked for.
TEST_F(BattleSituation, TheBattleSpeedSetsTheTimeScaleOnlyInsideAStage) {
    Battle().SetBattleSpeed(2);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1);
    StageManager::Instance().IsInStage = true;
    Battle().SetBattleSpeed(1.5f);
    EXPECT_FLOAT_EQ(TimeUtil::BattleTimeScale, 1.5f);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.5f);
    // Moves the engine's scale away from the battle speed. Synchronising must bring back 1.5 from
    // the stored battle scale, not keep the 1 set here.
    TimeUtil::SetTimeScale(1);
    Battle().SyncTimeScaleAndBattleTimeScale();
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.5f);
}

struct GuideFlipCase {
    int starNode;
    int round;
    bool canFlip;
};

class GuideFlip : public BattleSituation, public ::testing::WithParamInterface<GuideFlipCase> {};

TEST_P(GuideFlip, OpensAfterTheSecondRoundOfTheFirstNodeOrOnAnyOtherNode) {
    const GuideFlipCase& c = GetParam();
    // A fresh save record replaces the previous one, so the selected node is the one value this
    // test sets in it.
    SaveData::Data = std::make_unique<SaveDataStruct>();
    SaveData::Data->StarNodeSelected = c.starNode;
    battleRound.Index = c.round;
    EXPECT_EQ(Battle().IsCanFlipCardInGuide(), c.canFlip);
}

// On node 0 round 2 is still closed and round 3 is open, which pins the boundary; node 1 is open
// from round 1.
INSTANTIATE_TEST_SUITE_P(BattleSituation, GuideFlip,
                         ::testing::Values(GuideFlipCase{0, 2, false}, GuideFlipCase{0, 3, true},
                                           GuideFlipCase{1, 1, true}));

}  // namespace
