// Where unit events go: for each raiser, the names in order, each first on the sides' world
// enhancements with their target and other object, then on the unit's own buffs.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/PlayerManager.h"
#include "battlefield/HexCell.h"
#include "units/DamageFixture.h"

namespace {

using UnitHandle = std::shared_ptr<MonoPointer<Unit>>;
using CellHandle = std::shared_ptr<MonoPointer<HexCell>>;

// "unit name", "cell x,y", "-" for nothing, "?" for something else.
std::string Describe(const std::vector<std::any>& args, std::size_t position) {
    // The position is checked before it is used, so a short list and an empty entry both read as
    // "-".
    if (position >= args.size() || !args[position].has_value()) return "-";
    // The pointer form of any_cast gives null for another type instead of throwing, so the types
    // can be tried in turn. The stored type must match the handle exactly. A null handle, or one
    // without a target, reads as "gone".
    if (const auto* unit = std::any_cast<UnitHandle>(&args[position]))
        return *unit && (*unit)->Target ? (*unit)->Target->gameObject()->name() : "gone";
    if (const auto* cell = std::any_cast<CellHandle>(&args[position]))
        return *cell && (*cell)->Target ? "cell " + std::to_string((*cell)->Target->Coordinates.X) + "," +
                                              std::to_string((*cell)->Target->Coordinates.Y)
                                        : "gone";
    return "?";
}

// A side that notes each world-enhancement pass with its target (position 4 of the entry list)
// and other object (position 6) and answers at once.
class RouteSide : public Player {
public:
    // Has to be set before the first event, since it is used without a null check. Both sides and
    // the buffs write to one log, which is what makes their order visible.
    std::vector<std::string>* Log = nullptr;
    std::string Name;
    void TriggerWorldEnhancement(const std::string& eventName, std::function<void()> callback,
                                 TriggerArgs args) override {
        // The arguments received here begin at position 4 of the entry list, so the target is at 4
        // - 4 = 0 and the other object at 6 - 4 = 2.
        Log->push_back(Name + " " + eventName + " target=" + Describe(args, 0) + " another=" + Describe(args, 2));
        // The pass is reported as finished right away, so the unit's own buffs come next in the
        // log. A pass without a callback is accepted.
        if (callback) callback();
    }
};

// Want serves twice: as the exact log expected and as the source of the event names that the
// units' buffs listen for.
struct RouteCase {
    const char* Raiser;
    std::function<void(Unit* a, Unit* d)> Raise;
    std::vector<std::string> Want;
};

// Puts two logging sides in place of the usual players. A unit event reaches the side's
// TriggerWorldEnhancement first, which writes a line and answers, and then the unit's buffs, which
// write theirs. The log therefore shows the full route of each event.
class EventRoutes : public units_test::DamageFixture {
protected:
    void SetUp() override {
        DamageFixture::SetUp();
        red.Name = "red";
        red.Log = &log;
        red.PlayerOwnership = EPlayerOwnership::Player;
        blue.Name = "blue";
        blue.Log = &log;
        blue.PlayerOwnership = EPlayerOwnership::Opponent;
        red.PlayerStateID = "state_idle";
        blue.PlayerStateID = "state_idle";
        // The manager and the round get the same two sides, so either way of looking them up leads
        // to one that logs.
        PlayerManager::Instance().PlayerList = {&red, &blue};
        battleRound.ParticipantList = PlayerManager::Instance().PlayerList;
    }
    RouteSide red, blue;
};

TEST_F(EventRoutes, EachRaiserSendsItsNamesToTheSideThenTheBuffsWithTheirTargets) {
    // The lines come in pairs, the side's and then the buff's, for one event name after another.
    // In the first case A is its own attacker, so the events for dealing damage name A as the
    // other object, while those for taking it have none. In the second, A moves next to D, and
    // each form of the radius event goes to A on its side and then to D on the other.
    const RouteCase cases[] = {
        {"silent critical self-damage",
         [](Unit* a, Unit*) { a->Damage(2, true, a, nullptr, false, nullptr, true, false, "-", false, true); },
         {"red OnUnitDoDamageToSelfSilently target=A another=A", "buff(A):OnUnitDoDamageToSelfSilently",
          "red OnUnitDoDamageToSelfSilently|- target=A another=A", "buff(A):OnUnitDoDamageToSelfSilently|-",
          "red OnUnitDoDamageToSelfSilently|1 target=A another=A", "buff(A):OnUnitDoDamageToSelfSilently|1",
          "red OnUnitWillDamagedSilently target=A another=-", "buff(A):OnUnitWillDamagedSilently",
          "red OnUnitDamagedSilently target=A another=-", "buff(A):OnUnitDamagedSilently",
          "red OnUnitDamagedSilently|- target=A another=-", "buff(A):OnUnitDamagedSilently|-",
          "red OnUnitDamagedSilently|1 target=A another=-", "buff(A):OnUnitDamagedSilently|1"}},
        {"entering a cell next to an enemy",
         [this](Unit* a, Unit*) {
             a->LeaveCell(nullptr);
             a->EnterCell(Cell(0, 1), nullptr, false);
         },
         {"red OnUnitLeaveCell target=A another=cell 0,0", "buff(A):OnUnitLeaveCell",
          "red OnUnitEnterCell target=A another=cell 0,1", "buff(A):OnUnitEnterCell",
          // The radius walk: each form to the mover, then to the unit it came near.
          "red OnUnitEnterEnemyRadius|1 target=A another=D", "buff(A):OnUnitEnterEnemyRadius|1",
          "blue OnEnemyEnterUnitRadius|1 target=D another=A", "buff(D):OnEnemyEnterUnitRadius|1",
          "red OnUnitEnterEnemyRadius|1|IsNotShip|IsNotTrap target=A another=D",
          "buff(A):OnUnitEnterEnemyRadius|1|IsNotShip|IsNotTrap",
          "blue OnEnemyEnterUnitRadius|1|IsNotShip|IsNotTrap target=D another=A",
          "buff(D):OnEnemyEnterUnitRadius|1|IsNotShip|IsNotTrap",
          "red OnUnitEnterEnemyRadius|1|unit_plain target=A another=D", "buff(A):OnUnitEnterEnemyRadius|1|unit_plain",
          "blue OnEnemyEnterUnitRadius|1|unit_plain target=D another=A",
          "buff(D):OnEnemyEnterUnitRadius|1|unit_plain"}},
        {"heal", [](Unit*, Unit* d) { d->Heal(1, nullptr, false, false); },
         {"blue OnUnitWillHealed target=D another=-", "buff(D):OnUnitWillHealed",
          "blue OnUnitHealed target=D another=-", "buff(D):OnUnitHealed"}},
        {"silent shield", [](Unit*, Unit* d) { d->Shielding(2, nullptr, false, true); },
         {"blue OnUnitWillShieldedSilently target=D another=-", "buff(D):OnUnitWillShieldedSilently",
          "blue OnUnitShieldedSilently target=D another=-", "buff(D):OnUnitShieldedSilently"}},
    };
    for (const auto& c : cases) {
        Unit* a = MakeUnit("A", &red, Cell(0, 0), 9);
        Unit* d = MakeUnit("D", &blue, Cell(1, 0), 9);
        // Only the lines of buffs are used, and the name is what follows the first colon:
        // "buff(D):OnUnitHealed" gives "OnUnitHealed".
        std::vector<std::string> heard;
        for (const auto& name : c.Want)
            if (name.rfind("buff(", 0) == 0) heard.push_back(name.substr(name.find(':') + 1));
        // Both units listen for every name, so an event sent to the wrong one adds a line and
        // fails the comparison.
        HearEvents(a, heard);
        HearEvents(d, heard);
        // Cleared after the units are placed and listening, so only what the raiser causes is
        // compared.
        log.clear();
        c.Raise(a, d);
        // Gives events that are passed on over several frames time to arrive before the log is
        // read.
        Frames(10);
        EXPECT_EQ(log, c.Want) << c.Raiser;
        // The next case puts new units on the same cells, so the old ones have to leave the field
        // first.
        for (Unit* unit : {a, d}) {
            // Uses the cell the unit stands on now, which a case may have changed, and frees it
            // before the unit forgets it. A unit without a cell has nothing to free.
            if (unit->Cell) unit->Cell->SetUnit(nullptr);
            unit->Cell = nullptr;
            unit->gameObject()->SetActive(false);
        }
        // Taken out of the manager's list too, so that units of a finished case are not met in the
        // next one.
        UnitManager::Instance().AllUnits.clear();
    }
}

}  // namespace
