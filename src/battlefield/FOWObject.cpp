/*
 * Chooses the object's layer afresh on every update, in a fixed order: forced layer, followed
 * target, then the fog over the cell below. Reset on Awake and on disable keeps a reused object
 * from inheriting earlier settings.
 */
#include "battlefield/FOWObject.h"

#include "battle/PlayerManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "core/CommonValue.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

void FOWObject::Awake() {
    Reset();
}

void FOWObject::OnDisable() {
    Reset();
}

void FOWObject::Reset() {
    FollowTarget = nullptr;
    AfterFOWLayer = -1;
    ForceSetLayer = -1;
}

void FOWObject::ForceSetToLayer(int layer) {
    ForceSetLayer = layer;
    UpdateLayer();
}

void FOWObject::SetFollowTarget(platform::GameObject* target) {
    FollowTarget = target;
    UpdateLayer();
}

void FOWObject::UpdateLayer() {
    platform::GameObject* go = gameObject();
    if (ForceSetLayer >= 0) return go->SetLayer(ForceSetLayer);
    platform::GameObject* target = FollowTarget.Get();
    // A set AfterFOWLayer outranks the target: the target's layer is copied only while it is -1,
    // otherwise the fog decides.
    if (target && AfterFOWLayer < 0) return go->SetLayer(target->layer());
    platform::Vector3 pos = transform()->position();
    pos.y = 0;
    HexCell* cell = CellManager::Instance().GetCellByWorldPos(pos);
    Player* human = PlayerManager::Instance().GetMainPlayer();
    // With no cell below or no main player the default layer applies.
    if (cell && human && !cell->IsCoveredByFog(human))
        return go->SetLayer(AfterFOWLayer >= 0 ? AfterFOWLayer : CommonValue::Layer_AfterFOW);
    go->SetLayer(CommonValue::Layer_Default);
}
