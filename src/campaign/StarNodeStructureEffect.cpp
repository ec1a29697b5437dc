/*
 * Runs one configured structure effect for a structure at a given strength and moment. The static
 * Trigger logs the call, looks up the row and passes control to the member Trigger, which checks
 * the moment, settles the strength and calls RunActions. Chained rows go back through the static
 * Trigger with the same owner and moment, so each is logged and checked against its own
 * ExecuteWhen. Money and healing are left out while a saved map loads; the other actions run again
 * then. Rebuilds come last, because they take structures off the map and put them back.
 */
#include "campaign/StarNodeStructureEffect.h"

#include <utility>

#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "campaign/UIMoneyContent.h"
#include "campaign/UIMoneyIcon.h"
#include "core/Logger.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/ConfigVal.h"
#include "data/MyValue.h"
#include "data/StringFloatPair.h"
#include "data/StringIntPair.h"
#include "data/TernaryBool.h"
#include "data/cells/BuffAndStacks.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "effects/WorldEnhancementBarStrategy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/text/Format.h"
#include "platform/widgets/RectTransform.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/StarNodeStructure.h"
#include "starmap/UIPanelBanner.h"

namespace {

// The banner's counter of a currency, which a money fly-out heads for; none without one.
platform::Transform* BannerMoneyIcon(const std::string& currency) {
    // The banner, its money content or the icon parent may each be absent; the result is then null
    // and the fly-out has no target.
    UIPanelBanner* banner = UIPanelBanner::Get();
    UIMoneyContent* content = banner ? banner->MoneyContent : nullptr;
    platform::Transform* icons = content && content->Content ? content->Content->transform() : nullptr;
    if (!icons) return nullptr;
    for (int i = 0; i < icons->childCount(); ++i) {
        platform::Transform* child = icons->GetChild(i);
        auto* icon = child ? child->gameObject()->GetComponent<UIMoneyIcon>() : nullptr;
        if (icon && icon->ConfigLine && icon->ConfigLine->ID == currency) return child;
    }
    return nullptr;
}

// The banner's health figure, which a heal's fly-out goes to.
platform::Transform* BannerHealthFigure() {
    UIPanelBanner* banner = UIPanelBanner::Get();
    return banner && banner->HPNow ? banner->HPNow->transform() : nullptr;
}

// Cells may hold fewer texts than their full form; a position past the end reads as empty, which
// the callers take as "not given".
std::string TextAt(const std::vector<MyStringPtr>& cell, size_t at) {
    return at < cell.size() ? MyString::ToText(cell[at]) : std::string();
}

}  // namespace

std::unique_ptr<StarNodeStructureEffect> StarNodeStructureEffect::Trigger(const std::string& id,
                                                                          StarNodeStructure* structure,
                                                                          float efficiency, const std::string& when) {
    const std::string row = structure && structure->ConfigLine ? structure->ConfigLine->ID : std::string();
    // Logged before the row is looked up or its moment compared, so calls that end up doing
    // nothing are listed too.
    Triggered.push_back({id, row, efficiency, when});
    auto effect = std::make_unique<StarNodeStructureEffect>();
    effect->Init(id, structure);
    effect->Trigger(efficiency, when);
    return effect;
}

void StarNodeStructureEffect::Init(const std::string& id, StarNodeStructure* structure) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigStructureEffect>();
    // Without the table the row stays null, and the member Trigger then returns at once.
    ConfigLine = table ? table->GetItem(id) : nullptr;
    Owner = structure;
}

void StarNodeStructureEffect::TriggerAnother(const std::string& id, float efficiency, const std::string& when) const {
    // An empty id ends the chain. The new effect is destroyed as soon as it has run, since the
    // returned pointer is dropped.
    if (!id.empty()) Trigger(id, Owner, efficiency, when);
}

void StarNodeStructureEffect::Trigger(float efficiency, const std::string& when) {
    // A row answers only to the moment it names; on a mismatch its branches and sub-effects are
    // skipped as well.
    if (!ConfigLine || MyString::ToText(ConfigLine->ExecuteWhen) != when) return;
    const ItemConfigStructureEffect& row = *ConfigLine;
    // The custom text gives a change that is added to the strength, not a replacement. With
    // strength 1 and a change of 0.5, the thresholds, actions and chained rows below all work with
    // 1.5.
    if (const std::string custom = MyString::ToText(row.CustomEfficiency); !custom.empty())
        efficiency += Util::GetDeltaNumber(custom, efficiency);
    // Both comparisons are strict, so a strength equal to the limit starts neither branch. The
    // branches do not exclude each other: with "above 1" and "below 3", a strength of 2 runs both.
    // They come before the zero check, so a strength of 0 can still branch.
    if (const auto& above = row.ExecuteAnotherIfEfficiencyGreaterThan; above && efficiency > ValueOr(above->Float))
        TriggerAnother(MyString::ToText(above->Str), efficiency, when);
    if (const auto& below = row.ExecuteAnotherIfEfficiencyLessThan; below && efficiency < ValueOr(below->Float))
        TriggerAnother(MyString::ToText(below->Str), efficiency, when);
    // Switches, SetVal and rebuilds do not scale with the strength, so without this stop they
    // would take full effect at strength 0. The row's flag allows exactly that.
    if (!ValueOr(row.IsContinueIfEfficiencyEqualToZero) && Util::IsApproximately(efficiency, 0.0f)) return;
    RunActions(efficiency, when);
    // Sub-effects start from the adjusted strength and may change it again with their own custom
    // text, each from the same starting value.
    for (const auto& id : row.SubEffects) TriggerAnother(MyString::ToText(id), efficiency, when);
}

void StarNodeStructureEffect::RunActions(float efficiency, const std::string& when) {
    const ItemConfigStructureEffect& row = *ConfigLine;
    StarNode* node = Owner ? Owner->Owner : nullptr;
    auto& strategy = StrategyManager::Instance();
    // A saved galaxy being loaded places its structures again: what they paid out is in the save.
    const bool isLoading = StarNodeManager::Instance().IsLoadingStarNodes;

    // Not held back while loading, so placing the saved structures again supplies their power
    // again. The conversion to int follows the multiplication: 2 power at strength 1.5 gives 3.
    if (const int power = ValueOr(row.AddElectricPower); power != 0 && node)
        for (StarNode* near : node->GetNodesInDistance(ValueOr(row.AddElectricPowerDistance)))
            near->AddElectricPower(Util::Float2Int(efficiency * static_cast<float>(power)));

    if (!row.AddMoney.empty() && !isLoading) {
        MoneyManager::Instance().AddMoney(row.AddMoney, efficiency);
        // Every entry of the cell is paid, but the fly-out has room for one currency, so it shows
        // the first: 50 at strength 1.5 is shown as 75.
        const auto& first = row.AddMoney.front();
        if (node && first) {
            const std::string currency = MyString::ToText(first->Str);
            node->ShowGetResourcesAnimInfo = StringIntPair::From(
                currency, Util::Float2Int(efficiency * static_cast<float>(ValueOr(first->Int))));
            node->ShowGetResourcesAnimTarget = BannerMoneyIcon(currency);
        }
    }

    if (const std::string heal = MyString::ToText(row.Heal); !heal.empty() && !isLoading) {
        const int gained = strategy.AddPlayerHealth(heal, efficiency);
        if (node) {
            // The node holds a single fly-out, so a row that pays money and heals shows the heal.
            // The figure is the change before health is clamped, and can exceed what the player
            // really gained.
            node->ShowGetResourcesAnimInfo = StringIntPair::From("main_money_5", gained);
            node->ShowGetResourcesAnimTarget = BannerHealthFigure();
        }
    }

    // The stacks already granted are read afresh for each entry, so the increase is worked out
    // from the current count.
    for (const auto& entry : row.AddFreeWorldEnhancement) {
        if (!entry) continue;
        const std::string id = MyString::ToText(entry->BuffID);
        strategy.AddFreeWorldEnhancement(
            id, entry->CalculateIncreasedStacks(strategy.GetFreeWorldEnhancement(id, true), efficiency), true);
    }

    auto& bar = WorldEnhancementBarStrategy::Instance();
    for (const auto& entry : row.AddWorldEnhancementInStrategyAndAddToBattle) {
        if (!entry) continue;
        const std::string id = MyString::ToText(entry->BuffID);
        bar.AddWorldEnhancementStacks(
            id, entry->CalculateIncreasedStacks(bar.GetWorldEnhancementStacks(id, true), efficiency), true);
    }

    // A cell without a value leaves its switch alone; true adds one to the counter and false takes
    // one away. A market opened by two structures therefore stays open when one of them closes it.
    if (auto on = TernaryBool::ValueOf(row.IsOpenBlackMarket)) strategy.ActiveBlackMarket(*on);
    if (auto on = TernaryBool::ValueOf(row.IsOpenBlackMarketRefresh)) strategy.ActiveBlackMarketRefresh(*on);
    if (auto on = TernaryBool::ValueOf(row.IsOpenTechTrading)) strategy.ActiveTechTrading(*on);
    if (auto on = TernaryBool::ValueOf(row.IsOpenBlackMarketUpgrade)) strategy.ActiveBlackMarketUpgrade(*on);

    if (!row.SetVal.empty()) {
        if (row.SetVal.size() < 3) {
            Logger::LogError(fmt::format("Structure effect \"{}\": SetVal needs a constant, a field and a value",
                                             row.ID));
        } else {
            // A value that cannot be set is logged here instead of ending the effect, so the
            // rebuilds below still run.
            try {
                ConfigVal::Set(TextAt(row.SetVal, 0), TextAt(row.SetVal, 1), TextAt(row.SetVal, 2));
            } catch (const std::exception& e) {
                Logger::LogError(fmt::format("Structure effect \"{}\": SetVal {}", row.ID, e.what()));
            }
        }
    }

    // Makes the step that runs between removal and rebuilding from the cell's second text. That
    // text is copied into the closure; if it is missing, the step does nothing and the rebuild
    // still takes place.
    auto between = [this, efficiency, when](const std::vector<MyStringPtr>& cell) {
        return [this, efficiency, when, then = TextAt(cell, 1)] { TriggerAnother(then, efficiency, when); };
    };
    // The first text selects by row id here and by structure type below. A row may fill both
    // cells, in which case the id pass finishes before the type pass begins.
    if (const std::string id = TextAt(row.RebuildSpecificStructrues, 0); !id.empty())
        RebuildStructures([&id](const ItemConfigStructure& s) { return s.ID == id; },
                          between(row.RebuildSpecificStructrues));
    if (const std::string type = TextAt(row.RebuildStructruesOfType, 0); !type.empty())
        RebuildStructures([&type](const ItemConfigStructure& s) { return MyString::ToText(s.Type) == type; },
                          between(row.RebuildStructruesOfType));
}

void StarNodeStructureEffect::RebuildStructures(const std::function<bool(const ItemConfigStructure&)>& which,
                                                const std::function<void()>& between) {
    // Nodes and row ids are gathered before anything changes: the id must outlive the structure it
    // is read from, and the map is not altered while Foreach walks it.
    std::vector<std::pair<StarNode*, std::string>> removed;
    StarNodeManager::Instance().Foreach([&](StarNode* node) {
        const StarNodeStructure* structure = node->Structure.get();
        if (structure && structure->ConfigLine && which(*structure->ConfigLine))
            removed.emplace_back(node, structure->ConfigLine->ID);
    });
    // Removal and building are separate loops on purpose. For nodes A and B the order is remove A,
    // remove B, between, build A, build B; a single loop would let `between` see structures still
    // standing. It also runs when nothing matched.
    for (auto& [node, id] : removed) node->RemoveStructure(true, false);
    if (between) between();
    for (auto& [node, id] : removed) node->BuildStructure(id, true, false, true);
}
