// The value editors compose a cell's text back from their blocks and children: defaults become
// empty cells, empty array elements empty JSON strings, references keep their parts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/FieldRegistry.h"
#include "data/ImagePath.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/TernaryBool.h"
#include "data/cells/SFXPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "support/CaseName.h"
#include "tools/InGameEditorItemEditorChangeValue.h"
#include "EditorFixture.h"

namespace {

using TypeOf = const TypeDesc* (*)();
// The parameter list further down stores these functions, not their results, so the registry is
// asked only when a case runs and not while the static list is being built.
const TypeDesc* IntType() { return FieldRegistry::Get().ValueDesc<int>(); }
const TypeDesc* IntArray() { return FieldRegistry::Get().ValueDesc<std::vector<int>>(); }
const TypeDesc* TextArray() { return FieldRegistry::Get().ValueDesc<std::vector<std::string>>(); }
const TypeDesc* BoolType() { return FieldRegistry::Get().ValueDesc<bool>(); }
const TypeDesc* MyIntType() { return FieldRegistry::Get().ValueDesc<std::shared_ptr<MyInt>>(); }
const TypeDesc* MyBoolType() { return FieldRegistry::Get().ValueDesc<std::shared_ptr<MyBool>>(); }
const TypeDesc* ImageType() { return FieldRegistry::Get().ValueDesc<std::shared_ptr<ImagePath>>(); }
const TypeDesc* TernaryType() { return FieldRegistry::Get().ValueDesc<std::shared_ptr<TernaryBool>>(); }
// Elements here are MyString objects, where TextArray holds plain strings. The cases below expect
// quoted text from both.
const TypeDesc* MyTextArray() { return FieldRegistry::Get().ValueDesc<std::vector<std::shared_ptr<MyString>>>(); }
const TypeDesc* SoundType() { return FieldRegistry::Get().ValueDesc<std::shared_ptr<SFXPlayer>>(); }

// What the maker does in the panel before it is read: nothing, a button, or typing into a block.
using Act = std::function<void(InGameEditorItemEditorChangeValue&)>;
// Types into the first input below the item whose game object carries the given name, then stops.
// The false argument leaves out inactive objects, so an input in a hidden block is not a match.
void TypeInto(InGameEditorItemEditorChangeValue& item, const char* input, const char* text) {
    for (auto* f : item.gameObject()->GetComponentsInChildren<platform::InputField>(false))
        if (f->gameObject()->name() == input) {
            f->SetText(text);
            return;
        }
    // ADD_FAILURE does not end the test, so the caller still goes on to compare the composed text.
    ADD_FAILURE() << "no shown input " << input;
}

// One row of the table: the cell text the item is built from, an optional action on it, and the
// text it must give back.
struct ComposeCase {
    // Free text with spaces. The generator below passes it through CaseName, since gtest accepts
    // only letters, digits and underscores in test names, and names must be unique within the
    // suite.
    std::string name;
    TypeOf type;
    std::string cell;
    // A nullptr in the table makes an empty function. Calling one would throw, so the test checks
    // it before the call.
    Act act;
    std::string composed;
};

class ValueCompose : public editor_testing::EditorFixture, public ::testing::WithParamInterface<ComposeCase> {};

// Builds an item from the cell text, lets the case act on it, then reads the value back. With no
// action this is a plain round trip, which may still normalise the text: "tRuE" comes back as
// "True".
TEST_P(ValueCompose, WritesTheCellTextTheLoaderReads) {
    const ComposeCase& c = GetParam();
    auto* item = InGameEditorItemEditorChangeValue::CreateItem(c.type(), c.cell, "row", false, panel->Content.Get());
    // Fatal on purpose, because the item is dereferenced from here on.
    ASSERT_NE(item, nullptr);
    if (c.act) c.act(*item);
    EXPECT_EQ(item->GetValue(), c.composed);
}

// A default value composes to nothing, so int "0" gives "". Inside an array it has to hold its
// place: "[0, 1]" gives ["",1], because dropping the first element would move the 1 to index 0.
// When no element has a value, as in "[0, 0]", the whole cell is empty. Image paths and sounds
// stay bare until a later part is set: typing 5 into X turns ui/a.png into
// [ui/a.png,False,[5,0,0,0]], with the parts before and after it written out as defaults.
INSTANTIATE_TEST_SUITE_P(
    Editor, ValueCompose,
    ::testing::Values(
        ComposeCase{"int zero is empty", IntType, "0", nullptr, ""},
        ComposeCase{"int keeps other numbers", IntType, "12", nullptr, "12"},
        ComposeCase{"int array zero element is an empty string", IntArray, "[0, 1]", nullptr, "[\"\",1]"},
        ComposeCase{"all empty array is empty", IntArray, "[0, 0]", nullptr, ""},
        ComposeCase{"removing an element drops it", TextArray, "[\"a\", \"b\"]",
                    [](InGameEditorItemEditorChangeValue& i) { i.Children[0]->OnClickRemove(); }, "[\"b\"]"},
        ComposeCase{"an added empty element is an empty string", TextArray, "[\"a\"]",
                    [](InGameEditorItemEditorChangeValue& i) { i.OnClickAdd(); }, "[\"a\",\"\"]"},
        ComposeCase{"config text elements stay strings", MyTextArray, "[\"a\", \"b c\"]", nullptr, "[\"a\",\"b c\"]"},
        ComposeCase{"a replaced config text element stays a string", MyTextArray, "[\"a\"]",
                    [](InGameEditorItemEditorChangeValue& i) { TypeInto(i, "Value", "z"); }, "[\"z\"]"},
        ComposeCase{"collapsing keeps the value", IntArray, "[3, 4]",
                    [](InGameEditorItemEditorChangeValue& i) { i.OnClickCE(); }, "[3,4]"},
        ComposeCase{"MyInt switched to the reference form", MyIntType, "7",
                    [](InGameEditorItemEditorChangeValue& i) { i.OnClickSwitch(); }, "V|7|Int"},
        ComposeCase{"reference without operator", MyIntType, "V|cap|Int", nullptr, "V|cap|Int"},
        ComposeCase{"reference with operator", MyIntType, "V|cap|Int|*2", nullptr, "V|cap|Int|*2"},
        ComposeCase{"MyBool true", MyBoolType, "True", nullptr, "True"},
        ComposeCase{"MyBool false is empty", MyBoolType, "False", nullptr, ""},
        ComposeCase{"bool word in any case", BoolType, "tRuE", nullptr, "True"},
        ComposeCase{"image path alone", ImageType, "ui/a.png", nullptr, "ui/a.png"},
        ComposeCase{"image path with one border", ImageType, "ui/a.png",
                    [](InGameEditorItemEditorChangeValue& i) { TypeInto(i, "X", "5"); }, "[ui/a.png,False,[5,0,0,0]]"},
        ComposeCase{"empty ternary is unset", TernaryType, "", nullptr, ""},
        ComposeCase{"ternary false", TernaryType, "False", nullptr, "False"},
        ComposeCase{"sound id alone", SoundType, "sfx_click", nullptr, "sfx_click"},
        ComposeCase{"sound id and method", SoundType, "sfx_click",
                    [](InGameEditorItemEditorChangeValue& i) { TypeInto(i, "Method", "Stop"); }, "[sfx_click,Stop]"}),
    [](const ::testing::TestParamInfo<ComposeCase>& info) { return testing_support::CaseName(info.param.name); });

// These tests look at the blocks, buttons and notices of an item, which the composed text alone
// does not show.
class ValueEditors : public editor_testing::EditorFixture {};

// Follows MyInt "7" into the reference form and back. The compose table expects V|7|Int for the
// same switch; here the parts are checked in the inputs they come from.
TEST_F(ValueEditors, TheSwitchShowsTheValueInTheRowKeyAndTheTypeInTheField) {
    auto* item = InGameEditorItemEditorChangeValue::CreateItem(MyIntType(), "7", "row", false, panel->Content.Get());
    item->OnClickSwitch();
    // The cast gives null for a block of another class, so the next check also proves which kind
    // of block the switch activated.
    auto* block = dynamic_cast<InGameEditorBlockNormal*>(item->ActiveBlock());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->Value.Get()->text(), "7");
    EXPECT_EQ(block->Field.Get()->text(), "Int");
    // The operator input is shown but empty. An empty operator adds no fourth part, so the text
    // ends after Int with no trailing bar.
    EXPECT_TRUE(block->Operator.Get()->gameObject()->activeSelf());
    EXPECT_EQ(block->Operator.Get()->text(), "");
    // Switching back drops the reference form.
    item->OnClickSwitch();
    EXPECT_EQ(item->GetValue(), "7");
}

// Both boolean types must fall back in the same way when the text is no boolean word. The type's
// name is added to the messages so that a failure tells which pass of the loop it came from.
TEST_F(ValueEditors, ABoolCellWithoutABooleanWordIsPlainTextWithANotice) {
    for (TypeOf type : {BoolType, TernaryType}) {
        auto* item = InGameEditorItemEditorChangeValue::CreateItem(type(), "Maybe", "row", false, panel->Content.Get());
        EXPECT_NE(dynamic_cast<InGameEditorBlockNormal*>(item->ActiveBlock()), nullptr) << type()->name;
        EXPECT_EQ(item->NoticeText(), "Not a boolean word: shown as plain text") << type()->name;
        EXPECT_TRUE(item->Notice.Get()->gameObject()->activeSelf());
        // The odd text has to survive unchanged. If it were read as false or unset, composing
        // would give another text and the cell's content would be lost.
        EXPECT_EQ(item->GetValue(), "Maybe") << type()->name;
    }
}

// An array item can grow but not be removed here, while its elements can be removed.
TEST_F(ValueEditors, ArrayChildrenAreRemovableAndTheirButtonsShowAsTheTypeSays) {
    auto* item = InGameEditorItemEditorChangeValue::CreateItem(IntArray(), "[1, 2]", "row", false, panel->Content.Get());
    // Fatal because Children[0] is read below.
    ASSERT_EQ(item->Children.size(), 2u);
    EXPECT_TRUE(item->BtnAdd.Get()->gameObject()->activeSelf());
    EXPECT_FALSE(item->BtnRemove.Get()->gameObject()->activeSelf());
    EXPECT_TRUE(item->Children[0]->BtnRemove.Get()->gameObject()->activeSelf());
    EXPECT_EQ(item->Children[0]->Parent, item);
    // The array has no block of its own; its text is composed from its children.
    EXPECT_EQ(item->ActiveBlock(), nullptr);
}

}  // namespace
