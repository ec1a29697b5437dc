#pragma once
// Makes and removes the computer agents of the sides.
#include "core/Singleton.h"

class Player;

class AIManager : public Singleton<AIManager> {
public:
    // One agent of the primary profession's ConfigAI row, when the side has professions and that
    // row's AI id is set.
    void InitAI(Player* side);
    void RemoveAllAI(Player* side);

private:
    friend class Singleton<AIManager>;
    AIManager() = default;
};
