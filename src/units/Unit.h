#pragma once
// A unit on a cell: ships, pylons, traps, features, ruins and miracles, told apart only by the flags
// of their row. A pooled scene object the unit manager spawns, places and sets up.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ActionContainer.h"
#include "core/BaseGO.h"
#include "effects/Buff.h"
#include "save/OrderedMap.h"

class BaseUnitBar;
class BuffContainer;
class CommandPoint;
class CommandPointBar;
class Durable;
class HexCell;
class LinkRayRenderer;
class ItemConfigUnit;
class OneCard;
class Player;
class Speed;
class UIUnitInfoContent;
class ViewRadius;
class Weapon;

// How a unit moves: along a path, or straight to the cell.
enum class EUnitMoveType { Walk = 0, Teleport = 1 };

class Unit : public BaseGO<Unit> {
public:
    Unit();
    ~Unit() override;

    // ---- model ----
    // The side that created the unit; mind control returns to it.
    Player* OriginalOwner = nullptr;
    // The side the unit fights for; none outside a battle.
    Player* Owner = nullptr;
    // The unit's row.
    std::shared_ptr<ItemConfigUnit> ConfigLine;
    // The cell the unit stands on; none while it moves between two cells.
    HexCell* Cell = nullptr;
    // Cards bound to the unit (played onto it or that created it).
    std::vector<std::shared_ptr<OneCard>> SourceCards;
    // Hit points and shield; made by the first Init.
    std::unique_ptr<Durable> Health;
    std::unique_ptr<Durable> Shield;
    // Sorted by the rows' priority, lowest first.
    std::vector<std::shared_ptr<CommandPoint>> CommandPointList;
    std::unique_ptr<Speed> UnitSpeed;
    // The unit's weapons in row order.
    std::vector<std::shared_ptr<Weapon>> WeaponList;
    // While not 0 the unit counts as having no weapon.
    int IsHideWeapon = 0;
    std::unique_ptr<ViewRadius> UnitViewRadius;
    // The unit's bars, made and removed by the unit manager.
    BaseUnitBar* UIHealthBar = nullptr;
    CommandPointBar* UICommandPointBar = nullptr;
    BaseUnitBar* UIPropertyBar = nullptr;
    BaseUnitBar* UIBuffBar = nullptr;
    BaseUnitBar* UIBuffAttachTextBar = nullptr;
    // Queue of the unit's move and teleport actions.
    ::ActionContainer ActionContainer;
    // The unit's buffs; replaced by each Init.
    std::unique_ptr<::BuffContainer> BuffContainer;
    EUnitMoveType MoveType = EUnitMoveType::Walk;
    // The card the unit stands for, and the card that created it.
    std::shared_ptr<OneCard> BindOneCard;
    std::shared_ptr<OneCard> CreatedByOneCard;

    // The unit manager gives the row before Init; a missing id takes the table's default row.
    void PresetConfigLine(const std::string& id);
    // Puts the unit into its starting state for its row and owner; the callback runs once the
    // creation chain has finished. createUnitCard is the hand card that created it, or none.
    void Init(std::function<void()> callback, class Card* createUnitCard, bool isPlayCreateSFX);
    void BindCardToUnit(std::shared_ptr<OneCard> card);
    // No handle, no cell or no owner: a unit whose health ran out stays alive until it is removed.
    bool IsDead() const;
    bool IsPassableUnit() const;
    // Whether fog of war hides the unit from the side.
    virtual bool IsCoveredByFog(Player* player) const;
    // Whether the side sees the unit (owns it, or it is not stealthed, or it is exposed).
    virtual bool IsPlayerSeeMe(Player* player) const;
    // None without weapons or while weapons are hidden.
    Weapon* GetFirstWeapon() const;
    bool IsHaveWeapon() const;
    int GetFirstWeaponAttackRange() const;
    // Whether the unit could attack the target now.
    bool CanAttack(Unit* target, bool isIgnoreAttackPoint, bool isIgnoreDisarmed) const;
    // Removal without death; no completion.
    void Remove(bool isReclaimCards, Unit* remover, Player* caster);
    // ---- end model ----

    // ---- buffs and properties ----
    // Named counters, in the order names were first entered; a name exists while above 0. A lookup
    // of a missing name enters it, so even the read-only queries may add to it.
    mutable OrderedMap<int> PropertiesDict;
    // Buffs may be added only while true; the death chain clears it.
    bool IsReadyToAddBuff = true;
    // The buff information shown beside the unit, and the countdown that opens it.
    UIUnitInfoContent* UnitInfoContent = nullptr;
    float UnitInfoContentTimer = -999;

    // Raises a buff event on the unit's own buffs through the trigger queue, holding the side in
    // the wait state meanwhile; a dead unit calls back at once.
    void TriggerBuff(const std::string& eventName, std::function<void()> callback, Buff::TriggerArgs args = {});
    // A negative stack reduces instead; refused (calling back at once) for a dead unit, a unit not
    // ready for buffs or a buff kind its properties forbid.
    void AddBuff(Player* giver, const std::string& id, int stack, std::function<void()> callback);
    // A negative stack adds instead; neither readiness nor the add-buff properties are asked.
    void ReduceBuff(Player* giver, const std::string& id, int stack, std::function<void()> callback);
    // Reduces every buff that passes the check by all its stacks; calls back once at the end.
    void DispelAllSpecificBuffs(Player* giver, std::function<bool(const Buff&)> check,
                                std::function<void()> callback);
    int GetBuffStacks(const std::string& id) const;
    bool IsCanAddSpecificBuff(const std::string& id) const;
    bool IsCanAddBuff() const;
    bool IsCanAddDebuff() const;
    // Buffs in container order with a tag list, a name and a description, carrying every tag.
    std::vector<std::shared_ptr<Buff>> GetBuffsContainAllTags(const std::vector<std::string>& tags,
                                                              Unit* target);
    void AddProperty(const std::string& name, bool isAdd);
    void RemoveProperty(const std::string& name);
    void AddProperties(const std::string& name, int count);
    void RemoveProperties(const std::string& name, int count);
    // The count before it was set to 0.
    int RemoveAllSpecificProperties(const std::string& name);
    // Looking a missing name up enters it with 0.
    bool IsPropertyExist(const std::string& name) const;
    void ClearProperties();
    // The first name in map order with a count above 0 that starts with the prefix; empty if none.
    std::string GetPropertyStartWith(const std::string& prefix) const;
    void HideBuffInfoAsideUnit();
    void ShowBuffInfoAsideUnit();
    void ShowBuffInfoAsideUnitInstantly();
    // The frame hook's part: counts the timer down and opens the panel when it runs out.
    void UpdateBuffInfoCountdown(float deltaTime);
    // ---- end buffs and properties ----

    // ---- command points ----
    using CommandPointMatch = std::function<bool(const CommandPoint&)>;
    // A negative count removes points of the row instead; calls back once every new point's
    // events have run.
    void AddCommandPoint(const std::string& id, int count, std::function<void()> callback);
    // Removes up to count matching points, the highest priority first; calls back once.
    void RemoveFirstMatchedCommandPoint(CommandPointMatch match, int count, std::function<void()> callback);
    std::shared_ptr<CommandPoint> GetCommandPoint(const CommandPointMatch& match) const;
    std::vector<std::shared_ptr<CommandPoint>> GetMatchedCommandPoints(const CommandPointMatch& match) const;
    int GetMatchedCommandPointsCount(const CommandPointMatch& match) const;
    int GetCommandPointsCount() const;
    int GetCommandPointsCount(const std::string& id) const;
    // Removes every icon from the bar and empties the list; no events.
    void ClearCommandPoint();
    int GetMovePointCount() const;
    int GetAttackPointCount() const;
    // Speed times move points: how far the path finder lets the unit go.
    int GetMoveDistance() const;
    int GetMoveDistanceOneStep() const;
    int GetMoveDistanceWithSteps(int steps) const;
    // Walking: the path cost; teleporting: the straight cell distance.
    float GetMoveCost(HexCell* target) const;
    // ---- end command points ----

    // ---- unit manager ----
    // Selection highlights and the cell image, called when a unit is removed. They belong to
    // selection and look; until those exist they show nothing.
    void HighlightAttackCells();
    void HighlightMoveCells();
    void HighlightAttackRange(bool isShow);
    void HideCellImage();
    // ---- end unit manager ----

    // ---- links ----
    // The other ends of this unit's links of row id (any row for "" or "-"), in link order.
    std::vector<Unit*> GetAllLinkedUnits(const std::string& id) const;
    std::vector<HexCell*> GetAllLinkedCells(const std::string& id) const;
    // Destroys every link touching the unit, of any row, one after another.
    void DestroyAllLinks(std::function<void()> callback);
    // ---- end links ----
};
