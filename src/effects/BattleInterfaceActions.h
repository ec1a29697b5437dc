#pragma once
// The battle, camera and interface actions that a cell step and a unit step share. They differ only
// in the scene object they anchor to, the side that decides the battle and where a chosen answer runs.
#include <functional>
#include <vector>

#include "effects/EffectActions.h"
#include "effects/ToPlayerActions.h"

class Player;
namespace platform {
class Transform;
}

namespace BattleInterface {
using EffectActions::Action;
using EffectActions::ActionContext;
using Actions = std::vector<Action>;
using SideOf = std::function<Player*(const ActionContext&)>;

struct Anchor {
    // What the billboards follow and the camera focuses on.
    std::function<platform::Transform*(const ActionContext&)> Object;
    // The side that wins (its opponent loses) or loses by WinBattle.
    SideOf Decider;
    ToPlayerActions::AnswerStep Answer;
};

// AddAlertLevelProgress .. SetVal in the family order; SetValEqualsToEfficiency is the family's.
Actions BattleAndInterface(const Anchor& anchor);

// The action with the context's side set to the given one; skipped when there is none.
Action AsSide(Action action, SideOf side);
// The action only while the step's unit is alive.
Action Living(Action action);

}  // namespace BattleInterface
