#pragma once
// A warhead row with a base damage and an efficiency: computes the damage from an attacker to a
// defender by the damage formula, or deals it through the defender's damage chain.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/WorldState.h"

class Card;
class HexCell;
class ItemConfigWarhead;
class Player;
class Unit;
class WarheadInfo;

class Warhead {
public:
    int Damage = 0;
    std::shared_ptr<ItemConfigWarhead> ConfigLine;
    float Efficiency = 1;

    // The shared "main_warhead_1" warhead of GetOrdinary; use it before the next call.
    static inline std::shared_ptr<Warhead>& OrdinaryWarhead = platform::WorldState::Static<std::shared_ptr<Warhead>>();

    // The row of that id (the table's default row for an id it lacks).
    static std::shared_ptr<Warhead> Get(const std::string& id, int dmg, float eff);
    static std::shared_ptr<Warhead> Get(const std::string& id, float dmg, float eff);
    // The info's warhead with the delta of its damage text on `value`; none without an info.
    static std::shared_ptr<Warhead> Get(const std::shared_ptr<WarheadInfo>& info, float value);
    static std::shared_ptr<Warhead> Get(const std::shared_ptr<WarheadInfo>& info, float value, float efficiency);
    static Warhead* GetOrdinary(float dmg, float eff);

    // isIgnoreCrit: true never, false rolls, none only a sure critical strike (predictions).
    // defenderCard is not used.
    int CalculateDamage(Player* attackPlayer, Unit* attacker, HexCell* attackerCell, Card* attackerCard,
                        Player* defendPlayer, Unit* defender, HexCell* defenderCell, Card* defenderCard,
                        std::optional<bool> isIgnoreCrit, bool isIgnoreAttackerStrength, bool& isCritStrike,
                        bool& isKill, int& lifeDrain, bool& isIgnoreShield, bool& isIgnorePlayerCardDamageEnhance,
                        bool isForceEnhancedByPlayerOffenceProperty) const;
    // The cells are the units' current cells.
    int CalculateDamage(Player* attackPlayer, Unit* attacker, Card* attackerCard, Player* defendPlayer,
                        Unit* defender, Card* defenderCard, std::optional<bool> isIgnoreCrit,
                        bool isIgnoreAttackerStrength, bool& isCritStrike, bool& isKill, int& lifeDrain,
                        bool& isIgnoreShield, bool& isIgnorePlayerCardDamageEnhance,
                        bool isForceEnhancedByPlayerOffenceProperty) const;
    // Returns the damage at once; the damage chain, the life drain, the post effect and the left
    // feature follow, and the callback runs once at the end.
    int DoDamage(Player* attackPlayer, Unit* attacker, Card* attackerCard, Player* defendPlayer, Unit* defender,
                 bool isIgnoreAttackerStrength, std::function<void()> callback, bool isSilent,
                 bool isForceEnhancedByPlayerOffenceProperty) const;
    void DoPostSFE(HexCell* targetCell, Player* attackPlayer, Unit* attacker, Card* attackerCard,
                   Player* defendPlayer, Unit* defender, std::function<void()> completion) const;
    void LeaveFeature(HexCell* cell, std::function<void()> completion) const;
};
