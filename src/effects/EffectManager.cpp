#include "effects/EffectManager.h"

#include <algorithm>
#include "platform/text/Format.h"

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "cards/Card.h"
#include "battlefield/FogOfWarManager.h"
#include "battlefield/HexCell.h"
#include "core/ExtendFunc.h"
#include "core/Util.h"
#include "data/cells/WarheadInfo.h"
#include "effects/EffectActions.h"
#include "effects/Filter.h"
#include "effects/Selector.h"
#include "units/ChainDamageCalculator.h"
#include "units/Durable.h"
#include "units/Unit.h"
#include "units/Warhead.h"
#include "units/Weapon.h"
#include "platform/engine/Log.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/TernaryBool.h"
#include "data/TranslatedString.h"
#include "data/tables/ConfigEffect.h"
#include "save/SaveData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"

namespace {
// Whether a column of an effect row asks for anything: a true flag, a number not 0, a text, a list.
bool IsSet(const MyBoolPtr& v) { return v && MyBool::ToBool(v); }
bool IsSet(const MyIntPtr& v) { return v && MyInt::ToInt(v) != 0; }
bool IsSet(const MyFloatPtr& v) { return v && MyFloat::ToFloat(v) != 0; }
bool IsSet(const MyStringPtr& v) { return !MyString::ToText(v).empty(); }
bool IsSet(const std::shared_ptr<TranslatedString>& v) { return v && v->IsValid(); }
bool IsSet(const std::shared_ptr<TernaryBool>& v) { return v && v->TBool().has_value(); }
template <class T>
bool IsSet(const std::shared_ptr<T>& v) {
    return v != nullptr;
}
template <class T>
bool IsSet(const std::vector<T>& v) {
    return !v.empty();
}

// The columns the stand-in runs: the battlefield ones and the damage to units.
constexpr std::string_view kColumnsRun[] = {"ExpandBattleField",
                                            "ExpandBattleFieldOfCurrentMap",
                                            "Damage",
                                            "IsDamageWithMaxHP",
                                            "IsDamageWithLostHP",
                                            "IsDamageIgnoringAttackerUnitStrength",
                                            "IsAddEffeciencyToDamageInsteadMultipleByEffeciency",
                                            "IsForceDamageEnhancedByCardAndPlayerOffenceProperty",
                                            "IsSilentDamage"};
bool IsRun(std::string_view column) {
    return std::find(std::begin(kColumnsRun), std::end(kColumnsRun), column) != std::end(kColumnsRun);
}

// Only some columns run until the effect pipeline comes; each other column that asks for
// something is named once, so a row that seems to do nothing says why.
void WarnAboutColumnsNotRun(const ItemConfigEffect& row) {
    auto warn = [&row](const char* column) {
        platform::Log::Warning(fmt::format("EffectManager: effect \"{}\" column {} does not run yet", row.ID, column));
    };
#define ROW_BEGIN(Row, Parent)
#define COL(T, N) \
    if (!IsRun(#N) && IsSet(row.N)) warn(#N);
#define COL_ARRAY(T, N) COL(T, N)
#define ROW_END(Row)
#define TABLE(Table, Row)
#include "data/columns/EffectColumns.def"
#undef ROW_BEGIN
#undef COL
#undef COL_ARRAY
#undef ROW_END
#undef TABLE
}

// The row's damage on every unit the filter keeps on the selected cells, one after another.
void DamageSelectedUnits(const EffectActions::DamageOrder& order, const std::string& selectorID, const std::string& filterID,
                         HexCell* targetCell, Unit* unitSelf, std::function<void()> done) {
    if (!order.Row->Damage) return done();
    Filter filter(filterID);
    auto targets = std::make_shared<std::vector<Unit::UnitHandle>>();
    for (HexCell* cell : Selector(selectorID).SelectCells(order.Caster, targetCell, order.Attacker ? order.Attacker->Target : nullptr)) {
        auto units = cell ? cell->AllUnits() : nullptr;
        if (!units) continue;
        for (Unit* unit : *units)
            if (Unit* kept = filter.FilterUnit(unit, unitSelf, order.Caster)) targets->push_back(kept->Pointer);
    }
    auto next = std::make_shared<std::function<void(std::size_t)>>();
    *next = [order, targets, done, weakNext = std::weak_ptr(next)](std::size_t i) {
        if (i >= targets->size()) return done();
        auto self = weakNext.lock();
        auto again = [self, i] {
            if (self) (*self)(i + 1);
        };
        const auto& handle = (*targets)[i];
        // A unit killed by an earlier hit of this pass is skipped.
        if (!handle || !handle->Target || handle->Target->IsDead() || !handle->Target->Health) return again();
        EffectActions::Damage(order, handle->Target, again);
    };
    // Each step holds the walk alive through the callback it hands on.
    (*next)(0);
}

std::shared_ptr<ItemConfigEffect> EffectRow(const std::string& id) {
    auto& configs = ConfigManager::Instance();
    if (!configs.IsRegistered("ConfigEffect")) return nullptr;
    auto* table = configs.GetConfig<ConfigEffect>();
    auto row = table ? table->GetItem(id) : nullptr;
    return row && row->ID == id ? row : nullptr;
}

bool StartsWithPlayer(const std::string& targetType) { return targetType.starts_with("Player"); }

// The cells and units the execution acts on, how many targets it counts and whether targets of the
// row's kind exist.
void SelectTargets(EffectExecuteStruct& e, const std::shared_ptr<ItemConfigEffect>& row) {
    const std::string targetType = row ? MyString::ToText(row->TargetType) : std::string();
    e.ToPlayerEffectsCount = StartsWithPlayer(targetType) ? 1 : 0;
    Unit* self = e.UnitSelf && e.UnitSelf->Target ? e.UnitSelf->Target
                 : e.Attacker                      ? e.Attacker->Target
                                                   : nullptr;
    if (!e.SelectorID.empty()) e.SelectedCells = Selector(e.SelectorID).SelectCells(e.Caster, e.TargetCell, self);
    if (!e.FilterID.empty()) {
        Filter filter(e.FilterID);
        for (HexCell* cell : e.SelectedCells) {
            auto units = cell ? cell->AllUnits() : nullptr;
            if (!units) continue;
            for (Unit* unit : *units)
                if (Unit* kept = filter.FilterUnit(unit, self, e.Caster)) e.FilteredUnits.push_back(kept->Pointer);
        }
    }
    e.AllEffectsCount = e.ToPlayerEffectsCount + static_cast<int>(e.SelectedCells.size() + e.FilteredUnits.size());
    e.WillCreateAtLeastOneEffect = e.AllEffectsCount > 0;
    const bool isSuccessful = e.ToPlayerEffectsCount > 0 ||
                              (!e.SelectedCells.empty() && targetType == "Location") ||
                              (!e.FilteredUnits.empty() && targetType == "Unit");
    e.Result = isSuccessful ? EEffectExecuteResult::Successful : EEffectExecuteResult::Fail;
}
}  // namespace

void EffectExecuteStruct::Finish() {
    if (IsFinished || IsStopped) return;
    IsFinished = true;
    auto& running = EffectManager::Instance().Running;
    // Keep this execution alive while its callback runs: the callback may start the next one.
    std::shared_ptr<EffectExecuteStruct> self;
    for (auto& e : running)
        if (e.get() == this) self = e;
    std::erase_if(running, [this](const auto& e) { return e.get() == this; });
    auto callback = std::move(FinishCallback);
    LeaveSourceCard();
    if (callback) callback();
}

void EffectExecuteStruct::Stop() {
    if (IsStopped) return;
    IsStopped = true;
    FinishCallback = nullptr;
    SelectedCells.clear();
    FilteredUnits.clear();
    LeaveSourceCard();
}

void EffectExecuteStruct::LeaveSourceCard() {
    Card* card = SourceCardPointer && SourceCardPointer->Target ? SourceCard : nullptr;
    SourceCardPointer.reset();
    if (card) card->RemoveJoinedEffect(this);
}

Player* EffectManager::ResolveCaster(const std::string& setCasterPlayer, Player* caster) {
    if (setCasterPlayer.empty()) return caster;
    if (setCasterPlayer == "CurrentRoundPlayer") {
        Round* round = TurnManager::Instance().CurrentRound;
        return round ? round->GetCurrentParticipant() : nullptr;
    }
    if (setCasterPlayer == "OpponentOfCurrentCaster") return caster ? caster->GetOpponentPlayer() : nullptr;
    return PlayerManager::Instance().GetPlayerWithOwnership(setCasterPlayer);
}

void EffectManager::StopEffect(const std::shared_ptr<EffectExecuteStruct>& effect) {
    if (!effect) return;
    effect->Stop();
    std::erase(Running, effect);
}

std::shared_ptr<EffectExecuteStruct> EffectManager::CreateEffect(
    const std::string& selectorID, const std::string& filterID, const std::string& effectID, HexCell* targetCell,
    Player* caster, Card* source, Unit* attacker, float efficiency, Unit* unitSelf, Weapon* launcher,
    std::function<void()> afterSelectNFilterCallback, std::function<void()> finishCallback) {
    if (effectID.empty() || !caster) return nullptr;
    auto e = std::make_shared<EffectExecuteStruct>();
    auto row = EffectRow(effectID);
    e->SelectorID = selectorID;
    e->FilterID = filterID;
    e->EffectID = effectID;
    e->TargetCell = targetCell;
    e->OriginalCaster = caster;
    caster = row ? ResolveCaster(MyString::ToText(row->SetCasterPlayer), caster) : caster;
    e->Caster = caster;
    e->OriginalEfficiency = efficiency;
    e->Efficiency = efficiency;
    if (attacker) e->Attacker = attacker->Pointer;
    if (unitSelf) e->UnitSelf = unitSelf->Pointer;
    e->Launcher = launcher;
    if (source) {
        e->SourceCard = source;
        e->SourceCardPointer = source->Pointer;
        e->SourceCardConfig = source->ConfigLine;
        source->AddJoinedEffect(e.get());
    }
    e->FinishCallback = std::move(finishCallback);
    Running.push_back(e);
    Created.push_back(e);
    if (row) SelectTargets(*e, row);
    if (afterSelectNFilterCallback) afterSelectNFilterCallback();
    if (!row) {
        if (!IsHoldingExecutions) e->Finish();
        return e;
    }
    WarnAboutColumnsNotRun(*row);
    std::weak_ptr<EffectExecuteStruct> weak = e;
    EffectActions::DamageOrder order{row, caster, source, attacker ? attacker->Pointer : nullptr, launcher, efficiency};
    DamageSelectedUnits(order, selectorID, filterID, targetCell, unitSelf, [weak, row] {
        EffectActions::ExpandBattleField(row, [weak] {
            if (auto running = weak.lock(); running && !EffectManager::Instance().IsHoldingExecutions)
                running->Finish();
        });
    });
    return e;
}

bool EffectManager::PredictIfEffectIsSuccessfulToCreate(const std::string& selectorID, const std::string& filterID,
                                                        const std::string& effectID, HexCell* targetCell, Unit* unitSelf,
                                                        Player* side) const {
    if (effectID.empty()) return false;
    auto row = EffectRow(effectID);
    // Without its row the effect is judged by its side and cell alone.
    if (!row) return targetCell && side;
    const std::string targetType = MyString::ToText(row->TargetType);
    if (StartsWithPlayer(targetType)) return true;
    EffectExecuteStruct probe;
    probe.SelectorID = selectorID;
    probe.FilterID = filterID;
    probe.TargetCell = targetCell;
    probe.Caster = ResolveCaster(MyString::ToText(row->SetCasterPlayer), side);
    if (unitSelf) probe.UnitSelf = unitSelf->Pointer;
    SelectTargets(probe, row);
    if (probe.SelectedCells.empty()) return false;
    if (targetType.empty() || targetType == "Location") return true;
    return !probe.FilteredUnits.empty() && targetType == "Unit";
}

void EffectManager::ClearAllEffects() {
    for (const auto& e : Running) e->Stop();
    Running.clear();
    Created.clear();
}
