#pragma once
// Makes and removes the computer agents of the sides. An agent is a pooled object of the AI pool,
// built from the tree file named after its profile's InternalName.
#include <set>
#include <string>

#include "core/Singleton.h"

class Player;

class AIManager : public Singleton<AIManager> {
public:
    static constexpr const char* TreeFolder = "AI";

    // One agent of the primary profession's ConfigAI row, when the side has professions and that
    // row's AI id is set.
    void InitAI(Player* player);
    // Every agent of the side goes back to the pool at once.
    void RemoveAllAI(Player* player);
    // Writes a profile's data warning the first time only.
    void WarnOnce(const std::string& profileId, const std::string& text);

private:
    friend class Singleton<AIManager>;
    AIManager() = default;
    // Registers the pool template of a tree file on first use; a file that fails to load gets a
    // tree that only ends its phase, so a bad file never stalls a battle.
    static void EnsureTemplate(const std::string& internalName);
    std::set<std::string> m_warnedProfiles;
};
