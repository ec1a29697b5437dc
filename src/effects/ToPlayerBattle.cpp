/*
 * Builds the actions through which an effect row changes the battle and the run: objectives, alert
 * level, rewards, items, audio, field size and named constants. Each factory uses Reads to tie a
 * row field to a lambda that gets the context and a done callback. The lambda calls done itself
 * when its work is immediate, or hands it to the manager whose work ends later; each early exit
 * calls it too, because the step waits for it. State lives outside, in the manager singletons and
 * ConfigVal, so the actions hold nothing between runs.
 */
#include "effects/ToPlayerActions.h"

#include <any>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/StageManager.h"
#include "campaign/ItemManager.h"
#include "core/ExtendFunc.h"
#include "core/Logger.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/ConfigVal.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringIntPair.h"
#include "data/TernaryBool.h"
#include "data/tables/ConfigEffect.h"
#include "effects/Effect.h"
#include "platform/text/Format.h"
#include "ui/UICounter.h"
#include "ui/UIManager.h"

namespace ToPlayerActions {

namespace {
using EffectActions::ActionContext;
using Done = std::function<void()>;

void CheckObjectives(Done done) { StageManager::Instance().CheckAllStageObjectives(std::move(done)); }

void ReportBadField(const ActionContext& c, const char* field, const std::string& why) {
    Logger::LogError(fmt::format("Effect \"{}\": {} {}", c.Row->ID, field, why));
}

// A constant changed by name; a missing constant or field is reported and changes nothing.
void SetConstant(const ActionContext& c, const char* field, const std::string& id, const std::string& name,
                 const std::any& value) {
    // The constant's id is looked up first so that an unknown name gets its own message; problems
    // with the field or value come out of Set as exceptions.
    if (!ConfigManager::Instance().GetConfig<ConfigVal>()->IsIDExist(id))
        return ReportBadField(c, field, fmt::format("names no constant \"{}\"", id));
    // An exception from Set ends here as a log line. The calling actions run done() after this
    // function, so letting it through would leave their step unfinished.
    try {
        ConfigVal::Set(id, name, value);
    } catch (const std::exception& e) {
        ReportBadField(c, field, e.what());
    }
}

// The texts of a constant cell that has at least `count` of them; a shorter cell is reported.
std::optional<std::vector<std::string>> ConstantCell(const ActionContext& c, const std::vector<MyStringPtr>& cell,
                                                     const char* field, std::size_t count) {
    // An empty cell means the row does not use the field, so it is passed over without an error,
    // unlike a cell that is too short.
    if (cell.empty()) return std::nullopt;
    // SetVal asks for 3 texts, so a cell of two is logged as needing "a constant, a field and a
    // value" and yields nothing. Texts beyond the count are copied, but the callers read just the
    // first ones.
    if (cell.size() < count) {
        ReportBadField(c, field, fmt::format("needs {} texts: a constant, a field{}", count,
                                             count > 2 ? " and a value" : ""));
        return std::nullopt;
    }
    std::vector<std::string> texts;
    for (const auto& text : cell) texts.push_back(MyString::ToText(text));
    return texts;
}
}  // namespace

Actions AudioState() {
    return {EffectActions::Reads(&ItemConfigEffect::ChangeAudioState, [](const EffectActions::ActionContext& c, std::function<void()> done) {
        EffectActions::ChangeAudioState(*c.Row);
        done();
    })};
}

Actions BattleField() {
    return {EffectActions::Reads(EffectActions::AnyOf(&ItemConfigEffect::ExpandBattleField, &ItemConfigEffect::ExpandBattleFieldOfCurrentMap), [](const EffectActions::ActionContext& c, std::function<void()> done) {
        // One action serves both fields, so the call gets the whole row instead of a single
        // field's value, and takes over done.
        EffectActions::ExpandBattleField(c.Row, std::move(done));
    })};
}

Actions StageObjectives() {
    // The order carries meaning: the objective is added and the counter moved before the general
    // check, which can then take both into account.
    return {
        EffectActions::Reads(&ItemConfigEffect::TriggerSupply, [](const ActionContext& c, Done done) {
            // The pick-up window opens just for a side owned by Player. For other sides the step
            // ends at once instead of waiting for a choice in the interface.
            if (c.Row->TriggerSupply.empty() || c.Side->PlayerOwnership != EPlayerOwnership::Player) return done();
            std::vector<std::string> ids;
            for (const auto& id : c.Row->TriggerSupply) ids.push_back(MyString::ToText(id));
            UIManager::Instance().PopPickUpSupply(ids, nullptr, nullptr, c.Side, std::move(done));
        }),
        EffectActions::Reads(&ItemConfigEffect::AddStageObjective, [](const ActionContext& c, Done done) {
            const std::string id = MyString::ToText(c.Row->AddStageObjective);
            if (id.empty()) return done();
            StageManager::Instance().AddStageObjective(id, std::move(done));
        }),
        AddMiningCounterAction(),
        CheckAllStageObjectivesAction(),
    };
}

Action AddMiningCounterAction() {
    return EffectActions::Reads(&ItemConfigEffect::AddMiningCounter, [](const ActionContext& c, Done done) {
        const int delta = MyInt::ToIntOrZero(c.Row->AddMiningCounter);
        // A zero or absent delta skips the objective check as well as the counter.
        if (delta == 0) return done();
        // The counter may not exist at this moment; the objectives are checked all the same, and
        // that check finishes the step.
        if (UICounter* counter = UICounter::Instance()) counter->AddCounter(delta);
        CheckObjectives(std::move(done));
    });
}

Action CheckAllStageObjectivesAction() {
    return EffectActions::Reads(&ItemConfigEffect::CheckAllStageObjectives, [](const ActionContext& c, Done done) {
        if (!MyBool::IsTrue(c.Row->CheckAllStageObjectives)) return done();
        CheckObjectives(std::move(done));
    });
}

Actions WinBattle() {
    return {EffectActions::Reads(&ItemConfigEffect::WinBattle, [](const ActionContext& c, Done done) {
        // Three outcomes: true makes the opponent lose, false makes the side itself lose, and an
        // unset field or value leaves the battle as it is.
        std::optional<bool> win = c.Row->WinBattle ? c.Row->WinBattle->TBool() : std::nullopt;
        if (win) {
            // Winning needs someone to lose; a side without an opponent decides nothing.
            Player* loser = *win ? c.Side->GetOpponentPlayer() : c.Side;
            if (loser) BattleManager::Instance().PlayerLose(loser);
        }
        done();
    })};
}

Actions AlertLevel() {
    return {
        EffectActions::Reads(&ItemConfigEffect::AddAlertLevelProgress, [](const ActionContext& c, Done done) {
            const int delta = MyInt::ToIntOrZero(c.Row->AddAlertLevelProgress);
            // A negative delta passes through to the manager, while PushAlertLevel below takes
            // positive levels only.
            if (delta == 0) return done();
            // The manager's callback brings an argument that the step has no use for; the lambda
            // drops it and calls done.
            BattleManager::Instance().AddAlertLevelProgress(delta, c.Caster, [done](auto) { done(); });
        }),
        EffectActions::Reads(&ItemConfigEffect::PushAlertLevel, [](const ActionContext& c, Done done) {
            const int level = MyInt::ToIntOrZero(c.Row->PushAlertLevel);
            if (level <= 0) return done();
            BattleManager::Instance().PushAlertLevel(level, c.Caster, [done](auto) { done(); });
        }),
    };
}

Actions AcquireItems() {
    return {EffectActions::Reads(&ItemConfigEffect::AcquireItems, [](const ActionContext& c, Done done) {
        // Ids are acquired in list order, and an id listed twice is acquired twice.
        for (const auto& id : c.Row->AcquireItems) ItemManager::Instance().AcquireItem(MyString::ToText(id), true, true);
        done();
    })};
}

Actions Rewards() {
    return {
        EffectActions::Reads(&ItemConfigEffect::InsertRewards, [](const ActionContext& c, Done done) {
            // The list belongs to StageManager and is appended to, so entries from earlier effects
            // stay and duplicates are kept.
            auto& inserted = StageManager::Instance().InsertedRewardsList;
            for (const auto& id : c.Row->InsertRewards) inserted.push_back(MyString::ToText(id));
            done();
        }),
        EffectActions::Reads(&ItemConfigEffect::InsertRandomRewards, [](const ActionContext& c, Done done) {
            // At most one reward is added per run, drawn by weight; when the draw gives no pair
            // the list stays unchanged.
            if (auto pair = Util::GetRandomWithWeights(c.Row->InsertRandomRewards))
                StageManager::Instance().InsertedRewardsList.push_back(MyString::ToText(pair->Str));
            done();
        }),
    };
}

// SetVal comes first, so if both fields of a row name the same constant and field, the efficiency
// is written last.
Actions Constants() { return {SetValAction(), SetValEqualsToEfficiencyAction()}; }

Action SetValAction() {
    return EffectActions::Reads(&ItemConfigEffect::SetVal, [](const ActionContext& c, Done done) {
        // The three texts are the constant's id, its field and the value. The value goes on as
        // text, and a rejected cell still reaches done() below.
        if (auto set = ConstantCell(c, c.Row->SetVal, "SetVal", 3))
            SetConstant(c, "SetVal", set->at(0), set->at(1), std::any(set->at(2)));
        done();
    });
}

Action SetValEqualsToEfficiencyAction() {
    return EffectActions::Reads(&ItemConfigEffect::SetValEqualsToEfficiency, [](const ActionContext& c, Done done) {
        if (auto set = ConstantCell(c, c.Row->SetValEqualsToEfficiency, "SetValEqualsToEfficiency", 2)) {
            // Without a running effect there is no efficiency to read, and 1 stands in for it.
            const float efficiency = c.Self ? c.Self->Efficiency : 1;
            const std::string& field = set->at(1);
            // An integer takes the efficiency truncated: "Set2.5" on 4 would add a truncated -1.5
            // and leave 3.
            const std::any value = field == "Bool"  ? std::any(efficiency >= 1)
                                   : field == "Int" ? std::any(fmt::format("Set{}", ExtendFunc::ToInt(efficiency)))
                                                    : std::any(fmt::format("Set{}", efficiency));
            SetConstant(c, "SetValEqualsToEfficiency", set->at(0), field, value);
        }
        done();
    });
}

}  // namespace ToPlayerActions
