/*
 * Builds five fixed, ordered lists of actions from groups that other modules supply, and narrows
 * them for each effect row to the actions the row asks for. ActionsFor is the way in: it filters
 * all five lists the first time a row is seen, keeps the result under the row's address, and later
 * hands back the wanted table from there. A process-wide switch bypasses the filter and gives the
 * full lists. Beside this stand small lookups on the action context, and the audio and battlefield
 * steps, the latter chained through callbacks.
 */
#include "effects/EffectActions.h"

#include <array>
#include <unordered_map>

#include "battle/StageManager.h"
#include "battle/BattleManager.h"
#include "battlefield/FogOfWarManager.h"
#include "core/ExtendFunc.h"
#include "core/Logger.h"
#include "core/Util.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/cells/WarheadInfo.h"
#include "data/tables/ConfigEffect.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "effects/OnLocationActions.h"
#include "effects/OnUnitActions.h"
#include "effects/ToPlayerActions.h"
#include "platform/engine/WorldState.h"
#include "platform/text/Format.h"
#include "presentation/AudioManager.h"
#include "save/SaveData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "units/ChainDamageCalculator.h"
#include "units/Durable.h"
#include "units/Warhead.h"
#include "units/Weapon.h"

namespace {

// Null when there is no save data, when the selected node is not found, or when the node carries
// no miracle; the caller then passes an empty list on.
std::shared_ptr<StringIntPair> SelectedNodeMiracle() {
    if (!SaveData::Data) return nullptr;
    StarNode* node = StarNodeManager::Instance().GetNode(SaveData::Data->StarNodeSelected);
    return node ? node->Miracle : nullptr;
}

}  // namespace

namespace EffectActions {

// Falls back to 1 when the context has no effect of its own.
float EfficiencyOf(const ActionContext& c) { return c.Self ? c.Self->Efficiency : 1.0f; }

// The row is read without a test, so the context must carry one. The text comes out in the form:
// Effect "id" field name: what.
void LogBadField(const ActionContext& c, std::string_view field, std::string_view what) {
    Logger::LogError(fmt::format("Effect \"{}\" field {}: {}", c.Row->ID, field, what));
}

// Gives the attacker even if it is dead, and null when there is no execution or no handle. The
// handle's own target is passed on as it is, so callers still have to test the result.
Unit* AttackerOf(const ActionContext& c) {
    return c.Exe && c.Exe->Attacker ? c.Exe->Attacker->Target : nullptr;
}

// The handle is followed only after IsUnitDead has answered false, so this counts on that function
// reporting an empty handle as dead.
Unit* LivingAttackerOf(const ActionContext& c) {
    return c.Exe && !Effect::IsUnitDead(c.Exe->Attacker) ? c.Exe->Attacker->Target : nullptr;
}

// Rests on IsUnitDead for an empty handle in the same way; the target comes straight from the
// context, so no execution is needed.
Unit* LivingTargetOf(const ActionContext& c) { return Effect::IsUnitDead(c.Target) ? nullptr : c.Target->Target; }

namespace {
// One table of several groups, in the order listed.
std::vector<Action> Joined(std::initializer_list<std::vector<Action>> groups) {
    // Elements of an initializer list are const, so the actions are copied into the result, group
    // after group.
    std::vector<Action> all;
    for (const auto& group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}
}  // namespace

const std::vector<Action>& ToPlayerSideActions() {
    using namespace ToPlayerActions;
    // Built on the first call and constant from then on. The filtered tables hold addresses of
    // these elements, so the vector must never grow or be rebuilt afterwards. The same holds for
    // the four lists below.
    static const std::vector<Action> actions = Joined({
        HandAndBandwidth(),                         // 1
        AttachWorldEnhancements(),                  // 2
        RemoveWorldEnhancementsRandomly(),          // 3
        EstablishLinkBetweenAttackerAndPosition(),  // 4
        ChangeCastCardRank(),                       // 5
        DiscardAllHand(),                           // 6
        AddCardsTo(),                               // 7
        AddRandomCardsOfTypeTo(),                   // 8
        AddRandomCardsWithinProfessionsTo(),        // 9
        DrawCardFromDrawPileDirectly(),             // 10
        StageObjectives(),                          // 11
        TriggerUnitBuff(),                          // 12
        TriggerPlayerWorldEnhancement(),            // 13
        SelectorsRadius(),                          // 14
        StealCardFromPlayer(),                      // 15
        SelectOneCardFromDrawPile(),                // 16
        TurnAndCastAxis(),                          // 17
        Pylons(),                                   // 18
        RefundLists(),                              // 19
        HandCardMarks(),                            // 20
        FlameTags(),                                // 21
        FetchCardsFromExhaustPile(),                // 22
        ExhaustAllCardsOfKind(),                    // 23
        OffenceMoneyAndTechs(),                     // 24
        WinBattle(),                                // 25
    });
    return actions;
}

// After the row's VFX and SFX.
const std::vector<Action>& ToPlayerBattleActions() {
    using namespace ToPlayerActions;
    static const std::vector<Action> actions = Joined({
        AudioState(),    // 1
        BattleField(),   // 2
        ToPlayerActions::AlertLevel(),  // 3
        Messages(),      // 4
        Question(),      // 5
        AcquireItems(),  // 6
        ShowOrHide(),    // 7
        Rewards(),       // 8
        SlowMotion(),    // 9
        MovieView(),     // 10
        Dialog(),        // 11
        Constants(),     // 12
        GuidePanel(),    // 13
    });
    return actions;
}

// After the row's VFX and SFX at the cell.
const std::vector<Action>& LocationActions() {
    using namespace OnLocation;
    // The audio group also stands in the battle list for players; each list holds its own copies,
    // so their addresses differ.
    static const std::vector<Action> actions = Joined({
        ToPlayerActions::AudioState(),      // 1
        CreateUnit(),                       // 2
        CasterResources(),                  // 3
        Weapons(),                          // 4
        CellMarks(),                        // 5
        Fog(),                              // 6
        AttackerAttacksUnit(),              // 7
        Links(),                            // 8
        UnitGroups(),                       // 9
        AttackerFacesCell(),                // 10
        ObjectivesAndWorldEnhancements(),   // 11
        CastAxis(),                         // 12
        BattleAndInterface(),               // 13
    });
    return actions;
}

// Once per listed side of the unit, in list order.
const std::vector<Action>& UnitSideActions() {
    using namespace OnUnit;
    static const std::vector<Action> actions = Joined({
        SideResources(),
        SideWorldAndMoney(),
    });
    return actions;
}

// On the unit, after its sides.
const std::vector<Action>& UnitActions() {
    using namespace OnUnit;
    static const std::vector<Action> actions = Joined({
        // command points, weapons and attack orders
        CommandPoints(),
        ShotsAtUnit(),
        OnUnit::CellMarks(),
        OnUnit::Fog(),
        PylonFeedbackWeapons(),
        AttackOrders(),
        // health
        HealthAndDamage(),
        // the unit fields from AddSpeed on
        MovementRules(),                    // 1
        Properties(),                       // 2
        AttachWorldEnhancementsBySide(),    // 3
        Buffs(),                            // 4
        WeaponsAndGrowth(),                 // 5
        Push(),                             // 6
        OnUnit::Links(),                    // 7
        AddCardsBySide(),                   // 8
        Relatives(),                        // 9
        Control(),                          // 10
        Rescue(),                           // 11
        TriggerUnitBuff(),                  // 12
        Objectives(),                       // 13
        TriggerWorldEnhancementsBySide(),   // 14
        CastAxisBy(),                       // 15
        CastAxisBySide(),                   // 16
        Materials(),                        // 17
        OnUnit::BattleAndInterface(),       // 18
    });
    return actions;
}

namespace {
// Has to match the number of ActionList values, which are cast to and from the indices 0 to 4. A
// new list needs a higher count here and a case in ListOf.
constexpr std::size_t kListCount = 5;

const std::vector<Action>& ListOf(ActionList list) {
    switch (list) {
    case ActionList::ToPlayerSide: return ToPlayerSideActions();
    case ActionList::ToPlayerBattle: return ToPlayerBattleActions();
    case ActionList::Location: return LocationActions();
    case ActionList::UnitSide: return UnitSideActions();
    // Leaves the switch for the return below it, so the function returns a list on every path.
    case ActionList::Unit: break;
    }
    return UnitActions();
}

using Tables = std::array<ActionTable, kListCount>;

// Without a row nothing is filtered and the tables name every action. Filtering keeps the order: a
// row that asks only for the third and seventh action of a list gets a table of those two, third
// first.
Tables TablesOf(const ItemConfigEffect* row) {
    Tables tables;
    for (std::size_t i = 0; i < kListCount; ++i)
        for (const Action& action : ListOf(static_cast<ActionList>(i)))
            if (!row || action.IsAskedBy(*row)) tables[i].push_back(&action);
    return tables;
}

// A row's tables, with the row they were built for: an address freed and taken by another row
// finds its holder gone.
struct RowTables {
    // Weak, so the cache does not keep a row alive; with a shared pointer no entry would ever
    // expire and the sweep in ActionsFor would remove nothing.
    std::weak_ptr<ItemConfigEffect> Row;
    Tables Lists;
};

std::unordered_map<const ItemConfigEffect*, RowTables>& TablesByRow() {
    // Never destroyed: steps may still run while the program's statics go.
    static auto* tables = new std::unordered_map<const ItemConfigEffect*, RowTables>();
    return *tables;
}

bool& IsRunEveryAction() {
    static bool& isEvery = platform::WorldState::Static(false);
    return isEvery;
}
}  // namespace

// The reference points into the cache and survives later insertions, since an unordered_map does
// not move its elements when it rehashes. It ends with the entry, which may be swept or
// overwritten once the row is gone, so callers must hold the row while they use the table.
const ActionTable& ActionsFor(const std::shared_ptr<ItemConfigEffect>& row, ActionList list) {
    const auto index = static_cast<std::size_t>(list);
    if (!row || IsRunEveryAction()) {
        // One unfiltered set serves all rows and also a null row. It is built once and never
        // freed, so it outlasts static destruction.
        static const Tables* every = new Tables(TablesOf(nullptr));
        return (*every)[index];
    }
    auto& tables = TablesByRow();
    auto found = tables.find(row.get());
    // A live entry is used as it is, so columns changed after the first lookup do not alter the
    // table. The size test holds only for powers of two from 64 on: 64 & 63 is 0 and sweeps, 65 &
    // 64 is 64 and does not, and the next sweep comes at 128. The sweep may erase the very entry
    // that was found, so the iterator is not read again until it is reassigned.
    if (found == tables.end() || found->second.Row.expired()) {
        // Rows of former worlds leave entries behind; they go whenever the map doubles.
        if (const std::size_t n = tables.size(); n >= 64 && (n & (n - 1)) == 0)
            std::erase_if(tables, [](const auto& entry) { return entry.second.Row.expired(); });
        // Assigns over a stale entry at the same address; a plain insert would keep the old row's
        // tables.
        found = tables.insert_or_assign(row.get(), RowTables{row, TablesOf(row.get())}).first;
    }
    return found->second.Lists[index];
}

// Takes effect at the next ActionsFor call. Cached tables stay and are used again once the switch
// is off.
void SetRunEveryAction(bool isEvery) { IsRunEveryAction() = isEvery; }

void ChangeAudioState(const ItemConfigEffect& row) {
    // A state needs its group; a shorter list asks for nothing.
    if (row.ChangeAudioState.size() < 2) return;
    AudioManager::Instance().SetState(MyString::ToText(row.ChangeAudioState[0]),
                                      MyString::ToText(row.ChangeAudioState[1]));
}

// The pass-wide battlefield columns, one after the other, then `done`.
void ExpandBattleField(const std::shared_ptr<ItemConfigEffect>& row, std::function<void()> done) {
    // The second stage, run after the first expansion or directly when there is none. Row and
    // callback are captured by value, so they stay valid if the battle manager calls back after
    // this function has returned.
    auto ofCurrentMap = [row, done] {
        if (!MyBool::IsTrue(row->ExpandBattleFieldOfCurrentMap)) {
            done();
            return;
        }
        // The fog is dealt with before the callback, so whatever follows already sees its final
        // state.
        BattleManager::Instance().ExpandBattleField([done] {
            // A minefield keeps its fog over the new cells: the mines are found under it.
            if (!StarNodeManager::Instance().IsInGuideGalaxy && !StageManager::Instance().IsMineKillerStage())
                FogOfWarManager::Instance().ClearAllFog();
            done();
        });
    };
    // With neither column set, the callback runs before this function returns.
    if (row->ExpandBattleField.empty()) {
        ofCurrentMap();
        return;
    }
    std::vector<std::shared_ptr<StringIntPair>> miracles;
    if (auto miracle = SelectedNodeMiracle()) miracles.push_back(miracle);
    // Only the first entry of the column is used, passed as a list of one.
    BattleManager::Instance().ExpandBattleField({MyString::ToText(row->ExpandBattleField.front())}, miracles,
                                                ofCurrentMap);
}

}  // namespace EffectActions
