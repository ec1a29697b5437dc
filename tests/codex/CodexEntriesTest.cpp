// Codex entries and the relic tree: the unknown chrono weapon's names, double clicks, the "Need"
// relic's unlock, entries that ignore clicks, the tree's sides, colours, chains and age titles, and
// a tree without a root.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codex/CodexFixture.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "rewards/UIItemRelicBranch.h"
#include "rewards/UIItemUnlockItem.h"
#include "rewards/UIRelicArea.h"
#include "ui/UIPopDescBox.h"
#include "platform/widgets/Label.h"
#include "core/Factory.h"
#include "platform/widgets/PointerEventData.h"
#include "platform/widgets/ToggleGroup.h"

namespace {

using codex_test::CodexFixture;

class CodexEntries : public CodexFixture {
protected:
    // The relic tree's rows in order.
    static std::vector<UIItemRelicBranch*> Rows() {
        std::vector<UIItemRelicBranch*> rows;
        auto* content = Codex()->RelicArea->Content->transform();
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* row = content->GetChild(i)->gameObject()->GetComponent<UIItemRelicBranch>()) rows.push_back(row);
        return rows;
    }
    static std::vector<std::string> Chain(UIItemRelicBranch* branch) {
        std::vector<std::string> ids;
        for (UIItemItem* item : branch->GetAllItems()) ids.push_back(item->GetItemID());
        return ids;
    }
};

TEST_F(CodexEntries, AnUnownedChronoWeaponHasNoNameInTheListAndAnUnknownOneInTheDetails) {
    Codex()->ShowWeapon();
    ASSERT_TRUE(WaitShown());
    UIItemItem* locked = Entry("fx_weapon_locked");
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->Name->text(), Text("Menu|Noname_Item"));
    EXPECT_TRUE(locked->IsLocked());
    ASSERT_TRUE(Ui().Click(locked->gameObject()));
    EXPECT_EQ(Ui().Text("PanelItems/Body/ItemContentDescArea/ItemName"), Text("Menu|Noname_Item_Desc"));
    // Not owned: no description (the lock shows) and the unlock requirement as its second line.
    EXPECT_TRUE(Ui().IsVisible("PanelItems/Body/ItemContentDescArea/DetailBody/ItemDescArea/ItemDescLock"));
    EXPECT_NE(Ui().Text("PanelItems/Body/ItemContentDescArea/ItemNickName").find("Buy for 80"), std::string::npos);
    // The owned weapon's list label is its level line.
    EXPECT_EQ(Entry("fx_weapon_owned")->Name->text(), "Level 0");
}

TEST_F(CodexEntries, QuickClicksSelectOnceAndEachLaterQuickClickIsADoubleClick) {
    Codex()->ShowWeapon();
    ASSERT_TRUE(WaitShown());
    Frames(20);  // past the first interval since the clock started
    int selects = 0, doubles = 0;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_UI_SelectItem, this,
                                                [&](UIItemItem*) { ++selects; });
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_UI_DoubleClickItem, this, [&] { ++doubles; });
    UIItemItem* owned = Entry("fx_weapon_owned");
    // Clicks a frame (0.05 s) apart; the entry's double click would press the upgrade button, so
    // the clicks go to the entry alone.
    platform::PointerEventData click;
    owned->OnPointerClick(click);
    Frames(1);
    owned->OnPointerClick(click);
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(doubles, 1);
    Frames(1);
    owned->OnPointerClick(click);
    EXPECT_EQ(doubles, 2);
    Frames(10);  // longer than the interval
    owned->OnPointerClick(click);
    EXPECT_EQ(selects, 2);
    EXPECT_EQ(doubles, 2);
}

TEST_F(CodexEntries, ANeedRelicCanBeForceUnlockedOnlyOnceItsTargetIsOwned) {
    Codex()->ShowKaoGu();
    ASSERT_TRUE(WaitShown());
    UIItemItem* need = nullptr;
    for (UIItemItem* item : Codex()->RelicArea->GetAllItems())
        if (item->GetItemID() == "fx_relic_need") need = item;
    ASSERT_NE(need, nullptr);
    EXPECT_FALSE(need->IsCanForceUnlock());
    Own("fx_relic_a", 0);
    EXPECT_TRUE(need->IsCanForceUnlock());
    // Owned now itself: nothing left to unlock.
    Own("fx_relic_need", 0);
    EXPECT_FALSE(need->IsCanForceUnlock());
}

TEST_F(CodexEntries, AnUnlockEntryIgnoresClicks) {
    UIItemUnlockItem::RegisterTemplate();
    platform::Transform* t = Factory::Instance().Create(UIItemUnlockItem::PrefabName, Codex()->ItemContent->transform());
    auto* entry = t->gameObject()->GetComponent<UIItemUnlockItem>();
    ASSERT_NE(entry, nullptr);
    UserData::Data->NewUnlockItems = {"fx_gadget"};
    entry->Init("fx_gadget", EItemBoxType::Item);
    int selects = 0;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_UI_SelectItem, this,
                                                [&](UIItemItem*) { ++selects; });
    Frames(20);
    platform::PointerEventData click;
    entry->OnPointerClick(click);
    EXPECT_EQ(selects, 0);
    EXPECT_EQ(UserData::Data->NewUnlockItems, (std::vector<std::string>{"fx_gadget"}));
}

TEST_F(CodexEntries, TheTreeHangsOneBranchPerAgeRightLeftRightWithItsChains) {
    Codex()->ShowKaoGu();
    ASSERT_TRUE(WaitShown());
    std::vector<UIItemRelicBranch*> rows = Rows();
    // Three ages (trunk, branch) then the closing trunk.
    ASSERT_EQ(rows.size(), 7u);
    const std::vector<bool> trunks = {true, false, true, false, true, false, true};
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->IsTrunk, trunks[i]) << i;
    EXPECT_TRUE(rows[1]->IsRight);
    EXPECT_FALSE(rows[3]->IsRight);
    EXPECT_TRUE(rows[5]->IsRight);
    // The early relic needs one listed after it: left out. The late relic of age C hangs in the
    // chain of the root it leads back to.
    EXPECT_EQ(Chain(rows[1]), (std::vector<std::string>{"fx_relic_a", "fx_relic_need", "fx_relic_late"}));
    // Ages come in the order their relics first appear: A, C, B.
    EXPECT_EQ(Chain(rows[3]), (std::vector<std::string>{"fx_relic_c"}));
    EXPECT_EQ(Chain(rows[5]), (std::vector<std::string>{"fx_relic_b"}));
    EXPECT_EQ(rows[1]->Year->text(), "Year A");
    // Trunk colours alternate over the ages; the closing trunk follows the count's parity.
    auto settings = ConfigGlobalSetting::GetConfig();
    EXPECT_EQ(rows[0]->Background->color(), settings->ItemColorBack1);
    EXPECT_EQ(rows[2]->Background->color(), settings->ItemColorBack2);
    EXPECT_EQ(rows[4]->Background->color(), settings->ItemColorBack1);
    EXPECT_EQ(rows[6]->Background->color(), settings->ItemColorBack2);
    // Age B's title carries the effect of the row with that age and no year.
    EXPECT_NE(rows[4]->Title->text().find("Effect B text"), std::string::npos);
    EXPECT_EQ(rows[4]->Title->text().rfind("Age B\n", 0), 0u);
    EXPECT_EQ(rows[2]->Title->text().find("Effect B text"), std::string::npos);
    EXPECT_EQ(rows[6]->Title->text().rfind(Text("Menu|Age_Now") + "\n", 0), 0u);
    // The first root is selected and shown; a second opening keeps tree and selection.
    ASSERT_NE(Codex()->SelectingUIItem, nullptr);
    EXPECT_EQ(Codex()->SelectingUIItem->GetItemID(), "fx_relic_a");
    Codex()->RelicArea->SelectItem("fx_relic_b");
    Close();
    Codex()->ShowKaoGu();
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(Codex()->SelectingUIItem->GetItemID(), "fx_relic_b");
}

TEST_F(CodexEntries, ARelicEntryKeepsTheTreesGroupWhenItIsUnlocked) {
    Codex()->ShowKaoGu();
    ASSERT_TRUE(WaitShown());
    UIItemItem* b = nullptr;
    for (UIItemItem* item : Codex()->RelicArea->GetAllItems())
        if (item->GetItemID() == "fx_relic_b") b = item;
    ASSERT_NE(b, nullptr);
    platform::ToggleGroup* group = b->Toggle->group();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(b->IsLocked());
    Own("fx_relic_b", 0);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_ItemAcquired, std::string("fx_relic_b"));
    EXPECT_FALSE(b->IsLocked());
    EXPECT_EQ(b->Toggle->group(), group);
}

TEST_F(CodexEntries, WithoutARootTheTreeIsEmptyAndNothingBreaks) {
    for (const auto& [id, row] : Items()->GetAllItems())
        if (row && MyString::ToText(row->Type) == "Relic" && MyString::ToText(row->Prerequisite) != "Need")
            row->IsActive = MyBool::From(false);
    Codex()->ShowKaoGu();
    ASSERT_TRUE(WaitShown());
    EXPECT_TRUE(Codex()->RelicArea->GetAllItems().empty());
    EXPECT_EQ(Codex()->RelicArea->GetSelectingItem(), nullptr);
    EXPECT_TRUE(Codex()->IsShow());
}

}  // namespace

namespace {

class CodexRelicHover : public codex_test::CodexFixture {};

TEST_F(CodexRelicHover, ARelicsHoverBoxTellsItsPriceAndEffectsUntilItIsOwned) {
    Codex()->ShowKaoGu();
    ASSERT_TRUE(WaitShown());
    UIItemItem* a = nullptr;
    for (UIItemItem* item : Codex()->RelicArea->GetAllItems())
        if (item->GetItemID() == "fx_relic_a") a = item;
    ASSERT_NE(a, nullptr);
    platform::PointerEventData pointer;
    a->OnPointerEnter(pointer);
    ASSERT_NE(a->DescBox, nullptr);
    EXPECT_EQ(a->DescBox->Name->text(), "Unlock for 20 strangelets");
    EXPECT_NE(a->DescBox->Desc->text().find("Effect A text"), std::string::npos);
    a->OnPointerExit(pointer);
    EXPECT_EQ(a->DescBox, nullptr);
    Own("fx_relic_a", 0);
    a->OnPointerEnter(pointer);
    ASSERT_NE(a->DescBox, nullptr);
    EXPECT_EQ(a->DescBox->Name->text(), Text("Menu|Unlock"));
    EXPECT_EQ(a->DescBox->Desc->text().rfind("Effect A text", 0), 0u);
    // Entries of other kinds open no box.
    a->OnPointerExit(pointer);
    Close();
    Codex()->ShowWeapon();
    ASSERT_TRUE(WaitShown());
    UIItemItem* weapon = Entry("fx_weapon_owned");
    ASSERT_NE(weapon, nullptr);
    weapon->OnPointerEnter(pointer);
    EXPECT_EQ(weapon->DescBox, nullptr);
}

TEST_F(CodexRelicHover, TheUpgradePriceReadsTheFirstPriceBelowLevelOneAndNothingPastTheList) {
    auto row = Items()->GetItem("fx_weapon_owned");  // prices 30, 70
    const std::vector<std::pair<int, int>> cases = {{-1, 30}, {0, 30}, {1, 30}, {2, 70}, {3, -1}};
    for (const auto& [level, price] : cases) EXPECT_EQ(row->GetForceUpgradeNeedStrangelet(level), price) << level;
}

}  // namespace
