// The card's own event effects: what it runs when drawn, discarded by hand, exhausted or held in the
// hand through a turn phase, and the world-enhancement events of drawing and exhausting.
#include <memory>

#include "battle/Player.h"
#include "cards/Card.h"
#include "cards/FinishCounter.h"
#include "core/StepsInOrder.h"
#include "data/ConfigManager.h"
#include "data/MyString.h"
#include "data/StringStringArray.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "effects/EBuffEventsName.h"
#include "effects/EffectManager.h"
#include "platform/text/Format.h"

namespace {

using Step = std::function<void(std::function<void()>)>;

// Runs the steps one after the other, each when the previous one has called back, then `finish`.
void RunInTurn(std::shared_ptr<std::vector<Step>> steps, std::function<void()> finish) {
    // The list is held by a shared pointer copied into the lambda, because a step may call back
    // long after this function has returned; the copy keeps the remaining steps alive until the
    // last one has run.
    const std::size_t count = steps->size();
    RunStepsInOrder(
        count, [steps](std::size_t index, std::function<void()> next) { (*steps)[index](std::move(next)); },
        std::move(finish));
}

// Only builds the step; the event fires when the step's turn comes. The event name is stored by
// value, but the side is a raw pointer used without a check, so callers test it for null first.
Step TriggerOn(Player* side, std::string eventName) {
    return [side, eventName = std::move(eventName)](std::function<void()> next) {
        side->TriggerWorldEnhancementToSelfOnly(eventName, std::move(next));
    };
}

// Takes the side instead of the card, so it can still run after the card object is gone. The
// owner's event goes first, then the opponent's if there is one. Without an owner no event fires,
// but the callback still runs so that the caller's sequence goes on.
void ExhaustEvents(Player* owner, std::function<void()> finishCall) {
    if (!owner) {
        if (finishCall) finishCall();
        return;
    }
    Player* opponent = owner->GetOpponentPlayer();
    auto steps = std::make_shared<std::vector<Step>>();
    steps->push_back(TriggerOn(owner, ToString(EBuffEventsName::OnPlayerCardExhausted)));
    if (opponent) steps->push_back(TriggerOn(opponent, ToString(EBuffEventsName::OnOpponentCardExhausted)));
    RunInTurn(steps, std::move(finishCall));
}

}  // namespace

// Starts all the effects in one loop without waiting between them; `finishCallback` runs once,
// after the last has reported back. An empty list calls back at once and leaves the side's state
// alone.
void Card::TriggerCustomCardEffects(const std::vector<std::string>& effects, float eff,
                                    std::function<void()> finishCallback) {
    if (effects.empty()) {
        if (finishCallback) finishCallback();
        return;
    }
    Player* owner = Owner;
    // Read before Wait(), so that the state the side was in can be given back when the effects are
    // done.
    std::string remembered = owner ? owner->PlayerStateID : std::string();
    if (owner) owner->Wait();
    // Counts one call per id: with three ids, the third `done` restores the state and calls back.
    // The lambda captures the owner and not the card, so it doesn't depend on the card still
    // existing.
    auto done = MakeFinishCounter(effects.size(), [owner, remembered, finishCallback] {
        if (owner) owner->ChangePlayerState(remembered);
        if (finishCallback) finishCallback();
    });
    auto table = ConfigManager::Instance().GetConfig<ConfigCardEffect>();
    for (const std::string& id : effects) {
        auto row = table->GetItem(id);
        // An id without a table row is still passed on, with empty texts. The counter expects one
        // call for each id, so skipping one here would leave it short and the side waiting.
        EffectManager::Instance().CreateEffect(row ? MyString::ToText(row->Selector) : std::string(),
                                               row ? row->GetFilterWithPlayer(owner) : std::string(),
                                               row ? MyString::ToText(row->Effect) : std::string(), nullptr, owner,
                                               this, nullptr, nullptr, nullptr, eff, nullptr,
                                               [done](EffectManager::ExePtr) { done(); });
    }
}

// Queues the plain draw event, then its type and rank variants, each for the owner and then the
// opponent, and last the card's own effects. That makes seven steps with an opponent and four
// without.
void Card::TriggerCardIsDrawnEffects(float eff, std::function<void()> finishCallback) {
    if (!Owner) {
        if (finishCallback) finishCallback();
        return;
    }
    Player* opponent = Owner->GetOpponentPlayer();
    const std::string own = ToString(EBuffEventsName::OnPlayerDrawCard);
    const std::string opposing = ToString(EBuffEventsName::OnOpponentDrawCard);
    auto steps = std::make_shared<std::vector<Step>>();
    auto both = [&](const std::string& suffix) {
        steps->push_back(TriggerOn(Owner, own + suffix));
        if (opponent) steps->push_back(TriggerOn(opponent, opposing + suffix));
    };
    both("");
    // A card without a type line still sends the event, with a bare "|" as suffix, so the number
    // of steps doesn't depend on the card's data.
    both(TypeConfigLine ? fmt::format("|{0}", TypeConfigLine->ID) : std::string("|"));
    both(RankConfigLine ? fmt::format("|{0}", RankConfigLine->ID) : std::string("|"));
    std::vector<std::string> effects = ThisOneCard ? ThisOneCard->GetCardEffectsWhenCardIsDrawn()
                                                   : std::vector<std::string>();
    // The events before this step may take time, so the card is reached through its handle. If it
    // has gone by then, the step just calls `next` and the sequence still finishes.
    auto handle = Pointer;
    steps->push_back([handle, effects, eff](std::function<void()> next) {
        if (handle && handle->Target)
            handle->Target->TriggerCustomCardEffects(effects, eff, std::move(next));
        else
            next();
    });
    RunInTurn(steps, std::move(finishCallback));
}

void Card::TriggerCardIsDiscardedManuallyEffects(float eff, std::function<void()> finishCallback) {
    TriggerCustomCardEffects(ThisOneCard ? ThisOneCard->GetCardEffectsWhenCardIsDiscardedManually()
                                         : std::vector<std::string>(),
                             eff, std::move(finishCallback));
}

// Own effects come first and the world-enhancement events after them; with no own effects the
// events start straight away. Both ways end in ExhaustEvents.
void Card::TriggerCardIsExhaustedEffects(float eff, std::function<void()> finishCallback) {
    std::vector<std::string> effects = ThisOneCard ? ThisOneCard->GetCardEffectsWhenCardIsExhausted()
                                                   : std::vector<std::string>();
    if (effects.empty()) {
        TriggerCardExhaustedWorldEnhancementEvent(std::move(finishCallback));
        return;
    }
    Player* owner = Owner;
    // The card object may be back in its pool when the effects end; the side still hears of it.
    TriggerCustomCardEffects(effects, eff, [owner, finishCallback] { ExhaustEvents(owner, finishCallback); });
}

void Card::TriggerCardExhaustedWorldEnhancementEvent(std::function<void()> finishCall) {
    ExhaustEvents(Owner, std::move(finishCall));
}

void Card::TriggerCardIsInTurnPhaseEffect(const std::string& phaseId, float efficiency,
                                          std::function<void()> finishCallback) {
    // Matching pairs add up in order: for phase A, the pairs A:[1,2], B:[3], A:[4] give 1, 2, 4.
    // No match leaves the list empty, and the callback then runs at once.
    std::vector<std::string> effects;
    if (ThisOneCard)
        for (const auto& pair : ThisOneCard->GetCardEffectsWhenCardIsInHandAndInTurnPhase())
            if (pair && MyString::ToText(pair->Str) == phaseId)
                for (const auto& id : pair->Array) effects.push_back(MyString::ToText(id));
    TriggerCustomCardEffects(effects, efficiency, std::move(finishCallback));
}
