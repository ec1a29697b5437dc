/*
 * Applies the resource columns of an effect row to one side: hand and bandwidth limits, turn and
 * cast axis, refund lists, flame tags, offence properties, money and run rewards. The work is done
 * by small functions that take only the context, and a wrapper turns each into an action that runs
 * it and calls back before returning. Numeric columns hold an operator text that is resolved
 * against the current value. Money columns go through one parser and a wallet check before
 * anything changes. The factories at the end tie each function to the column it reads.
 */
#include <algorithm>
#include <any>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/TurnManager.h"
#include "battlefield/FogOfWarManager.h"
#include "campaign/StrategyManager.h"
#include "cards/Card.h"
#include "cards/UIPanelShowCards.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/Logger.h"
#include "core/Util.h"
#include "data/CellConvert.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/RandomInt.h"
#include "data/StringIntPair.h"
#include "data/cells/EnhancePlayerOffenceProperties.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/PresentationTables.h"
#include "effects/Effect.h"
#include "effects/Selector.h"
#include "effects/ToPlayerActions.h"
#include "platform/engine/Transform.h"
#include "platform/text/Format.h"
#include "presentation/VFXManager.h"
#include "save/UserData.h"

namespace ToPlayerActions {

namespace {
using EffectActions::ActionContext;
using EffectActions::EfficiencyOf;
using EffectActions::LogBadField;
using EffectActions::Action;

using SideAction = void (*)(const ActionContext&);
using Row = ItemConfigEffect;

// An action that never waits: it acts on the side, then calls back before returning. It reads the
// columns named.
template <class... Columns>
Action AtOnce(SideAction act, Columns... columns) {
    // Rejects at compile time an action that names no column, since the condition below is built
    // from those columns.
    static_assert(sizeof...(Columns) > 0);
    return EffectActions::Reads(EffectActions::AnyOf(columns...),
                                [act](const ActionContext& c, std::function<void()> done) {
                                    // The one check for a missing side: the functions run from
                                    // here use `c.Side` without testing it. `done` is called
                                    // either way, so a context without a side does not stall the
                                    // step.
                                    if (c.Side) act(c);
                                    done();
                                });
}

// The change an operator text asks of `current`, scaled by the pass efficiency; 0 for no text.
int ScaledDelta(const ActionContext& c, const MyStringPtr& text, int current) {
    // The text is resolved against `current` first and the resulting change is scaled afterwards.
    // A change of 4 at efficiency 0.5 gives 2; the current value itself is not scaled.
    const std::string t = MyString::ToText(text);
    if (t.empty()) return 0;
    return Util::Float2Int(EfficiencyOf(c) * static_cast<float>(Util::GetDeltaNumber(t, current)));
}

void AddHandLimit(const ActionContext& c) {
    // The base is the side's extra hand limit, not its full limit. As in the bandwidth functions
    // below, a change of 0 makes no call.
    if (int n = ScaledDelta(c, c.Row->AddHandLimit, c.Side->ExtraHandLimit)) c.Side->AddHandLimit(n);
}
void AddLongBandwidthLimit(const ActionContext& c) {
    if (int n = ScaledDelta(c, c.Row->AddLongBandwidthLimit, c.Side->LongBandwidthLimit))
        c.Side->AddLongBandwidthLimit(n);
}
void AddLongBandwidth(const ActionContext& c) {
    if (int n = ScaledDelta(c, c.Row->AddLongBandwidth, c.Side->LongBandwidth)) c.Side->AddLongBandwidth(n, true);
}
void AddShortBandwidth(const ActionContext& c) {
    if (int n = ScaledDelta(c, c.Row->AddShortBandwidth, c.Side->ShortBandwidth)) c.Side->AddShortBandwidth(n);
}
void RecyclePile(const ActionContext& c) {
    if (MyBool::IsTrue(c.Row->IsRecyclePile)) c.Side->RecyclePile();
}
void ClearAllFog(const ActionContext& c) {
    if (MyBool::IsTrue(c.Row->ClearAllFOW)) FogOfWarManager::Instance().RevealAllMap(5);
}

void AddSelectorsRadius(const ActionContext& c) {
    for (const auto& pair : c.Row->AddSelectorsRadius)
        if (pair) Selector::AddExtraRadius(c.Side, MyString::ToText(pair->Str), MyInt::ToIntOrZero(pair->Int));
}
void EndPlayerTurn(const ActionContext& c) {
    if (!MyBool::IsTrue(c.Row->EndPlayerTurn)) return;
    // Must be a reference, because the side is recorded in the turn manager's own list. The search
    // keeps a side from being listed twice when several effects end the same turn.
    auto& pushed = TurnManager::Instance().IsForcePushNonAutoPushPhase;
    if (std::find(pushed.begin(), pushed.end(), c.Side) == pushed.end()) pushed.push_back(c.Side);
}
void ClearCastAxisRecord(const ActionContext& c) {
    if (MyBool::IsTrue(c.Row->ClearPlayerCastAxisRecord)) c.Side->ClearCastAxisRecord();
}
// Stored unreduced; the axis query reads it modulo 6.
void RotateCastAxis(const ActionContext& c) {
    const std::string t = MyString::ToText(c.Row->RotateCastAxis);
    if (t.empty()) return;
    // The change is worked out from the current axis and added to it, without efficiency scaling.
    // From axis 5 a change of 2 stores 7, which the query reads as 1.
    const int axis = Selector::GetPlayerAxis(c.Side);
    c.Side->SetCastAxis(axis + Util::GetDeltaNumber(t, axis));
}

// Card ids of the card table, in table order, whose column equals the text.
template <typename Column>
std::vector<std::string> CardIDsWith(const std::string& value, Column column) {
    // Walks the whole table on each call and compares the text exactly. Null rows are skipped, and
    // a value no card has gives an empty list.
    std::vector<std::string> ids;
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigCard>()->GetAllItems())
        if (row && MyString::ToText((*row).*column) == value) ids.push_back(id);
    return ids;
}
std::vector<std::string> ProfessionCardIDs(const std::string& id) {
    std::vector<std::string> ids;
    if (auto row = ConfigManager::Instance().GetConfig<ConfigProfession>()->GetItem(id))
        for (const auto& card : row->PrimaryCardSet) ids.push_back(MyString::ToText(card));
    return ids;
}
void Refund(const ActionContext& c, const MyStringPtr& field, bool isAdd,
            std::vector<std::string> (*ids)(const std::string&)) {
    const std::string t = MyString::ToText(field);
    // Without this check an unused column would match the cards whose type or rank is empty text.
    if (t.empty()) return;
    // The side receives card ids, not the type, rank or profession they came from. A removal by
    // rank can therefore name ids that an addition by type put in.
    if (isAdd)
        c.Side->AddRefundCardIDs(ids(t));
    else
        c.Side->RemoveRefundIDs(ids(t));
}
std::vector<std::string> TypeIDs(const std::string& t) { return CardIDsWith(t, &ItemConfigCard::Type); }
std::vector<std::string> RankIDs(const std::string& t) { return CardIDsWith(t, &ItemConfigCard::CardRank); }
void AddRefundOfType(const ActionContext& c) {
    Refund(c, c.Row->AddCardsOfTypeToListOfRefundBandwidthCost, true, TypeIDs);
}
void RemoveRefundOfType(const ActionContext& c) {
    Refund(c, c.Row->RemoveCardsOfTypeFromListOfRefundBandwidthCost, false, TypeIDs);
}
void AddRefundOfRank(const ActionContext& c) {
    Refund(c, c.Row->AddCardsOfRankToListOfRefundBandwidthCost, true, RankIDs);
}
void RemoveRefundOfRank(const ActionContext& c) {
    Refund(c, c.Row->RemoveCardsOfRankFromListOfRefundBandwidthCost, false, RankIDs);
}
void AddRefundOfProfession(const ActionContext& c) {
    Refund(c, c.Row->AddCardsOfProfessionToListOfRefundBandwidthCost, true, ProfessionCardIDs);
}
void RemoveRefundOfProfession(const ActionContext& c) {
    Refund(c, c.Row->RemoveCardsOfProfessionFromListOfRefundBandwidthCost, false, ProfessionCardIDs);
}

void AddShowFlameTags(const ActionContext& c) {
    for (const auto& tag : c.Row->AddShowFlameTags) {
        // Duplicates are kept, so a tag added by two effects is in the list twice. The event
        // follows the push so that its listeners can find the new tag.
        c.Side->ShowFlameTagsList.push_back(MyString::ToText(tag));
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_CheckCardFlame);
    }
}
void RemoveShowFlameTags(const ActionContext& c) {
    auto& tags = c.Side->ShowFlameTagsList;
    for (const auto& tag : c.Row->RemoveShowFlameTags) {
        // Erases one occurrence: a tag added twice stays until a second removal. The event is sent
        // even when the tag was not found.
        if (auto it = std::find(tags.begin(), tags.end(), MyString::ToText(tag)); it != tags.end()) tags.erase(it);
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_CheckCardFlame);
    }
}
void EnhanceOffence(const ActionContext& c) {
    if (!c.Row->EnhancePlayerOffenceProperties || !c.Side->OffenceProperties) return;
    c.Row->EnhancePlayerOffenceProperties->Calculate(*c.Side->OffenceProperties);
    // The changed properties stay in place while the side waits for the outcome; only the redraw
    // of the hand is skipped.
    if (c.Side->IsWaitingWinLose) return;
    for (Card* card : c.Side->Hand)
        if (card) card->RefreshCardInfo();
}

// [currency id, amount range, optional "multiply by efficiency"]; false for a list too short to use.
bool MoneyAmount(const ActionContext& c, const std::vector<MyStringPtr>& list, std::string_view field,
                 std::string& id, int& amount) {
    if (list.empty()) return false;
    if (list.size() < 2) {
        LogBadField(c, field, "needs a currency id and an amount");
        return false;
    }
    id = MyString::ToText(list[0]);
    // Stays null if the conversion throws, so a thrown error and a null result end in the same
    // logged refusal below.
    std::shared_ptr<RandomInt> range;
    try {
        range = CellConvert::MyChangeType<std::shared_ptr<RandomInt>>(std::any(MyString::ToText(list[1])));
    } catch (const std::exception&) {
    }
    if (!range) {
        LogBadField(c, field, "the amount is not a whole-number range");
        return false;
    }
    // The range is read once, so the wallet change and the visual effect in the callers use the
    // same number. If it gives 10 at efficiency 0.5, a true third element makes it 5; otherwise it
    // stays 10.
    amount = range->GetValue();
    if (list.size() > 2 && CellConvert::ToBool(MyString::ToText(list[2])))
        amount = Util::Float2Int(EfficiencyOf(c) * static_cast<float>(amount));
    return true;
}
// The opponent's wallet refuses a currency it does not hold; that is bad data, not a reason to end the step.
bool Held(const ActionContext& c, std::string_view field, Player* side, const std::string& id, int& held) {
    // Only the missing-currency exception is handled; any other passes through. On failure `held`
    // keeps its earlier value, so callers must test the result first.
    try {
        held = side->GetMoney(id);
        return true;
    } catch (const std::out_of_range&) {
        LogBadField(c, field, fmt::format("a side's wallet holds no currency \"{}\"", id));
        return false;
    }
}
void StealMoneyForSide(const ActionContext& c) { ToPlayerActions::StealMoney(c, c.Side->GetOpponentPlayer(), c.Side); }
void AddMoney(const ActionContext& c) {
    std::string id;
    int amount = 0, own = 0;
    // `own` is not used afterwards: the call is there to confirm that the wallet knows the
    // currency before money is added.
    if (!MoneyAmount(c, c.Row->AddMoney, "AddMoney", id, amount) || !Held(c, "AddMoney", c.Side, id, own)) return;
    c.Side->AddMoney(id, amount);
    // Zero and negative amounts have already been applied to the wallet; only a gain is animated.
    if (amount < 1) return;
    // The gain flies out of the card-list panel.
    platform::Vector3 from{};
    // Without the panel the animation starts from the default position.
    if (auto* panel = UIPanelShowCards::Get()) from = panel->transform()->position();
    VFXManager::Instance().PlayAddMoneyVFX(from, c.Side, id, amount);
}

// Run rewards go to the human side only.
void AddStrangelet(const ActionContext& c) {
    // The saved data may be absent, so it is tested before the amount is read from its range.
    if (c.Row->AddStrangelet && c.Side->IsMainPlayer() && UserData::Data)
        UserData::Data->AddStrangelet(c.Row->AddStrangelet->GetValue());
}
void AddChronoWeaponExp(const ActionContext& c) {
    if (c.Row->AddEXPToChronoWeapon && c.Side->IsMainPlayer())
        BattleManager::Instance().TempChronoWeaponsEXP += c.Row->AddEXPToChronoWeapon->GetValue();
}
void GainTeches(const ActionContext& c) {
    if (!c.Side->IsMainPlayer()) return;
    // The number is how often the tech is acquired: 2 makes two calls, 0 or less makes none. The
    // null test stands in the loop condition so that it comes before the pair is read.
    for (const auto& pair : c.Row->GainTeches)
        for (int i = 0; pair && i < MyInt::ToIntOrZero(pair->Int); ++i)
            StrategyManager::Instance().AcquireTech(MyString::ToText(pair->Str));
}
}  // namespace

void StealMoney(const ActionContext& c, Player* victim, Player* gainer) {
    std::string id;
    int amount = 0, held = 0, own = 0;
    if (!MoneyAmount(c, c.Row->StealMoney, "StealMoney", id, amount)) return;
    // Both wallets are checked before either changes, so a currency missing on one side cannot
    // leave money taken but not given.
    if (!victim || !gainer || !Held(c, "StealMoney", victim, id, held) || !Held(c, "StealMoney", gainer, id, own))
        return;
    // A theft cannot exceed what the victim holds: asking 50 of 30 moves 30, and a negative
    // request moves 0. The same number is then taken and given, so the total is unchanged.
    // `std::clamp` needs `held` to be at least 0.
    amount = std::clamp(amount, 0, held);
    victim->AddMoney(id, -amount);
    gainer->AddMoney(id, amount);
    VFXManager::Instance().PlayMoneyStolenVFX(gainer, victim, id, amount);
}

// Each column must be the one its function reads, as it decides when the action applies. These
// single actions are reused in the lists below.
Action AddHandLimitAction() { return AtOnce(AddHandLimit, &Row::AddHandLimit); }
Action AddLongBandwidthLimitAction() { return AtOnce(AddLongBandwidthLimit, &Row::AddLongBandwidthLimit); }
Action AddLongBandwidthAction() { return AtOnce(AddLongBandwidth, &Row::AddLongBandwidth); }
Action AddShortBandwidthAction() { return AtOnce(AddShortBandwidth, &Row::AddShortBandwidth); }
Action RecyclePileAction() { return AtOnce(RecyclePile, &Row::IsRecyclePile); }
Action ClearCastAxisRecordAction() { return AtOnce(ClearCastAxisRecord, &Row::ClearPlayerCastAxisRecord); }
Action RotateCastAxisAction() { return AtOnce(RotateCastAxis, &Row::RotateCastAxis); }
Action AddMoneyAction() { return AtOnce(AddMoney, &Row::AddMoney); }

Actions HandAndBandwidth() {
    return {AddHandLimitAction(),      AddLongBandwidthLimitAction(), AddLongBandwidthAction(),
            AddShortBandwidthAction(), RecyclePileAction(),           AtOnce(ClearAllFog, &Row::ClearAllFOW)};
}
Actions SelectorsRadius() { return {AtOnce(AddSelectorsRadius, &Row::AddSelectorsRadius)}; }
Actions TurnAndCastAxis() {
    return {AtOnce(EndPlayerTurn, &Row::EndPlayerTurn), ClearCastAxisRecordAction(), RotateCastAxisAction()};
}
Actions RefundLists() {
    return {AtOnce(AddRefundOfType, &Row::AddCardsOfTypeToListOfRefundBandwidthCost),
            AtOnce(RemoveRefundOfType, &Row::RemoveCardsOfTypeFromListOfRefundBandwidthCost),
            AtOnce(AddRefundOfRank, &Row::AddCardsOfRankToListOfRefundBandwidthCost),
            AtOnce(RemoveRefundOfRank, &Row::RemoveCardsOfRankFromListOfRefundBandwidthCost),
            AtOnce(AddRefundOfProfession, &Row::AddCardsOfProfessionToListOfRefundBandwidthCost),
            AtOnce(RemoveRefundOfProfession, &Row::RemoveCardsOfProfessionFromListOfRefundBandwidthCost)};
}
Actions FlameTags() {
    return {AtOnce(AddShowFlameTags, &Row::AddShowFlameTags), AtOnce(RemoveShowFlameTags, &Row::RemoveShowFlameTags)};
}
Actions OffenceMoneyAndTechs() {
    return {AtOnce(EnhanceOffence, &Row::EnhancePlayerOffenceProperties),
            AtOnce(StealMoneyForSide, &Row::StealMoney),
            AddMoneyAction(),
            AtOnce(AddStrangelet, &Row::AddStrangelet),
            AtOnce(AddChronoWeaponExp, &Row::AddEXPToChronoWeapon),
            AtOnce(GainTeches, &Row::GainTeches)};
}

}  // namespace ToPlayerActions
