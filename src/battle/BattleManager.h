#pragma once
// The running battle: its set-up chain, its counters and the opening of further battle fields.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/EBattleSituation.h"
#include "core/Singleton.h"

class AlertLevel;
class HexCell;
class ItemConfigAlertLevel;
class ItemConfigMap;
class ItemConfigStage;
struct LoopVFX;
class Player;
class StringIntPair;
class Unit;
template <class T>
class MonoPointer;

class BattleManager : public Singleton<BattleManager> {
public:
    using Callback = std::function<void()>;

    // The map's alert levels still to reach, by threshold, and those reached in this battle.
    std::vector<std::shared_ptr<ItemConfigAlertLevel>> AscentAlertLevelConfigList;
    std::vector<std::shared_ptr<AlertLevel>> ReachedAlertLevelList;
    int CurrentAlertLevelProgress = 0;
    // How many of the map's battle fields have been opened.
    int BattleFieldOfMapIndex = 0;
    bool IsThereAnyAlertLevels = false;
    // Counts down the save-and-load grace time while not negative (real time).
    float SLTimeTimer = -1;
    // The graded situation of the current battle; lv1 without a battle.
    EBattleSituation CurrentBattleSituation = EBattleSituation::lv1;
    bool IsMainPlayerUnderAttackInCurrentRound = false;
    int MainPlayerLoseUnitCountInCurrentRound = 0;
    // The cell of the current attack line, if one is shown.
    HexCell* LastAttackLineTargetCell = nullptr;
    // Experience for chrono weapons in this battle, techs switched on for it only, damage of the turn.
    int TempChronoWeaponsEXP = 0;
    std::vector<std::string> TempTeches;
    int TempOneTurnDamages = 0;

    // Set-up step, run by the start-up sequence: wakes the cells, then the sides.
    void Awake();
    // Grades the situation, runs the cells' frame work and runs the save-and-load timer down.
    void Update();

    // ---- battle situation, speed and the save-and-load timer (BattleManagerSituation.cpp) ----
    // The chosen battle speed; a running stage takes it as its battle time scale.
    float BattleSpeed = 1;
    void SetBattleSpeed(float speed);
    void SyncTimeScaleAndBattleTimeScale();
    // Grading only ever lifts lv1 to lv2: an enemy ship in sight, or more than two ships at all.
    EBattleSituation GradeBattle() const;
    void OnGradeBattle();
    void InitBattleSituation();
    // A ship of the human side within two cells of an enemy ship it sees.
    bool IsBattleSituationContact() const;
    void StartCheckSL(float countdown);
    void StopCheckSL();
    bool IsInSLTime() const { return SLTimeTimer >= 0; }
    // The guide galaxy keeps flipping shut on its first node for the first two rounds.
    bool IsCanFlipCardInGuide() const;
    // ---- end battle situation ----

    // Units made and removed this battle: the Player counters for the human side, the Opponent
    // counters for every other side.
    int CreatedPlayerUnitsCount = 0;
    int CreatedOpponentUnitsCount = 0;
    int DestroyedPlayerUnitsCount = 0;
    int DestroyedOpponentUnitsCount = 0;
    // Set by the first PlayerLose of a battle; later calls change nothing.
    bool IsWinLose = false;
    Player* LosePlayer = nullptr;
    // Decides the battle once with that side as the loser; the result screen comes with the battle
    // end.
    void PlayerLose(Player* losePlayer);

    // The stage manager's rows.
    std::shared_ptr<ItemConfigStage> ConfigLine() const;
    std::shared_ptr<ItemConfigMap> MapConfigLine() const;
    bool IsInGuideGalaxy() const;

    // Whether a stage row can be set up with the run record; the reason is reported (error line and
    // error panel) when it cannot. Checked before anything of the previous battle is touched.
    static bool CheckCanSetUp(const ItemConfigStage& stage);
    // Sets the battle up; `callback` runs once combat has started.
    void InitBattlefield(Callback callback);
    // Places the side's initial units on free cells far enough from the other side's pylons.
    void InitPlayerInitUnits(Player* side, Callback finishCall);
    void AddFreeWorldEnhancementForPlayerAndOpponent(Callback finishCall);
    void InitPlayerFreeWorldEnhancements(Callback finishCall);
    // Opens the map's next battle field; at once when all are open.
    void ExpandBattleField(Callback callback);
    void ExpandBattleField(const std::string& battleFields, std::vector<std::shared_ptr<StringIntPair>> miraclesSet,
                           Callback callback);
    // Removes what a battle leaves: units, effects, the sides' battle state, the time scale.
    void ClearBattlefield();

    // ---- alert level (BattleManagerAlertLevel.cpp) ----
    using AlertLevelList = std::vector<std::shared_ptr<AlertLevel>>;
    // Gets the levels reached by one call, or none.
    using AlertLevelCallback = std::function<void(std::shared_ptr<AlertLevelList>)>;
    void LoadAlertLevelConfigAscent();
    // Sets the progress and reaches every level now due, one after another, each after its effect.
    void SetAlertLevel(int progress, Player* caster, AlertLevelCallback finishCallback);
    void AddAlertLevelProgress(int delta, Player* caster, AlertLevelCallback finishCallback);
    // Raises the progress to the threshold of the level-th level still to reach (the last when
    // fewer remain).
    void PushAlertLevel(int level, Player* caster, AlertLevelCallback finishCallback);

    // ---- unit attack sequence (BattleManagerCombat.cpp) ----
    using UnitHandle = std::shared_ptr<MonoPointer<Unit>>;
    // A commanded attack: both sides wait meanwhile and get their states and selections back.
    void StartCombat(Unit* attacker, Unit* defender, Callback finishCallBack);
    // Spend an attack point, then prepare, attack, defend and finish on both units; a unit that is
    // gone ends only its own part. `call` runs once.
    void MakeUnitAttackUnit(UnitHandle attacker, UnitHandle defender, Callback call, bool isIgnoreAttackPoint);
    // The attacker fires at the defender's cell at once, without the events around it.
    void ShortcutAttackUnit(UnitHandle attacker, UnitHandle defender, Callback call, bool isIgnoreAttackPoint);
    // ---- end unit attack sequence ----

    // ---- move and attack lines (BattleManagerLines.cpp) ----
    static void RegisterLineTemplates();
    // Markers on every cell of the unit's path from start to end, joined rim to rim.
    void ShowMoveLine(Unit* unit, HexCell* start, HexCell* end);
    void HideMoveLine();
    // Solid when the first weapon reaches the target at full efficiency, dashed otherwise; the same
    // target again draws nothing.
    void ShowAttackLine(Unit* attacker, HexCell* targetCell);
    void HideAttackLine();
    // ---- end move and attack lines ----

    // A unit of the human side died: in lv3 a second loss of the round, or a first one in contact,
    // makes it lv4.
    void MainPlayerLoseUnit();

    // ---- battle end and grading ----
    // Every participant of the current round stops its agents, or enters its wait for the result;
    // nothing without a current round.
    void StopAllPlayersAI();
    void MakeAllPlayersWaitWinLose();
    // Stores the situation and hands it to the music; the same one again only when forced.
    void SetBattleSituation(EBattleSituation sit, bool isForce);
    // The human side's graded phase: the only place lv4 comes down; the round's counts start over.
    void OnGradeBattleInEndPhase();
    // A unit of the human side was hurt by an enemy: lv1 and lv2 become lv3.
    void MainPlayerIsUnderAttack();
    // PlayerLose of the winner's opponent in the current round.
    void PlayerWin(Player* winPlayer);
    // The last step of the galaxy's end: a transition that ends the stage as won and opens the
    // all-missions panel.
    void TransitionToFinishPanel(bool blackHole);
    // The looping black hole of the galaxy's end, kept until the finish panel's transition.
    LoopVFX* BlackHoleLoopVFX = nullptr;
    // ---- end battle end and grading ----

private:
    friend class Singleton<BattleManager>;
    BattleManager() = default;
    void StartBlackHoleSequence();
    void RunSetUpChain(Callback callback);
};
