#pragma once
// Starts the shipped game in-process on the demo stage (or another), as its command line
// "--stage main_stage_demo" on the shipped data (or another data folder) does.
#include <string>

#include "app/GameScenes.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "input/MouseManager.h"
#include "support/UiDriver.h"
#include "battle/Player.h"
#include "battle/Round.h"
#include "battle/Turn.h"
#include "battle/TurnManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/MyBool.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Scene.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace startup_test {

inline void StartDemoStage(const std::string& stage = "main_stage_demo",
                           const std::string& data = std::string(GAME_SOURCE_DIR) + "/gamedata/Data",
                           const std::string& language = "en_US") {
    platform::Application::SetDataPath(data);
    platform::Application::SetCommandLineArgs({"startactics", "--stage", stage, "-lang-" + language});
    GameScenes::Register();
    platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
}

// The human side holds the current phase of the round.
inline bool IsHumanPhase() {
    auto& turns = TurnManager::Instance();
    Player* side = turns.CurrentRound ? turns.CurrentRound->GetCurrentParticipant() : nullptr;
    return side && side->IsMainPlayer() && side->PlayerTurn && side->PlayerTurn->CurrentPhase;
}

// The battle opens with the camera's intro and then the human phase's own steps (the draw); a player
// can act once the end-turn button takes clicks and every card in the hand has landed in its place,
// taking the pointer at its middle, which is what a test waits for before it acts.
inline bool IsBattleOpenForTheHuman(const testing_support::UiDriver& ui) {
    if (!IsHumanPhase() || !ui.IsInteractable("PanelBattleInfo/BtnEndTurn")) return false;
    Player* human = TurnManager::Instance().CurrentRound->GetCurrentParticipant();
    for (Card* card : human->Hand) {
        platform::GameObject* top = ui.ObjectAt(ui.ScreenCenter(card->gameObject()));
        if (!top || !top->transform()->IsChildOf(card->transform())) return false;
    }
    return true;
}
inline bool WaitForTheOpening(testing_support::UiDriver& ui, int frames = 3000) {
    return ui.WaitUntil([&ui] { return IsBattleOpenForTheHuman(ui); }, "the end-turn button after the opening",
                        frames);
}

// A living ship of the human side and one of another side, wherever the placement put them.
inline void FindShipAndEnemy(const Player* human, Unit*& ship, Unit*& enemy) {
    for (Unit* unit : UnitManager::Instance().AllUnits) {
        if (!unit || unit->IsDead() || !unit->ConfigLine || MyBool::ToBool(unit->ConfigLine->IsPylon)) continue;
        (unit->Owner == human ? ship : enemy) = unit;
    }
}

// The selected ship's move cell that brings the enemy closest. The random placement can leave the
// enemy beyond one walk: it is then brought next to the walk's end.
inline HexCell* WalkNextToTheEnemy(Unit* ship, Unit* enemy) {
    HexCell* target = ship->PossibleMoveCellList.front();
    for (HexCell* cell : ship->PossibleMoveCellList)
        if (CellManager::GetDirectDistance(cell, enemy->Cell) < CellManager::GetDirectDistance(target, enemy->Cell))
            target = cell;
    if (CellManager::GetDirectDistance(target, enemy->Cell) > 1)
        for (HexCell* cell : CellManager::Instance().GetAllCellsSortingByNearerDistance(target))
            if (CellManager::GetDirectDistance(cell, target) == 1 && cell->IsEmpty()) {
                enemy->ChangeCellInstantly(cell);
                enemy->transform()->SetPosition(cell->transform()->position());
                break;
            }
    return target;
}

// The unit put on the cell at once, as the battle shows it.
inline void PlaceAt(Unit* unit, HexCell* cell) {
    unit->ChangeCellInstantly(cell);
    unit->transform()->SetPosition(cell->transform()->position());
}

// The unit put on a free cell next to the other one, wherever the placement put them.
inline void PlaceNextTo(Unit* unit, Unit* other) {
    for (HexCell* cell : CellManager::Instance().GetAllCellsSortingByNearerDistance(other->Cell))
        if (CellManager::GetDirectDistance(cell, other->Cell) == 1 && cell->IsEmpty()) return PlaceAt(unit, cell);
}

// The card of that row in the side's hand; one is dealt when the deal brought none (the caller lets
// it land before clicking it).
inline Card* CardInHandOrDealt(Player* side, const std::string& id, bool& dealt) {
    dealt = false;
    for (Card* card : side->Hand)
        if (card && card->ConfigLine && card->ConfigLine->ID == id) return card;
    Card* card = CardManager::Instance().CreateCardInHandUI(side, OneCard::Create(id));
    side->AddCardInHandInstantly(card, nullptr);
    dealt = true;
    return card;
}

// A cell marked for the selected card that the pointer can reach past the interface.
inline HexCell* MarkedCellInReach(testing_support::UiDriver& ui) {
    for (auto& [coordinates, cell] : *CellManager::Instance().AllCells)
        if (cell && cell->IsCanPlayCardAtThisCell() && ui.PointAt(cell->gameObject()) &&
            !MouseManager::Instance().RaycastFirstUI())
            return cell;
    return nullptr;
}

}  // namespace startup_test
