#pragma once
// A yes-or-no condition built from one checker row: every set field is one test, all must hold, and
// the row's Invert turns the answer over.
#include <map>
#include <memory>
#include <string>

class Card;
class HexCell;
class ItemConfigChecker;
class Player;
class Unit;

class Checker {
public:
    // The row of `id`, or the table's default row for an id it lacks.
    explicit Checker(std::string id);
    virtual ~Checker() = default;

    std::string ID;
    std::shared_ptr<ItemConfigChecker> ConfigLine;

    // Sub-checkers may name each other on modded data; deeper chains are refused.
    static constexpr int MaxSubCheckerDepth = 32;

    // One instance per id, keeping the row found at its first use.
    static std::map<std::string, std::unique_ptr<Checker>>& CheckerDict;
    static Checker& Get(const std::string& id);

    // The cached checker's tests, exclusive-or the row's Invert as the table holds it now.
    static bool Check(const std::string& checkerID, Player* p, Unit* u, Card* c, HexCell* cell, Player* caster,
                      Unit* attacker);
    // The tests without Invert.
    virtual bool Check(Player* p, Unit* u, Card* c, HexCell* cell, Player* caster, Unit* attacker) const;
};
