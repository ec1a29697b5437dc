// The edit list: the current text of a cell is the file's text with the applied edits replayed over
// it; undo and redo move a cursor; rows are addressed by their member key.
#include <gtest/gtest.h>

#include "tools/InGameEditorWorkFlowManager.h"
#include "EditorFixture.h"

namespace {
// Shorthand for the shared manager. The edit list and its cursor live in that one object, and the
// tests count on finding the list empty when they start.
InGameEditorWorkFlowManager& ListFlows() { return InGameEditorWorkFlowManager::Instance(); }

// Adds one table on top of the editor fixture. The tests edit its cells through the manager and
// read them back.
class EditList : public editor_testing::EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        AddTable("ConfigStructure", editor_testing::kStructures);
    }
    // Current text of the one cell that most checks watch. It is "1" in the file and stays so
    // until an applied edit addresses exactly this cell.
    std::string Tier() const { return ListFlows().GetValue("ConfigStructure", "main_structure_1", "Tier"); }
};

// Walks the cursor down and up over two edits, and checks the cell text together with the number
// of events raised.
TEST_F(EditList, TwoEditsOfACellUndoAndRedoInOrder) {
    int undone = 0, redone = 0;
    // Counting the events shows that a step that moves nothing also announces nothing.
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_InGameEditor_UndoWorkFlow, this,
                                                [&](WorkFlow*) { ++undone; });
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_InGameEditor_RedoWorkFlow, this,
                                                [&](WorkFlow*) { ++redone; });
    // Nothing applied: the file's text, and undo does nothing.
    EXPECT_EQ(Tier(), "1");
    ListFlows().Undo();
    EXPECT_EQ(undone, 0);
    // An index of -1 means that no edit is applied.
    EXPECT_EQ(ListFlows().Index, -1);

    // Each edit starts from the text the one before it left, 1 to B and then B to C. One undo
    // leaves only the first applied, so the cell reads B.
    ListFlows().AddWorkFlow("ConfigStructure", "main_structure_1", "Tier", "1", "B");
    ListFlows().AddWorkFlow("ConfigStructure", "main_structure_1", "Tier", "B", "C");
    EXPECT_EQ(Tier(), "C");
    ListFlows().Undo();
    EXPECT_EQ(Tier(), "B");
    ListFlows().Undo();
    EXPECT_EQ(Tier(), "1");
    EXPECT_FALSE(ListFlows().IsCanUndo());
    ListFlows().Redo();
    EXPECT_EQ(Tier(), "B");
    EXPECT_EQ(undone, 2);
    EXPECT_EQ(redone, 1);
    ListFlows().Redo();
    ListFlows().Redo();  // at the end: nothing, and nothing raised
    EXPECT_EQ(Tier(), "C");
    EXPECT_EQ(redone, 2);
    // Undo and redo only move the cursor, so both records are still in the list.
    EXPECT_EQ(ListFlows().AllWorkFlow.size(), 2u);
}

// After the undo the cursor stands on the first edit. Recording D cuts off C behind it, which
// leaves 1 to B and B to D, with nothing to redo.
TEST_F(EditList, AnEditAfterAnUndoDropsTheTailForGood) {
    ListFlows().AddWorkFlow("ConfigStructure", "main_structure_1", "Tier", "1", "B");
    ListFlows().AddWorkFlow("ConfigStructure", "main_structure_1", "Tier", "B", "C");
    ListFlows().Undo();
    ListFlows().AddWorkFlow("ConfigStructure", "main_structure_1", "Tier", "B", "D");
    EXPECT_FALSE(ListFlows().IsCanRedo());
    // Fatal because element 1 is read next.
    ASSERT_EQ(ListFlows().AllWorkFlow.size(), 2u);
    EXPECT_EQ(ListFlows().AllWorkFlow[1].NewValue, "D");
    ListFlows().Redo();
    EXPECT_EQ(Tier(), "D");
}

// Each edit differs from the watched cell in just one part of its address: the field, the row, the
// table, or the case of the table name. All three parts must match exactly for an edit to count.
TEST_F(EditList, OtherCellsNeverChangeEvenWhenTwoAddressFieldsMatch) {
    struct Edit {
        const char *tab, *obj, *key;
    };
    for (Edit e : {Edit{"ConfigStructure", "main_structure_1", "Efficiency"},
                   Edit{"ConfigStructure", "main_structure_2", "Tier"}, Edit{"ConfigCard", "main_structure_1", "Tier"},
                   Edit{"configstructure", "main_structure_1", "Tier"}})
        ListFlows().AddWorkFlow(e.tab, e.obj, e.key, "", "X");
    EXPECT_EQ(Tier(), "1");
    EXPECT_EQ(ListFlows().GetValue("ConfigStructure", "main_structure_2", "Tier"), "X");
}

TEST_F(EditList, ARowIsItsMemberKeySoACommentedCopyKeepsItsOwnCells) {
    // The commented-out copy carries the live row's ID; it reads and records its own cells.
    EXPECT_EQ(ListFlows().GetValue("ConfigStructure", "//main_structure_1", "Tier"), "9");
    EXPECT_EQ(Tier(), "1");
    ListFlows().AddWorkFlow("ConfigStructure", "//main_structure_1", "Tier", "9", "4");
    EXPECT_EQ(Tier(), "1");
    EXPECT_EQ(ListFlows().GetValue("ConfigStructure", "//main_structure_1", "Tier"), "4");
    EXPECT_EQ(ListFlows().DirtyCount("ConfigStructure", "//main_structure_1"), 1);
    EXPECT_EQ(ListFlows().DirtyCount("ConfigStructure", "main_structure_1"), 0);
}

// The count is of cells that differ from the file, not of edits. Three edits are recorded, but the
// third sets Tier back to "1", so only Efficiency is left and the count drops from 2 to 1. Undoing
// the third makes Tier differ again and gives 2.
TEST_F(EditList, DirtyCountsFollowTheAppliedRecords) {
    ListFlows().AddWorkFlow("ConfigStructure", "main_structure_1", "Tier", "1", "2");
    ListFlows().AddWorkFlow("ConfigStructure", "main_structure_1", "Efficiency", "1", "3");
    EXPECT_EQ(ListFlows().DirtyObjects["ConfigStructure"]["main_structure_1"], 2);
    ListFlows().AddWorkFlow("ConfigStructure", "main_structure_1", "Tier", "2", "1");  // back to the file's text
    EXPECT_EQ(ListFlows().DirtyCount("ConfigStructure", "main_structure_1"), 1);
    ListFlows().Undo();
    EXPECT_EQ(ListFlows().DirtyCount("ConfigStructure", "main_structure_1"), 2);
    ListFlows().Undo();
    ListFlows().Undo();
    EXPECT_EQ(ListFlows().DirtyCount("ConfigStructure", "main_structure_1"), 0);
}

// The lookups share one answer, empty text, whether the row or the whole table is unknown. A
// caller cannot tell this from a cell that is really empty.
TEST_F(EditList, AMissingRowOrFieldReadsAsNoText) {
    EXPECT_EQ(InGameEditorWorkFlowManager::GetMetaValue("ConfigStructure", "main_structure_3", "Tier"), "");
    EXPECT_EQ(InGameEditorWorkFlowManager::GetMetaValue("ConfigStructure", "nothing", "Tier"), "");
    EXPECT_EQ(InGameEditorWorkFlowManager::GetMetaValue("ConfigNothing", "main_structure_1", "Tier"), "");
}

}  // namespace
