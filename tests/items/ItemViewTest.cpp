// An item's experience container and the item view built from a profile record: levels reached
// by a change, the next level, the bound of the value and levels that never go back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "campaign/Item.h"
#include "campaign/ItemEXPContainer.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/StringStringArray.h"
#include "data/records/ItemData.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"
#include "support/WorldFixture.h"

namespace items_view_test {
namespace {

// Makes one level: the threshold is kept as text in Str, and the effect name is built from it, so
// "30" gives "effect_30". The tests tell levels apart by that text.
std::shared_ptr<StringStringArray> Entry(const std::string& threshold) {
    auto cell = std::make_shared<StringStringArray>();
    cell->Str = MyString::From(threshold);
    cell->Array = {MyString::From("effect_" + threshold)};
    return cell;
}

// One report of the container, copied to plain text so that it can be checked after the call that
// raised it.
struct LevelsEvent {
    std::vector<std::string> reached;
    std::string next;
};

class ItemView : public testing_support::WorldFixture {
protected:
    // Each threshold is compared with the value itself, not with a running total: 25 passes only
    // 10, while 70 passes 30 and 60 too. Their sum, 100, serves as the upper bound of the value.
    ItemEXPContainer::Entries entries{Entry("10"), Entry("30"), Entry("60")};

    // The listener captures the fixture and appends to its events, so the container must not raise
    // it once the fixture is gone.
    void Watch(ItemEXPContainer& exp) {
        exp.EventOnLevelsUp.AddListener(
            {{},
             [this](ItemEXPContainer* const&, const ItemEXPContainer::Entries& reached,
                    const std::shared_ptr<StringStringArray>& next) {
                 LevelsEvent e;
                 for (const auto& r : reached) e.reached.push_back(MyString::ToText(r->Str));
                 // A null next entry means that no level is left.
                 e.next = next ? MyString::ToText(next->Str) : "none";
                 events.push_back(e);
             },
             {},
             false});
    }
    std::vector<LevelsEvent> events;
};

TEST_F(ItemView, EveryChangeReportsTheLevelsItReachedAndTheNextOne) {
    ItemEXPContainer exp(entries);
    EXPECT_EQ(exp.MaxValue(), 100) << "the sum of the thresholds";
    Watch(exp);
    exp.SetValue(25);
    exp.SetValue(25);
    exp.SetValue(70);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].reached, std::vector<std::string>{"10"});
    EXPECT_EQ(events[0].next, "30");
    EXPECT_TRUE(events[1].reached.empty()) << "reported also when nothing is reached";
    EXPECT_EQ(events[1].next, "30");
    EXPECT_EQ(events[2].reached, (std::vector<std::string>{"30", "60"}));
    EXPECT_EQ(events[2].next, "none");
    EXPECT_EQ(exp.NextIndex, 3);
}

TEST_F(ItemView, TheValueStaysInsideZeroAndTheSumAndLevelsNeverGoBack) {
    ItemEXPContainer exp(entries);
    exp.SetValue(500);
    EXPECT_EQ(exp.GetValue(), 100);
    exp.SetValue(-5);
    EXPECT_EQ(exp.GetValue(), 0);
    EXPECT_EQ(exp.NextIndex, 3) << "lowering the value keeps the reached levels";
    // Init, unlike a lower value, drops the reached levels.
    exp.Init(entries);
    EXPECT_EQ(exp.NextIndex, 0);
    ItemEXPContainer none({});
    none.SetValue(7);
    EXPECT_EQ(none.GetValue(), 0) << "no levels: no room above 0";
}

TEST_F(ItemView, ARecordBecomesAViewAndBackWithItsRowAndEXP) {
    auto row = std::make_shared<ItemConfigItem>();
    row->ID = "relic";
    row->IsActive = MyBool::From(true);
    row->ItemEffects = entries;
    // The row has to be registered under the record's ID before ToItem, since the view's
    // ConfigLine is expected to be this very object.
    ConfigManager::Instance().GetConfig<ConfigItem>()->AddItemConfig("relic", row);
    auto* host = platform::GameObject::Create("Host");
    const ItemData record(35, "relic");
    Item* view = record.ToItem(host);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ConfigLine, row);
    EXPECT_EQ(view->EXPContainer->GetValue(), 35);
    // 35 passes 10 and 30 but not 60.
    EXPECT_EQ(view->EXPContainer->NextIndex, 2) << "the third level is next";
    const ItemData back = ItemData::FromItem(*view);
    EXPECT_EQ(back.ID, "relic");
    EXPECT_EQ(back.EXP, 35);
    // A second record on the same host reuses the view and starts from 0.
    EXPECT_EQ(ItemData(5, "relic").ToItem(host), view);
    // A lower value alone keeps the reached levels, so 0 here shows that the reused view's
    // container was started over; otherwise the index would still be 2.
    EXPECT_EQ(view->EXPContainer->NextIndex, 0);
    EXPECT_EQ(view->EXPContainer->GetValue(), 5);
}

}  // namespace
}  // namespace items_view_test
