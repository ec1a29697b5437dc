// The game started with "-EditorMode" on the shipped tables, played through the interface: a tab,
// a row, a double click on a line, a new value, close; undo brings the file's text back. Nothing
// reaches the files, the parsed documents or the rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/MyInt.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/treeview/TreeView.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "presentation/MainScene.h"
#include "support/GameProgram.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "tools/InGameEditorChangeValuePanel.h"
#include "tools/InGameEditorItemEditorChangeValue.h"
#include "tools/InGameEditorItemKeyValueLine.h"
#include "tools/InGameEditorKeyValueContent.h"
#include "tools/InGameEditorManager.h"
#include "tools/InGameEditorObjectTreeView.h"
#include "tools/InGameEditorWorkFlowManager.h"
#include "tools/ObjectDataItem.h"

namespace {

class EditorMode : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(testing_support::kShippedData);
        GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_GameStatusChanged, this,
                                                    [this](EGameStatus, EGameStatus now) { statuses.push_back(now); });
        platform::Application::SetCommandLineArgs({"startactics", "-EditorMode"});
        GameScenes::Register();
        platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
        ASSERT_TRUE(RunUntil([] { return InGameEditorManager::Instance().IsEditorShowing; }, 1200));
        ASSERT_TRUE(ui.WaitExists("TabContent"));
        // The managers wait for the studio show to end, out of sight behind the editor.
        ASSERT_TRUE(RunUntil([] { return Driver::Instance() && Driver::Instance()->m_isStudioAnimPlayed; }, 1200));
        Frames(2);
    }
    template <class T>
    static T* Find() {
        auto* go = testing_support::UiDriver().Find("EditorCanvas");
        return go ? go->GetComponentInChildren<T>(true) : nullptr;
    }
    InGameEditorItemKeyValueLine* LineOf(const std::string& key) {
        for (auto* l : Find<InGameEditorKeyValueContent>()->Lines())
            if (l->Key == key) return l;
        return nullptr;
    }
    std::vector<EGameStatus> statuses;
    testing_support::UiDriver ui;
};

TEST_F(EditorMode, AnEditTurnsTheLineMagentaAndUndoBringsTheTextBack) {
    const std::string file = testing_support::kShippedData + "/Config/ConfigStructure.zqf";
    const std::string fileBefore = testing_support::ReadText(file);
    EXPECT_EQ(statuses, (std::vector<EGameStatus>{EGameStatus::Run, EGameStatus::Editor, EGameStatus::Op}));
    EXPECT_EQ(MainScene::Instance(), nullptr);
    EXPECT_TRUE(ui.IsVisible("TabContent"));
    ASSERT_NE(ui.FindByText("Val"), nullptr);  // "ConfigVal" is shown without its prefix

    // The "Structure" tab.
    platform::GameObject* tabLabel = ui.FindByText("Structure");
    ASSERT_NE(tabLabel, nullptr);
    ASSERT_TRUE(ui.Click(tabLabel->transform()->parent()->gameObject()));
    auto* tree = Find<InGameEditorObjectTreeView>();
    ASSERT_FALSE(tree->FileDataItems.empty());
    ObjectDataItem* row = tree->FileDataItems.front();
    EXPECT_EQ(row->RowKey, "main_structure_1");
    EXPECT_EQ(row->DisplayName, "1");

    // A row: its lines.
    platform::TreeViewItemContainer* shown = tree->TreeView.Get()->GetItemContainer(row);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(ui.Click(shown->gameObject()));
    InGameEditorItemKeyValueLine* tier = LineOf("Tier");
    ASSERT_NE(tier, nullptr);
    const std::string before = tier->ValueText.Get()->text();
    EXPECT_FALSE(tier->IsDirty);

    // A double click opens the panel with the field's comment from the file.
    ASSERT_TRUE(ui.DoubleClick(tier->gameObject()));
    auto* panel = Find<InGameEditorChangeValuePanel>();
    ASSERT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->Comment.Get()->text(), "MyInt");
    ASSERT_NE(panel->RootItem, nullptr);
    auto* block = dynamic_cast<InGameEditorBlockNormal*>(panel->RootItem->ActiveBlock());
    ASSERT_NE(block, nullptr) << panel->RootItem->ElementType->name << " " << (panel->RootItem->ActiveBlock() ? "other block" : "no block");
    ASSERT_TRUE(ui.Click(block->Value.Get()->gameObject()));
    ASSERT_TRUE(ui.Type("7"));
    ASSERT_TRUE(ui.Click(panel->BtnClose.Get()->gameObject()));
    EXPECT_FALSE(panel->IsShown());

    // The new text, in magenta, and the row in the tree too.
    EXPECT_EQ(tier->ValueText.Get()->text(), before + "7");
    EXPECT_EQ(tier->ValueText.Get()->color(), platform::Color::magenta());
    EXPECT_EQ(tier->KeyText.Get()->color(), platform::Color::magenta());
    EXPECT_TRUE(row->IsDirty);

    // Undo on the tool bar: the line reads the file's text again.
    ASSERT_TRUE(ui.Click("ToolContent/Content/BtnUndo"));
    EXPECT_EQ(tier->ValueText.Get()->text(), before);
    EXPECT_FALSE(tier->IsDirty);
    EXPECT_FALSE(row->IsDirty);
    ASSERT_TRUE(ui.Click("ToolContent/Content/BtnRedo"));
    EXPECT_EQ(tier->ValueText.Get()->text(), before + "7");

    // Nothing written: the file, the parsed document and the row are as they were.
    EXPECT_EQ(testing_support::ReadText(file), fileBefore);
    auto& docs = ConfigManager::Instance().ConfigJSONDict;
    EXPECT_EQ(docs.at("ConfigStructure")->Datas()["main_structure_1"]["Tier"].Text(), before);
    auto line = ConfigManager::Instance().GetConfig<ConfigStructure>()->GetItem("main_structure_1");
    EXPECT_EQ(std::to_string(line->Tier->Value()), before);
}

TEST_F(EditorMode, TheTabsAreTheTablesRegisteredWhenTheEditorOpened) {
    std::vector<std::string> names = ConfigManager::Instance().GetAllConfigNames();
    for (const char* startup : {"ConfigVal", "ConfigGlobalSetting", "ConfigEffect", "ConfigStructure", "ConfigAttachment"})
        EXPECT_NE(std::find(names.begin(), names.end(), startup), names.end()) << startup;
    EXPECT_EQ(ui.FindAll("Tabs/Viewport/Content/InGameEditorItemEditorConfigTab").size(), names.size());
}

}  // namespace
