/*
 * Tests buttons, toggles, sliders, input fields, dropdowns and scroll views through simulated
 * pointer and key input. A test builds its control on the fixture's canvas, acts on it through ui,
 * and compares the control's state with the expected one; where notifications matter, listeners
 * record them in local variables. Button tints change over several frames, so those tests step ten
 * frames before they compare colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "platform/engine/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/Dropdown.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "platform/widgets/VerticalLayoutGroup.h"

using namespace platform;

namespace {
class Controls : public UiFixture {};

void ExpectColorNear(Color a, Color b) {
    EXPECT_NEAR(a.r, b.r, 1e-4f);
    EXPECT_NEAR(a.g, b.g, 1e-4f);
    EXPECT_NEAR(a.b, b.b, 1e-4f);
    EXPECT_NEAR(a.a, b.a, 1e-4f);
}
}  // namespace

TEST_F(Controls, ButtonClicksOnlyWhileInteractable) {
    Button* b = UIFactory::CreateButton("Ok", canvas->transform(), "OK");
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    ui.Click("Ok");
    EXPECT_EQ(clicks, 1);
    ui.Click("Ok/Text");  // the label takes no pointer: the button under it gets the click
    EXPECT_EQ(clicks, 2);
    b->SetInteractable(false);
    ui.Click("Ok");
    EXPECT_EQ(clicks, 2);
    b->SetInteractable(true);
    // The button's own switch is on again, so this time the group alone blocks the click. Both
    // must allow it.
    b->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    ui.Click("Ok");
    EXPECT_EQ(clicks, 2);
    Frames(10);
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Disabled);
    ExpectColorNear(b->targetGraphic()->tint(), b->colors().disabledColor);
}

TEST_F(Controls, HoverTintsTheTargetGraphic) {
    Button* b = UIFactory::CreateButton("Ok", canvas->transform(), "OK");
    ui.MoveTo("Ok");
    Frames(10);
    ExpectColorNear(b->targetGraphic()->tint(), b->colors().highlightedColor);
    // The corner of the screen, well away from the button, so that the hover ends.
    ui.MoveTo(Vector2{5, 5});
    Frames(10);
    ExpectColorNear(b->targetGraphic()->tint(), b->colors().normalColor);
}

TEST_F(Controls, ToggleGroupKeepsOneOn) {
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        Toggle* t = UIFactory::CreateToggle("T" + std::to_string(i), canvas->transform(), "Option");
        // Rows 40 apart keep the toggles from covering each other, so a click reaches the one it
        // names.
        t->rectTransform()->SetAnchoredPosition({0, -40.0f * static_cast<float>(i)});
        // Only the first starts on. This is set silently and before the listener is added, so the
        // list of changes starts empty.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        // The index is captured by value because the loop variable changes and then goes away.
        t->onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    ui.Click("T2");
    // The old choice reports off before the new one reports on, and each reports once.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_FLOAT_EQ(toggles[0]->graphic()->tint().a, 0);  // the check mark fades out
    ui.Click("T2");                                       // the last one on stays on
    EXPECT_TRUE(toggles[2]->isOn());
    group->SetAllowSwitchOff(true);
    ui.Click("T2");
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Controls, SliderFollowsPressAndDrag) {
    Slider* s = UIFactory::CreateSlider("Volume", canvas->transform(), {200, 20});
    s->SetMaxValue(10);
    s->SetWholeNumbers(true);
    std::vector<float> values;
    s->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    ui.Click("Volume");  // the middle of the track
    EXPECT_FLOAT_EQ(s->value(), 5);
    // The handle is grabbed where it is and moved a quarter of the track to the right.
    ui.DragBy("Volume/Handle Slide Area/Handle", {50, 0});
    // 50 of 200 pixels is a quarter of the range, 2.5, which takes 5 to 7.5.
    EXPECT_FLOAT_EQ(s->value(), 8);  // 7.5 rounds up
    EXPECT_FLOAT_EQ(values.back(), 8);
    // Handle and fill follow the rounded value: 8 / 10 is 0.8, not 0.75.
    EXPECT_FLOAT_EQ(s->handleRect()->anchorMin().x, 0.8f);
    EXPECT_FLOAT_EQ(s->fillRect()->anchorMax().x, 0.8f);
}

TEST_F(Controls, InputFieldTakesTypedTextWithinItsRules) {
    InputField* f = UIFactory::CreateInputField("Amount", canvas->transform(), "How many?");
    f->SetContentType(InputField::ContentType::IntegerNumber);
    f->SetCharacterLimit(4);
    std::vector<std::string> ended;
    int changes = 0;
    f->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    f->onValueChanged.AddListener([&](const std::string&) { ++changes; });
    EXPECT_TRUE(ui.IsVisible("Amount/Text Area/Placeholder"));
    ui.Click("Amount");
    EXPECT_TRUE(f->isFocused());
    ui.Type("12a345");
    // The letter is refused and the 5 comes after the limit of four is reached. Each accepted
    // character raises one change, hence four.
    EXPECT_EQ(f->text(), "1234");
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(ui.Text("Amount/Text Area/Text"), "1234");
    EXPECT_FALSE(ui.IsVisible("Amount/Text Area/Placeholder"));
    // Backspace leaves 123 with the caret at 3, and the arrow moves it to 2. The refused sign then
    // changes neither the text nor the caret.
    ui.PressKey(KeyCode::Backspace);
    ui.PressKey(KeyCode::LeftArrow);
    ui.Type("-");  // a sign only goes at the start
    EXPECT_EQ(f->text(), "123");
    EXPECT_EQ(f->caretPosition(), 2);
    ui.PressKey(KeyCode::Return);
    EXPECT_FALSE(f->isFocused());
    // Return ends the edit once, with the final text, and the field also loses the selection.
    EXPECT_EQ(ended, (std::vector<std::string>{"123"}));
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

TEST_F(Controls, InputFieldCountsCharactersNotBytes) {
    InputField* f = UIFactory::CreateInputField("Name", canvas->transform());
    f->SetCharacterLimit(3);
    ui.Click("Name");
    // Each of the two Chinese characters takes three bytes in UTF-8, so a limit counted in bytes
    // would be used up by the first. Counted in characters, both fit together with the a.
    ui.Type("星图ab");
    EXPECT_EQ(f->text(), "星图a");
    ui.PressKey(KeyCode::Backspace);
    EXPECT_EQ(f->text(), "星图");
    // Clicking elsewhere ends the edit.
    std::string ended;
    f->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    // Gives the click a target in the corner, away from the field.
    Box("Elsewhere", 0, 0, 100, 100);
    ui.Click("Elsewhere");
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ended, "星图");
}

TEST_F(Controls, DropdownOpensAListAndTakesAChoice) {
    Dropdown* d = UIFactory::CreateDropdown("Quality", canvas->transform(), {"Low", "Medium", "High"});
    std::vector<int> picked;
    d->onValueChanged.AddListener([&](int v) { picked.push_back(v); });
    EXPECT_EQ(ui.Text("Quality/Label"), "Low");
    ui.Click("Quality");
    ASSERT_TRUE(ui.WaitVisible("Dropdown List"));
    // Items are named by index from 0 and text, so High is item 2, the value expected below.
    ui.Click("Dropdown List/Item 2: High");
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(picked, (std::vector<int>{2}));
    EXPECT_EQ(ui.Text("Quality/Label"), "High");
    EXPECT_FALSE(ui.Exists("Dropdown List"));
    // A click beside the open list closes it and changes nothing.
    ui.Click("Quality");
    ASSERT_TRUE(ui.Exists("Dropdown List"));
    ui.MoveTo(Vector2{50, 50});
    Input::PressMouse(0);
    // A frame between press and release lets the input be seen as two separate events.
    Frame();
    Input::ReleaseMouse(0);
    Frames(2);
    EXPECT_FALSE(ui.Exists("Dropdown List"));
    EXPECT_EQ(d->value(), 2);
}

TEST_F(Controls, ScrollViewMovesItsContentAndClipsIt) {
    ScrollRect* sr = UIFactory::CreateScrollView("List", canvas->transform(), {200, 200});
    sr->SetHorizontal(false);
    RectTransform* content = sr->content();
    content->gameObject()->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    // The content grows with its items: 10 of 50 make 500 in a view of 200, which leaves 300 to
    // scroll. The positions below are 1 minus the distance scrolled over 300.
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 10; ++i) {
        Image* item = UIFactory::CreateImage("Item" + std::to_string(i), content->transform(), {200, 50});
        item->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(50);
    }
    // The layout has to run before sizes and positions are read.
    Frame();
    EXPECT_FLOAT_EQ(content->rect().height, 500);
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 1, 1e-4f);
    // The view shows items 0 to 3; item 5 lies below it and takes no pointer there.
    GameObject* item5 = ui.Find("Item5");
    // The centre of item 5 is 5 * 50 + 25 = 275 below the top, past the 200 that the view shows.
    EXPECT_NE(ui.ObjectAt(RectTransform::Of(item5)->ScreenCenter()), item5);

    ui.Scroll("Item1", {0, -1});  // one notch down moves the content up by the sensitivity, 20
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 1 - 20.0f / 300.0f, 1e-4f);
    ui.DragBy("Item1", {0, 100});
    // The drag of 100 adds to the 20 already scrolled, making 120.
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 1 - 120.0f / 300.0f, 1e-4f);
    // After scrolling 120, item 4 lies 80 to 130 below the top of the view, so it can be grabbed.
    // Only 180 is left to scroll, so a drag of 500 stops at the end.
    ui.DragBy("Item4", {0, 500});  // held at the bottom end
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 0, 1e-4f);
    sr->ScrollToTop();
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 1, 1e-4f);
    EXPECT_EQ(ui.ObjectAt(RectTransform::Of(ui.Find("Item0"))->ScreenCenter())->name(), "Item0");
}
