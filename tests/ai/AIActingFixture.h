#pragma once
// A computer side whose side operations are scripted, on the small battlefield, with card and effect
// rows made in code: what the acting tasks ask of the side is recorded, and each answer is the
// test's to give.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ai/AITreeFixture.h"
#include "battle/PlayerManager.h"
#include "data/ConfigManager.h"
#include "data/MyString.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"

namespace ai_test {

class ScriptedSide : public battlefield_test::RecordingPlayer {
public:
    struct Play {
        Card* card;
        HexCell* target;
        int axis;
    };
    std::vector<Play> Plays;
    // Takes the call; when unset the card leaves the hand and the play reports success at once.
    std::function<void(Card*, HexCell*, std::function<void(bool)>, std::function<void(HexCell*)>)> OnPlay;

    void PlayCard(Card* card, HexCell* target, std::function<void(bool)> callback,
                  std::function<void(HexCell*)> each) override;
    std::vector<std::string> DrawnRanks;
    std::vector<Card*> Discarded;
    void DrawCard(const std::string& rank, std::function<void(bool)> finishCall) override {
        DrawnRanks.push_back(rank);
        if (finishCall) finishCall(true);
    }
    void DiscardCard(Card* card, bool, std::function<void()> finishCall) override {
        Discarded.push_back(card);
        LetGo(card);
        if (finishCall) finishCall();
    }
    struct Move {
        Unit* unit;
        HexCell* target;
    };
    std::vector<Move> Moves;
    // Answers the move; when unset the move is refused and spends nothing.
    std::function<void(Unit*, HexCell*, std::function<void(bool)>)> OnMove;
    bool MoveUnit(Unit* unit, HexCell* target, std::function<void(bool)> callback) override {
        Moves.push_back({unit, target});
        if (OnMove) {
            OnMove(unit, target, std::move(callback));
            return true;
        }
        if (callback) callback(false);
        return false;
    }
    bool CanCommandThisUnitMove(Unit* unit) override { return unit && unit->Owner == this; }
    bool CanCommandThisUnitAttack(Unit* unit) override { return unit && unit->Owner == this; }
    struct Attack {
        Unit* attacker;
        Unit* defender;
        HexCell* from;
    };
    std::vector<Attack> Attacks;
    // Takes the attack: the attacker spends an attack point and the attack reports success.
    bool AttackUnit(Unit* attacker, Unit* defender, std::function<void(bool)> callback) override;
    std::vector<Card*> SelectionOrder;
    void SelectCard(Card* card) override {
        SelectionOrder.push_back(card);
        SelectedCardInHand.push_back(card);
    }
    void DeselectCard(bool) override { SelectedCardInHand.clear(); }
    void LetGo(Card* card) { std::erase(Hand, card); }
};

class AIActingFixture : public AITreeFixture {
protected:
    void SetUp() override;
    void TearDown() override {
        computer.Hand.clear();
        AITreeFixture::TearDown();
    }
    // A card effect on one cell's unit, with the AI's cast settings and optionally a selector of its own.
    static void CardEffect(const std::string& id, const std::string& whoCastAt = "", const std::string& priority = "",
                           const std::string& selector = "sel_area");
    // An in-hand card of the computer side playing those effects.
    Card* Card_(const std::string& id, std::vector<std::string> effects, const std::string& executeType = "");
    // Runs until the tree has ended or the frames are spent.
    bool Finish(int frames = 400) { return RunUntil([&] { return ends >= 1; }, frames); }
    using CardList = std::shared_ptr<std::vector<Card*>>;
    CardList Note(const char* key) { return computer.GetAIVariable<CardList>(key, nullptr); }

    ScriptedSide computer;
};

}  // namespace ai_test
