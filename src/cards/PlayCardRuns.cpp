// After the cost and the axis: the card is let go and its effects run in parallel casts, in
// sequence, or one per chosen cell, then the side's state returns.
#include <algorithm>
#include <memory>
#include <utility>

#include "battle/Player.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "cards/PlayCardValues.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/StepsInOrder.h"
#include "core/TimerManager.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringStringArray.h"
#include "data/cells/CardOffenceProperties.h"
#include "data/cells/PlayerOffenceProperties.h"
#include "data/cells/SFXPlayer.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "effects/EffectManager.h"
#include "effects/WorldEnhancementBar.h"
#include "input/CancelKeyManager.h"
#include "presentation/VFXManager.h"
#include "units/Unit.h"

namespace {

// Spacing between the starts of repeated parallel casts: the second starts after 0.34 and the
// third after 0.68.
constexpr float kCastInterval = 0.34f;
// Added to a camera filter's own duration before it is removed: a duration of 1 gives 1.3.
constexpr float kCameraFilterTail = 0.3f;
// The AfterUse value whose icon does not exist until an effect has created it. LetCardGo therefore
// leaves such a card in the hand, and the effect callbacks take it out.
const char* const kBindToWorldEnhancement = "BindToWorldEnhancement";

// What one play holds until its end.
struct CardPlay {
    // Used by the runs without a null test. PlayThisCardAtCellRotateOK guarantees it by refusing a
    // card that has no Owner.
    Player* side = nullptr;
    // A handle and not a plain pointer, because effects can finish after the card object is gone.
    // Whoever calls Object() has to expect null.
    std::shared_ptr<MonoPointer<Card>> card;
    HexCell* target = nullptr;
    float eff = 1;
    std::string recordedState;
    std::vector<std::string> effects;
    std::string afterUse;
    std::shared_ptr<ItemConfigCard> row;
    bool isMultiCast = false;
    bool isFlamed = false;
    std::vector<EffectManager::ExePtr> started;
    bool success = false;
    // Set by the first effect that reports a created enhancement, so the card is bound once even
    // if several effects create one.
    bool isTaken = false;
    bool isHolding = false;
    std::function<void(bool)> finish;
    std::function<void(HexCell*)> individual;

    Card* Object() const { return card ? card->Target : nullptr; }
    void Hold() {
        if (Card* c = Object()) c->AddCastHold();
        isHolding = true;
    }
    void ReleaseHold() {
        // Release is asked for more than once, after the last start and again at the end of the
        // play. The flag lets the first request through and turns the others into no-ops, so the
        // card's hold count stays balanced.
        if (!isHolding) return;
        isHolding = false;
        if (Card* c = Object()) c->RemoveCastHold();
    }
};
using PlayPtr = std::shared_ptr<CardPlay>;

bool IsInHand(const Player* side, const Card* card) {
    return side && card && std::find(side->Hand.begin(), side->Hand.end(), card) != side->Hand.end();
}

// The created map must not be empty, since its first entry is read untested; both callers check
// that beforehand. The side parameter receives that entry's key, even when the result is null for
// want of a bar or a created item.
WorldEnhancementIcon* IconOf(const EffectExecuteStruct& exe, Player*& side) {
    const auto& created = exe.CreatedWorldEnhancement.begin()->second;
    side = exe.CreatedWorldEnhancement.begin()->first;
    if (created.empty() || !WorldEnhancementBar::Instance) return nullptr;
    return WorldEnhancementBar::Instance->GetIcon(created.front(), side);
}

// An id without a row still goes to CreateEffect, with empty texts, so the finish callback is
// handed over in either case.
EffectManager::ExePtr StartEntry(const CardPlay& play, const std::string& id, float eff,
                                 EffectManager::ExeCallback finish) {
    auto row = ConfigManager::Instance().GetConfig<ConfigCardEffect>()->GetItem(id);
    return EffectManager::Instance().CreateEffect(
        row ? MyString::ToText(row->Selector) : std::string(), row ? row->GetFilterWithPlayer(play.side) : std::string(),
        row ? MyString::ToText(row->Effect) : std::string(), play.target, play.side, play.Object(), nullptr, nullptr,
        nullptr, eff, nullptr, std::move(finish));
}

void PlaySound(const CardPlay& play) {
    if (!play.row) return;
    // A flamed card has a sound entry of its own. If that entry is not set the play is silent; the
    // normal sound does not step in.
    const auto& sfx = play.isFlamed ? play.row->PlaySFXWhenFlamed : play.row->PlaySFX;
    if (sfx) sfx->Play(static_cast<platform::GameObject*>(nullptr));
}

// Side and card add up, both in chance and in count, and a missing part counts as 0. Chances of
// 0.2 and 0.1 make one roll at 0.3; if it succeeds, counts of 1 and 2 give 1 + 1 + 2 = 4 casts. A
// failed roll, or a card that is not multi-cast, gives 1.
int CastCount(const CardPlay& play) {
    if (!play.isMultiCast) return 1;
    Card* card = play.Object();
    auto side = play.side->OffenceProperties;
    auto own = card && card->ThisOneCard ? card->ThisOneCard->GetEnhanceOffenceProperties(*card) : nullptr;
    const float chance = (side ? FloatOrZero(side->MultiCastChance) : 0) +
                         (own ? FloatOrZero(own->MultiCastChance) : 0);
    if (!Util::Probability(chance)) return 1;
    return 1 + (side ? MyInt::ToIntOrZero(side->MultiCastCount) : 0) + (own ? MyInt::ToIntOrZero(own->MultiCastCount) : 0);
}

// The common end of the three kinds of run. The hold goes first, then the side's state returns,
// and the finish callback comes last so that it already finds the side out of its wait.
void AllEffectsDone(const PlayPtr& play) {
    play->ReleaseHold();
    std::string next = play->recordedState;
    // A successful play moves to the recorded state's DeselectCardToState if that is filled in. A
    // failed play, or an empty entry, goes back to the recorded state itself.
    if (play->success)
        if (auto state = ConfigManager::Instance().GetConfig<ConfigPlayerState>()->GetItem(play->recordedState))
            if (!MyString::ToText(state->DeselectCardToState).empty()) next = MyString::ToText(state->DeselectCardToState);
    play->side->ChangePlayerState(next);
    if (play->finish) play->finish(play->success);
}

void OneEffectDone(const PlayPtr& play, const EffectManager::ExePtr& exe) {
    if (!exe) return;
    // One successful effect makes the whole play a success, and a later failure does not take that
    // back.
    if (exe->Result == EEffectExecuteResult::Successful) play->success = true;
    if (play->afterUse != kBindToWorldEnhancement || play->isTaken || exe->CreatedWorldEnhancement.empty()) return;
    // Marked before the hand test below, so later effects do not try again when the card has
    // already left the hand.
    play->isTaken = true;
    Player* owner = nullptr;
    WorldEnhancementIcon* icon = IconOf(*exe, owner);
    Card* card = play->Object();
    if (!IsInHand(play->side, card)) return;
    // A hidden icon gives the card nowhere to fly: it still leaves the hand, straight back to its pool.
    if (icon)
        play->side->RemoveCardInHandToWorldEnhancementIcon(card, icon);
    else
        play->side->RemoveCardInHandSilently(card);
}

void RunParallel(const PlayPtr& play) {
    play->side->Wait();
    const int count = CastCount(*play);
    // Counts every effect of every cast: 2 effects in 3 casts make 6, and the play ends on the
    // sixth finish.
    const std::size_t total = play->effects.size() * static_cast<std::size_t>(std::max(count, 0));
    // With nothing started no finish callback would ever come and the side would stay waiting, so
    // the play ends here. A negative MultiCastCount can bring the count down to 0 or less.
    if (count < 1 || total == 0) {
        AllEffectsDone(play);
        return;
    }
    // Shared, because the callbacks and the delayed casts can run after this function has
    // returned.
    auto finished = std::make_shared<std::size_t>(0);
    for (int i = 0; i < count; ++i) {
        auto cast = [play, finished, total, isLast = i == count - 1] {
            for (const auto& id : play->effects) {
                PlaySound(*play);
                auto exe = StartEntry(*play, id, play->eff, [play, finished, total](const EffectManager::ExePtr& e) {
                    OneEffectDone(play, e);
                    if (++*finished == total) AllEffectsDone(play);
                });
                if (exe) play->started.push_back(exe);
            }
            // Each cast passes the card to its effects, so the hold lasts until the last cast has
            // started them. It does not wait for them to finish.
            if (isLast) play->ReleaseHold();
        };
        if (i == 0)
            cast();
        else
            TimerManager::Instance().SetTimerAndForget(static_cast<float>(i) * kCastInterval, cast);
    }
}

void RunSequence(const PlayPtr& play) {
    play->side->Wait();
    // The whole effect list is repeated for each cast: 2 effects in 2 casts make 4 steps, which
    // run effects 0, 1, 0, 1.
    const std::size_t total = static_cast<std::size_t>(std::max(CastCount(*play), 0)) * play->effects.size();
    RunStepsInOrder(
        total,
        [play, total](std::size_t index, std::function<void()> next) {
            PlaySound(*play);
            auto exe = StartEntry(*play, play->effects[index % play->effects.size()], play->eff,
                                  [play, next = std::move(next)](const EffectManager::ExePtr& e) {
                                      // The result is recorded before next is called, because
                                      // after the last step next leads to AllEffectsDone, which
                                      // reads success.
                                      OneEffectDone(play, e);
                                      next();
                                  });
            if (exe) play->started.push_back(exe);
            // The card has joined its last effect: the hold may go.
            if (index + 1 == total) play->ReleaseHold();
        },
        [play] { AllEffectsDone(play); });
}

// Runs the effect numbered k, counted from 1, at the cell just chosen; k must lie between 1 and
// the number of effects. Below the last one the side gets its state back so that another cell can
// be chosen, and the last one ends the play.
void RunIndividual(const PlayPtr& play, int k) {
    play->side->Wait();
    // The chosen cell is already in the card's undo list although its effect has not finished.
    // Blocking the cancel key until the callback keeps an undo from starting in between.
    CancelKeyManager::Instance().SetBlocked(true);
    const bool isLast = k == static_cast<int>(play->effects.size());
    auto exe = StartEntry(*play, play->effects[k - 1], play->eff, [play, isLast](const EffectManager::ExePtr& e) {
        CancelKeyManager::Instance().SetBlocked(false);
        play->side->ChangePlayerState(play->recordedState);
        Card* card = play->Object();
        // The first icon found is kept on the card across the separate choices, because the card
        // itself stays in the hand until the last effect.
        if (card && e && !card->PossibleCreateWorldEnhancementInIndividualCardEffects &&
            play->afterUse == kBindToWorldEnhancement && !e->CreatedWorldEnhancement.empty()) {
            Player* owner = nullptr;
            card->PossibleCreateWorldEnhancementInIndividualCardEffects = IconOf(*e, owner);
        }
        if (play->individual) play->individual(play->target);
        if (isLast) {
            // Reaching the last effect counts as success, whatever result that effect reports.
            play->success = true;
            if (card && card->PossibleCreateWorldEnhancementInIndividualCardEffects &&
                play->afterUse == kBindToWorldEnhancement && IsInHand(play->side, card))
                play->side->RemoveCardInHandToWorldEnhancementIcon(
                    card, card->PossibleCreateWorldEnhancementInIndividualCardEffects);
            AllEffectsDone(play);
            return;
        }
        // What follows refreshes the cells for the human side's next choice; a computer side has
        // no use for it.
        if (!card || play->side->PlayerOwnership != EPlayerOwnership::Player) return;
        card->RefreshAllCellsToWhetherCanPlayAtIt();
        auto& cells = CellManager::Instance();
        // The index moved on when the cell was chosen, so the current effect is already the one to
        // be placed next.
        auto next = ConfigManager::Instance().GetConfig<ConfigCardEffect>()->GetItem(card->GetCurrentCardEffect());
        // Asked with isThenPlay false and without messages: this tests the next effect at the same
        // cell and plays nothing.
        if (next && card->CheckCardCostAndCanPlayAtTargetCell(play->target, false, nullptr, nullptr, false))
            cells.SetSelectorSelectArea(play->side, play->target, nullptr, MyString::ToText(next->Selector), true);
        else
            cells.RemoveAllSelectorSelectArea();
    });
    if (exe) play->started.push_back(exe);
    if (isLast) play->ReleaseHold();
}

void AddCameraFilter(const Card& card) {
    if (!card.RankConfigLine || !card.ConfigLine) return;
    const std::string type = MyString::ToText(card.ConfigLine->Type);
    for (const auto& entry : card.RankConfigLine->CameraFilterVFX) {
        if (!entry) continue;
        const std::string key = MyString::ToText(entry->Str);
        // A key of "-" fits every card type. The first fitting entry is used and the search ends,
        // so the order of the entries matters.
        if (key != "-" && key != type) continue;
        const std::string colour = entry->Array.empty() ? std::string() : MyString::ToText(entry->Array[0]);
        float duration = 0;
        // The second text of the entry is the duration. Without it the duration stays 0 and the
        // filter goes after the tail of 0.3.
        if (entry->Array.size() > 1) duration = Util::GetDeltaNumber(MyString::ToText(entry->Array[1]), 0.0f);
        auto& vfx = VFXManager::Instance();
        CameraFilterVFX* filter = vfx.AddCameraFilterVFX(ECameraFilter::WorldEnhancement, {colour});
        TimerManager::Instance().SetTimerAndForget(duration + kCameraFilterTail, [filter] {
            VFXManager::Instance().RemoveCameraFilterVFX(filter);
        });
        return;
    }
}

}  // namespace

void Card::PlayThisCardAtCellRotateOK(HexCell* target, float eff, std::function<void(bool)> finishCallback,
                                      std::function<void(HexCell*)> individualEffectCreateCallback) {
    if (!Owner) {
        if (finishCallback) finishCallback(false);
        return;
    }
    auto play = std::make_shared<CardPlay>();
    play->side = Owner;
    play->card = Pointer;
    play->target = target;
    play->eff = eff;
    // Taken here because each run begins with Wait, and AllEffectsDone needs the state from before
    // it.
    play->recordedState = Owner->PlayerStateID;
    // Taken before LetCardGo spends bandwidth. A later call tests the preconditions again and
    // could return an empty list for a card that was just paid for.
    play->effects = GetCardEffects();
    play->afterUse = TypeConfigLine ? MyString::ToText(TypeConfigLine->AfterUse) : std::string();
    play->row = ConfigLine;
    play->isMultiCast = ConfigLine && MyBool::IsTrue(ConfigLine->IsMultipleCast);
    play->isFlamed = IsFlamed();
    play->finish = std::move(finishCallback);
    play->individual = std::move(individualEffectCreateCallback);
    // The preconditions were tested again just now, so the list can be empty even if an earlier
    // check passed. The play then ends as failed while the card is still in the hand.
    if (play->effects.empty()) {
        if (play->finish) play->finish(false);
        return;
    }
    if (Owner->PlayerOwnership == EPlayerOwnership::Player) AddCameraFilter(*this);

    switch (GetCardEffectExecuteType()) {
        case ECardEffectsExecuteType::Parallel:
        case ECardEffectsExecuteType::Sequence: {
            // Let go, the card would return to its pool before its first effect joins it.
            play->Hold();
            const bool isParallel = GetCardEffectExecuteType() == ECardEffectsExecuteType::Parallel;
            LetCardGo(Owner, ConfigLine, this, play->afterUse, target, [play, isParallel] {
                isParallel ? RunParallel(play) : RunSequence(play);
            });
            return;
        }
        case ECardEffectsExecuteType::Individual: {
            // The first chosen cell opens the Individual state, and later calls for the same card
            // carry it on.
            if (!IsExecutingIndividualCardEffects) StartIndividualCardEffects(true);
            SelectOneIndividualTarget(target, eff);
            // One call comes in per chosen cell. With 3 effects, calls 1 and 2 run their effect
            // with the card still in the hand, call 3 lets the card go first, and a fourth would
            // be refused.
            const int k = IndividualCardEffectsIndex;
            if (k > static_cast<int>(play->effects.size())) {
                if (play->finish) play->finish(false);
                return;
            }
            if (k == static_cast<int>(play->effects.size())) {
                play->Hold();
                LetCardGo(Owner, ConfigLine, this, play->afterUse, target, [play, k] { RunIndividual(play, k); });
            } else {
                RunIndividual(play, k);
            }
            return;
        }
    }
}

// Takes the card out of the hand before its effects run. Exhaust comes before annihilation, and
// both come before the bindTo text. Each path leads to finishCall; the exhaust path hands it on
// and does not call it here.
void Card::LetCardGo(Player* player, std::shared_ptr<ItemConfigCard> thisCardConfig, Card* thisCard,
                     const std::string& bindTo, HexCell* target, std::function<void()> finishCall) {
    if (!player || !thisCard) {
        if (finishCall) finishCall();
        return;
    }
    // Both flags are read before the event and the deselection, which may change the card. The
    // event goes out while the card has not yet been moved by this function.
    const bool isExhaust = thisCard->GetIsExhaust();
    const bool isAnnihilation = thisCard->GetIsAnnihilation();
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerPlayedCard, player, thisCard);
    if (thisCard->Owner && thisCard->Owner->PlayerOwnership != EPlayerOwnership::Player) {
        thisCard->FlipCardBack(true, nullptr);
    } else {
        // The deselection must not undo the Individual effects this play is finishing.
        const bool executing = thisCard->IsExecutingIndividualCardEffects;
        thisCard->IsExecutingIndividualCardEffects = false;
        player->DeselectCard(true);
        thisCard->IsExecutingIndividualCardEffects = executing;
    }
    const int useCost = thisCardConfig ? MyInt::ToIntOrZero(thisCardConfig->NeedBandwidthsToUse) : 0;
    // The preconditions only tested this amount; here it is spent, so a need of 3 adds -3. It is
    // spent even if the card turns out to have left the hand already.
    if (useCost > 0) player->AddLongBandwidth(-useCost, false);

    // A card paid away or moved meanwhile is not moved a second time.
    if (!IsInHand(player, thisCard)) {
        if (finishCall) finishCall();
        return;
    }
    if (isExhaust) {
        player->ExhaustCardFromHand(thisCard, std::move(finishCall), true);
        return;
    }
    if (isAnnihilation) {
        player->AnnihilateCardFromHand(thisCard);
    } else if (bindTo == "BindToPile") {
        if (player->PlayerOwnership == EPlayerOwnership::Player)
            player->RemoveCardInHandToDiscardPile(thisCard, false, nullptr);
        else
            player->RemoveCardInHandToDiscardPileButMoveCardToCell(thisCard, target);
    } else if (bindTo == "BindToUnit") {
        player->RemoveCardInHandToCell(thisCard, target);
    } else if (bindTo == "BindToEquipment") {
        // The record is bound before the card object leaves the hand. On a cell without a unit
        // nothing is bound, but the card still goes.
        if (target && target->GetUnit()) target->GetUnit()->BindCardToUnit(thisCard->ThisOneCard);
        player->RemoveCardInHandToCell(thisCard, target);
    } else if (bindTo != kBindToWorldEnhancement) {
        // Other values, an empty one included, end in the discard pile. A card waiting for an
        // enhancement icon matches no branch and stays in the hand.
        player->RemoveCardInHandToDiscardPile(thisCard, false, nullptr);
    }
    // The moves above are not waited for: the effects start as soon as the move has been asked
    // for.
    if (finishCall) finishCall();
}
