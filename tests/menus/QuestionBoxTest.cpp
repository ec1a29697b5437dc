// The question box as a player meets it: the reveal order and timing, the blocks two open boxes
// hold, an answer that asks the next question, a pooled box reused without its old toggle, and the
// effect rows' question cells shown through the box.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/JsonStruct.h"
#include "data/cells/UIQuestionSet.h"
#include "frontend/UIPanelQuestion.h"
#include "frontend/UIQuestion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "presentation/CameraController.h"
#include "support/UiFixture.h"

namespace {

using testing_support::UiFixture;

// Tests open boxes through Ask, step the frames, and answer by calling OnClickButton or by
// clicking on screen. The frame step is fixed, so frame counts stand for exact times, and the
// cancel and camera counters show which boxes still hold their blocks. Boxes lists what is under
// the panel's Content, which a closed box leaves only once it is back in the pool.
class QuestionBox : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        AddTexts("Menu", {{"Sure", "OK"}, {"Cancel", "Back"}, {"Question_Title", "Notice"}});
        camera = platform::GameObject::Create("CameraRig")->AddComponent<CameraController>();
        // With this step Frames(40) is 0.4 s, longer than the slowest reveal tested below, and
        // Frames(15) is 0.15 s.
        SetDelta(0.01f);
    }
    // The open boxes, oldest first.
    static std::vector<UIQuestion*> Boxes() {
        std::vector<UIQuestion*> out;
        platform::Transform* content = UIPanelQuestion::Get()->Content;
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* box = content->GetChild(i)->gameObject()->GetComponent<UIQuestion>()) out.push_back(box);
        return out;
    }
    // The title is left empty, so these boxes show the default one. Without labels the box still
    // gets a single button, which is why tests can answer with index 0.
    static UIQuestion* Ask(const std::string& icon, const std::string& msg, const std::string& toggle,
                           std::vector<std::string> labels = {}, std::vector<UIPanelQuestion::Action> calls = {},
                           UIPanelQuestion::ToggleCall onToggle = nullptr) {
        return UIPanelQuestion::Get()->CreateQuestion("", msg, icon, std::move(labels), std::move(calls), toggle,
                                                      false, std::move(onToggle));
    }
    // Steps until `seconds` have passed since `start` (in 0.01 s frames).
    void RunTo(float& clock, float seconds) {
        // The margin of half a frame absorbs float rounding, so no extra frame is run. From 0 to
        // 0.05 the loop makes five steps. The clock is passed by reference, so a second call up to
        // 0.12 adds only the seven that are missing.
        while (clock + 0.005f < seconds) {
            Frame();
            clock += 0.01f;
        }
    }
    CameraController* camera = nullptr;
};

enum class Part { Body, Icon, Message, Toggle, Buttons };

// The two times enclose the moment a part completes, and notYet has to be the smaller because the
// clock only runs forward.
struct RevealCase {
    const char* name;
    bool icon, message, toggle;
    Part part;
    float notYet;  // still not complete at this time
    float doneBy;  // complete by this time
};

class QuestionReveal : public QuestionBox, public ::testing::WithParamInterface<RevealCase> {
protected:
    // Scale and alpha are compared with a little less than 1, so a rounding error at the end of an
    // animation does not matter. The buttons count as done at exactly two, which fits only a box
    // asked with two labels.
    static bool Done(UIQuestion* box, Part part) {
        switch (part) {
            case Part::Body: return box->Panel->localScale().y > 0.999f;
            case Part::Icon: return box->Icon->color().a > 0.999f;
            case Part::Message: return box->Desc->color().a > 0.999f;
            case Part::Toggle: return testing_support::UiDriver::IsVisible(box->Toggle->gameObject());
            case Part::Buttons: return box->ButtonContent->childCount() == 2;
        }
        return false;
    }
};

TEST_P(QuestionReveal, EachPartAppearsInItsStep) {
    const RevealCase c = GetParam();
    // An empty string leaves out the icon, the message or the toggle, and with it that part's step
    // in the reveal.
    UIQuestion* box = Ask(c.icon ? "ui/strangelet.png" : "", c.message ? "Leave the run?" : "",
                          c.toggle ? "Never ask again" : "", {"A", "B"}, {nullptr, nullptr});
    ASSERT_NE(box, nullptr);
    float clock = 0;
    RunTo(clock, c.notYet);
    EXPECT_FALSE(Done(box, c.part)) << "already complete at " << c.notYet << " s";
    RunTo(clock, c.doneBy);
    EXPECT_TRUE(Done(box, c.part)) << "not complete by " << c.doneBy << " s";
}

// In a full box the body, icon and message finish by 0.12, 0.22 and 0.32 s, about 0.1 s each, and
// the toggle and buttons come in as the message ends. Parts left out take no time: with only a
// message the buttons are there by 0.22 s, and with nothing but buttons by 0.12 s.
INSTANTIATE_TEST_SUITE_P(
    Steps, QuestionReveal,
    ::testing::Values(RevealCase{"FullBody", true, true, true, Part::Body, 0.05f, 0.12f},
                      RevealCase{"FullIcon", true, true, true, Part::Icon, 0.15f, 0.22f},
                      RevealCase{"FullMessage", true, true, true, Part::Message, 0.25f, 0.32f},
                      RevealCase{"FullToggle", true, true, true, Part::Toggle, 0.28f, 0.32f},
                      RevealCase{"FullButtons", true, true, true, Part::Buttons, 0.28f, 0.32f},
                      RevealCase{"MessageOnlyText", false, true, false, Part::Message, 0.15f, 0.22f},
                      RevealCase{"MessageOnlyButtons", false, true, false, Part::Buttons, 0.18f, 0.22f},
                      RevealCase{"BareButtons", false, false, false, Part::Buttons, 0.08f, 0.12f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestionBox, WithoutLabelsOneSureButtonOnlyClosesAndAnEmptyTitleReadsTheDefault) {
    UIPanelQuestion::Question("", "Go on?", "", {}, {}, "", false, nullptr);
    ASSERT_TRUE(ui.WaitVisible("UIQuestion/Panel/Node/ButtonContent/Btn0", 30));
    EXPECT_EQ(ui.Text("UIQuestion/Panel/Node/Title"), "Notice");
    EXPECT_EQ(ui.Text("UIQuestion/Panel/Node/ButtonContent/Btn0/Text"), "OK");
    EXPECT_FALSE(ui.Exists("UIQuestion/Panel/Node/ButtonContent/Btn1"));
    EXPECT_FALSE(ui.IsVisible("UIQuestion/Panel/Node/Toggle"));
    ASSERT_TRUE(ui.Click("UIQuestion/Panel/Node/ButtonContent/Btn0"));
    ASSERT_TRUE(ui.WaitHidden("PanelQuestion/Content/UIQuestion", 30));
    // The box opened with no action and no listener must still give back its cancel block when it
    // closes.
    EXPECT_EQ(Cancel().Blocks, 0);
}

TEST_F(QuestionBox, TwoOpenBoxesHoldTheCancelAndCameraBlocksTwiceAndEachCloseLowersThemOnce) {
    Ask("", "First", "");
    Ask("", "Second", "");
    // The blocks are counters and not flags. With a flag, closing one box would free the keys and
    // the camera under the other.
    EXPECT_EQ(Cancel().Blocks, 2);
    EXPECT_EQ(camera->IsCannotMove, 2);
    EXPECT_EQ(camera->IsCannotZoom, 2);
    Frames(40);
    // The pointers are collected before anything closes, so boxes[0] still means the older box
    // once the newer one has left Content.
    std::vector<UIQuestion*> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    boxes[1]->OnClickButton(0);
    // The cancel key is free at once; the camera once the box is back in its pool.
    EXPECT_EQ(Cancel().Blocks, 1);
    // Only the cancel count has dropped so far. The camera counts follow when the closing has
    // finished, within the 15 frames below.
    EXPECT_EQ(camera->IsCannotMove, 2);
    Frames(15);
    EXPECT_EQ(camera->IsCannotMove, 1);
    EXPECT_EQ(Boxes().size(), 1u);
    boxes[0]->OnClickButton(0);
    Frames(15);
    EXPECT_EQ(Cancel().Blocks, 0);
    EXPECT_EQ(camera->IsCannotMove, 0);
    EXPECT_EQ(camera->IsCannotZoom, 0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(QuestionBox, AnAnswerMayAskTheNextQuestionBeforeItsOwnBoxCloses) {
    bool firstWasOpen = false;
    // The start value is no possible count, so the check also shows that the answer ran.
    int cancelBlocksMeanwhile = -1;
    UIQuestion* first = Ask("", "Demolish?", "", {"No", "Yes"},
                            {nullptr, [&] {
                                 firstWasOpen = !Boxes().front()->IsClosing();
                                 // The second box opens inside the first one's answer, while the
                                 // first still holds its block. The cancel count goes 1, 2, 1 and
                                 // does not touch 0, so the key is not free between the two
                                 // questions.
                                 Ask("", "Really?", "");
                                 cancelBlocksMeanwhile = Cancel().Blocks;
                             }});
    Frames(30);
    first->OnClickButton(1);
    EXPECT_TRUE(firstWasOpen) << "the answer runs before its box starts closing";
    EXPECT_EQ(cancelBlocksMeanwhile, 2);
    EXPECT_EQ(Cancel().Blocks, 1) << "the second box keeps the cancel key blocked";
    Frames(30);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes().front()->Desc->text(), "Really?");
    Boxes().front()->OnClickButton(0);
    EXPECT_EQ(Cancel().Blocks, 0);
}

TEST_F(QuestionBox, AButtonWithoutAnActionOrPastTheActionsOnlyCloses) {
    int ran = 0;
    // Three labels meet two actions, so index 2 has a button but lies past the end of the actions.
    // The first action counts its calls, which would reveal a fallback to it.
    UIQuestion* box = Ask("", "Pick", "", {"A", "B", "C"}, {[&] { ++ran; }, nullptr});
    Frames(30);
    box->OnClickButton(2);  // more labels than actions
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(box->IsClosing());
    box = Ask("", "Pick", "", {"A", "B"}, {nullptr, [&] { ++ran; }});
    Frames(30);
    // Here the action exists but is empty. Calling an empty std::function throws, so the box has
    // to test it first, and it must not go on to the counting action beside it.
    box->OnClickButton(0);  // a null action
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(box->IsClosing());
}

TEST_F(QuestionBox, APooledBoxKeepsNoToggleListenerFromItsLastUse) {
    int oldCalls = 0, newCalls = 0;
    UIQuestion* first = Ask("", "One", "Never again", {}, {}, [&](bool) { ++oldCalls; });
    Frames(40);
    first->OnClickButton(0);
    // The box must be back in the pool before the next Ask, or a different box would be handed out
    // and the test would say nothing about reuse.
    Frames(20);
    ASSERT_TRUE(Boxes().empty());
    UIQuestion* second = Ask("", "Two", "Never again", {}, {}, [&](bool) { ++newCalls; });
    ASSERT_EQ(second, first) << "the box comes back from the pool";
    ASSERT_TRUE(ui.WaitVisible("UIQuestion/Panel/Node/Toggle", 40));
    // One click changes the toggle once. If the first listener had stayed attached, both counters
    // would go up.
    ASSERT_TRUE(ui.Click("UIQuestion/Panel/Node/Toggle"));
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(newCalls, 1);
    second->OnClickButton(0);
    Frames(20);
    // Reused once more without a toggle: none is shown and the last listener is gone too.
    UIQuestion* third = Ask("", "Three", "");
    ASSERT_EQ(third, first);
    Frames(40);
    EXPECT_FALSE(testing_support::UiDriver::IsVisible(third->Toggle->gameObject()));
    // The hidden toggle is flipped by code, since it cannot be clicked. The count stays at 1, so
    // the listener was removed even though no new one replaced it.
    third->Toggle->SetIsOn(!third->Toggle->isOn());
    EXPECT_EQ(newCalls, 1);
}

// At least one button is needed, because the test works out the last button's index as the size
// minus one.
struct CellCase {
    const char* name;
    const char* cell;
    const char* title;    // shown title
    const char* message;  // shown message
    std::vector<std::string> buttons;
};

class QuestionCell : public QuestionBox, public ::testing::WithParamInterface<CellCase> {};

TEST_P(QuestionCell, ShowsTheCellsTitleMessageAndOneButtonPerLabel) {
    const CellCase c = GetParam();
    // The cells name these texts by table and key, so Q|Yes reads Take on the button.
    AddTexts("Q", {{"Title", "Salvage"}, {"Msg", "Take the wreck?"}, {"Yes", "Take"}, {"No", "Leave"}});
    auto set = UIQuestionSet::__Create(JsonStruct::Parse(c.cell));
    ASSERT_NE(set, nullptr);
    std::vector<std::string> labels;
    for (const auto& label : set->Labels) labels.push_back(label->ToString());
    // One empty action goes with each label, so the buttons only close the box. The icon is passed
    // as an empty string and the cell's icon is not checked here.
    UI().PopQuestion(set->Title->ToString(), set->Message->ToString(), "", labels,
                     std::vector<UIManager::Action>(labels.size(), nullptr));
    // Buttons are numbered from 0, so two labels mean waiting for Btn1. Once the last one exists,
    // the texts of the others can be read too.
    ASSERT_TRUE(ui.WaitExists("UIQuestion/Panel/Node/ButtonContent/Btn" + std::to_string(c.buttons.size() - 1), 40));
    EXPECT_EQ(ui.Text("UIQuestion/Panel/Node/Title"), c.title);
    EXPECT_EQ(ui.Text("UIQuestion/Panel/Node/Desc"), c.message);
    for (std::size_t i = 0; i < c.buttons.size(); ++i)
        EXPECT_EQ(ui.Text("UIQuestion/Panel/Node/ButtonContent/Btn" + std::to_string(i) + "/Text"), c.buttons[i]);
    // The cell pairs its effects with its labels by position, one for each button.
    EXPECT_EQ(set->Effects.size(), c.buttons.size());
}

// The five elements are title, icon, message, labels and effects. With four the title is missing
// and the others move up one place, so the first string is then the icon. The empty title makes
// the box show the default, Notice.
INSTANTIATE_TEST_SUITE_P(
    Cells, QuestionCell,
    ::testing::Values(CellCase{"FiveElements", R"(["Q|Title","ui/strangelet.png","Q|Msg",["Q|Yes","Q|No"],["e_y","e_n"]])",
                               "Salvage", "Take the wreck?", {"Take", "Leave"}},
                      CellCase{"FourElementsHaveNoTitle", R"(["ui/strangelet.png","Q|Msg",["Q|Yes"],["e_y"]])",
                               "Notice", "Take the wreck?", {"Take"}}),
    [](const auto& info) { return std::string(info.param.name); });

// This needs only the parser, so it runs without the fixture. A plain JSON string gives a null
// set, which a caller has to check before reading a title or labels from it.
TEST(QuestionCellForm, ACellThatIsNoArrayAsksNothing) {
    EXPECT_EQ(UIQuestionSet::__Create(JsonStruct::Parse(R"("Q|Msg")")), nullptr);
}

}  // namespace
