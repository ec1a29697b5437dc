#pragma once
// The registry of sides: makes them from ConfigPlayer rows, reuses them from battle to battle, puts
// a stage's sides in the stage's order and tells which is the human side, the opponent and the
// neutral side.
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/records/EPlayerOwnership.h"

class Player;

class PlayerManager : public Singleton<PlayerManager> {
public:
    // The registered sides; during a battle exactly the stage's sides, in the stage's order.
    std::vector<Player*> PlayerList;
    // Scratch space of SortPlayers; empty outside it.
    std::vector<Player*> PlayerPool;

    // A side for every ConfigPlayer row, in table order, unless sides exist already.
    void PrecreatePlayers();
    // The registered side of that row, reset for reuse, or a new one; none (with the error reported)
    // when the row's PlayerOwnership names no kind.
    Player* GetOrCreatePlayer(const std::string& id);
    // Keeps only the sides the ids name, in the ids' order.
    void SortPlayers(const std::vector<std::string>& seq);
    void AllPlayerCheckIn();
    void AllPlayersExitBattle();
    // The human side's professions rebuilt from the run record.
    void ResetMainPlayerProfessions();

    Player* GetMainPlayer() const;
    Player* GetOpponentPlayer() const;
    Player* GetNeutralPlayer() const;
    // None for a value that is no kind.
    Player* GetPlayerWithOwnership(EPlayerOwnership kind) const;
    // The kind by its value name; a text that names no kind is an error (std::invalid_argument).
    Player* GetPlayerWithOwnership(const std::string& kind) const;
    Player* GetPlayer(const std::string& id) const;

    void Awake() {}
    void LateUpdate() {}
    ~PlayerManager() override;

private:
    friend class Singleton<PlayerManager>;
    PlayerManager();
    // Side objects live for the whole process; a side the registry drops stays here.
    std::vector<std::unique_ptr<Player>> m_madeSides;
};
