/*
 * Binds to the hex grid on the scene's fog layer and keeps a map from coordinate to fog tile.
 * FillFog makes the binding, and until it succeeds the clearing calls do nothing and the lookups
 * return none. The area calls turn a shape into a coordinate list and pass each entry to
 * ClearFogAtCoor, the one place that creates tiles. Mine cells open through a coroutine that calls
 * itself for neighbours while the main player is kept waiting.
 */
#include "battlefield/FogOfWarManager.h"

#include <string>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/FogSweeper.h"
#include "battlefield/HexCell.h"
#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/hexgrid/HexLayout.h"
#include "platform/pool/PoolManager.h"
#include "presentation/MainScene.h"

using platform::hexgrid::AxialCoordinates;

void FogOfWarManager::RegisterTemplates() {
    auto& pools = platform::PoolManager::Get();
    // Every new binding comes through here, so an existing template is kept and not registered
    // twice.
    if (pools.HasTemplate("FogSweeper")) return;
    pools.RegisterTemplate(std::string("FogSweeper"), [](platform::GameObject& go) {
        go.SetLayer(MainScene::Layer_FOW);
        auto* sweeper = go.AddComponent<FogSweeper>();
        sweeper->Renderer = go.AddComponent<platform::SpriteRenderer>();
        sweeper->Renderer->SetColor(platform::Color::black());
    });
}

// The weak handle turns empty once the grid's object is gone, while HexGrid and Calculator are raw
// pointers that would still look set. Check this before using either of them.
bool FogOfWarManager::IsBound() const {
    return HexGrid && Calculator && AllFogSweeper && m_gridObject.Get();
}

// ---- filling ----

void FogOfWarManager::FillFog(std::function<void()> finishCall) {
    // Still bound means the same fog layer is alive, so its tiles are hidden and reused. Otherwise
    // the scene's layer is looked up anew. Either way finishCall runs before this returns.
    if (IsBound()) {
        for (auto& [coor, sweeper] : *AllFogSweeper)
            if (sweeper) sweeper->Hide(true, false);
    } else {
        MainScene* scene = MainScene::Instance();
        platform::GameObject* layer = scene ? scene->FogOfWarLayer.Get() : nullptr;
        HexGrid = layer ? layer->GetComponent<platform::hexgrid::HexGrid>() : nullptr;
        if (HexGrid) {
            RegisterTemplates();
            m_gridObject = layer;
            Calculator = &HexGrid->Calculator();
            AllFogSweeper = std::make_unique<SweeperMap>();
            AllFogSweeper->FillFromChildren(*HexGrid, [](platform::Transform* t) -> std::optional<FogSweeper*> {
                auto* sweeper = t->gameObject()->GetComponent<FogSweeper>();
                return sweeper ? std::optional<FogSweeper*>(sweeper) : std::nullopt;
            });
        } else {
            // HexGrid is null here as well, so IsBound stays false and a later FillFog tries to
            // bind again.
            Calculator = nullptr;
            AllFogSweeper.reset();
        }
    }
    if (finishCall) finishCall();
}

// ---- revealing and covering ----

void FogOfWarManager::ClearFogAtCoor(AxialCoordinates coor, bool isRefreshCameraMoveBorder) {
    if (!IsBound()) return;
    // A coordinate that already has a tile gets it shown again, so clearing the same place
    // repeatedly creates no second tile.
    if (FogSweeper* sweeper = GetSweeper(coor)) return sweeper->Show(isRefreshCameraMoveBorder);
    platform::Transform* t = Factory::Instance().Create("FogSweeper", Calculator->HexToWorld(coor),
                                                        platform::Quaternion::identity(), HexGrid->transform());
    auto* sweeper = t ? t->gameObject()->GetComponent<FogSweeper>() : nullptr;
    if (!sweeper) return;
    // Rotation and scale are set relative to the grid, so the tile lines up with it however the
    // grid itself is turned.
    t->SetLocalRotation(platform::Quaternion::identity());
    t->SetLocalScale({1, 1, 1});
    // Entered in the map before Init, so that a lookup made during Init already finds the tile.
    AllFogSweeper->Set(coor, sweeper);
    sweeper->Init(coor);
}

void FogOfWarManager::CreateFogAtCoor(AxialCoordinates coor, bool isRefreshCameraMoveBorder) {
    // No tile already means fogged, so there is nothing to create for such a coordinate.
    if (FogSweeper* sweeper = GetSweeper(coor)) sweeper->Hide(isRefreshCameraMoveBorder, true);
}

// Clears only coordinates that hold a cell; RevealAllMap also opens the margin around them.
void FogOfWarManager::ClearAllFog() {
    auto& cells = CellManager::Instance();
    if (!cells.AllCells) return;
    // A copy of the keys: a revealed cell's handlers may touch the battlefield.
    std::vector<AxialCoordinates> coors;
    for (auto& [c, cell] : *cells.AllCells) coors.push_back(c);
    for (AxialCoordinates c : coors) ClearFogAtCoor(c, true);
}

void FogOfWarManager::ClearFogInRadius(AxialCoordinates center, int radius, bool isRefresh) {
    for (AxialCoordinates c : GetCoorInRadius(center, radius)) ClearFogAtCoor(c, isRefresh);
}

void FogOfWarManager::ClearFogInCustomShape(AxialCoordinates center, const std::vector<platform::Vector2>& shape,
                                            int axis, bool isRefresh) {
    for (AxialCoordinates c : GetCustomShape(center, shape, axis)) ClearFogAtCoor(c, isRefresh);
}

void FogOfWarManager::ClearFogInRay(AxialCoordinates center, int length, int dir, bool isRefresh) {
    for (AxialCoordinates c : GetRay(center, dir, length)) ClearFogAtCoor(c, isRefresh);
}

void FogOfWarManager::RevealAllMap(int borderRadius) {
    auto& cells = CellManager::Instance();
    if (!cells.AllCells) return;
    std::vector<AxialCoordinates> coors;
    for (auto& [c, cell] : *cells.AllCells) coors.push_back(c);
    // The areas of neighbouring cells overlap, so many coordinates are cleared more than once. A
    // borderRadius of 0 or less clears just the cells.
    for (AxialCoordinates c : coors) ClearFogInRadius(c, borderRadius, true);
}

// ---- coordinate lists ----

std::vector<AxialCoordinates> FogOfWarManager::GetCoorInRadius(AxialCoordinates center, int radius) {
    if (radius <= 0) return {center};
    return platform::hexgrid::Range(center, radius);
}

std::vector<AxialCoordinates> FogOfWarManager::GetCoorInRing(AxialCoordinates center, int radius) {
    if (radius <= 0) return {center};
    return platform::hexgrid::Ring(center, radius);
}

std::vector<AxialCoordinates> FogOfWarManager::GetCustomShape(AxialCoordinates center,
                                                              const std::vector<platform::Vector2>& shape, int axis) {
    std::vector<AxialCoordinates> out;
    out.reserve(shape.size());
    for (const platform::Vector2& v : shape) {
        AxialCoordinates offset{ExtendFunc::ToInt(v.x), ExtendFunc::ToInt(v.y)};
        // Rotated before the center is added, so the shape turns around the center and not around
        // the grid's origin. With axis 0, offset {0, 2} at center {3, 2} gives {3, 4}.
        if (axis != 0) offset = CellManager::RotateCoordinate(offset, axis);
        out.push_back(offset + center);
    }
    return out;
}

std::vector<AxialCoordinates> FogOfWarManager::GetRay(AxialCoordinates center, int dir, int length) {
    std::vector<AxialCoordinates> out;
    // Length counts the center: length 3 in direction 0 from {2, 5} gives {2, 5}, {2, 6} and {2,
    // 7}. A length of 0 or less gives an empty list.
    for (int i = 0; i < length; ++i) {
        AxialCoordinates offset{0, i};
        if (dir != 0) offset = CellManager::RotateCoordinate(offset, dir);
        out.push_back(offset + center);
    }
    return out;
}

// ---- tiles ----

const FogOfWarManager::SweeperMap* FogOfWarManager::BoundSweepers() const {
    return IsBound() ? AllFogSweeper.get() : nullptr;
}

// Returns hidden tiles too, so a non-null result does not mean that the coordinate is revealed.
// Null means no tile or no bound grid.
FogSweeper* FogOfWarManager::GetSweeper(AxialCoordinates coor) const {
    const SweeperMap* sweepers = BoundSweepers();
    FogSweeper* const* sweeper = sweepers ? sweepers->Find(coor) : nullptr;
    return sweeper ? *sweeper : nullptr;
}

FogSweeper* FogOfWarManager::GetSweeper(platform::Vector3 worldPos) const {
    std::optional<AxialCoordinates> coor = GetCoorInWorldPos(worldPos);
    return coor ? GetSweeper(*coor) : nullptr;
}

std::optional<AxialCoordinates> FogOfWarManager::GetCoorInWorldPos(platform::Vector3 worldPos) const {
    if (!IsBound()) return std::nullopt;
    // Only the ground position counts: the grid's own height replaces the point's.
    worldPos.y = HexGrid->transform()->position().y;
    return Calculator->WorldToHex(worldPos);
}

// ---- mines ----

void FogOfWarManager::RevealMineCell(HexCell* target, std::function<void()> finishCall) {
    Player* human = PlayerManager::Instance().GetMainPlayer();
    MainScene* scene = MainScene::Instance();
    // Nothing opens without a main player or a scene, but finishCall still runs so that the caller
    // can go on.
    if (!human || !scene) {
        if (finishCall) finishCall();
        return;
    }
    // Copied before Wait, which may change the state that has to be restored at the end.
    const std::string formerState = human->PlayerStateID;
    human->Wait();
    auto done = [human, formerState, finishCall = std::move(finishCall)] {
        // The former state returns first, so a state that finishCall sets is not overwritten.
        human->ChangePlayerState(formerState);
        if (finishCall) finishCall();
    };
    scene->StartCoroutine(Co_RevealMineCell(target, human, std::move(done)));
}

platform::Routine FogOfWarManager::Co_RevealMineCell(HexCell* target, Player* seePlayer,
                                                     std::function<void()> finishCall) {
    // This test ends the recursion: a cell that is no longer covered is skipped together with its
    // neighbours. The fog is therefore cleared before any neighbour is visited.
    if (target && target->IsCoveredByFog(seePlayer)) {
        // Copied up front, so that target is not read again after the wait.
        const AxialCoordinates at = target->Coordinates;
        ClearFogAtCoor(at, true);
        auto& cells = CellManager::Instance();
        if (target->IsEmptyMineCell()) {
            co_await platform::WaitForSeconds{0.1f};
            for (AxialCoordinates c : GetCoorInRing(at, 1)) {
                // Depth first: a neighbour's whole area opens before the next neighbour is taken.
                if (HexCell* next = cells.GetCell(c))
                    co_await Co_RevealMineCell(next, seePlayer, nullptr);
                else
                    ClearFogAtCoor(c, true);
            }
        } else if (target->IsAdjacentMineCell()) {
            // Here the spread stops: neighbours with a cell stay as they are, and only coordinates
            // without one are cleared.
            co_await platform::WaitForSeconds{0.1f};
            for (AxialCoordinates c : GetCoorInRing(at, 1))
                if (!cells.GetCell(c)) ClearFogAtCoor(c, true);
        }
    }
    // The nested calls pass nullptr, so finishCall runs once, after the outermost call has opened
    // everything.
    if (finishCall) finishCall();
}
