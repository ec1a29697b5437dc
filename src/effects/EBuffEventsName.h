/*
 * Keeps the event names and their numbers in one macro list, from which the enum below and the
 * switch in ToString are both generated. A name added to the list therefore reaches the enum and
 * its text together. Some names begin with other names, such as OnUnitDamagedByAnother with
 * OnUnitDamaged, so a travelling event has to be compared up to the "|" or its end, not by prefix.
 */
#pragma once
// The events that buffs and world enhancements listen to. An event travels as the value's name,
// possibly followed by "|" and arguments; the numbers matter only where a value is stored.
#include <string>

// X is called once per event with the name and its number. The numbers run from 0 to 73 without a
// gap, so a new event can take 74 at the end; changing an existing number changes the meaning of
// stored values. A number used twice would not compile, as the switch in ToString would get two
// equal case labels. Each line but the last needs its closing backslash.
#define BUFF_EVENT_NAMES(X) \
    X(OnPlayerEnterPhase, 0) \
    X(OnPlayerEnterAlertLevel, 1) \
    X(OnUnitEnterAlertLevel, 2) \
    X(OnUnitEnterPhase, 3) \
    X(OnUnitPrepareAttackUnit, 4) \
    X(OnUnitPrepareDefendUnit, 5) \
    X(OnUnitStartAttackUnit, 6) \
    X(OnUnitStartDefendUnit, 7) \
    X(OnUnitFinishAttackUnit, 8) \
    X(OnUnitFinishDefendUnit, 9) \
    X(OnUnitDoDamageToAnother, 10) \
    X(OnUnitDoDamageToAnotherSilently, 11) \
    X(OnUnitDoDamageToSelf, 12) \
    X(OnUnitDoDamageToSelfSilently, 13) \
    X(OnUnitWillDamaged, 14) \
    X(OnUnitWillDamagedByAnother, 15) \
    X(OnUnitWillDamagedSilently, 16) \
    X(OnUnitDamaged, 17) \
    X(OnUnitDamagedByAnother, 18) \
    X(OnUnitDamagedByAnotherSilently, 19) \
    X(OnUnitDamagedSilently, 20) \
    X(OnUnitWillHealed, 21) \
    X(OnUnitHealed, 22) \
    X(OnUnitWillHealedSilently, 23) \
    X(OnUnitHealedSilently, 24) \
    X(OnUnitWillShielded, 25) \
    X(OnUnitShielded, 26) \
    X(OnUnitWillShieldedSilently, 27) \
    X(OnUnitShieldedSilently, 28) \
    X(OnUnitCreated, 29) \
    X(OnUnitKilled, 30) \
    X(OnUnitKilledAnother, 31) \
    X(OnUnitRemoved, 32) \
    X(OnUnitStartMove, 33) \
    X(OnUnitStartMoveFromTacticalLocation, 34) \
    X(OnUnitStartTeleport, 35) \
    X(OnUnitStartTeleportFromTacticalLocation, 36) \
    X(OnUnitLeaveCell, 37) \
    X(OnUnitLeaveTacticalLocation, 38) \
    X(OnUnitEnterCell, 39) \
    X(OnUnitEnterTacticalLocation, 40) \
    X(OnUnitFinishMove, 41) \
    X(OnUnitFinishMoveToTacticalLocation, 42) \
    X(OnUnitFinishTeleport, 43) \
    X(OnUnitFinishTeleportToTacticalLocation, 44) \
    X(OnUnitEnterFriendRadius, 45) \
    X(OnFriendEnterUnitRadius, 46) \
    X(OnUnitEnterEnemyRadius, 47) \
    X(OnEnemyEnterUnitRadius, 48) \
    X(OnAnotherEnterUnitAttackRange, 49) \
    X(OnUnitEnterAnotherAttackRange, 50) \
    X(OnUnitBuffAttached, 51) \
    X(OnUnitBuffDetached, 52) \
    X(OnUnitBuffIncreased, 53) \
    X(OnUnitBuffReduced, 54) \
    X(OnUnitAcquireOneCommandPoint, 55) \
    X(OnUnitLoseOneCommandPoint, 56) \
    X(OnUnitCollideWithCell, 57) \
    X(OnUnitCollideWithMapBorder, 58) \
    X(OnPlayerFirstMoveCamera, 59) \
    X(OnPlayerFirstMoveCameraUsingRightButtonOfMouse, 60) \
    X(OnPlayerFirstZoomCamera, 61) \
    X(OnPlayerReadGuideAttackInfo, 62) \
    X(OnPlayerReadGuideRankInfo, 63) \
    X(OnPlayerReadGuideCPInfo, 64) \
    X(OnPlayerReadGuideBuffInfo, 65) \
    X(OnUnitPromote, 66) \
    X(OnUnitEvacuate, 67) \
    X(OnPlayerCardExhausted, 68) \
    X(OnOpponentCardExhausted, 69) \
    X(OnPlayerDrawCard, 70) \
    X(OnOpponentDrawCard, 71) \
    X(OnPlayerPlayCard, 72) \
    X(OnOpponentPlayCard, 73)

// The fixed underlying type lets any int be cast to the enum, even one outside the list, which
// ToString then prints as a number.
enum class EBuffEventsName : int {
#define BUFF_EVENT_VALUE(name, value) name = value,
    BUFF_EVENT_NAMES(BUFF_EVENT_VALUE)
#undef BUFF_EVENT_VALUE
};

// The value's name; a value outside the list gives its number, so no event is ever nameless.
std::string ToString(EBuffEventsName name);
