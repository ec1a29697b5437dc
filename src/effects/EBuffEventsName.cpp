#include "effects/EBuffEventsName.h"

#include <string>

std::string ToString(EBuffEventsName name) {
    switch (name) {
        case EBuffEventsName::OnPlayerEnterPhase: return "OnPlayerEnterPhase";
        case EBuffEventsName::OnUnitEnterPhase: return "OnUnitEnterPhase";
        case EBuffEventsName::OnUnitPrepareAttackUnit: return "OnUnitPrepareAttackUnit";
        case EBuffEventsName::OnUnitPrepareDefendUnit: return "OnUnitPrepareDefendUnit";
        case EBuffEventsName::OnUnitStartAttackUnit: return "OnUnitStartAttackUnit";
        case EBuffEventsName::OnUnitStartDefendUnit: return "OnUnitStartDefendUnit";
        case EBuffEventsName::OnUnitFinishAttackUnit: return "OnUnitFinishAttackUnit";
        case EBuffEventsName::OnUnitFinishDefendUnit: return "OnUnitFinishDefendUnit";
        case EBuffEventsName::OnUnitDoDamageToAnother: return "OnUnitDoDamageToAnother";
        case EBuffEventsName::OnUnitDoDamageToAnotherSilently: return "OnUnitDoDamageToAnotherSilently";
        case EBuffEventsName::OnUnitDoDamageToSelf: return "OnUnitDoDamageToSelf";
        case EBuffEventsName::OnUnitDoDamageToSelfSilently: return "OnUnitDoDamageToSelfSilently";
        case EBuffEventsName::OnUnitWillDamaged: return "OnUnitWillDamaged";
        case EBuffEventsName::OnUnitWillDamagedSilently: return "OnUnitWillDamagedSilently";
        case EBuffEventsName::OnUnitDamaged: return "OnUnitDamaged";
        case EBuffEventsName::OnUnitDamagedByAnother: return "OnUnitDamagedByAnother";
        case EBuffEventsName::OnUnitDamagedByAnotherSilently: return "OnUnitDamagedByAnotherSilently";
        case EBuffEventsName::OnUnitDamagedSilently: return "OnUnitDamagedSilently";
        case EBuffEventsName::OnUnitWillHealed: return "OnUnitWillHealed";
        case EBuffEventsName::OnUnitHealed: return "OnUnitHealed";
        case EBuffEventsName::OnUnitWillHealedSilently: return "OnUnitWillHealedSilently";
        case EBuffEventsName::OnUnitHealedSilently: return "OnUnitHealedSilently";
        case EBuffEventsName::OnUnitWillShielded: return "OnUnitWillShielded";
        case EBuffEventsName::OnUnitShielded: return "OnUnitShielded";
        case EBuffEventsName::OnUnitWillShieldedSilently: return "OnUnitWillShieldedSilently";
        case EBuffEventsName::OnUnitShieldedSilently: return "OnUnitShieldedSilently";
        case EBuffEventsName::OnUnitCreated: return "OnUnitCreated";
        case EBuffEventsName::OnUnitKilled: return "OnUnitKilled";
        case EBuffEventsName::OnUnitKilledAnother: return "OnUnitKilledAnother";
        case EBuffEventsName::OnUnitRemoved: return "OnUnitRemoved";
        case EBuffEventsName::OnUnitStartMove: return "OnUnitStartMove";
        case EBuffEventsName::OnUnitStartMoveFromTacticalLocation: return "OnUnitStartMoveFromTacticalLocation";
        case EBuffEventsName::OnUnitStartTeleport: return "OnUnitStartTeleport";
        case EBuffEventsName::OnUnitStartTeleportFromTacticalLocation: return "OnUnitStartTeleportFromTacticalLocation";
        case EBuffEventsName::OnUnitLeaveCell: return "OnUnitLeaveCell";
        case EBuffEventsName::OnUnitLeaveTacticalLocation: return "OnUnitLeaveTacticalLocation";
        case EBuffEventsName::OnUnitEnterCell: return "OnUnitEnterCell";
        case EBuffEventsName::OnUnitEnterTacticalLocation: return "OnUnitEnterTacticalLocation";
        case EBuffEventsName::OnUnitFinishMove: return "OnUnitFinishMove";
        case EBuffEventsName::OnUnitFinishMoveToTacticalLocation: return "OnUnitFinishMoveToTacticalLocation";
        case EBuffEventsName::OnUnitFinishTeleport: return "OnUnitFinishTeleport";
        case EBuffEventsName::OnUnitFinishTeleportToTacticalLocation: return "OnUnitFinishTeleportToTacticalLocation";
        case EBuffEventsName::OnUnitEnterFriendRadius: return "OnUnitEnterFriendRadius";
        case EBuffEventsName::OnFriendEnterUnitRadius: return "OnFriendEnterUnitRadius";
        case EBuffEventsName::OnUnitEnterEnemyRadius: return "OnUnitEnterEnemyRadius";
        case EBuffEventsName::OnEnemyEnterUnitRadius: return "OnEnemyEnterUnitRadius";
        case EBuffEventsName::OnAnotherEnterUnitAttackRange: return "OnAnotherEnterUnitAttackRange";
        case EBuffEventsName::OnUnitEnterAnotherAttackRange: return "OnUnitEnterAnotherAttackRange";
        case EBuffEventsName::OnUnitAcquireOneCommandPoint: return "OnUnitAcquireOneCommandPoint";
        case EBuffEventsName::OnUnitLoseOneCommandPoint: return "OnUnitLoseOneCommandPoint";
        case EBuffEventsName::OnUnitPromote: return "OnUnitPromote";
        case EBuffEventsName::OnPlayerCardExhausted: return "OnPlayerCardExhausted";
        case EBuffEventsName::OnOpponentCardExhausted: return "OnOpponentCardExhausted";
        case EBuffEventsName::OnPlayerDrawCard: return "OnPlayerDrawCard";
        case EBuffEventsName::OnOpponentDrawCard: return "OnOpponentDrawCard";
    }
    return std::to_string(static_cast<int>(name));
}
