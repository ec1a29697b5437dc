#pragma once
// The running battle.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"

class AlertLevel;
class ItemConfigAlertLevel;
class Player;
class StringIntPair;

class BattleManager : public Singleton<BattleManager> {
public:
    // Counts down the save-and-load grace time while not negative (real time).
    float SLTimeTimer = -1;
    // The graded situation of the current battle, refreshed every frame; 0 without a battle.
    int BattleSituation = 0;

    // Set-up step, run by the start-up sequence: wakes the cells, then the sides.
    void Awake();
    void Update();
    // The chosen battle speed; a running stage takes it as its battle time scale.
    float BattleSpeed = 1;
    void SetBattleSpeed(float speed);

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

    // ---- called by effects that open battlefields ----
    // The map's next battlefield, or the callback at once when all are open.
    void ExpandBattleField(std::function<void()> callback);
    // The named battlefields with those miracles, built on the main scene's step host.
    void ExpandBattleField(const std::vector<std::string>& battleFields,
                           const std::vector<std::shared_ptr<StringIntPair>>& miraclesSet,
                           std::function<void()> callback);

    // ---- alert level (BattleManagerAlertLevel.cpp) ----
    using AlertLevelList = std::vector<std::shared_ptr<AlertLevel>>;
    // Gets the levels reached by one call, or none.
    using AlertLevelCallback = std::function<void(std::shared_ptr<AlertLevelList>)>;
    // The map's levels still to reach, ascending by threshold.
    std::vector<std::shared_ptr<ItemConfigAlertLevel>> AscentAlertLevelConfigList;
    // The levels reached, in the order reached.
    AlertLevelList ReachedAlertLevelList;
    // Never below 0.
    int CurrentAlertLevelProgress = 0;
    // The map lists more than one level.
    bool IsThereAnyAlertLevels = false;
    void LoadAlertLevelConfigAscent();
    // Sets the progress and reaches every level now due, one after another, each after its effect.
    void SetAlertLevel(int progress, Player* caster, AlertLevelCallback finishCallback);
    void AddAlertLevelProgress(int delta, Player* caster, AlertLevelCallback finishCallback);
    // Raises the progress to the threshold of the level-th level still to reach (the last when
    // fewer remain).
    void PushAlertLevel(int level, Player* caster, AlertLevelCallback finishCallback);

private:
    friend class Singleton<BattleManager>;
    BattleManager() = default;
    int GradeBattleSituation() const;
};
