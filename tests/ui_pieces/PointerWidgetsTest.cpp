// The pointer relays and the small widgets, driven through the interface as a player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEventDispatcher.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "support/UiFixture.h"
#include "ui/AutoBlinkImageColor.h"
#include "ui/AutoBlinkTextColor.h"
#include "ui/AutoRealDateText.h"
#include "ui/AutoTimeFromStartNewGame.h"
#include "ui/FixedWidthContainer.h"
#include "ui/UICounter.h"
#include "ui/UIFollowAnotherButton.h"
#include "ui/UIPointerClick.h"
#include "ui/UIPointerDrag.h"
#include "ui/UIScrollDots.h"
#include "ui/UITriggerGameEvent.h"

using testing_support::UiFixture;

using platform::GameObject;
using platform::Vector2;

namespace {
class Widgets : public UiFixture {
protected:
    platform::Transform* Panel() { return UIManager::Instance().GetPanel("PanelStarNode")->transform(); }
    // Makes a 120 by 60 element on the star node panel. The name matters, since ui.Click finds the
    // element by it.
    GameObject* Target(const char* name, Vector2 at) {
        platform::RectTransform* rect = UIPieces::Child(Panel(), name, {120, 60});
        rect->SetAnchoredPosition(at);
        rect->gameObject()->AddComponent<platform::Image>();
        return rect->gameObject();
    }
};

TEST_F(Widgets, TwoQuickClicksAreAClickAndADoubleClickAndAThirdIsAClickAgain) {
    GameObject* target = Target("Clickable", {0, 0});
    UIPointerClick* relay = UIPointerClick::Get(target);
    // The relay was made from the game object and is now asked for through its transform. Both
    // ways have to lead to the same component, or listeners would be split between two relays.
    EXPECT_EQ(UIPointerClick::Get(target->transform()), relay);  // one relay per object
    std::vector<std::string> seen;
    relay->EventOnPointerClick.AddListener(
        [&](GameObject*, platform::PointerEventData*) { seen.push_back("click"); });
    relay->EventOnPointerDoubleClick.AddListener(
        [&](GameObject*, platform::PointerEventData*) { seen.push_back("double"); });
    relay->EventOnPointerRightClick.AddListener(
        [&](GameObject*, platform::PointerEventData*) { seen.push_back("right"); });
    // The second click reports a double click in place of a plain one. That uses up the pair, so
    // the third click starts afresh and is a plain click again.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ui.Click("Clickable"));
    EXPECT_EQ(seen, (std::vector<std::string>{"click", "double", "click"}));
    // Ten frames are half a second, long enough for the next click not to pair with the last of
    // the three.
    ui.Frames(10);  // the window has closed
    seen.clear();
    // Button 1 is the right button. It reports only its own event, with neither a click nor a
    // double click beside it.
    ASSERT_TRUE(ui.Click("Clickable", 1));
    EXPECT_EQ(seen, (std::vector<std::string>{"right"}));
    EXPECT_TRUE(relay->IsDoubleClick());
}

TEST_F(Widgets, ADragBeginsOnlyPastOneUnitOfMovement) {
    GameObject* target = Target("Draggable", {0, 0});
    UIPointerDrag* relay = UIPointerDrag::Get(target);
    std::vector<std::string> seen;
    relay->EventOnPointerBeginDrag.AddListener(
        [&](GameObject*, Vector2, int b) { seen.push_back("begin" + std::to_string(b)); });
    relay->EventOnPointerDrag.AddListener([&](GameObject*, Vector2, int) { seen.push_back("drag"); });
    relay->EventOnPointerEndDrag.AddListener([&](GameObject*, Vector2, int) { seen.push_back("end"); });
    Vector2 at = ui.ScreenCenter(target);
    ui.MoveTo(at);
    platform::Input::PressMouse(0);
    ui.Frames(1);
    // Exactly one unit is still not a drag: the movement has to be greater than that. The two
    // frames that follow give a wrongly started drag time to show up.
    platform::Input::SetMousePosition(at + Vector2{1, 0});
    ui.Frames(2);
    platform::Input::ReleaseMouse(0);
    ui.Frames(1);
    // The release must stay silent too, since an end without a begin would confuse a listener that
    // pairs them.
    EXPECT_TRUE(seen.empty());

    // The pointer was not moved back, so this press happens one unit right of the centre. Going on
    // to three units is a movement of two, which is past the limit.
    platform::Input::PressMouse(0);
    ui.Frames(1);
    platform::Input::SetMousePosition(at + Vector2{3, 0});
    ui.Frames(1);
    // Begin and the first drag arrive in the same frame, in that order. The 0 in begin0 is the
    // mouse button passed to the listener.
    EXPECT_EQ(seen, (std::vector<std::string>{"begin0", "drag"}));
    platform::Input::ReleaseMouse(0);
    ui.Frames(1);
    EXPECT_EQ(seen.back(), "end");
    // The value -1 means that no button is dragging. The release has to restore it.
    EXPECT_EQ(relay->ButtonID, -1);
}

TEST_F(Widgets, TheCounterPopsInOnceAndCountsFromZeroAfterHiding) {
    GameObject* go = GameObject::Create("Counter", Panel());
    UICounter::BuildTemplate(*go);
    auto* counter = go->GetComponent<UICounter>();
    EXPECT_FALSE(go->activeSelf());
    counter->ShowCounter(3);
    EXPECT_TRUE(go->activeSelf());
    // Read before a frame has run, so the pop is still at its starting scale of 1.3.
    EXPECT_EQ(counter->Frame->transform()->localScale().x, 1.3f);
    ui.Frames(1);
    // ShowCounter sets the number and does not add to it: after 3, a call with 5 shows 5 and not
    // 8.
    counter->ShowCounter(5);
    EXPECT_EQ(counter->Count->text(), "5");
    counter->Hide();
    // Hide has put the count back to zero, so adding 2 gives 2. Without that reset it would carry
    // on from 5 and give 7.
    counter->AddCounter(2);
    EXPECT_EQ(counter->NowCount, 2);
    EXPECT_EQ(counter->Count->text(), "2");
}

TEST_F(Widgets, AFixedWidthRowSqueezesItsChildrenOnlyWhenTheyDoNotFit) {
    platform::RectTransform* row = UIPieces::Child(Panel(), "Row", {300, 50});
    auto* group = row->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    // With both width settings off the children keep their 100 units, which leaves the spacing as
    // the only thing that can take up a shortage of room.
    group->SetChildControlWidth(false);
    group->SetChildForceExpandWidth(false);
    group->SetSpacing(7);
    auto* fit = row->gameObject()->AddComponent<FixedWidthContainer>();
    fit->Group = group;
    // The spacing used when everything fits. It differs from the group's own 7, so the test can
    // tell whether Refresh has written to the group.
    fit->MinSpacing = 10;
    UIPieces::Child(row->transform(), "A", {100, 50});
    fit->Refresh();
    EXPECT_EQ(group->spacing(), 7);  // one child: untouched
    UIPieces::Child(row->transform(), "B", {100, 50});
    fit->Refresh();
    EXPECT_EQ(group->spacing(), 10);  // 210 needed, 300 there
    UIPieces::Child(row->transform(), "C", {100, 50});
    UIPieces::Child(row->transform(), "D", {100, 50});
    fit->Refresh();
    // Four children need 4 * 100 + 3 * 10 = 430 units and the row has 300. The missing 130 is
    // shared by three gaps, so the spacing is 10 - 43.33 = -33.33, and 400 - 100 = 300 fits
    // exactly.
    EXPECT_FLOAT_EQ(group->spacing(), 10 + (300.0f - 430.0f) / 3);  // they overlap
}

TEST_F(Widgets, ClockAndPlayTimeTexts) {
    // 125 seconds are two minutes and five seconds. Both parts are padded to two digits.
    EXPECT_EQ(AutoTimeFromStartNewGame::Format(125), "02:05");
    EXPECT_EQ(AutoTimeFromStartNewGame::Format(0), "00:00");
    platform::LocalDateTime t{2024, 3, 7, 9, 5, 0, 0, 4};
    // Hour and minute are padded to two digits, month and day are not.
    EXPECT_EQ(AutoRealDateText::Format(t), "09:05 2024/3/7");
    platform::Application::SetFixedNow(&t);
    auto* label = UIPieces::AddLabel(Panel(), "Clock", 20);
    label->gameObject()->AddComponent<AutoRealDateText>();
    ui.Frames(1);
    EXPECT_EQ(label->text(), "09:05 2024/3/7");
    // Undone before t goes out of scope, because the earlier call was given its address.
    platform::Application::SetFixedNow(nullptr);
}

TEST_F(Widgets, TheBrightDotWalksAlongTheRow) {
    GameObject* go = GameObject::Create("Dots", Panel());
    auto* dots = go->AddComponent<UIScrollDots>();
    for (const char* name : {"D0", "D1", "D2"})
        dots->Dots.push_back(UIPieces::AddImage(go->transform(), name));
    platform::Color bright{1, 1, 1, 1}, dim{1, 1, 1, 0.3f};
    // The first entry is the bright look and the other two are the same dim one, so exactly one
    // dot should be bright once a step has finished.
    dots->DotsSettings = {{{1.2f, 1.2f}, bright}, {{1, 1}, dim}, {{1, 1}, dim}};
    // Compares colours exactly, so a dot that is still changing does not count, and -1 means that
    // none is fully bright.
    auto brightIndex = [&] {
        for (int i = 0; i < 3; ++i)
            if (dots->Dots[static_cast<size_t>(i)]->color() == bright) return i;
        return -1;
    };
    ui.Frames(1);  // started
    EXPECT_EQ(brightIndex(), 0);
    ui.Frames(7);  // 0.35 s
    // The bright look goes from dot 0 to dot 2 and then to dot 1: it moves down the indices and
    // wraps round at the start.
    EXPECT_EQ(brightIndex(), 2);
    ui.Frames(7);
    EXPECT_EQ(brightIndex(), 1);
}

TEST_F(Widgets, AControlCanRaiseANamedEvent) {
    int raised = 0;
    GameEventDispatcher::Instance().AddListener("GameEvent_UI_TestPing", this, [&raised] { ++raised; });
    // Calls the method directly, as a control's callback would. No frame runs before the check, so
    // the listener must have been called during the call itself.
    GameObject::Create("Trigger", Panel())
        ->AddComponent<UITriggerGameEvent>()
        ->GameEvent("GameEvent_UI_TestPing");
    EXPECT_EQ(raised, 1);
}
TEST_F(Widgets, AnImageBlinkerRestartsWhileATextBlinkerResumes) {
    auto* image = UIPieces::AddImage(Panel(), "Blink");
    auto* imageBlink = image->gameObject()->AddComponent<AutoBlinkImageColor>();
    auto* label = UIPieces::AddLabel(Panel(), "BlinkText");
    auto* textBlink = label->gameObject()->AddComponent<AutoBlinkTextColor>();
    for (auto* b : {&imageBlink->Period, &textBlink->Period}) *b = 2;  // one second each way
    ui.Frames(11);                                                     // started, then half a second on
    imageBlink->Pause();
    textBlink->Pause();
    // While paused both show their starting colour. The text blinker still remembers how far it
    // had come, which only shows after Play.
    EXPECT_EQ(image->color(), imageBlink->FromColor);
    EXPECT_EQ(label->color(), textBlink->FromColor);
    imageBlink->Play();
    textBlink->Play();
    // One frame is 0.05 s of a one-second fade. The image is that far from its start, while the
    // text is that far beyond the middle.
    ui.Frames(1);
    EXPECT_GT(image->color().a, 0.9f);  // from the start again
    EXPECT_LT(label->color().a, 0.6f);  // on from where it paused, half way
    EXPECT_GT(label->color().a, 0.3f);
}

TEST_F(Widgets, AButtonFollowsAnotherButtonsInteractableState) {
    auto* self = platform::UIViewButton::Create("General", "Self", Panel(), "Self")->button();
    auto* other = platform::UIViewButton::Create("General", "Other", Panel(), "Other")->button();
    auto* follow = self->gameObject()->AddComponent<UIFollowAnotherButton>();
    follow->Self = self;
    follow->Another = other;
    // Both directions are tried: switching off shows that the state is copied, and switching on
    // again shows that it does not stick. Each change needs a frame to come across.
    other->SetInteractable(false);
    ui.Frames(1);
    EXPECT_FALSE(ui.IsInteractable("Self"));
    other->SetInteractable(true);
    ui.Frames(1);
    EXPECT_TRUE(ui.IsInteractable("Self"));
}
}  // namespace
