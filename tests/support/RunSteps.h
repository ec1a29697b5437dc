#pragma once
// Steps of a run on the shipped star map that several screen tests take the same way: a battle
// node in reach, a stage entered from the map, the centre opened as if every outer node had been
// explored and the galaxy won, and a tech row to show.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/PlayerManager.h"
#include "battle/TurnManager.h"
#include "campaign/StrategyManager.h"
#include "data/ConfigManager.h"
#include "data/tables/StarMapTables.h"
#include "rewards/UIPanelAllMissionsAccomplished.h"
#include "save/SaveData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIStarNodeIcon.h"
#include "platform/widgets/Button.h"
#include "support/UiDriver.h"

namespace testing_support {

// The first exposed node that holds a battle; none when the map has none.
inline StarNode* ExposedBattleNode() {
    StarNode* node = nullptr;
    StarNodeManager::Instance().Foreach([&](StarNode* n) {
        if (!node && n->Status == EStarNodeStatus::Exposed && n->IsHaveBattle()) node = n;
    });
    return node;
}

// Every node outside the centre marked explored; the first centre node that holds a battle.
inline StarNode* ExploreAllButTheCentre() {
    auto& map = StarNodeManager::Instance();
    auto centre = map.GetCenterAreaNodes();
    if (!centre || centre->empty()) return nullptr;
    map.Foreach([&](StarNode* n) {
        if (std::find(centre->begin(), centre->end(), n) == centre->end())
            n->SetStatus(EStarNodeStatus::Explored, true, false, false, false);
    });
    for (StarNode* n : *centre)
        if (n->IsHaveBattle()) return n;
    return nullptr;
}

// The node's stage entered as a click on it would, once its first round runs and the way in has
// uncovered it.
inline bool EnterStageOf(UiDriver& ui, StarNode* node) {
    if (!node) return false;
    SaveData::Data->StarNodeSelected = node->Index;
    StrategyManager::Instance().StartStarNodeStage(node, nullptr);
    return ui.WaitUntil([] { return TurnManager::Instance().CurrentRound != nullptr; }, "the stage") &&
           ui.WaitHidden("PanelTransition");
}

// The node's icon clicked, as a player does after resting the pointer on it, and Explore on its panel
// once the panel has slid in.
inline bool ExploreByClicks(UiDriver& ui, StarNode* node) {
    if (!node || !node->Icon || !node->Icon->Btn) return false;
    ui.MoveTo(ui.ScreenCenter(node->Icon->Btn->gameObject()));
    ui.Frames(3);
    if (!ui.Click(node->Icon->Btn->gameObject())) return false;
    const char* explore = "PanelStarNodeDetail/Info/Buttons/BtnExplore";
    if (!ui.WaitUntil([&] { return UiDriver::IsSettled(ui.Find(explore)); }, "the node panel")) return false;
    ui.Frames(30);
    return ui.Click(explore);
}

// The centre's battle entered and won once every outer node is explored: true once the galaxy's
// summary has come in and takes the pointer.
inline bool WinTheGalaxy(UiDriver& ui) {
    if (!EnterStageOf(ui, ExploreAllButTheCentre())) return false;
    BattleManager::Instance().PlayerLose(PlayerManager::Instance().GetOpponentPlayer());
    auto* summary = UIPanelAllMissionsAccomplished::Get();
    return summary &&
           ui.WaitUntil([&] { return summary->IsCanContinue && summary->LevelClassAnimTimer > -100; }, "the summary",
                        4000) &&
           ui.WaitHidden("PanelTransition");
}

// The last tech row of the table.
inline std::string SomeTechID() {
    std::string tech = "default";
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigTech>()->GetAllItems())
        if (id != "default") tech = id;
    return tech;
}

}  // namespace testing_support
