/*
 * Turns the object's position into a fog coordinate on each update and clears around it only when
 * that coordinate changed.
 */
#include "battlefield/FOWAutoClear.h"

#include "battlefield/FogOfWarManager.h"
#include "platform/engine/Transform.h"

void FOWAutoClear::Update() {
    if (!IsActive) return;
    auto& fog = FogOfWarManager::Instance();
    auto coor = fog.GetCoorInWorldPos(transform()->position());
    if (!coor || (HoveringCell && *HoveringCell == *coor)) return;
    HoveringCell = coor;
    fog.ClearFogInRadius(*coor, Radius, true);
}
