/*
 * Gives the scripted side its play and attack answers and builds the world that the acting tasks
 * run in. SetUp puts the computer side among the players, registers one effect row and lays out a
 * small field. CardEffect then adds card effect rows that point at that effect, and Card_ builds
 * hand cards that name those rows by ID. When a task acts, the side first records the request and
 * then answers it through the callback, so a test can check both what was asked and how the task
 * went on.
 */
#include "ai/AIActingFixture.h"

#include "battle/Round.h"
#include "data/MyBool.h"
#include "effects/Selector.h"
#include "units/CommandPoint.h"

namespace ai_test {

void ScriptedSide::PlayCard(Card* card, HexCell* target, std::function<void(bool)> callback,
                            std::function<void(HexCell*)> each) {
    Plays.push_back({card, target, Selector::GetPlayerAxis(this)});
    // A handler that is set owns the whole outcome: the card stays in the hand and nothing is
    // reported unless the handler sees to it.
    if (OnPlay) return OnPlay(card, target, std::move(callback), std::move(each));
    LetGo(card);
    if (callback) callback(true);
}

bool ScriptedSide::AttackUnit(Unit* attacker, Unit* defender, std::function<void(bool)> callback) {
    // The cell is noted at the time of the call, so a test can tell where the attacker fired from
    // even if it moves later.
    Attacks.push_back({attacker, defender, attacker->Cell});
    // Success is reported from the completion of the point's removal, so the task does not hear of
    // the attack before its cost is paid.
    attacker->RemoveFirstMatchedCommandPoint(
        [](const CommandPoint& p) { return p.ConfigLine && MyBool::IsTrue(p.ConfigLine->CanAttack); }, 1,
        [callback] {
            if (callback) callback(true);
        });
    return true;
}

void AIActingFixture::SetUp() {
    AITreeFixture::SetUp();
    computer.PlayerOwnership = EPlayerOwnership::Opponent;
    computer.Name = "computer";
    // The computer side takes the opponent's place in the list, and the round gets the same three
    // participants.
    PlayerManager::Instance().PlayerList = {&human, &computer, &neutral};
    battleRound.ParticipantList = PlayerManager::Instance().PlayerList;
    auto effect = std::make_shared<ItemConfigEffect>();
    effect->ID = "fx_unit";
    effect->TargetType = MyString::From("Unit");
    ConfigManager::Instance().GetConfig<ConfigEffect>()->AddItemConfig(effect->ID, effect);
    BuildField(2);
}

void AIActingFixture::CardEffect(const std::string& id, const std::string& whoCastAt, const std::string& priority,
                                 const std::string& selector) {
    auto row = std::make_shared<ItemConfigCardEffect>();
    row->ID = id;
    row->Selector = MyString::From(selector);
    row->Filter = MyString::From("any_filter");
    row->Effect = MyString::From("fx_unit");
    row->WhoAICastAt = MyString::From(whoCastAt);
    row->AICastAtPriority = MyString::From(priority);
    ConfigManager::Instance().GetConfig<ConfigCardEffect>()->AddItemConfig(id, row);
}

Card* AIActingFixture::Card_(const std::string& id, std::vector<std::string> effects, const std::string& executeType) {
    auto row = CardRow(id, 0);
    for (const auto& e : effects) row->CardEffects.push_back(MyString::From(e));
    row->CardEffectsExecuteType = MyString::From(executeType);
    Card* card = HandCard(&computer, row);
    // HandCard sets only the row and the place in the hand, so the owner has to be filled in here.
    card->Owner = &computer;
    return card;
}

}  // namespace ai_test
