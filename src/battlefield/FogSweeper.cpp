/*
 * Switches one fog tile between its clear colour and black, and tells the rest of the battlefield
 * about it. Show and Hide act only on a real change of IsActive, then mark CellWalkTable changed,
 * repaint, optionally refresh the camera border and notify the cell below.
 */
#include "battlefield/FogSweeper.h"

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/CellWalkTable.h"
#include "battlefield/HexCell.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "presentation/CameraController.h"

void FogSweeper::Init(platform::hexgrid::AxialCoordinates coor) {
    Coordinates = coor;
    Paint(platform::Color::black());
    // Show returns early on an active tile, so the flag must be false here for the first reveal to
    // run in full.
    IsActive = false;
    CellWalkTable::MarkChanged();
    Show(true);
}

void FogSweeper::Show(bool isRefreshCameraMoveBorder) {
    if (IsActive) return;
    IsActive = true;
    CellWalkTable::MarkChanged();
    Paint(ShowColor);
    if (isRefreshCameraMoveBorder) RefreshMoveBorder();
    if (HexCell* cell = GetHoveringCell(PlayerManager::Instance().GetMainPlayer())) cell->OnFogCleared();
}

void FogSweeper::Hide(bool isRefreshCameraMoveBorder, bool isSendMessage) {
    if (!IsActive) return;
    IsActive = false;
    CellWalkTable::MarkChanged();
    Paint(platform::Color::black());
    if (isRefreshCameraMoveBorder) RefreshMoveBorder();
    if (isSendMessage)
        if (HexCell* cell = GetHoveringCell(PlayerManager::Instance().GetMainPlayer())) cell->OnFogCovered();
}

void FogSweeper::OnEnable() { CellWalkTable::MarkChanged(); }
void FogSweeper::OnDisable() { CellWalkTable::MarkChanged(); }
void FogSweeper::OnDestroy() { CellWalkTable::MarkChanged(); }

bool FogSweeper::IsShow() const {
    // Both parts count: a tile whose object is inactive reads as fogged even while IsActive is
    // true.
    return gameObject()->activeInHierarchy() && IsActive;
}

HexCell* FogSweeper::GetHoveringCell(Player* seePlayer) const {
    auto& cells = CellManager::Instance();
    // Null for other sides or without a Calculator, so Show and Hide then notify no cell.
    if (!seePlayer || seePlayer->PlayerOwnership != EPlayerOwnership::Player || !cells.Calculator) return nullptr;
    return cells.GetCell(cells.Calculator->WorldToHex(transform()->position()));
}

void FogSweeper::RefreshMoveBorder() const {
    if (!PlayerManager::Instance().GetMainPlayer()) return;
    if (CameraController* camera = CameraController::Instance()) camera->RefreshMoveBorder();
}

void FogSweeper::Paint(platform::Color color) {
    if (Renderer) Renderer->SetColor(color);
}
