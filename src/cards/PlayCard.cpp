// A side plays a hand card at a cell: the refusals, the target and cost tests, the after-play chain
// and the played-card events. The effect runs are in PlayCardRuns.cpp.
#include <memory>
#include <utility>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/UIRotateAxisArea.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "cards/PlayCardValues.h"
#include "cards/ECostCardMethod.h"
#include "core/Logger.h"
#include "core/StepsInOrder.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "effects/Checker.h"
#include "effects/EBuffEventsName.h"
#include "effects/EffectManager.h"
#include "platform/text/Format.h"
#include "ui/UIManager.h"
#include "units/Unit.h"

namespace {

constexpr float kRefusalMessageDuration = 0.5f;

// Ends an attempt before anything is paid: the message is shown and the callback hears false. It
// returns void so that PlayCard can refuse in a single return statement.
void Refuse(const std::string& key, const std::function<void(bool)>& callback) {
    UIManager::Instance().ShowMessage(key, kRefusalMessageDuration);
    if (callback) callback(false);
}

// A type or cost method no card rule knows refuses the card; one error line names the row.
bool HasKnownRules(const Card& card) {
    const auto& row = card.ConfigLine;
    // A card without a row has no rule text to judge. PlayCard refuses such a card before it asks
    // here.
    if (!row) return true;
    ECardEffectsExecuteType type{};
    if (!TryParseECardEffectsExecuteType(MyString::ToText(row->CardEffectsExecuteType), type)) {
        Logger::LogError(fmt::format("Card \"{}\": unknown CardEffectsExecuteType \"{}\"", row->ID,
                                          MyString::ToText(row->CardEffectsExecuteType)));
        return false;
    }
    const std::string cost = MyString::ToText(row->CardCostType);
    ECostCardMethod method{};
    // An empty cost type is accepted without parsing, while the execute type above goes to the
    // parser whatever it holds.
    if (!cost.empty() && !TryParseECostCardMethod(cost, method)) {
        Logger::LogError(fmt::format("Card \"{}\": unknown CardCostType \"{}\"", row->ID, cost));
        return false;
    }
    return true;
}

// Owner, recorded position and real presence in the Hand list must all agree. The null test comes
// first, so a null card simply counts as not in hand.
bool IsInHandOf(const Player& side, const Card* card) {
    return card && card->Owner == &side && card->InPosition == ECardInPosition::Hand &&
           std::find(side.Hand.begin(), side.Hand.end(), card) != side.Hand.end();
}

}  // namespace

// ---- effect list ----

std::vector<std::string> Card::GetCardEffects() const {
    std::vector<std::string> effects;
    // Failed preconditions give an empty list, so callers see an unplayable card as one without
    // effects.
    if (!ConfigLine || ConfigLine->CardEffects.empty() || !IsPreconditionsOK()) return effects;
    const int loops = MyInt::ToIntOrZero(ConfigLine->EffectsLoopTimes);
    if (loops < 0) return effects;
    const auto& ids = ConfigLine->CardEffects;
    // The loop count is the number of extra rounds: ids A and B with a count of 2 give six
    // entries, A B A B A B. A count of 0 gives the plain list.
    for (int i = 0; i < (loops + 1) * static_cast<int>(ids.size()); ++i)
        effects.push_back(MyString::ToText(ids[i % ids.size()]));
    return effects;
}

// Two gates: the optional checker, then the side's LongBandwidth, which must reach the need. A
// need of 3 passes at 3 and fails at 2. Without an Owner the bandwidth gate is skipped, and
// without a row the answer is no.
bool Card::IsPreconditionsOK() const {
    if (!ConfigLine) return false;
    const std::string checker = MyString::ToText(ConfigLine->PreconditionsChecker);
    if (!checker.empty() && !Checker::Check(checker, Owner, nullptr, const_cast<Card*>(this), nullptr, Owner, nullptr))
        return false;
    return !Owner || Owner->LongBandwidth >= MyInt::ToIntOrZero(ConfigLine->NeedBandwidthsToUse);
}

ECardEffectsExecuteType Card::GetCardEffectExecuteType() const {
    // Parallel is what a card without a row gets. Text that the parser does not know is refused in
    // PlayCard by HasKnownRules.
    ECardEffectsExecuteType type = ECardEffectsExecuteType::Parallel;
    if (ConfigLine) TryParseECardEffectsExecuteType(MyString::ToText(ConfigLine->CardEffectsExecuteType), type);
    return type;
}

// Names the one effect that stands for the card at this moment: the effect due next for an
// Individual card, otherwise the first predicted index, or the first effect if no index is
// configured. An index outside the list gives an empty string.
std::string Card::GetCurrentCardEffect() const {
    const auto effects = GetCardEffects();
    if (GetCardEffectExecuteType() == ECardEffectsExecuteType::Individual) {
        // Once the last individual effect is placed, the index equals the list size and the result
        // is empty. A negative index turns into a huge unsigned value and fails the same test.
        const auto at = static_cast<std::size_t>(IndividualCardEffectsIndex);
        return at < effects.size() ? effects[at] : std::string();
    }
    if (effects.empty()) return {};
    // The row may be read without a null test, because the effect list can only be filled when
    // ConfigLine is set.
    if (!ConfigLine->PredictCardEffectIndexArray.empty()) {
        const int at = MyInt::ToIntOrZero(ConfigLine->PredictCardEffectIndexArray.front());
        return at >= 0 && at < static_cast<int>(effects.size()) ? effects[at] : std::string();
    }
    return effects.front();
}

// Predicts whether at least one effect could be created at the target. If predict indexes are
// configured, just those entries of the looped list are tried. Indexes outside it are skipped, so
// a list with nothing but such indexes fails.
bool Card::CheckIfAnyEffectIsOK(HexCell* target) {
    auto effects = GetCardEffects();
    std::vector<std::string> tested = effects;
    if (!effects.empty() && !ConfigLine->PredictCardEffectIndexArray.empty()) {
        tested.clear();
        for (const auto& index : ConfigLine->PredictCardEffectIndexArray) {
            const int at = MyInt::ToIntOrZero(index);
            if (at >= 0 && at < static_cast<int>(effects.size())) tested.push_back(effects[at]);
        }
    }
    auto table = ConfigManager::Instance().GetConfig<ConfigCardEffect>();
    // An id without a row in the effect table counts as an effect that cannot be created.
    auto predicts = [&](const std::string& id) {
        auto row = table->GetItem(id);
        return row && EffectManager::Instance().PredictIfEffectIsSuccessfulToCreate(
                          MyString::ToText(row->Selector), row->GetFilterWithPlayer(Owner),
                          MyString::ToText(row->Effect), target, nullptr, Owner);
    };
    // An Individual card is judged by a single entry, the one at its current index, and not by
    // whichever entry would succeed. Past the end there is nothing to try and the answer is no.
    if (GetCardEffectExecuteType() == ECardEffectsExecuteType::Individual) {
        const auto at = static_cast<std::size_t>(IndividualCardEffectsIndex);
        return at < tested.size() && predicts(tested[at]);
    }
    for (const auto& id : tested)
        if (predicts(id)) return true;
    return false;
}

// ---- the play road ----

void Player::PlayCard(Card* card, HexCell* target, std::function<void(bool)> callback,
                      std::function<void(HexCell*)> individualEffectCreateCallback) {
    // Cleared ahead of the first refusal, so even an attempt that goes no further resets it.
    Card::IsDoNotShowUnitPanelNext = false;
    // A card that has left the hand (paid as a cost, let go by an earlier play) is not played again.
    if (!IsInHandOf(*this, card)) {
        if (callback) callback(false);
        return;
    }
    // Read now, because LetCardGo calls FlipCardBack on a computer side's card before the
    // after-play chain needs to know which face was played.
    const bool isCardPlayedInFront = card->CardFace == ECardFace::Front;
    if (card->IsFlipping) return Refuse("Card|Card_Is_Flipping_Please_Wait", callback);
    const auto& row = card->ConfigLine;
    // A negative loop count would make GetCardEffects return an empty list. Testing it here, apart
    // from the preconditions below, lets each reason show its own message.
    if (!row || row->CardEffects.empty() || MyInt::ToIntOrZero(row->EffectsLoopTimes) < 0)
        return Refuse("Card|Can_Not_Play_This_Card", callback);
    if (!card->IsPreconditionsOK()) return Refuse("Card|Preconditions_Are_Fail", callback);
    if (!HasKnownRules(*card)) {
        if (callback) callback(false);
        return;
    }
    const bool isHidePlay = MyBool::IsTrue(row->IsHideOpponentPlayCardAnim);
    // The chain after the play works with this record and not with the card object, which may have
    // left the hand and be gone by then.
    auto instance = card->ThisOneCard;
    auto afterPlay = [this, target, callback, instance, isHidePlay, isCardPlayedInFront](bool canPlay) {
        if (!canPlay) {
            if (callback) callback(false);
            return;
        }
        if (PlayerOwnership == EPlayerOwnership::Opponent && isHidePlay)
            UIManager::Instance().ShowSideMessage("main_sidemessage_playunknowncard");
        // From here the cell is reached through its handle, since the alert step may call back
        // later. A cell that is gone by then reads as null, and the unit selection is skipped.
        auto targetCell = target ? target->Pointer : nullptr;
        // The refund comes before the played-card events, and the caller hears true after the
        // chain of events has ended.
        auto rest = [this, targetCell, callback, instance, isCardPlayedInFront] {
            auto instanceRow = instance ? instance->ConfigLine() : nullptr;
            if (instanceRow) AddLongBandwidth(MyInt::ToIntOrZero(instanceRow->RefundBandwidths), true);
            HexCell* cell = targetCell ? targetCell->Target : nullptr;
            if (!SelectedUnit && cell && cell->GetUnit()) SelectUnit(cell->GetUnit());
            OnPlayerPlayCard(instance, [callback] { if (callback) callback(true); }, isCardPlayedInFront);
        };
        // Front-face plays of the human side add 1 to the alert progress, and the chain goes on
        // from that step's callback. Other plays go on at once.
        if (PlayerOwnership == EPlayerOwnership::Player && isCardPlayedInFront)
            BattleManager::Instance().AddAlertLevelProgress(1, this, [rest](auto) { rest(); });
        else
            rest();
    };
    // The returned bool is not used: refusals and results arrive through afterPlay, which pays no
    // refund and raises no event when it hears false.
    card->CheckCardCostAndCanPlayAtTargetCell(target, true, afterPlay, std::move(individualEffectCreateCallback),
                                              true);
}

// Announces a play as a chain of events, this side first and the opponent second for each name.
// The general pair is followed by pairs for TypeID, RankID and ID, so a record gives 8 steps and a
// null one gives 2. The face comes before the suffix: a front-face card with ID X ends in "|0|X".
void Player::OnPlayerPlayCard(std::shared_ptr<OneCard> oneCard, std::function<void()> callback,
                              bool isCardPlayedInFront) {
    const std::string face = isCardPlayedInFront ? "|0" : "|1";
    const std::string own = ToString(EBuffEventsName::OnPlayerPlayCard) + face;
    const std::string opposing = ToString(EBuffEventsName::OnOpponentPlayCard) + face;
    Player* opponent = GetOpponentPlayer();
    std::vector<std::pair<Player*, std::string>> steps{{this, own}, {opponent, opposing}};
    if (oneCard)
        for (const std::string& suffix : {oneCard->TypeID(), oneCard->RankID(), oneCard->ID}) {
            steps.emplace_back(this, fmt::format("{0}|{1}", own, suffix));
            steps.emplace_back(opponent, fmt::format("{0}|{1}", opposing, suffix));
        }
    RunStepsInOrder(
        [steps = std::move(steps)](std::size_t at, std::function<void()> next) {
            if (at >= steps.size()) return false;
            // A side without an opponent still has to call next, or the chain would stop here and
            // the final callback would not run.
            if (!steps[at].first)
                next();
            else
                steps[at].first->TriggerWorldEnhancementToSelfOnly(steps[at].second, std::move(next));
            return true;
        },
        std::move(callback));
}

// Serves two uses. With isThenPlay false it only answers the question, and the callback is called
// on a refusal but not on a yes. With isThenPlay true it goes on to the play, and the returned
// true means no more than that the play was accepted; its outcome comes through the callback.
bool Card::CheckCardCostAndCanPlayAtTargetCell(HexCell* target, bool isThenPlay, std::function<void(bool)> callback,
                                               std::function<void(HexCell*)> individualCallback, bool isShowMsg) {
    const bool isHumanMessage = isShowMsg && Owner && Owner->PlayerOwnership == EPlayerOwnership::Player;
    // The target is tested before the cost, so a wrong cell is reported as such even if the card
    // could not be paid for either.
    if (!CheckIfAnyEffectIsOK(target)) {
        if (isHumanMessage && TypeConfigLine && TypeConfigLine->InvalidTargetText)
            UIManager::Instance().ShowMessage(fmt::format("{}|{}", TypeConfigLine->InvalidTargetText->Category,
                                                               TypeConfigLine->InvalidTargetText->TString),
                                              kRefusalMessageDuration);
        if (callback) callback(false);
        return false;
    }
    bool isNeedCardCost = false;
    bool isAutoCostHand = false;
    if (!CheckIfCardCostOK(isNeedCardCost, isAutoCostHand)) {
        if (isHumanMessage) ShowNotEnoughCardCostMessage();
        if (callback) callback(false);
        return false;
    }
    if (!isThenPlay) return true;
    if (!isNeedCardCost) {
        // With nothing to pay, the card is played at an efficiency of 1. PlayThisCardAtCell asks
        // for the axis itself, so it is not asked for here as well.
        PlayThisCardAtCell(target, 1, std::move(callback), std::move(individualCallback));
        return true;
    }
    // The axis is confirmed before anything is paid, so a cancelled confirmation costs nothing.
    ConfirmCastAxis(target, [this, target, isAutoCostHand, callback, individualCallback] {
        PayCardCostThenPlay(target, isAutoCostHand, callback, individualCallback);
    });
    return true;
}

// A cancelled axis leaves both callbacks uncalled, so callers cannot count on finishCallback for
// their clean-up.
void Card::PlayThisCardAtCell(HexCell* target, float eff, std::function<void(bool)> finishCallback,
                              std::function<void(HexCell*)> individualEffectCreateCallback) {
    ConfirmCastAxis(target, [this, target, eff, finishCallback, individualEffectCreateCallback] {
        PlayThisCardAtCellRotateOK(target, eff, finishCallback, individualEffectCreateCallback);
    });
}

// Judged by the current effect alone, so the answer can change as an Individual card moves through
// its list. Either the effect's own selector or the cast area selector it names may allow turning;
// the search goes no deeper than that one step.
bool Card::IsCastAxisRotatable() const {
    auto effect = ConfigManager::Instance().GetConfig<ConfigCardEffect>()->GetItem(GetCurrentCardEffect());
    if (!effect || MyString::ToText(effect->Selector).empty()) return false;
    auto selectors = ConfigManager::Instance().GetConfig<ConfigSelector>();
    auto selector = selectors->GetItem(MyString::ToText(effect->Selector));
    if (!selector) return false;
    if (MyBool::IsTrue(selector->IsCanRotate)) return true;
    const std::string area = MyString::ToText(selector->CastAreaSelector);
    if (area.empty()) return false;
    auto areaRow = selectors->GetItem(area);
    return areaRow && MyBool::IsTrue(areaRow->IsCanRotate);
}

// Computer sides, selectors that cannot turn and a missing axis area go straight on. The confirmed
// function is called without a null test, so it must be set.
void Card::ConfirmCastAxis(HexCell* target, std::function<void()> confirmed) {
    if (!Owner || Owner->PlayerOwnership != EPlayerOwnership::Player || !IsCastAxisRotatable() ||
        !UIRotateAxisArea::Instance) {
        confirmed();
        return;
    }
    // Cancelling drops the play: nothing is called, nothing changes, the card stays selected.
    UIRotateAxisArea::Instance->Show(target, this, [confirmed](bool isOK) {
        if (isOK) confirmed();
    });
}

// ---- Individual state ----

bool Card::StartIndividualCardEffects(bool isStart) {
    // Asking for the state the card is already in changes nothing and keeps the progress. A real
    // change in either direction clears the index, both lists and the remembered icon.
    if (IsExecutingIndividualCardEffects == isStart) return false;
    IsExecutingIndividualCardEffects = isStart;
    IndividualCardEffectsIndex = 0;
    IndividualTargetCellList.clear();
    IndividualCardEffectsEfficiencyList.clear();
    PossibleCreateWorldEnhancementInIndividualCardEffects = nullptr;
    return true;
}

// Keeps both lists and the index in step: after three choices each list has 3 entries and the
// index is 3. The undo below reads cell and efficiency at the same position, so they must grow
// together.
bool Card::SelectOneIndividualTarget(HexCell* target, float eff) {
    if (!IsExecutingIndividualCardEffects) return false;
    IndividualTargetCellList.push_back(target);
    IndividualCardEffectsEfficiencyList.push_back(eff);
    ++IndividualCardEffectsIndex;
    return true;
}

void Card::CancelIndividualEffects() {
    CancelIndividualEffects(nullptr);
}

// Takes back the placed effects by creating a cancel effect on each remembered cell, then leaves
// the Individual state. With no such state or no Owner there is nothing to undo, and the callback
// runs at once.
void Card::CancelIndividualEffects(std::function<void()> callback) {
    if (!IsExecutingIndividualCardEffects || !Owner) {
        if (callback) callback();
        return;
    }
    Player* side = Owner;
    // Read before Wait, so that the state given back at the end is the one from before the undo.
    const std::string remembered = side->PlayerStateID;
    side->Wait();
    std::vector<std::string> undo;
    if (ConfigLine)
        for (const auto& id : ConfigLine->CancelIndividualCardEffects) undo.push_back(MyString::ToText(id));
    // Steps may go on after this call returns, so each one looks the card up again through its
    // handle. If the card is gone the undo stops, and the side still gets its state back.
    auto handle = Pointer;
    const int last = IndividualCardEffectsIndex - 1;
    RunStepsInOrder(
        // From the last placed effect back to the first.
        [handle, side, undo, last](std::size_t step, std::function<void()> next) {
            Card* card = handle ? handle->Target : nullptr;
            // With three placed effects, last is 2: steps 0, 1 and 2 undo indexes 2, 1 and 0, and
            // step 3 gives -1, which ends the chain.
            const int index = last - static_cast<int>(step);
            if (!card || index < 0) return false;
            // With no cancel effects configured, or no cell stored for this index, the step has
            // nothing to create and passes on.
            if (undo.empty() || static_cast<std::size_t>(index) >= card->IndividualTargetCellList.size()) {
                next();
                return true;
            }
            // The cancel ids repeat in the same way as looped effects: with two ids, index 2 uses
            // id 0 again.
            auto row = ConfigManager::Instance().GetConfig<ConfigCardEffect>()->GetItem(undo[index % undo.size()]);
            const float eff = card->IndividualCardEffectsEfficiencyList[index];
            EffectManager::Instance().CreateEffect(
                row ? MyString::ToText(row->Selector) : std::string(),
                row ? row->GetFilterWithPlayer(side) : std::string(), row ? MyString::ToText(row->Effect) : std::string(),
                card->IndividualTargetCellList[index], side, card, nullptr, nullptr, nullptr, eff, nullptr,
                [next](const EffectManager::ExePtr&) { next(); });
            return true;
        },
        [handle, side, remembered, callback] {
            if (Card* card = handle ? handle->Target : nullptr) card->StartIndividualCardEffects(false);
            side->ChangePlayerState(remembered);
            if (callback) callback();
        });
}
