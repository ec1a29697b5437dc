#pragma once
// World enhancements of the fixture's sides, on rows made in code. Every effect row plays a
// one-shot effect named after it, so the played effects tell which entries ran and in what order.
#include <memory>
#include <string>
#include <vector>

#include "data/JsonStruct.h"
#include "data/cells/EffectArray.h"
#include "data/cells/EventReduceStacks.h"
#include "data/cells/EventTriggerEffects.h"
#include "effects/EffectFlowFixture.h"
#include "effects/WorldEnhancement.h"
#include "effects/WorldEnhancementContainer.h"

namespace effects_test {

class WorldEnhancementFixture : public EffectFlowFixture {
protected:
    void SetUp() override {
        EffectFlowFixture::SetUp();
        for (Player* side : {static_cast<Player*>(&human), static_cast<Player*>(&opponent),
                             static_cast<Player*>(&neutral)})
            side->WorldEnhancementContainer = std::make_unique<WorldEnhancementContainer>(side);
    }

    static std::shared_ptr<ItemConfigWorldEnhancement> WE(const std::string& id, int maxStacks = 9, int minStacks = 0) {
        auto row = std::make_shared<ItemConfigWorldEnhancement>();
        row->ID = id;
        row->CanStack = MyBool::From(true);
        row->MaxStackCount = MyInt::From(maxStacks);
        row->MinStackCount = MyInt::From(minStacks);
        ConfigManager::Instance().GetConfig<ConfigWorldEnhancement>()->AddItemConfig(id, row);
        return row;
    }
    // An effect array of rows that each play their own effect.
    static std::shared_ptr<EffectArray> Plays(const std::vector<std::string>& ids) {
        std::string cell = "[";
        for (const auto& id : ids) {
            Row(id);
            cell += (cell.size() > 1 ? ",\"" : "\"") + id + "\"";
        }
        return EffectArray::__Create(JsonStruct::Parse(cell + "]"));
    }
    static void On(ItemConfigWorldEnhancement& row, const std::string& eventName, const std::string& effectId,
                   const std::string& checker = "") {
        Row(effectId);
        std::string cell = "[\"" + eventName + "\", [[\"" + effectId + "\"]]" +
                           (checker.empty() ? "" : ", \"" + checker + "\"") + "]";
        row.EventTriggerEffects.push_back(EventTriggerEffects::__Create(JsonStruct::Parse(cell)));
    }
    static void Loses(ItemConfigWorldEnhancement& row, const std::string& eventName, const std::string& reduce) {
        row.EventReduceStacks.push_back(
            EventReduceStacks::__Create(JsonStruct::Parse("[\"" + eventName + "\", \"" + reduce + "\"]")));
    }

    static WorldEnhancementContainer& Of(Player& side) { return *side.WorldEnhancementContainer; }
    // The stack counts of the side's instances, oldest first.
    static std::vector<int> Stacks(Player& side) {
        std::vector<int> counts;
        for (const auto& we : Of(side).WorldEnhancementList) counts.push_back(we->StackCount.GetValue());
        return counts;
    }
    // Adds through the container and runs the frames its effects need; the callback count comes back.
    int Add(Player& side, const std::string& id, int count) {
        int calls = 0;
        Of(side).AddWorldEnhancement(id, count, [&calls] { ++calls; });
        Seconds(1);
        return calls;
    }
    int Remove(Player& side, const std::string& id, int count) {
        int calls = 0;
        Of(side).RemoveWorldEnhancement(id, count, [&calls] { ++calls; });
        Seconds(1);
        return calls;
    }
};

}  // namespace effects_test
