#pragma once
// A battlefield cell: a pooled scene object holding the units that stand on it (at most one that
// blocks it), two baseline counters, the tactical-location flag, the mine-count number of
// mine-killer stages and its looping highlight effects.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseGO.h"
#include "platform/engine/Math.h"
#include "platform/hexgrid/AxialCoordinates.h"

class Card;
class FogSweeper;
class HexCellCollider;
class ItemConfigHexCell;
class Player;
class Unit;
struct LoopVFX;
namespace platform {
class GameObject;
class LineRenderer;
class SpriteRenderer;
struct Sprite;
}  // namespace platform

class HexCell : public BaseGO<HexCell> {
public:
    using UnitCheck = std::function<bool(Unit*)>;

    HexCell();

    platform::LineRenderer* HexBorder = nullptr;
    platform::SpriteRenderer* MineCountRenderer = nullptr;
    bool IsMineKillerStage = false;
    platform::SpriteRenderer* CellImage = nullptr;
    bool IsFadeIn = false;
    // Seconds left of a long press; -1 when idle.
    float LongPressHexCellTimer = -1;
    std::shared_ptr<ItemConfigHexCell> ConfigLine;
    Unit* ImpassableUnit = nullptr;
    // In order of arrival.
    std::vector<Unit*> PassableUnits;
    bool IsTacticalLocation = false;
    int PlayerBaseLineCounter = 0;
    int OpponentBaseLineCounter = 0;
    // A highlight is on exactly while its slot holds an effect.
    LoopVFX* SuperHighlightVFX = nullptr;
    LoopVFX* CanEffectHighlightVFX = nullptr;
    LoopVFX* MoveHighlightVFX = nullptr;
    LoopVFX* AttackHighlightVFX = nullptr;
    LoopVFX* AttackSymbolVFX = nullptr;
    LoopVFX* MoveSymbolVFX = nullptr;
    LoopVFX* TacticalLocationVFX = nullptr;
    LoopVFX* CanPlayVFX = nullptr;
    platform::hexgrid::AxialCoordinates Coordinates;
    bool IsPointerHoveringThisCell = false;
    platform::Color NormalColor;
    float NormalWidth = 0;
    float PassCost = 0;
    platform::Color CellImageColor1;
    platform::Color CellImageColor2;

    static inline float& HexCellTimeScale = platform::WorldState::Static(1.0f);
    // The height of the side corners of a cell one unit wide.
    static constexpr float Sqrt3 = 0.2885f;
    static const std::vector<platform::Vector3> CornersOffset;
    static const std::vector<platform::hexgrid::AxialCoordinates> Directions;

    float TimeScale() const override;
    void OnSpawned() override;
    void OnDespawned() override;

    void Init(std::shared_ptr<ItemConfigHexCell> config, bool isMineKillerStage);
    void ChangeID(const std::string& id);

    // ---- units ----
    void SetUnit(Unit* unit);
    void RemoveUnit(Unit* unit);
    // The impassable unit, else the last passable one, else none.
    Unit* GetUnit() const;
    // The impassable unit first, then the passable ones; none (not empty) for an empty cell.
    std::unique_ptr<std::vector<Unit*>> AllUnits() const;
    bool IsEmpty() const { return GetUnit() == nullptr; }
    bool IsPassable() const { return ImpassableUnit == nullptr; }
    // Try the impassable unit, then the passable ones from the last to the first.
    Unit* FindUnit(const UnitCheck& check) const;
    std::vector<Unit*> FindUnits(const UnitCheck& check) const;
    bool IsContainSpecificUnit(const UnitCheck& check) const;
    bool IsContainMoveBeacon() const;
    bool IsContainPlayerUnit(Player* player) const;
    bool IsContainPlayerUnitExceptInvisible(Player* player, Player* observer) const;
    bool IsContainFilteredUnit(Player* player, const std::string& filter) const;
    bool IsPlayerKnowOneOfUnitsOnCell(Player* player) const;
    bool IsPlayerDontKnowOneOfUnitsOnCell(Player* player) const;
    bool IsPlayerKnowAllUnitsOnCell(Player* player) const;
    bool IsPlayerDontKnowAllUnitsOnCell(Player* player) const;

    // ---- baselines and tactical location ----
    void SetPlayerBaseLine(bool isSet);
    void SetOpponentBaseLine(bool isSet);
    bool IsPlayerBaseLine() const { return PlayerBaseLineCounter > 0; }
    bool IsOpponentBaseLine() const { return OpponentBaseLineCounter > 0; }
    void RefreshBaseLineID();
    // Units on the cell hear an arrival or a departure only when the flag changes; callback once.
    void SetTacticalLocation(bool isSet, std::function<void()> callback);

    // ---- geometry ----
    int GetDistance(const HexCell* another) const;
    // 0 to 5: the direction whose 60-degree sector holds another; 0 for the cell itself.
    int GetDirection(const HexCell* another) const;
    bool IsInTheSaveStraightLine(const HexCell* another) const;
    platform::Vector3 Position() const;

    // ---- pass cost, fog, mines, features ----
    float GetPassCost(Player* player, bool isIgnoreUnit = false, bool isIgnoreObsolutelyImpassableUnit = false) const;
    // Fog hides cells from the human side only; for it a coordinate without a shown tile is fogged.
    bool IsCoveredByFog(Player* player) const;
    FogSweeper* GetSweeper(Player* seePlayer) const;
    void OnFogCleared();
    void OnFogCovered();
    void OnRefreshAllMineCountNumber();
    bool IsHaveMineCell() const;
    bool IsAdjacentMineCell() const;
    bool IsEmptyMineCell() const;
    std::string GetFeatureDesc(const std::string& newFeature) const;

    // ---- highlights ----
    void SetCanEffectHighlight();
    void RemoveCanEffectHighlight();

    // ---- pointer input (HexCellInput.cpp) ----
    HexCellCollider* HexCollider = nullptr;
    // The right-button release on the cell, passed on by the mouse state when no cancel is pending.
    virtual void OnMouseRightButtonUpCell();
    void OnMouseEnterCell();
    void OnMouseExitCell();
    void OnMouseLeftButtonDownCell();
    void OnMouseUpCell();
    // Plays the selected cards here, or attacks or moves with the selected unit, or selects.
    void ClickCell();
    void OnMouseEnterUI();
    void OnMouseExitUI(platform::GameObject* go);
    bool IsCanShowPanelUnitInfo() const;
    void SetBorderWidth(float width);
    void SetSuperHighlight();
    void RemoveSuperHighlight();
    void ShowMoveHighlight(bool isShow);
    void ShowAttackHighlight(bool isShow, float efficiency);
    void ShowAttackSymbol(bool isShow, const std::string& vfxID);
    void ShowMoveSymbol(bool isShow, const std::string& vfxID);
    void ShowCanPlayAtThisCell(bool canPlay);
    void HideCanPlayAtThisCell();
    bool IsCanPlayCardAtThisCell() const { return CanPlayVFX != nullptr; }
    void ShowCastAreaWithUnitSelected(bool isShow, Player* player);
    void OnRefreshSelectedUnitUIProperty(Unit* unit);
    void ShowImage(const platform::Sprite& sprite, const std::vector<platform::Color>& colors);
    void HideImage();


protected:
    void Awake() override;
    void Update() override;

private:
    void OnPlayerPlayedCard(Player* player, Card* card);
    void OnPlayerCancelSelectingUnit(Player* player, Unit* unit);
    void ClearHoverOfHumanSide(Player* player);
    void AddListeners();
    void RemoveListeners();
    void ApplyLook();
    void BindInput();
    void TweenBorderColor(platform::Color to);
    // The mine-killer strikes at a fogged cell; the weapon attacks once, then `done` (may be none).
    void StrikeMineWeapon(const std::string& weaponID, std::function<void()> done);
    // The four triggers of one unit, each after the previous one; done once at the end.
    void TriggerTacticalEvents(Unit* unit, const std::string& first, const std::string& second,
                               std::function<void()> done);
};
