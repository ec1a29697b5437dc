#pragma once
// The kinds of tree variables the computer sides' tasks share.
#include <map>
#include <memory>
#include <vector>

#include "ai/AIScores.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/bt/SharedVariable.h"

class HexCell;
class ItemConfigAI;
class Player;

using CellsGrade = std::map<HexCell*, float>;
using HandGrade = std::vector<CardScore>;

using SharedPlayer = platform::bt::SharedVariableOf<Player*>;
using SharedConfigAI = platform::bt::SharedVariableOf<std::shared_ptr<ItemConfigAI>>;
// The map or list object belongs to the variable once stored; readers use it without copying.
using SharedCellsGrade = platform::bt::SharedVariableOf<std::shared_ptr<CellsGrade>>;
using SharedHandGrade = platform::bt::SharedVariableOf<std::shared_ptr<HandGrade>>;

// Sets the value of the tree's variable of that kind, or stores a new variable holding it.
template <class V, class T>
void StoreTreeVariable(platform::bt::BehaviorTree* tree, const char* name, T value) {
    if (!tree) return;
    if (auto* held = tree->GetVariableAs<V>(name)) {
        held->SetValue(std::move(value));
        return;
    }
    tree->SetVariable(name, std::make_shared<V>(std::move(value)));
}
