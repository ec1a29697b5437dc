#pragma once
// A unit on a cell: ships, pylons, traps, features, ruins and miracles, told apart only by the flags
// of their row. A pooled scene object the unit manager spawns, places and sets up.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ActionContainer.h"
#include "core/BaseGO.h"
#include "core/Reflected.h"
#include "effects/Buff.h"
#include "platform/engine/Math.h"
#include "save/OrderedMap.h"

class BaseUnitBar;
class BattleEXPContainer;
class BuffContainer;
class Card;
class CommandPoint;
class CommandPointBar;
class Durable;
class FogSweeper;
class HexCell;
class LinkRayRenderer;
class ItemConfigBattleEXP;
class ItemConfigUnit;
class HDRColor;
class MyFloat;
class OneCard;
class Phase;
class Player;
class Speed;
class StringFloatPair;
class TemporaryWeapon;
class UnitDefenceProperties;
class UnitMaterialController;
class UnitOffenceProperties;
class UIUnitInfoContent;
class ViewRadius;
class Weapon;
struct LoopVFX;
namespace platform {
class Outline;
class Renderer;
}  // namespace platform

// How a unit moves: along a path, or straight to the cell.
enum class EUnitMoveType { Walk = 0, Teleport = 1 };

class Unit : public BaseGO<Unit> {
public:
    using UnitHandle = std::shared_ptr<MonoPointer<Unit>>;

    Unit();
    ~Unit() override;
    // Numbers effect rows may read by member path (UnitFields.cpp).
    REFLECTED(Unit);

    // ---- model ----
    // When set, the next right-button release on a cell opens no unit panel; the cell clears it.
    static inline bool& IsDoNotShowUnitPanelNext = platform::WorldState::Static(false);
    // Factor of every unit's time scale; nothing changes it.
    static inline float& UnitTimeScale = platform::WorldState::Static(1.0f);
    // The one looping effect marking the selected unit.
    static inline LoopVFX*& SelectingVFX = platform::WorldState::Static<LoopVFX*>(nullptr);

    // Every renderer in the unit's tree, taken when the object is made.
    std::vector<platform::Renderer*> UnitRendererArr;
    // The unit's row.
    std::shared_ptr<ItemConfigUnit> ConfigLine;
    // The side that created the unit; mind control returns to it.
    Player* OriginalOwner = nullptr;
    // The side the unit fights for; none outside a battle.
    Player* Owner = nullptr;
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
    // Cells the unit has highlighted.
    std::vector<HexCell*> PossibleMoveCellList;
    std::vector<HexCell*> PossibleAttackCellList;
    std::vector<HexCell*> AttackRangeCellList;
    std::vector<HexCell*> MoveRangeCellList;
    // Queue of the unit's move and teleport actions.
    ::ActionContainer ActionContainer;
    // The unit's buffs; replaced by each Init.
    std::unique_ptr<::BuffContainer> BuffContainer;
    BaseUnitBar* UIBuffBar = nullptr;
    BaseUnitBar* UIBuffAttachTextBar = nullptr;
    // True while the death chain runs.
    bool IsProcessingDeath = false;
    // Set by the running death chain; turning it true ends the chain's remaining steps.
    std::shared_ptr<bool> DeathChainEnded;
    std::shared_ptr<UnitOffenceProperties> OffenceProperties;
    std::shared_ptr<UnitDefenceProperties> DefenceProperties;
    // The model variant shown now.
    std::string NowModelName;
    // The layer of the object when it was made; Init puts the whole tree back on it.
    int OriginalLayer = 0;
    EUnitMoveType MoveType = EUnitMoveType::Walk;
    // Range-efficiency override set and cleared by effects; none when unset.
    std::shared_ptr<StringFloatPair> CustomWeaponAttackRangeEff;
    std::vector<UnitHandle> FatherUnitList;
    std::vector<UnitHandle> ChildUnitList;
    // Stealthy while above 0, exposed while above 0; exposure wins.
    int IsStealthCount = 0;
    int IsExposedCount = 0;
    bool IsHideDamageNumber = false;
    // Named counters, in the order names were first entered; a name exists while above 0. A lookup
    // of a missing name enters it, so even the read-only queries may add to it.
    mutable OrderedMap<int> PropertiesDict;
    // Buffs may be added only while true; the death chain clears it.
    bool IsReadyToAddBuff = true;
    // Fired from the unit's cell at its side's living pylons when its health runs out.
    std::vector<std::shared_ptr<TemporaryWeapon>> PylonFeedbackWeapons;
    std::unique_ptr<BattleEXPContainer> EXPContainer;
    std::vector<std::function<void()>> GainEXPCallbackList;
    std::shared_ptr<ItemConfigBattleEXP> CurrentEXPConfig;
    std::shared_ptr<ItemConfigBattleEXP> NextEXPConfig;
    ::UnitMaterialController* UnitMaterialController = nullptr;
    bool IsAttacking = false;
    // Only ever cleared.
    bool IsDefending = false;
    // Added to the row's move and turn velocities.
    float ExtraMoveVelocity = 0;
    float ExtraAngleVelocity = 0;
    // Replacement and additional weapon ranges.
    std::vector<std::shared_ptr<MyFloat>> CustomAttackRange;
    std::vector<std::shared_ptr<MyFloat>> ExtraAttackRange;
    bool IsUnlimitedAttackRange = false;
    // Made on first use.
    platform::Outline* OutlineComponent = nullptr;
    // The card the unit stands for, and the card that created it.
    std::shared_ptr<OneCard> BindOneCard;
    std::shared_ptr<OneCard> CreatedByOneCard;
    LoopVFX* ShieldLoopVFX = nullptr;
    std::string ShieldLoopVFXID;
    // HP thresholds whose effects already ran.
    std::vector<int> TriggeredHPBelowPercentageList;
    // Buff information shown beside the unit, and its countdown.
    UIUnitInfoContent* UnitInfoContent = nullptr;
    float UnitInfoContentTimer = -999;

    // ---- set-up and hooks ----
    float TimeScale() const override;
    void OnSpawned() override;
    void OnDespawned() override;
    // The unit manager gives the row before Init; a missing id takes the table's default row.
    void PresetConfigLine(const std::string& id);
    // Puts the unit into its starting state for its row and owner; the callback runs once the
    // creation chain has finished. createUnitCard is the hand card that created it, or none.
    void Init(std::function<void()> callback, Card* createUnitCard, bool isPlayCreateSFX);
    void OnPhaseExecuted(Phase* phase);

    // ---- sides and tests ----
    bool IsAllied(const Unit* unit) const;
    bool IsFriend(const Unit* unit) const;
    bool IsHostile(const Unit* unit) const;
    bool IsEnemy(const Player* seePlayer) const;
    // No handle, no cell or no owner: a unit whose health ran out stays alive until it is removed.
    bool IsDead() const;
    bool IsPassableUnit() const;
    bool IsIronMan() const;
    bool GetCanMove() const;
    bool IsAllAdjacentCellsAreImpassable() const;
    // Whether the side sees the unit (owns it, or it is not stealthed, or it is exposed).
    virtual bool IsPlayerSeeMe(Player* player) const;
    bool IsNowStealth() const { return IsStealthCount > 0; }
    bool IsNowExposed() const { return IsExposedCount > 0; }
    FogSweeper* GetSweeper(const Player* seePlayer) const;
    // Whether fog of war hides the unit from the side.
    virtual bool IsCoveredByFog(Player* player) const;

    // ---- view radius and speed ----
    void SetViewRadius(int radius);
    void AddViewRadius(int delta);
    void RefreshViewRadius();

    // ---- stealth and exposure ----
    void SetStealth(bool isStealth);
    void SetExposed(bool isExposed);
    void ForceStealth(bool isStealth);
    void ForceExposed(bool isExposed);
    void HideModelAndBars(bool isHide);

    // ---- mind control ----
    void MindControl(Player* caster, std::function<void()> callback);
    void MindControlAllChildren(Player* caster, std::function<void()> callback);
    void DispelMindControl(std::function<void()> callback);

    // ---- turning; each returns the turn's duration and calls back exactly once ----
    float TurnAroundToFaceAngle(float angle, std::function<void()> callback, bool isInstantly);
    float TurnAroundToFacePlayer(const Player* player, std::function<void()> callback, bool isInstantly);
    float TurnAroundToBackPylon(std::function<void()> callback, bool isInstantly);
    float TurnAroundToFaceOpponentPylon(std::function<void()> callback, bool isInstantly);
    float TurnAround(const HexCell* cell, std::function<void()> callback);
    float TurnAround(const Unit* unit, std::function<void()> callback);
    float GetUnitAngleVelocity() const;
    float GetUnitMoveVelocity() const;

    // ---- weapons ----
    // The ids default to the row's weapons.
    void SetWeapons(const std::vector<std::string>* ids = nullptr);
    void ClearWeapons();
    // None without weapons or while weapons are hidden.
    Weapon* GetFirstWeapon() const;
    bool IsHaveWeapon() const;
    bool IsDisarmed() const;
    int GetFirstWeaponAttackRange() const;
    int GetFirstWeaponDamageTimes() const;
    bool IsFirstWeaponCanAttackAtDistance(int dist, HexCell* target, float& eff) const;
    // The plain damage of one attack of the first weapon, times its hits.
    int GetDamagePerAttack() const;
    void IncreaseWeaponAttackRange(const std::vector<std::shared_ptr<MyFloat>>& values);
    void ReduceWeaponAttackRange(int count);
    void SetWeaponAttackRange(const std::vector<std::shared_ptr<MyFloat>>& values);
    void RestoreAttackRange();
    // An unknown name is reported as an exception and changes nothing.
    void ChangeMoveType(const std::string& name);
    // Whether the unit could attack the target now.
    bool CanAttack(Unit* target, bool isIgnoreAttackPoint, bool isIgnoreDisarmed) const;

    // ---- bound cards ----
    void BindCardToUnit(std::shared_ptr<OneCard> card);
    void RemoveBindCard(const std::shared_ptr<OneCard>& card);
    void ClearBindCards();

    // Removal without death; no completion.
    void Remove(bool isReclaimCards, Unit* remover, Player* caster);

    // ---- of later steps, called by the set-up; they complete at once until then ----
    // Selection and range display.
    void CancelSelect();
    void HighlightMoveCells();
    void HideAttackCells();
    void ShowAttackCells();
    void DisactiveOutline();
    // Bars.
    void ShowBars(float time = -1);
    void HideBars(bool isForced);
    void SetBarsAlpha(float alpha);
    void RefreshUIProperty();
    // The property bar shows the damage an attack on `target` would do.
    void RefreshUIPropertyWithEnemy(Unit* target);
    // Look.
    void ResetMaterialColor();
    void SetAllMaterialColor(const std::shared_ptr<HDRColor>& hdrColor);
    // Moves the model parts out of sight (or back); the unit keeps its cell and its bars.
    void MakeUnitInvisible(bool isInvisible);
    // Nothing when no layer has the name.
    void ChangeUnitLayer(const std::string& layerName);
    // Health, shield and experience listeners.
    void OnHealthChanged(int now, int last, int max, int delta);
    void OnKilled(int now);
    void OnShieldChanged(int now, int last, int max, int delta);
    void OnShieldExhausted(int now);
    void OnLevelsUp(BattleEXPContainer* container, std::vector<std::shared_ptr<ItemConfigBattleEXP>> reached,
                    std::shared_ptr<ItemConfigBattleEXP> next);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSpeedChanged(int now, int last, int max, int delta);
    void OnViewRadiusChanged(int now, int last, int max, int delta);
    void InitHealth(Card* createUnitCard);
    void InitShield();
    void InitExperience();
    // Makes or removes each bar as the row's bar flags say.
    void RefreshBars();
    void RefreshBuffBars();
    void StartCreationChain(std::function<void()> callback);
    float TurnAroundToPylonOf(const Player* pylonSide, bool isBack, std::function<void()> callback, bool isInstantly);
    void ShowBuffVFXs(bool isShow);

public:
    // ---- end model ----

    // ---- buffs and properties ----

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

    // ---- asked for by the side commands ----
    // Taking the selection of a side; whether the unit took it.
    bool SetSelect(Player* player);
    void SetDeselect(Player* player);
    // ---- end asked for by the side commands ----

    // ---- damage chain ----
    // The one way shield and health go down in battle: the attacker's, will-damaged, damaged-by-another
    // and damaged events around the hit, then death, kill experience, sharing and the buffs taken when
    // damaged. Returns at once; the callback runs exactly once, also when the damage is refused.
    // warheadID "-" (or empty) is none.
    void Damage(int delta, bool isCrit, Unit* attacker, Player* caster, bool isPopDamageNumber,
                std::function<void()> callback, bool isSilent, bool isIgnoreInvincible, const std::string& warheadID,
                bool isIgnoreShield, bool isGeneralDamage);
    // Shows the model child of the last matching health threshold; per is 0 to 1.
    void SetModelWhenHPBelow(float per);
    // Runs, one after another, the effects of the health thresholds passed for the first time.
    static void TriggerHPBelowPercentageSFE(Unit* self, Unit* attacker, Player* caster,
                                            std::function<void()> callback);
    // Death, experience, pylon feedback, sharing and healing, as the damage chain and the warhead call them.
    void ProcessDeath(Unit* killer, Player* caster, std::function<void()> call, bool isGeneralDeath);
    // Ends a running death chain where it stands: its later steps and its caller's callback never run.
    // Used when the battlefield is cleared under a dying unit.
    void EndDeathChain();
    void AddBattleEXP(int delta, std::function<void()> callback);
    void TriggerPylonFeedbackWeapon(Player* owner, HexCell* triggerCell, std::function<void()> callback);
    void ClearPylonFeedbackWeapon();
    void DamageFathers(int dmg, bool isCrit, Unit* attacker, Player* caster, std::function<void()> call,
                       bool isSilent, bool isIgnoreInvincible, const std::string& warheadID, bool isIgnoreShield,
                       bool isGeneralDamage);
    void DamageChildren(int dmg, bool isCrit, Unit* attacker, Player* caster, std::function<void()> call,
                        bool isSilent, bool isIgnoreInvincible, const std::string& warheadID, bool isIgnoreShield,
                        bool isGeneralDamage);
    void Heal(int delta, std::function<void()> callback, bool isPopHealNumber, bool isSilent);
    // ---- end damage chain ----

    // ---- attack and defend ----
    // Whether the first weapon reaches the cell and finds a target there; the unit also needs an
    // attack command point and must not be disarmed unless told to ignore that.
    bool CanAttack(HexCell* target, bool isIgnoreAttackPoint, bool isIgnoreDisarmed) const;
    // Fires every weapon that reaches the cell, after the start-attack events; a refused attack only
    // calls back. The callback runs once.
    void Attack(HexCell* target, std::function<void()> callback, bool isIgnoreAttackPoint, bool isNotProvideEXP);
    // At the unit's cell; a unit whose row gives no experience gives none for this attack either.
    void Attack(UnitHandle target, std::function<void()> callback, bool isIgnoreAttackPoint);
    // Attack without the start-attack events.
    void ShortcutAttack(HexCell* target, std::function<void()> callback, bool isIgnoreAttackPoint,
                        bool isNotProvideEXP);
    void CreateAttackAction(HexCell* target, std::function<void()> callback, bool isNotProvideEXP);
    // Launches the weapons that reach the cell side by side; calls back when all have completed.
    void StartAttackCell(HexCell* target, std::function<void()> callback);
    bool IsNowAttacking() const { return IsAttacking; }
    // The event pairs around a unit-against-unit attack, with the other unit as other object.
    void PrepareToAttack(UnitHandle target, std::function<void()> callback);
    void FinishAttack(UnitHandle target, std::function<void()> callback);
    void PrepareToDefend(UnitHandle attacker, std::function<void()> callback);
    void Defend(UnitHandle attacker, std::function<void()> callback);
    void FinishDefend(UnitHandle attacker, std::function<void()> callback);
    // ---- end attack and defend ----

    // ---- death and parentage ----
    // The killed-another events of a general death with a living killer, then finishCall.
    void TriggerUnitKillByAnother(Unit* killer, std::function<void()> finishCall, bool isGeneralDeath);
    // A card for the human side when it sees an opponent unit die and the galaxy's roll succeeds.
    void CheckSpoil(std::function<void()> callback);
    // Damage equal to the health, through shield and invincibility; no kill experience.
    void Kill(Unit* killer, Player* caster, std::function<void()> callback);
    // Dissolves out and leaves the battle; the cards go back to the hand.
    void Reclaim(Unit* killer, Player* caster, std::function<void()> callback);
    bool GetCanTriggerDeathWeapon() const;
    // The row's death weapons one after another, each aimed at the trigger cell.
    void TriggerDeathWeapons(HexCell* triggerCell, platform::Vector3 pos, std::function<void()> callback);
    void TriggerDeathWeapon(const std::string& weaponID, HexCell* triggerCell, platform::Vector3 pos,
                            std::function<void()> callback);
    void AddPylonFeedbackWeapons(const std::vector<std::string>& ids);
    // Each id removes its first feedback weapon only.
    void RemovePylonFeedbackWeapons(const std::vector<std::string>& ids);

    // Links are held on both ends; a dead unit is never linked or unlinked.
    void AddFather(Unit* father);
    void AddChild(Unit* child);
    void RemoveFather(Unit* father);
    void RemoveChild(Unit* child);
    void RemoveAllFathers();
    void RemoveAllChildren();
    bool IsMyFather(const UnitHandle& target) const;
    bool IsMyChild(const UnitHandle& target) const;
    // Unlinks first, so the dying units no longer reach back to this one.
    void KillAllFathers(Unit* killer, Player* caster, std::function<void()> call);
    void KillAllChildren(Unit* killer, Player* caster, std::function<void()> call);
    // Dissolves every link of a unit that leaves the battle; with isEffectOthers the row may have the
    // linked units killed first.
    void ClearParentage(bool isEffectOthers, Unit* killer, Player* caster, std::function<void()> call);
    // ---- end death and parentage ----

    // ---- heal, shield and experience ----
    // The shield chain: will-shield events, the shield change (a negative delta removes shield), the
    // number and bars, shielded events and sharing along links. Calls back exactly once.
    void Shielding(int delta, std::function<void()> callback, bool isPopShieldNumber, bool isSilent);
    // Raises the maximum with a matching silent heal, or lowers it after a matching silent damage.
    void AddMaxHP(int delta, std::function<void()> callback);
    // Units with the "IsRetainShield" property keep their shield over turns.
    void ClearShieldAtStartOfTurn();
    void ExhaustShield();
    void Recover();
    // Previews of a change on the health bar's number.
    void ShowDamageText(int dmgNum);
    void ShowHealHPText(int healNum);
    void RestoreHealHPText();
    // Heals and shields passed on along links; each linked unit is reached once per shared amount.
    void HealFathers(int heal, std::function<void()> call, bool isSilent);
    void HealChildren(int heal, std::function<void()> call, bool isSilent);
    void ShieldFathers(int shield, std::function<void()> call, bool isSilent);
    void ShieldChildren(int shield, std::function<void()> call, bool isSilent);

    // Experience a linked unit hands over; it is not passed on further.
    void ShareBattleEXPToFathers(int delta, std::function<void()> callback);
    void ShareBattleEXPToChildren(int delta, std::function<void()> callback);
    void AddBattleEXPFromChild(int delta, std::function<void()> callback);
    void AddBattleEXPFromFather(int delta, std::function<void()> callback);
    // Raises the unit up to delta ranks, never past the top.
    void PromoteMilitaryRank(int delta, std::function<void()> callback);
    bool IsMaxMilitaryRank() const;
    // -1 at the top rank.
    int GetEXPNeededToPromote() const;
    std::string GetMilitaryRankDesc() const;
    void PopEXPGainNumberBar(int delta);

private:
    // The units one shared heal or shield has reached so far.
    using SharingReach = std::shared_ptr<std::vector<const Unit*>>;
    void HealChain(int delta, std::function<void()> callback, bool isPopHealNumber, bool isSilent,
                   SharingReach reach);
    void ShieldChain(int delta, std::function<void()> callback, bool isPopShieldNumber, bool isSilent,
                     SharingReach reach);
    void ShareAlong(const std::vector<UnitHandle>& links, bool isShield, int amount, bool isSilent,
                    SharingReach reach, std::function<void()> call);
    void ShareHeal(int shared, bool isSilent, SharingReach reach, std::function<void()> next);
    void ShareShield(int shared, bool isSilent, SharingReach reach, std::function<void()> next);
    void RunRankUps(std::shared_ptr<std::vector<std::shared_ptr<ItemConfigBattleEXP>>> reached, std::size_t index);
    void PopGainContinuation();

public:
    // ---- end heal, shield and experience ----

    // ---- movement and cell entry ----
    using CollideFunction = std::function<void(HexCell* cell, std::function<void()> completion)>;
    // Glides under way between two cells; a move that starts meanwhile waits for the arrival.
    int GlidingCount = 0;
    // Queues a walk (a teleport for a teleporting unit, which ignores the other arguments); the
    // callback runs once when the move has ended in any way.
    void Move(HexCell* target, ActionBase::Callback callback, const std::string& collideSelector = {},
              CollideFunction collideFunc = nullptr, std::optional<std::vector<HexCell*>> customPath = std::nullopt);
    void Teleport(HexCell* target, ActionBase::Callback callback);
    void StopMoveAction();
    // False also stops the move under way once the glide it began has ended.
    void SetCanMove(bool isCan);
    void ChangeMovingPathNow(std::vector<HexCell*> newPath);
    // A teleport does not count.
    bool IsNowMoving() const;

    // The leave chain: the events run while the unit still stands on the cell.
    void LeaveCell(std::function<void()> callback);
    // The enter chain: the unit stands on the target before any event runs; with isMoveUnitLocation
    // the model is put there too.
    void EnterCell(HexCell* target, std::function<void()> callback, bool isMoveUnitLocation);
    void FinishMove(std::shared_ptr<MonoPointer<HexCell>> destination, bool isPlayFinishMoveSFX,
                    std::function<void()> callback);
    void FinishTeleport(std::shared_ptr<MonoPointer<HexCell>> destination, std::function<void()> callback);
    // Leave, then enter; the model does not move.
    void ChangeCell(HexCell* target, std::function<void()> callback);
    // Without events: off the current cell, onto the target (none leaves it without a cell).
    void ChangeCellInstantly(HexCell* target);
    // Whether another unit could attack this unit's cell now (disarmament counts).
    bool IsInAnotherAttackCells(Unit* another, bool isIgnoreAttackPoint) const;
    void ShowCellImage();
    // ---- end movement and cell entry ----
    // ---- selection ----
    // Not dead, not exhausted, neither uncontrollable nor unselectable.
    bool IsSelectable() const;
    // Selectable, the side's own, and the side's state allows selecting units.
    bool CanBeSelected(Player* player) const;
    bool GetIsSelected(const Player* player) const;
    bool GetIsSelectedByOwner() const;
    // The cancel key's action: the deselect sound, then the owner drops the selection.
    void CancelSelectByPlayer();
    void HideHighlightMoveCells();
    void HideHighlightAttackCells();
    void ShowAttackRange();
    void ShowMoveRange();
    // Where the unit could go and what it could hit from there; bound to the interface only.
    void ShowAttackAndMoveRange();
    void HideAttackAndMoveRange();
    // Showing first removes the one marker of whichever unit had it.
    void ShowSelectingVFX(bool isShow);
    platform::Outline* GetOutlineComponent();
    void ActiveOutline();
    void SetOutlineInSelecting(bool isSelecting);
    void SetOutlineInHovering(bool isHovering);

private:
    bool IsShowingAttackSymbols() const;

public:
    // ---- end selection ----
};
