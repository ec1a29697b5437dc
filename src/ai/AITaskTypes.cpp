/*
 * Binds task names to the classes that carry them out, so that a behaviour tree described as text
 * can be built into live tasks.
 */
#include "ai/AITaskTypes.h"

#include "ai/ActionControlAllUnit.h"
#include "ai/ActionDiscardCard.h"
#include "ai/ActionDiscardHand.h"
#include "ai/ActionDrawOneCard.h"
#include "ai/ActionEndPhase.h"
#include "ai/ActionFlipOneCard.h"
#include "ai/ActionGradeCells.h"
#include "ai/ActionGradeHand.h"
#include "ai/ActionGradeUnit.h"
#include "ai/ActionPlayOneCard.h"
#include "ai/ActionRecyclePile.h"
#include "ai/CanDiscardCard.h"
#include "ai/CanDrawCard.h"
#include "ai/CanPlayCard.h"
#include "ai/IsDiscardingCardPhase.h"
#include "ai/IsHandNotEmpty.h"
#include "ai/IsNeedDiscardCard.h"
#include "ai/IsPlayingCardPhase.h"
#include "ai/MySelector.h"
#include "ai/TestActionDrawCards.h"
#include "platform/bt/TaskRegistry.h"

// AIManager::EnsureTemplate calls this for each tree name that has no template yet, so it can run
// more than once and then repeats the same pairs. A tree node's Type has to match one of these
// strings exactly: the fallback tree, for instance, has the Type "ActionEndPhase". Renaming a
// string here therefore means changing that fallback or the tree files that use it, while a new
// task class needs its own line and include.
void RegisterAITaskTypes() {
    auto& registry = platform::bt::TaskRegistry::Get();
    registry.Register<MySelector>("MySelector");
    registry.Register<IsPlayingCardPhase>("IsPlayingCardPhase");
    registry.Register<IsDiscardingCardPhase>("IsDiscardingCardPhase");
    registry.Register<IsHandNotEmpty>("IsHandNotEmpty");
    registry.Register<IsNeedDiscardCard>("IsNeedDiscardCard");
    registry.Register<CanDiscardCard>("CanDiscardCard");
    registry.Register<CanDrawCard>("CanDrawCard");
    registry.Register<CanPlayCard>("CanPlayCard");
    registry.Register<TestActionDrawCards>("TestActionDrawCards");
    registry.Register<ActionGradeCells>("ActionGradeCells");
    registry.Register<ActionGradeHand>("ActionGradeHand");
    registry.Register<ActionGradeUnit>("ActionGradeUnit");
    registry.Register<ActionPlayOneCard>("ActionPlayOneCard");
    registry.Register<ActionControlAllUnit>("ActionControlAllUnit");
    registry.Register<ActionFlipOneCard>("ActionFlipOneCard");
    registry.Register<ActionDrawOneCard>("ActionDrawOneCard");
    registry.Register<ActionDiscardCard>("ActionDiscardCard");
    registry.Register<ActionDiscardHand>("ActionDiscardHand");
    registry.Register<ActionRecyclePile>("ActionRecyclePile");
    registry.Register<ActionEndPhase>("ActionEndPhase");
}
