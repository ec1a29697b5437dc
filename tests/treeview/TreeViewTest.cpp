// The virtualizing tree view without a window: rows for the items in view only, rebound on scroll,
// children asked on expansion, click and selection notices.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/treeview/TreeView.h"
#include "support/WorldFixture.h"

using platform::TreeView;
using platform::TreeViewItem;
using platform::TreeViewItemContainer;

namespace {

class RowContainer : public TreeViewItemContainer {
public:
    std::string label;
    int enters = 0, drags = 0;

protected:
    // The hooks are protected; the tests reach them through the public pointer handlers of the
    // base class.
    void OnItemPointerEnter() override { ++enters; }
    void OnItemDrag() override { ++drags; }
};

// Builds a tree of ten items, two folders with four rows each, in a viewport of three rows. The
// viewport is smaller than the tree, so scrolling has to reuse containers.
class TreeViewHeadless : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        view = platform::GameObject::Create("Tree")->AddComponent<TreeView>();
        view->SetViewportRows(3);
        // The three callbacks are set before SetItems, since the view needs them to fill its rows.
        // Counting the calls here shows whether scrolling makes new containers or reuses the old
        // ones.
        view->CreateContainer = [this](platform::Transform* parent) {
            auto* go = platform::GameObject::Create("Row");
            go->transform()->SetParent(parent);
            ++made;
            return go->AddComponent<RowContainer>();
        };
        view->BindItem = [this](TreeViewItemContainer& c, TreeViewItem& item) {
            // The cast holds because CreateContainer above makes nothing but RowContainer objects.
            static_cast<RowContainer&>(c).label = item.DisplayName;
            ++binds;
        };
        view->GetChildren = [this](TreeViewItem& item) {
            // Keeps the order in which folders were asked for their children, so a test can prove
            // that none was asked too early.
            asked.push_back(item.DisplayName);
            return item.Children;
        };
        // Two folders of four rows each.
        for (int f = 0; f < 2; ++f) {
            auto folder = std::make_unique<TreeViewItem>("folder" + std::to_string(f));
            for (int r = 0; r < 4; ++r) {
                auto row = std::make_unique<TreeViewItem>("row" + std::to_string(f) + std::to_string(r));
                row->Parent = folder.get();
                folder->Children.push_back(row.get());
                // Moving the unique_ptr leaves the item itself where it is, so the raw pointer
                // just put into Children stays valid.
                items.push_back(std::move(row));
            }
            // The raw pointer must be taken before the move on the next line, which leaves folder
            // null.
            roots.push_back(folder.get());
            items.push_back(std::move(folder));
        }
        view->SetItems(roots);
    }
    // Labels of the bound containers, in the order the view lists them.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (auto* c : view->ShownContainers()) out.push_back(static_cast<RowContainer*>(c)->label);
        return out;
    }
    TreeView* view = nullptr;
    // Owns every item; roots, Children and Parent only point to them. Rows are stored before their
    // folder, so items[3] is row03, items[4] is folder0 and items[5] is row10.
    std::vector<std::unique_ptr<TreeViewItem>> items;
    std::vector<TreeViewItem*> roots;
    std::vector<std::string> asked;
    int made = 0, binds = 0;
};

// With both folders open the flat list has 2 + 8 = 10 rows, but three containers are enough for
// it. Row 4 is row03, followed by folder1 and row10, which is what the scrolled view must show.
TEST_F(TreeViewHeadless, OnlyTheRowsInTheViewportHaveContainers) {
    view->Expand(roots[0]);
    view->Expand(roots[1]);
    EXPECT_EQ(view->Rows().size(), 10u);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"folder0", "row00", "row01"}));
    EXPECT_EQ(made, 3);
    EXPECT_EQ(view->GetItemContainer(items[3].get()), nullptr);  // row03, below the viewport
    view->ScrollToRow(4);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"row03", "folder1", "row10"}));
    EXPECT_EQ(made, 3);  // the same containers, bound to other items
    ASSERT_NE(view->GetItemContainer(items[3].get()), nullptr);
    EXPECT_EQ(view->GetItemContainer(items[3].get())->Depth(), 1);
    // The last full viewport starts at 10 - 3 = 7.
    view->ScrollToRow(99);  // clamped to the last full viewport
    EXPECT_EQ(view->FirstRow(), 7);
}

// The view learns of children only by asking when a folder opens. Expanding through the container
// must have the same effect as expanding through the view.
TEST_F(TreeViewHeadless, ChildrenAreAskedOnExpansionAndCollapseIsAnnounced) {
    EXPECT_EQ(Shown(), (std::vector<std::string>{"folder0", "folder1"}));
    EXPECT_TRUE(asked.empty());
    std::vector<std::string> collapsed;
    view->ItemCollapsed = [&](TreeViewItem& item) { collapsed.push_back(item.DisplayName); };
    view->GetItemContainer(roots[1])->SetExpanded(true);
    EXPECT_TRUE(view->IsExpanded(roots[1]));
    // folder1 has four rows, but the third place in the viewport is the last, so only row10 is
    // shown.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"folder0", "folder1", "row10"}));
    EXPECT_EQ(asked, (std::vector<std::string>{"folder1"}));
    EXPECT_TRUE(view->GetItemContainer(roots[1])->HasChildren());
    EXPECT_FALSE(view->GetItemContainer(items[5].get())->HasChildren());  // row10
    view->Collapse(roots[1]);
    view->Collapse(roots[1]);  // already collapsed: no second notice
    EXPECT_EQ(collapsed, (std::vector<std::string>{"folder1"}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"folder0", "folder1"}));
}

// The second click on the same item is still a click, but it leaves the selection as it was, so
// there are two click notices and one selection notice.
TEST_F(TreeViewHeadless, AClickNamesTheClickedItemAndChangesTheSelectionOnce) {
    std::vector<std::vector<TreeViewItem*>> clicks, selections;
    view->ItemClicked = [&](const std::vector<TreeViewItem*>& i) { clicks.push_back(i); };
    view->SelectionChanged = [&](const std::vector<TreeViewItem*>& i) { selections.push_back(i); };
    platform::PointerEventData data;
    view->GetItemContainer(roots[1])->OnPointerClick(data);
    view->GetItemContainer(roots[1])->OnPointerClick(data);
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0], std::vector<TreeViewItem*>{roots[1]});
    EXPECT_EQ(selections.size(), 1u);
    auto* row = static_cast<RowContainer*>(view->GetItemContainer(roots[0]));
    // The base class must pass the public pointer events on to the protected hooks, once for each
    // event.
    row->OnPointerEnter(data);
    row->OnDrag(data);
    EXPECT_EQ(row->enters, 1);
    EXPECT_EQ(row->drags, 1);
}

// folder0 was open and the view scrolled when the list was replaced. Neither may carry over: the
// view starts again at row 0, and folder1 shows closed.
TEST_F(TreeViewHeadless, NewItemsForgetTheOldExpansionAndScroll) {
    view->Expand(roots[0]);
    view->ScrollToRow(2);
    view->SetItems({roots[1]});
    EXPECT_FALSE(view->IsExpanded(roots[0]));
    EXPECT_EQ(view->FirstRow(), 0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"folder1"}));
}

}  // namespace
