// The alert level of the running battle: the map's levels, reached once each as the progress rises.
#include <algorithm>

#include "core/SaturatingInt.h"
#include "battle/AlertLevel.h"
#include "battle/BattleManager.h"
#include "battle/StageManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/StepsInOrder.h"
#include "data/ConfigManager.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/tables/SmallTables.h"
#include "effects/EffectManager.h"

namespace {
// A missing row reads as 0. LoadAlertLevelConfigAscent stores found rows only, so this is a
// fallback and not a level of its own.
int Threshold(const std::shared_ptr<ItemConfigAlertLevel>& row) {
    return row ? MyInt::ToInt(row->Threshold) : 0;
}
}  // namespace

// Rebuilds the list of levels still to be reached from the running map and announces it.
// CurrentAlertLevelProgress and ReachedAlertLevelList are left as they are. Without a map the list
// ends up empty and the event still goes out.
void BattleManager::LoadAlertLevelConfigAscent() {
    AscentAlertLevelConfigList.clear();
    auto map = StageManager::Instance().MapConfigLine;
    auto* table = ConfigManager::Instance().GetConfig<ConfigAlertLevel>();
    // An id without a row in the table is skipped, so the list can be shorter than the map's own.
    if (map)
        for (const auto& id : map->AlertLevels)
            if (auto row = table->GetItem(MyString::ToText(id))) AscentAlertLevelConfigList.push_back(row);
    IsThereAnyAlertLevels = map && map->AlertLevels.size() > 1;
    // SetAlertLevel looks at the front entry alone, so the lowest threshold has to stand there.
    // The stable sort keeps levels with equal thresholds in the map's order.
    std::stable_sort(AscentAlertLevelConfigList.begin(), AscentAlertLevelConfigList.end(),
                     [](const auto& a, const auto& b) { return Threshold(a) < Threshold(b); });
    std::vector<ItemConfigAlertLevel*> rows;
    for (const auto& row : AscentAlertLevelConfigList) rows.push_back(row.get());
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_AlertLevelInit, rows,
                                             IsThereAnyAlertLevels);
}

// Takes an absolute progress, not a step. Levels leave the front of the list as their thresholds
// are met, so a later drop in progress doesn't give them back. With thresholds 3, 6 and 10 and
// progress 7, levels 3 and 6 are reached, first with needToNext 6 - 7 = -1, then with 10 - 7 = 3.
void BattleManager::SetAlertLevel(int progress, Player* caster, AlertLevelCallback finishCallback) {
    CurrentAlertLevelProgress = progress;
    auto& bus = GameEventDispatcher::Instance();
    // Nothing new is reached: the event still reports the progress, and the callback gets null
    // instead of an empty list.
    if (AscentAlertLevelConfigList.empty() || progress < Threshold(AscentAlertLevelConfigList.front())) {
        // Before any level is reached the event names none as the level.
        ItemConfigAlertLevel* last = ReachedAlertLevelList.empty() ? nullptr
                                                                    : ReachedAlertLevelList.back()->ConfigLine.get();
        ItemConfigAlertLevel* next =
            AscentAlertLevelConfigList.empty() ? nullptr : AscentAlertLevelConfigList.front().get();
        // Progress 4 against threshold 6 leaves 2. When no level is left the number is -1 and the
        // next row is null.
        int needToNext = next ? SaturatingInt::Sub(Threshold(AscentAlertLevelConfigList.front()), progress) : -1;
        bus.Dispatch(CommonValue::GameEvent_GamePlay_AlertLevelProgressChanged, last, needToNext, next);
        if (finishCallback) finishCallback(nullptr);
        return;
    }
    // Shared between the steps and the final callback, because an effect may finish after this
    // method has returned.
    auto reached = std::make_shared<AlertLevelList>();
    // Each level's effect completes before the next level is reached.
    RunStepsInOrder(
        [this, progress, caster, reached](std::size_t, std::function<void()> next) {
            // Looks at the live list on each step, since an effect may have taken levels off it in
            // the meantime.
            if (AscentAlertLevelConfigList.empty() || progress < Threshold(AscentAlertLevelConfigList.front()))
                return false;
            auto row = AscentAlertLevelConfigList.front();
            // The level is taken off and recorded before the event and the effect run, so an alert
            // change started by either can't reach it a second time.
            AscentAlertLevelConfigList.erase(AscentAlertLevelConfigList.begin());
            auto level = std::make_shared<AlertLevel>(row);
            reached->push_back(level);
            ReachedAlertLevelList.push_back(level);
            ItemConfigAlertLevel* following =
                AscentAlertLevelConfigList.empty() ? nullptr : AscentAlertLevelConfigList.front().get();
            int needToNext = following ? Threshold(AscentAlertLevelConfigList.front()) - progress : -1;
            GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_AlertLevelProgressChanged,
                                                     row.get(), needToNext, following);
            std::string effect = MyString::ToText(row->Effect);
            // With no effect there is nothing to wait for, so the step itself moves the sequence
            // on.
            if (effect.empty()) {
                next();
                return true;
            }
            EffectManager::Instance().CreateEffectsToBattleField(
                MyString::ToText(row->Selector), MyString::ToText(row->Filter), EffectManager::Ids{effect}, caster,
                nullptr, nullptr, 1, nullptr, [next](const auto&) { next(); });
            return true;
        },
        [finishCallback, reached] {
            // Hands over the levels of this call only; ReachedAlertLevelList gathers those of
            // earlier calls too.
            if (finishCallback) finishCallback(reached);
        });
}

// A negative delta lowers the progress, but not below 0: 3 with -5 gives 0. The event carries the
// new total and goes out before SetAlertLevel stores it.
void BattleManager::AddAlertLevelProgress(int delta, Player* caster, AlertLevelCallback finishCallback) {
    int progress = std::max(0, CurrentAlertLevelProgress + delta);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_AlertLevelProgressAdded, progress);
    SetAlertLevel(progress, caster, std::move(finishCallback));
}

// Counts level from 1 among the levels still pending, and jumps to that one's threshold, so the
// levels before it are reached on the way. With three pending, level 2 picks index 1 and level 9
// is cut to the last, index 2.
void BattleManager::PushAlertLevel(int level, Player* caster, AlertLevelCallback finishCallback) {
    // Both checks protect the index below: a negative level would turn huge in the cast, and an
    // empty list would make the -1 wrap around.
    if (level <= 0 || AscentAlertLevelConfigList.empty()) {
        if (finishCallback) finishCallback(nullptr);
        return;
    }
    std::size_t index = std::min(static_cast<std::size_t>(level), AscentAlertLevelConfigList.size()) - 1;
    SetAlertLevel(Threshold(AscentAlertLevelConfigList[index]), caster, std::move(finishCallback));
}
