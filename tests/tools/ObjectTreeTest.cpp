// The object tree: folders and rows from the row keys, the flat search, the tab list's search and
// names, and the dirty colour of rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/treeview/TreeView.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PointerEventData.h"
#include "core/Factory.h"
#include "support/CaseName.h"
#include "tools/InGameEditorItemEditorConfigTab.h"
#include "tools/InGameEditorSearchObject.h"
#include "tools/InGameEditorTabContent.h"
#include "tools/InGameEditorTreeViewObjectItem.h"
#include "tools/InGameEditorWorkFlowManager.h"
#include "EditorFixture.h"

namespace {

struct SplitCase {
    std::string key;
    std::vector<std::string> parts;
};
class TreeKeySplit : public ::testing::TestWithParam<SplitCase> {};
TEST_P(TreeKeySplit, GivesFoldersThenTheRow) {
    // The last part is the row's own name and those before it are its folders, so "plain" lies in
    // no folder at all.
    EXPECT_EQ(InGameEditorObjectTreeView::SplitKey(GetParam().key), GetParam().parts);
}
// What follows the second underscore is not always one part: ab_cd_ef_gh splits into four, while
// a_b_c_d_e keeps c_d_e together and main_card_long_7 keeps long_7.
INSTANTIATE_TEST_SUITE_P(
    Editor, TreeKeySplit,
    ::testing::Values(SplitCase{"main_card_12", {"main", "card", "12"}},
                      SplitCase{"unit_boss_attack_2_3", {"unit", "boss", "attack_2_3"}},
                      SplitCase{"ab_cd_ef_gh", {"ab", "cd", "ef", "gh"}},
                      SplitCase{"a_b_c_d_e", {"a", "b", "c_d_e"}},
                      SplitCase{"main_card_long_7", {"main", "card", "long_7"}},
                      SplitCase{"plain", {"plain"}},
                      SplitCase{"x_y", {"x", "y"}}));

// The texts of a tree's items, depth-first, folders marked with a slash.
std::vector<std::string> Outline(const std::vector<platform::TreeViewItem*>& items, const std::string& prefix = "") {
    // Each call hands its path down as the prefix, so an entry carries its whole way from the
    // root: item "1" in "card" in "main" becomes "main/card/1".
    std::vector<std::string> out;
    for (auto* item : items) {
        auto* odi = static_cast<ObjectDataItem*>(item);
        // The slash tells a folder from a row of the same name: "main/card" is a row, "main/card/"
        // a folder.
        out.push_back(prefix + odi->DisplayName + (odi->IsFold ? "/" : ""));
        auto below = Outline(item->Children, prefix + odi->DisplayName + "/");
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

class ObjectTree : public editor_testing::EditorFixture {
protected:
    void Open(const char* rowsJson) {
        // The rows are wrapped into a complete table under a fixed name, so a second Open in the
        // same test loads ConfigCard again and rebuilds the tree from it.
        doc = AddTable("ConfigCard", std::string(R"({"ConfigName": "ConfigCard", "Heads": [], "Comments": {}, "Datas": )") +
                                         rowsJson + "}");
        tab.ConfigName = "ConfigCard";
        // The event carries a pointer to the tab, which is why `tab` is a member of the fixture
        // and not a local of this method.
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_RefreshTab, &tab);
    }
    void Search(const std::string& text) {
        // The text goes in through the input field, so the field's own change notice has to start
        // the search.
        tree->SearchObject.Get()->Input.Get()->SetText(text);
    }
    JsonConfigObject* doc = nullptr;
    InGameEditorItemEditorConfigTab tab;
};

TEST_F(ObjectTree, FoldersOnlyMatchFoldersAndRowsShareTheirFolders) {
    Open(R"({"main_card": {"ID": "main_card"}, "main_card_1": {"ID": "main_card_1"},
             "main_card_2": {"ID": "main_card_2"}, "//main_card_2": {"ID": "main_card_2"}, "solo": {"ID": "solo"}})");
    // The row main_card and the folder main/card stand side by side, since a row never serves as a
    // folder. The slashes stay on the first part, so the commented-out row gets a "//main" root of
    // its own instead of joining "main".
    EXPECT_EQ(Outline(tree->TreeView.Get()->Items()),
              (std::vector<std::string>{"main/", "main/card", "main/card/", "main/card/1", "main/card/2", "//main/",
                                        "//main/card/", "//main/card/2", "solo"}));
    // Five rows in the table; the four folders are main, main/card, //main and //main/card.
    EXPECT_EQ(tree->FileDataItems.size(), 5u);
    EXPECT_EQ(tree->FoldDataItems.size(), 4u);
    // Every folder is open after a rebuild.
    for (auto* folder : tree->FoldDataItems) EXPECT_TRUE(tree->TreeView.Get()->IsExpanded(folder)) << folder->DisplayName;
}

TEST_F(ObjectTree, AnObjectSearchIsFlatCaseSensitiveAndColoursTheHit) {
    Open(R"({"main_card_1": {"ID": "main_card_1"}, "main_unit_1": {"ID": "main_unit_1"}, "Card_x": {"ID": "Card_x"}})");
    // Only main_card_1 matches: main_unit_1 lacks the text and Card_x has it with a capital C.
    Search("card");
    ASSERT_EQ(tree->FileDataItems.size(), 1u);
    EXPECT_TRUE(tree->FoldDataItems.empty());
    // The colour tags go into DisplayName only. RowKey stays plain, as it is what finds the row in
    // the table.
    EXPECT_EQ(tree->FileDataItems[0]->DisplayName, "main_<color=#00FFFFFF>card</color>_1");
    EXPECT_EQ(tree->FileDataItems[0]->RowKey, "main_card_1");
    // Clearing the search brings the folders back, all open.
    Search("");
    EXPECT_EQ(tree->FileDataItems.size(), 3u);
    EXPECT_FALSE(tree->FoldDataItems.empty());
    for (auto* folder : tree->FoldDataItems) EXPECT_TRUE(tree->TreeView.Get()->IsExpanded(folder));
}

TEST_F(ObjectTree, ACollapsedFolderHidesItsRowsAndAClickOnARowAnnouncesIt) {
    Open(R"({"main_card_1": {"ID": "main_card_1"}, "main_card_2": {"ID": "main_card_2"}})");
    auto* view = tree->TreeView.Get();
    // Four visible rows: the folders main and card and the two cards. With all folders collapsed
    // just main is left.
    EXPECT_EQ(view->Rows().size(), 4u);
    tree->CollapseAll();
    EXPECT_EQ(view->Rows().size(), 1u);
    tree->ExpandAll();
    EXPECT_EQ(view->Rows().size(), 4u);
    ObjectDataItem* clicked = nullptr;
    // The listener writes to the local `clicked` by reference, so the event must not be sent again
    // once this test has returned.
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_InGameEditor_ClickObject, this,
                                                [&](ObjectDataItem* item, JsonConfigObject*) { clicked = item; });
    // Index 1 is the inner folder, card. Closing it leaves main and card visible, hence two rows,
    // and no click is announced.
    view->ClickItem(tree->FoldDataItems[1]);  // a folder flips instead
    EXPECT_EQ(clicked, nullptr);
    EXPECT_EQ(view->Rows().size(), 2u);
    // Opens the folder again, so that the row clicked next is visible.
    view->ClickItem(tree->FoldDataItems[1]);
    view->ClickItem(tree->FileDataItems[1]);
    ASSERT_NE(clicked, nullptr);
    EXPECT_EQ(clicked->RowKey, "main_card_2");
}

TEST_F(ObjectTree, ASelectedRowShowsNoHoverImageAndTheOthersKeepTheirs) {
    Open(R"({"main_card_1": {"ID": "main_card_1"}, "main_card_2": {"ID": "main_card_2"}})");
    auto* view = tree->TreeView.Get();
    auto shown = [&](int i) {
        // The container is the widget that shows an item. The cast gives null for an item without
        // one, hence the assertion before first use.
        return dynamic_cast<InGameEditorTreeViewObjectItem*>(view->GetItemContainer(tree->FileDataItems[i]));
    };
    ASSERT_TRUE(shown(0) && shown(1));
    platform::PointerEventData pointer;
    shown(0)->OnPointerEnter(pointer);
    EXPECT_EQ(shown(0)->Hover.Get()->color(), shown(0)->HoveringColor);
    view->ClickItem(tree->FileDataItems[0]);
    // Selection hides the hover image by making its colour fully transparent; the image itself
    // stays in place.
    EXPECT_EQ(shown(0)->Hover.Get()->color().a, 0.0f) << "the selected row keeps no hover image";
    EXPECT_EQ(shown(1)->Hover.Get()->color(), shown(1)->NormalColor);
    // Leaving and entering again runs the pointer handler on a selected row, which must not bring
    // the hover colour back.
    shown(0)->OnPointerExit(pointer);
    shown(0)->OnPointerEnter(pointer);
    EXPECT_EQ(shown(0)->Hover.Get()->color().a, 0.0f) << "not even under the pointer";
    view->ClickItem(tree->FileDataItems[1]);
    // The pointer never left row 0 after the last enter, so on losing the selection it returns to
    // HoveringColor and not to NormalColor.
    EXPECT_EQ(shown(0)->Hover.Get()->color(), shown(0)->HoveringColor) << "deselected, it shows again";
    EXPECT_EQ(shown(1)->Hover.Get()->color().a, 0.0f);
}

TEST_F(ObjectTree, ARowWithChangedCellsIsMagentaWhenItIsMadeAgain) {
    Open(R"({"main_card_1": {"ID": "main_card_1", "Cost": "1"}, "main_card_2": {"ID": "main_card_2", "Cost": "2"}})");
    // The arguments are table, row, field, old text and new text: Cost of main_card_2 goes from 2
    // to 5.
    InGameEditorWorkFlowManager::Instance().AddWorkFlow("ConfigCard", "main_card_2", "Cost", "2", "5");
    // The items from the first Open were made before the edit. Opening again makes new ones, which
    // take IsDirty from the edit list.
    Open(R"({"main_card_1": {"ID": "main_card_1", "Cost": "1"}, "main_card_2": {"ID": "main_card_2", "Cost": "2"}})");
    ASSERT_EQ(tree->FileDataItems.size(), 2u);
    EXPECT_FALSE(tree->FileDataItems[0]->IsDirty);
    EXPECT_TRUE(tree->FileDataItems[1]->IsDirty);
    auto* shown = dynamic_cast<InGameEditorTreeViewObjectItem*>(tree->TreeView.Get()->GetItemContainer(tree->FileDataItems[1]));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Label.Get()->color(), platform::Color::magenta());
    // Undone, the row turns white again on the tree's refresh.
    InGameEditorWorkFlowManager::Instance().Undo();
    // RefreshDirty recolours the widgets in place. `shown` was fetched before the undo and is read
    // again after it, so a refresh that rebuilt the tree would break this check.
    tree->RefreshDirty();
    EXPECT_EQ(shown->Label.Get()->color(), platform::Color::white());
}

class TabList : public editor_testing::EditorFixture {};

TEST_F(TabList, TabsAreNamedWithoutConfigAndTheTabSearchIgnoresCase) {
    auto* content = canvas->gameObject()->GetComponentInChildren<InGameEditorTabContent>(true);
    ASSERT_NE(content, nullptr);
    for (const char* name : {"ConfigVal", "ConfigCard", "Heroes"}) {
        AddTable(name, std::string(R"({"ConfigName": ")") + name + R"(", "Heads": [], "Comments": {}, "Datas": {}})");
        // The tabs are built by hand and put into AllTabs, the list the search goes through to
        // show or hide them. Init must come first, as it sets TabName.
        auto* t = Factory::Instance().CreateInGameEditor("InGameEditorItemEditorConfigTab", content->transform());
        auto* tabItem = t->gameObject()->GetComponent<InGameEditorItemEditorConfigTab>();
        tabItem->Init(name);
        content->AllTabs.push_back(tabItem);
    }
    EXPECT_EQ(content->AllTabs[0]->TabName, "Val");
    EXPECT_EQ(content->AllTabs[1]->TabName, "Card");
    // "Heroes" does not start with Config, so its name is kept whole.
    EXPECT_EQ(content->AllTabs[2]->TabName, "Heroes");
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_SearchTab, std::string("CA"));
    // "CA" finds Card whatever the case, while Val does not contain it and its object is switched
    // off. An empty search switches it on again.
    EXPECT_FALSE(content->AllTabs[0]->gameObject()->activeSelf());
    EXPECT_TRUE(content->AllTabs[1]->gameObject()->activeSelf());
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_SearchTab, std::string(""));
    EXPECT_TRUE(content->AllTabs[0]->gameObject()->activeSelf());

    // Opening a tab closes the open one first.
    std::vector<std::string> order;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_InGameEditor_CloseTab, this,
                                                [&](InGameEditorItemEditorConfigTab* t) { order.push_back("close " + t->TabName); });
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_InGameEditor_RefreshTab, this,
                                                [&](InGameEditorItemEditorConfigTab* t) { order.push_back("refresh " + t->TabName); });
    EXPECT_TRUE(content->AllTabs[0]->TrySetValue(true));
    // Val is already on, so the call returns false and sends no event; it leaves no entry in
    // `order`.
    EXPECT_FALSE(content->AllTabs[0]->TrySetValue(true));
    content->AllTabs[1]->TrySetValue(true);
    // Val opens first, giving "refresh Val". Opening Card then turns Val off, giving "close Val"
    // before "refresh Card", so two tabs are never open at once.
    EXPECT_EQ(order, (std::vector<std::string>{"refresh Val", "close Val", "refresh Card"}));
    EXPECT_FALSE(content->AllTabs[0]->IsOn);
}

}  // namespace
