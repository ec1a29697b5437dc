// A clicked row's fields as lines: their texts through the edit list, their dirty colour, and the
// change-value panel that records an edit only when the composed text changed.
#include <gtest/gtest.h>

#include "core/Util.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "tools/InGameEditorItemEditorChangeValue.h"
#include "tools/InGameEditorWorkFlowManager.h"
#include "EditorFixture.h"

namespace {
// Edits are kept in this one manager and not in the lines, so the tests count and read them here.
InGameEditorWorkFlowManager& KvFlows() { return InGameEditorWorkFlowManager::Instance(); }

class KeyValueLines : public editor_testing::EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        doc = AddTable("ConfigStructure", editor_testing::kStructures);
    }
    void Click(const std::string& key) {
        // Sends the event a clicked row sends, so no tree item has to be clicked. The tests read
        // the lines straight after this call, so the listeners must have finished when Dispatch
        // returns.
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_ClickObject, Row(doc, key).get(), doc);
    }
    // Opens the panel on a line, types into its value input and closes it.
    void Edit(const std::string& key, const std::string& text) {
        // The row has to be clicked first, because Line(key) looks among the lines now on show.
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_EditKeyValue, Line(key));
        // Only fields edited through a single plain block fit this helper. With another kind of
        // block the cast gives null and the assertion below fails.
        auto* block = dynamic_cast<InGameEditorBlockNormal*>(panel->RootItem->ActiveBlock());
        // A fatal assertion returns from this helper only; the calling test goes on with the panel
        // still open.
        ASSERT_NE(block, nullptr) << key;
        block->Value.Get()->SetText(text);
        // Typing alone records nothing. Closing compares the composed text with InitValue and adds
        // the edit.
        panel->OnClickBtnClose();
    }
    JsonConfigObject* doc = nullptr;
};

TEST_F(KeyValueLines, ShowTheRowClassFieldsInheritedFirstWithTheFileTexts) {
    Click("main_structure_1");
    auto all = lines->Lines();
    // Fatal, because the checks below index up to all[3] and would read past the end of a shorter
    // list.
    ASSERT_GE(all.size(), 6u);
    EXPECT_EQ(all[0]->Key, "ID");
    EXPECT_EQ(all[1]->Key, "Name");
    EXPECT_EQ(all[2]->Key, "Desc");
    EXPECT_EQ(all[3]->Key, "Quote");
    for (auto* l : all) EXPECT_FALSE(l->Key.starts_with("__")) << l->Key;
    ASSERT_NE(Line("Tier"), nullptr);
    EXPECT_EQ(Line("Tier")->ValueText.Get()->text(), "1");
    EXPECT_EQ(Line("Tier")->KeyText.Get()->color(), Util::HexToColor("C8C8C8"));
    // The commented-out copy shows its own cells.
    Click("//main_structure_1");
    // The slashes are part of the row key, so main_structure_1 and its commented-out copy are two
    // rows: Tier is 1 in the first and 9 here.
    EXPECT_EQ(Line("Tier")->ValueText.Get()->text(), "9");
}

TEST_F(KeyValueLines, OpeningAndClosingWithoutAChangeRecordsNothing) {
    Click("main_structure_1");
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_EditKeyValue, Line("Tier"));
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->Comment.Get()->text(), "Build tier, 1 to 3");
    panel->OnClickBtnClose();
    EXPECT_FALSE(panel->IsShown());
    // The panel closed with the text it opened with, so the edit list stays empty and the line
    // keeps its file text.
    EXPECT_TRUE(KvFlows().AllWorkFlow.empty());
    EXPECT_EQ(Line("Tier")->ValueText.Get()->text(), "1");
}

TEST_F(KeyValueLines, AChangeAndAChangeBackAreTwoEditsAndNoMark) {
    Click("main_structure_1");
    Edit("Tier", "3");
    EXPECT_TRUE(Line("Tier")->IsDirty);
    EXPECT_EQ(Line("Tier")->ValueText.Get()->color(), platform::Color::magenta());
    // The second opening starts from the first edit's text.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_EditKeyValue, Line("Tier"));
    EXPECT_EQ(panel->InitValue, "3");
    panel->OnClickBtnClose();
    Edit("Tier", "1");
    // Edits are appended and never cancel out: the list holds 1 to 3, then 3 to 1. The mark goes
    // by the text instead, and as 1 is again what the file says, the line is clean.
    EXPECT_EQ(KvFlows().AllWorkFlow.size(), 2u);
    EXPECT_EQ(KvFlows().AllWorkFlow[1].LastValue, "3");
    EXPECT_FALSE(Line("Tier")->IsDirty);
    EXPECT_EQ(Line("Tier")->ValueText.Get()->color(), Util::HexToColor("C8C8C8"));
    // The record names the row by its member key.
    EXPECT_EQ(KvFlows().AllWorkFlow[0].Object, "main_structure_1");
}

TEST_F(KeyValueLines, AFieldTheRowLacksShowsNoTextAndNoMark) {
    Click("main_structure_3");
    // The lines come from the row class and not from the row's own cells, so a missing cell still
    // gets a line. Its empty text counts as unchanged until something is typed.
    ASSERT_NE(Line("Tier"), nullptr);
    EXPECT_EQ(Line("Tier")->ValueText.Get()->text(), "");
    EXPECT_FALSE(Line("Tier")->IsDirty);
    Edit("Tier", "2");
    EXPECT_TRUE(Line("Tier")->IsDirty);
}

TEST_F(KeyValueLines, EditsSurviveARowSwitchAndUndoRereadsTheLines) {
    Click("main_structure_1");
    Edit("Tier", "3");
    Click("main_structure_2");
    Click("main_structure_1");
    // The lines were filled anew by the second click, so the 3 can only come from the edit list,
    // as the file still says 1.
    EXPECT_EQ(Line("Tier")->ValueText.Get()->text(), "3");
    EXPECT_TRUE(Line("Tier")->IsDirty);
    ASSERT_TRUE(ui.Click("ToolContent/Content/BtnUndo"));
    // No row is clicked after the undo: the lines on show must reread their texts by themselves.
    EXPECT_EQ(Line("Tier")->ValueText.Get()->text(), "1");
    EXPECT_FALSE(Line("Tier")->IsDirty);
    ASSERT_TRUE(ui.Click("ToolContent/Content/BtnRedo"));
    EXPECT_EQ(Line("Tier")->ValueText.Get()->text(), "3");
}

TEST_F(KeyValueLines, ATableWithoutARowTypeShowsItsRowAsFileTextWithANotice) {
    // The row type is looked up as "Item" plus the table name, here ItemConfigDialog. With no such
    // type there are no fields to list, so the notice takes the place of the lines.
    JsonConfigObject* dialogs = AddTable("ConfigDialog", R"({"ConfigName": "ConfigDialog", "Heads": [], "Comments": {}, "Datas": {
        "main_dialog_1": {"ID": "main_dialog_1", "Type": "Talk"}}})");
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_ClickObject,
                                             Row(dialogs, "main_dialog_1").get(), dialogs);
    EXPECT_TRUE(lines->Lines().empty());
    ASSERT_TRUE(lines->Notice.Get()->gameObject()->activeSelf());
    const std::string& notice = lines->Notice.Get()->text();
    EXPECT_TRUE(notice.starts_with("No row type ItemConfigDialog: the row is shown as it stands in the file")) << notice;
    EXPECT_NE(notice.find("\"Type\": \"Talk\""), std::string::npos) << notice;
}

TEST_F(KeyValueLines, NothingReachesTheParsedDocument) {
    // The whole table is compared as text, so an edit that wrote into any cell of the parsed
    // document would show up here.
    const std::string before = doc->Json.Node.ToJson();
    Click("main_structure_1");
    Edit("Tier", "3");
    Edit("Efficiency", "2.5");
    EXPECT_EQ(doc->Json.Node.ToJson(), before);
}

}  // namespace
