/*
 * Keeps one cell's haze in step, once per late update, with the scene's fog overlay and with what
 * the main player sees of the cell.
 */
#include "battlefield/CellFogLook.h"

#include "battle/PlayerManager.h"
#include "battlefield/CellLooks.h"
#include "battlefield/HexCell.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "presentation/MainScene.h"

void CellFogLook::Refresh() {
    if (!Cell || !Haze) return;
    MainScene* scene = MainScene::Instance();
    platform::GameObject* overlay = scene ? scene->FOWMapCamera.Get() : nullptr;
    // A FOWFactor of 0.25 gives 0.75 of FogColor's alpha; without a scene or an active overlay it
    // is 0, and the haze goes off.
    float shown = overlay && overlay->activeInHierarchy() ? 1 - scene->FOWFactor : 0;
    bool fogged = shown > 0 && Cell->IsCoveredByFog(PlayerManager::Instance().GetMainPlayer());
    platform::GameObject* haze = Haze->gameObject();
    if (haze->activeSelf() != fogged) haze->SetActive(fogged);
    if (fogged) Haze->material()->SetColor(CellLooks::FogColor.WithAlpha(CellLooks::FogColor.a * shown));
}
