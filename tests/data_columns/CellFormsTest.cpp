// The cell forms of the cell value types of cards, effects, the front end and the interface: each
// form of a cell converts to the record it describes, optional parts take their defaults, and a
// cell that is not in the form gives none.
#include <gtest/gtest.h>

#include <string>

#include "data/cells/AddCardSetting.h"
#include "data/cells/AddProfessionCardSetting.h"
#include "data/cells/CardRewardSetting.h"
#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/ConfigManager.h"
#include "data/ConfigVal.h"
#include "data/cells/BuffAndStacks.h"
#include "data/cells/EffectArray.h"
#include "data/cells/EventReduceStacks.h"
#include "data/cells/EventTriggerEffects.h"
#include "data/cells/UIQuestionSet.h"
#include "support/CellText.h"
#include "support/WorldFixture.h"
#include "data/cells/SimpleMessageInfo.h"
#include "data/cells/UIBillboardSet.h"

namespace data_columns_test {
namespace {

using testing_support::CellText;

// One row of the form table. The type is held as a function, so the registry is asked when the
// case runs and not while static objects are still being set up, when their order across source
// files is not fixed.
struct FormCase {
    const char* name;
    const TypeDesc* (*type)();
    const char* cell;     // a top-level cell text
    const char* reading;  // CellText of the converted value
};

template <class T>
const TypeDesc* TypeOf() {
    return FieldRegistry::Get().Of<T>();
}

// A whole cell that is not an array reads as "null" without an error. Shape and length choose the
// form. An effect list holding arrays is read as triples, one holding texts as effects alone.
// Trigger effects take event and effects from two parts, a checker from a third, and with four
// parts selector and filter stand before the effects. A single number fills both ends of a range,
// so a cost of [2] becomes Min 2 and Max 2. Left-out flags are false, except IsPlayAnim, which is
// true. An empty icon text gives null, but an empty title or name gives an empty translated text.
const FormCase kForms[] = {
    // Buffs with stacks.
    {"BuffFull", &TypeOf<BuffAndStacks>, R"(["buff_a","3",true])",
     R"({BuffID:"buff_a",Stacks:"3",IsMultipleByEfficiency:True})"},
    {"BuffFlagLeftOut", &TypeOf<BuffAndStacks>, R"(["buff_a","3"])",
     R"({BuffID:"buff_a",Stacks:"3",IsMultipleByEfficiency:False})"},
    {"BuffNotArray", &TypeOf<BuffAndStacks>, "buff_a", "null"},
    {"BuffEmpty", &TypeOf<BuffAndStacks>, "", "null"},
    // Effect lists: triples, or effects alone.
    {"EffectsTriples", &TypeOf<EffectArray>, R"([["s1","f1","e1"],["s2","","e2"]])",
     R"({Selectors:["s1","s2"],Filters:["f1",""],Effects:["e1","e2"]})"},
    {"EffectsOnly", &TypeOf<EffectArray>, R"(["e1","e2"])",
     R"({Selectors:[],Filters:[],Effects:["e1","e2"]})"},
    {"EffectsNotArray", &TypeOf<EffectArray>, "e1", "null"},
    // Event-triggered effects: the length decides the parts.
    {"TriggerTwo", &TypeOf<EventTriggerEffects>, R"(["OnA",[["e1"]]])",
     R"({EventName:"OnA",Selector:null,Filter:null,Effects:[{Selectors:[],Filters:[],Effects:["e1"]}],)"
     R"(Checker:null})"},
    {"TriggerThree", &TypeOf<EventTriggerEffects>, R"(["OnA",[["e1"]],"chk"])",
     R"({EventName:"OnA",Selector:null,Filter:null,Effects:[{Selectors:[],Filters:[],Effects:["e1"]}],)"
     R"(Checker:"chk"})"},
    {"TriggerFour", &TypeOf<EventTriggerEffects>, R"(["OnA","sel","fil",[[["s","f","e"]],["e2"]]])",
     R"({EventName:"OnA",Selector:"sel",Filter:"fil",Effects:[{Selectors:["s"],Filters:["f"],Effects:["e"]},)"
     R"({Selectors:[],Filters:[],Effects:["e2"]}],Checker:null})"},
    {"TriggerNotArray", &TypeOf<EventTriggerEffects>, "OnA", "null"},
    // Stack reductions.
    {"ReduceFull", &TypeOf<EventReduceStacks>, R"(["OnHit","50",true])",
     R"({EventName:"OnHit",Reduce:"50",IsUsePercentage:True})"},
    {"ReduceFlagLeftOut", &TypeOf<EventReduceStacks>, R"(["OnHit","1"])",
     R"({EventName:"OnHit",Reduce:"1",IsUsePercentage:False})"},
    {"ReduceNotArray", &TypeOf<EventReduceStacks>, "OnHit", "null"},
    // Card rewards and card additions.
    {"RewardCountsOnly", &TypeOf<CardRewardSetting>, "[3,1]",
     "{RandomCount:3,SelectCount:1,MinMaxBandwidthCost:null,ProfessionsSet:[]}"},
    {"RewardSingleCost", &TypeOf<CardRewardSetting>, R"([3,1,[2],["prof_a"]])",
     R"({RandomCount:3,SelectCount:1,MinMaxBandwidthCost:{Min:2,Max:2},ProfessionsSet:["prof_a"]})"},
    {"RewardNotArray", &TypeOf<CardRewardSetting>, "3", "null"},
    {"AddCardDefaults", &TypeOf<AddCardSetting>, R"(["card_a",2,"Hand"])",
     R"({ID:"card_a",Count:2,To:"Hand",IsMultiEfficiency:False,IsIncludeCannotObtainCards:False,IsPlayAnim:True})"},
    {"AddCardAllGiven", &TypeOf<AddCardSetting>, R"(["card_a",2,"Hand",true,true,false])",
     R"({ID:"card_a",Count:2,To:"Hand",IsMultiEfficiency:True,IsIncludeCannotObtainCards:True,IsPlayAnim:False})"},
    {"AddCardNotArray", &TypeOf<AddCardSetting>, "card_a", "null"},
    {"AddProfessionDefaults", &TypeOf<AddProfessionCardSetting>, R"(["prof_a",2,"DrawPile"])",
     R"({ProfessionID:"prof_a",RandomCount:{Min:2,Max:2},To:"DrawPile",IsMultiEfficiency:False,)"
     R"(IsIncludeCannotObtainCards:False})"},
    {"AddProfessionRange", &TypeOf<AddProfessionCardSetting>, R"(["prof_a",[1,3],"Hand",true])",
     R"({ProfessionID:"prof_a",RandomCount:{Min:1,Max:3},To:"Hand",IsMultiEfficiency:True,)"
     R"(IsIncludeCannotObtainCards:False})"},
    {"AddProfessionNotArray", &TypeOf<AddProfessionCardSetting>, "prof_a", "null"},
    // Questions: with four elements the title is left out.
    {"QuestionWithTitle", &TypeOf<UIQuestionSet>,
     R"(["Q|Title","Icons/q.png","Q|Msg",["Q|Yes","Q|No"],["e_y","e_n"]])",
     R"({Title:T:Q|Title,Icon:I:Icons/q.png,Message:T:Q|Msg,Labels:[T:Q|Yes,T:Q|No],Effects:["e_y","e_n"]})"},
    {"QuestionWithoutTitle", &TypeOf<UIQuestionSet>, R"(["Icons/q.png","Q|Msg",["Q|Ok"],["e_ok"]])",
     R"({Title:T:|,Icon:I:Icons/q.png,Message:T:Q|Msg,Labels:[T:Q|Ok],Effects:["e_ok"]})"},
    {"QuestionNotArray", &TypeOf<UIQuestionSet>, "Q|Msg", "null"},
    // Billboards and short messages.
    {"BillboardFull", &TypeOf<UIBillboardSet>, R"(["Icons/b.png","B|Name","B|Desc","LeftTop"])",
     R"({Icon:I:Icons/b.png,Name:T:B|Name,Desc:T:B|Desc,Side:"LeftTop"})"},
    {"BillboardTextOnly", &TypeOf<UIBillboardSet>, R"(["","","B|Desc","RightDown"])",
     R"({Icon:null,Name:T:|,Desc:T:B|Desc,Side:"RightDown"})"},
    {"BillboardNotArray", &TypeOf<UIBillboardSet>, "B|Name", "null"},
    {"MessageFull", &TypeOf<SimpleMessageInfo>, R"(["Battle|Not_Your_Turn",1.5])",
     "{Message:T:Battle|Not_Your_Turn,Duration:1.5}"},
    {"MessageNotArray", &TypeOf<SimpleMessageInfo>, "Battle|Not_Your_Turn", "null"},
};

class CellForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(CellForms, ConvertToTheRecordTheyDescribe) {
    const FormCase& c = GetParam();
    const TypeDesc* type = c.type();
    // The target type is known only at run time, so the result comes back as std::any, and the
    // same type description is needed to read it.
    std::any value = CellConvert::MyChangeType(std::string(c.cell), *type, "");
    // Comparing the rendered text checks nested records and defaults in one step. The cell is
    // printed on failure, because the case name alone does not show it.
    EXPECT_EQ(CellText(value, *type), c.reading) << c.cell;
}

// The names go to GoogleTest unchanged, so each must be unique in the table and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Types, CellForms, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return info.param.name; });

// A cell of the wrong shape as a whole gives null, but once the array form is recognised, a bad
// part inside it throws. "[3]" has a random count and no select count.
TEST(CellFormsFailure, RequiredPartMissingOrMisshapenEndsTheLoad) {
    // A part the form needs but the cell lacks reads as null, which no config integer is; effects
    // given as a bare text are no array.
    EXPECT_ANY_THROW(CellConvert::MyChangeType<std::shared_ptr<CardRewardSetting>>(std::string("[3]")));
    // The valid short form is [["e1"]], a list of effect lists; here the text "e1" stands where
    // that list belongs.
    EXPECT_ANY_THROW(
        CellConvert::MyChangeType<std::shared_ptr<EventTriggerEffects>>(std::string(R"(["OnA","e1"])")));
}

// Parts of composite cells may name constants; they then hold the constant's own object.
class CellFormsWithConstants : public testing_support::WorldFixture {};

// The constants table must hold the rows "cell_forms_buff" and "cell_forms_count". The asserts
// stop the test before a missing row is dereferenced.
TEST_F(CellFormsWithConstants, ConstantReferencesShareTheConstantsObjects) {
    auto* constants = ConfigManager::Instance().GetConfig<ConfigVal>();
    auto buffRow = constants->GetItem("cell_forms_buff");
    auto countRow = constants->GetItem("cell_forms_count");
    ASSERT_NE(buffRow, nullptr);
    ASSERT_NE(countRow, nullptr);

    // A reference names the row and then the column to take, so one row can serve parts of
    // different types: the count row gives its Bool here and its Float further down.
    auto buff = CellConvert::MyChangeType<std::shared_ptr<BuffAndStacks>>(
        std::string(R"(["V|cell_forms_buff|String","3","V|cell_forms_count|Bool"])"));
    ASSERT_NE(buff, nullptr);
    // These checks compare pointers, so a copy with the same content would fail.
    EXPECT_EQ(buff->BuffID, buffRow->String);
    EXPECT_EQ(buff->IsMultipleByEfficiency, countRow->Bool);

    auto message = CellConvert::MyChangeType<std::shared_ptr<SimpleMessageInfo>>(
        std::string(R"(["Msg|A","V|cell_forms_count|Float"])"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Duration, countRow->Float);
    // A write to the constant shows through the message that was converted earlier. Code that
    // changes a value taken from a cell may therefore change the constant for every other holder
    // of that object.
    countRow->Float->SetValue(3.0f);
    EXPECT_FLOAT_EQ(message->Duration->Value(), 3.0f);
    EXPECT_EQ(Errors(), 0);
}

// Building the message in code follows the same sharing: the key leads to the text that Get
// returns for it, and the duration object is kept, not copied, so later changes to it reach the
// message.
TEST(SimpleMessageInfoMade, InCodeSharesTheKeysTextAndTheDuration) {
    auto duration = MyFloat::From(2.0f);
    SimpleMessageInfo info("Menu|Saved", duration);
    EXPECT_EQ(info.Message, TranslatedString::Get("Menu|Saved"));
    EXPECT_EQ(info.Duration, duration);
}

}  // namespace
}  // namespace data_columns_test
