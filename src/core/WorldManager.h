#pragma once
// Owns the game status and hands the managers their frame and after-frame steps in a fixed order;
// ends the process.
#include "core/EGameStatus.h"
#include "core/Singleton.h"

class WorldManager : public Singleton<WorldManager> {
public:
    EGameStatus GameStatus = EGameStatus::Run;

    // Stores the status and announces old and new, also when they are equal.
    void ChangeGameStatus(EGameStatus status);

    // Called by the root only, once the studio animation has ended and outside the table editor.
    void Update();
    void LateUpdate();

    void QuitGame();
    void PauseGame() {}

private:
    friend class Singleton<WorldManager>;
    WorldManager() = default;
};
