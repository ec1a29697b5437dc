// The health, property and damage-number bars over a unit: the five display statuses, how health
// and shield share the bar's width, the division lines, the texts and colours, and where the bars
// sit over a unit hidden by fog.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Factory.h"
#include "data/MyBool.h"
#include "data/tables/BattleTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"
#include "units/DamageNumberBar.h"
#include "units/HealthBar.h"
#include "units/PropertyBar.h"
#include "units/UnitBarFixture.h"
#include "units/Weapon.h"

namespace units_test {
namespace {

using platform::RectTransform;

// Reads the size set on the rect, in the same units as the area's width, so the two can be divided
// by each other.
float Width(platform::Image* image) {
    return RectTransform::Of(image->gameObject())->sizeDelta().x;
}
float Left(platform::Image* image) {
    return RectTransform::Of(image->gameObject())->anchoredPosition().x;
}

class UnitBars : public UnitBarFixture {
protected:
    void SetUp() override {
        UnitBarFixture::SetUp();
        SetDelta(0.05f);
    }
    // The bar is drawn from the unit's durables and row as it is created, so a test that checks
    // the first drawing must call SetDurable or change the row before calling this.
    HealthBar* Health() { return dynamic_cast<HealthBar*>(UnitManager::Instance().CreateHealthBarToUnit(ship)); }
    // Counts the children of the line holder, so a line returned to its pool must also leave this
    // parent for the count to drop.
    int Fraglines(HealthBar* bar) { return bar->FraglineContent->transform()->childCount(); }
};

// ---- the five statuses ----

enum class Op { Show, Hide, ShowForever, ForceHide };
// One step of the state machine: the status to start from, the call made, and the status and alpha
// expected right after it, before another frame runs. The statuses are 0 hidden, 1 fading in, 2
// shown, 3 fading out and 4 shown for good.
struct StatusCase {
    int from;
    Op op;
    int status;
    float alpha;  // < 0: somewhere between 0 and 1, a fade under way
};

class BarStatuses : public UnitBars, public ::testing::WithParamInterface<StatusCase> {
protected:
    // Brings the bar into a status as play would.
    void Reach(HealthBar* bar, int status) {
        // Starts from status 0 whatever the new bar is doing, because status 4 would ignore the
        // timed Show below.
        bar->ForceHideInstantly();
        if (status == 4) bar->ShowForever();
        if (status == 1 || status == 2 || status == 3) bar->Show(5);
        // Show only gets the bar to status 1, so frames must pass before the fade-in ends in
        // status 2. Status 3 goes through 2 as well, so that its fade-out begins from a fully
        // shown bar.
        if (status >= 2 && status <= 3) {
            ASSERT_TRUE(RunUntil([&] { return bar->Status == 2; }, 10));
        }
        // The extra frame moves the alpha off 1, which is what lets the case of Hide during a
        // fade-out expect a value strictly between 0 and 1.
        if (status == 3) {
            bar->Hide();
            Frame();
        }
        ASSERT_EQ(bar->Status, status);
    }
};

// Two checks are made for each case: the immediate effect of the call, then the resting state. For
// example, Hide on a hidden bar gives status 3 with alpha 0 at once, and the bar is back at 0
// after the frames at the end.
TEST_P(BarStatuses, MoveAsTheStateMachineSays) {
    auto [from, op, status, alpha] = GetParam();
    HealthBar* bar = Health();
    Reach(bar, from);
    switch (op) {
    case Op::Show: bar->Show(0.7f); break;
    case Op::Hide: bar->Hide(); break;
    case Op::ShowForever: bar->ShowForever(); break;
    case Op::ForceHide: bar->ForceHideInstantly(); break;
    }
    EXPECT_EQ(bar->Status, status);
    // A negative alpha in the case means the exact value depends on the fade, so the test asks for
    // the open range instead.
    if (alpha >= 0) {
        EXPECT_FLOAT_EQ(bar->Alpha(), alpha);
    } else {
        EXPECT_GT(bar->Alpha(), 0.0f);
        EXPECT_LT(bar->Alpha(), 1.0f);
    }
    // The new time replaces what was left of the 5 that Reach asked for, whether the bar was still
    // fading in or already shown.
    if (op == Op::Show && (from == 1 || from == 2)) {
        EXPECT_FLOAT_EQ(bar->ShowTimer, 0.7f);
    }
    // Whatever came before, the bar ends where its status leads, and a bar shown for good stays.
    Frames(40);
    // 40 frames of 0.05 s are 2 s, which covers the 0.7 s display together with its fades. Status
    // 4 is the one that does not run out.
    EXPECT_EQ(bar->Status, status == 4 ? 4 : 0);
    EXPECT_FLOAT_EQ(bar->Alpha(), status == 4 ? 1.0f : 0.0f);
}

// In the case {1, Hide, 3, 1} the bar has just begun to fade in with alpha 0, yet Hide makes the
// fade-out start from 1, so the alpha jumps. ShowForever likewise goes straight to 1, even out of
// a fade-out.
INSTANTIATE_TEST_SUITE_P(
    Bars, BarStatuses,
    ::testing::Values(StatusCase{0, Op::Show, 1, 0}, StatusCase{0, Op::Hide, 3, 0}, StatusCase{1, Op::Show, 1, 0},
                      StatusCase{1, Op::Hide, 3, 1}, StatusCase{2, Op::Show, 2, 1}, StatusCase{2, Op::Hide, 3, 1},
                      // Show during a fade-out restarts the fade-in from nothing.
                      StatusCase{3, Op::Show, 1, 0}, StatusCase{3, Op::Hide, 3, -1},
                      // Shown for good ignores hides and timed shows.
                      StatusCase{4, Op::Show, 4, 1}, StatusCase{4, Op::Hide, 4, 1},
                      StatusCase{2, Op::ShowForever, 4, 1}, StatusCase{3, Op::ShowForever, 4, 1},
                      StatusCase{4, Op::ForceHide, 0, 0}, StatusCase{1, Op::ForceHide, 0, 0}));

// ---- health and shield ----

struct WidthCase {
    int hp, max, shield;
    float drawn;   // of the area's width
    float hpPart;  // of the drawn width
    int lines;
};
class HealthWidths : public UnitBars, public ::testing::WithParamInterface<WidthCase> {};

// Health and shield are measured against the larger of the maximum and their sum. With 40 of 100
// and a shield of 20, 60/100 of the area is drawn and health takes 40/60 of that. With 90 of 100
// and a shield of 50 the sum 140 passes the maximum, so the bar is full and health takes 90/140,
// which is 9/14.
TEST_P(HealthWidths, ShareTheBarAndDrawTheDivisionLines) {
    auto [hp, max, shield, drawn, hpPart, lines] = GetParam();
    SetDurable(ship, hp, max, shield);
    HealthBar* bar = Health();
    const float area = bar->Area->rect().width;
    const float total = Width(bar->HPBar) + Width(bar->SPBar);
    // The fractions are compared with a tolerance because they come from dividing float widths,
    // while the left edges are exact copies of a position.
    EXPECT_NEAR(total / area, drawn, 1e-4);
    EXPECT_NEAR(Width(bar->HPBar) / total, hpPart, 1e-4);
    EXPECT_FLOAT_EQ(Left(bar->HPBar), 0);
    EXPECT_FLOAT_EQ(Left(bar->SPBar), Width(bar->HPBar)) << "the shield starts where health ends";
    EXPECT_EQ(Fraglines(bar), lines);
}

// The last number follows from a step that grows with the length of the bar, with no line at the
// very end. Up to 300 the step is 10: a length of 140 has lines at 10 to 130, 13 in all, and a
// length of 10 has none. At 301 the step is 100, giving lines at 100, 200 and 300, and at 3001
// three lines again fit a step of 1000.
INSTANTIATE_TEST_SUITE_P(Bars, HealthWidths,
                         ::testing::Values(WidthCase{40, 100, 20, 0.6f, 2.0f / 3, 9},
                                           WidthCase{90, 100, 50, 1.0f, 9.0f / 14, 13},
                                           WidthCase{300, 300, 0, 1.0f, 1.0f, 29},
                                           WidthCase{301, 301, 0, 1.0f, 1.0f, 3},
                                           WidthCase{10, 10, 0, 1.0f, 1.0f, 0},
                                           WidthCase{3001, 3001, 0, 1.0f, 1.0f, 3}));

// Child n stands for the value 10 * (n + 1), so child 28 is the last of the 29 lines and sits at
// 290 of 300. This relies on the lines being parented in order from left to right.
TEST_F(UnitBars, DivisionLinesSitEveryStepAlongTheBar) {
    SetDurable(ship, 300, 300, 0);
    HealthBar* bar = Health();
    const float width = bar->FraglineContent->rect().width;
    auto* first = RectTransform::Of(bar->FraglineContent->transform()->GetChild(0));
    auto* last = RectTransform::Of(bar->FraglineContent->transform()->GetChild(28));
    EXPECT_FLOAT_EQ(first->anchoredPosition().x, 10 * width / 300);
    EXPECT_FLOAT_EQ(last->anchoredPosition().x, 290 * width / 300);
    SetDurable(ship, 10, 10, 0);
    // With a maximum of 10 the first step would fall on the bar's end, so the refresh has to take
    // away the 29 lines and add none.
    bar->RefreshHealth(true);
    EXPECT_EQ(Fraglines(bar), 0) << "old lines go back to their pool";
}

// The argument of RefreshHealth decides what the approach bar does: false leaves it where it was,
// to be moved by later frames, and true makes it jump along with the health. Health drops from 100
// to 50 here, so after one frame the trail must lie between the full width and half of it.
TEST_F(UnitBars, TheApproachBarTrailsDamageAndCatchesUp) {
    ship->ConfigLine->HealthBarApproachSpeed = MyFloat::From(4);
    HealthBar* bar = Health();
    const float full = Width(bar->HPApproachBar);
    ship->Health->SetValue(50);
    bar->RefreshHealth(false);
    EXPECT_FLOAT_EQ(Width(bar->HPApproachBar), full) << "the drained part still shows";
    Frame();
    const float after = Width(bar->HPApproachBar);
    EXPECT_LT(after, full);
    EXPECT_GT(after, Width(bar->HPBar));
    // 60 frames are another 3 s, time enough at this speed for the trail to close in on the health
    // bar; the tolerance allows for an approach that is not quite complete.
    Frames(60);
    EXPECT_NEAR(Width(bar->HPApproachBar), Width(bar->HPBar), 0.01f);
    ship->Health->SetValue(20);
    bar->RefreshHealth(true);
    EXPECT_FLOAT_EQ(Width(bar->HPApproachBar), Width(bar->HPBar)) << "a snapped refresh leaves no trail";
}

// GetHPText takes a change, not a new value: 30 - 50 is held at 0 and 30 + 500 at the maximum of
// 100, while the shield's part stays the same. The brackets disappear altogether when the shield
// is 0.
TEST_F(UnitBars, TheNumberShowsHealthAndShield) {
    SetDurable(ship, 30, 100, 5);
    HealthBar* bar = Health();
    EXPECT_EQ(bar->Number->text(), "30 [5]");
    EXPECT_EQ(bar->GetHPText(-50), "0 [5]") << "a previewed change stays within the health bounds";
    EXPECT_EQ(bar->GetHPText(500), "100 [5]");
    ship->Shield->SetValue(0);
    bar->RefreshShield(false);
    EXPECT_EQ(bar->Number->text(), "30");
}

// Recolouring is pulled, not pushed: assigning Owner changes nothing on the bar until
// SetSelectedColor runs again and looks at the unit's side. Selected colours come before side
// colours, so the call with false is also what brings the enemy's red into view.
TEST_F(UnitBars, ColoursFollowTheSideAndTheSelection) {
    HealthBar* bar = Health();
    EXPECT_EQ(bar->HPBar->color(), platform::Color(0, 1, 0, 1));
    EXPECT_NE(bar->Frame->sprite().find("frame.png"), std::string::npos);
    bar->SetSelectedColor(true);
    EXPECT_EQ(bar->HPBar->color(), platform::Color(1, 1, 0, 1));
    EXPECT_EQ(bar->HPApproachBar->color(), platform::Color(1, 1, 0.8f, 1));
    EXPECT_EQ(bar->Frame->sprite(), "") << "no selected frame in the row: none drawn";
    ship->Owner = &opponent;
    bar->SetSelectedColor(false);
    EXPECT_EQ(bar->HPBar->color(), platform::Color(1, 0, 0, 1));
    EXPECT_EQ(bar->Number->color(), platform::Color::white());
}

// Here the test does not touch the bar's colours itself; the selection must reach the bar through
// the unit. The side needs a state that allows selecting, or SetSelect would not return true.
TEST_F(UnitBars, SelectingTheUnitTurnsItsBarsToTheSelectedColoursAndDroppingItTurnsThemBack) {
    HealthBar* bar = Health();
    human.State = std::make_shared<ItemConfigPlayerState>();
    human.State->CanSelectUnit = MyBool::From(true);
    ASSERT_TRUE(ship->SetSelect(&human));
    EXPECT_EQ(bar->HPBar->color(), platform::Color(1, 1, 0, 1));
    EXPECT_EQ(bar->HPApproachBar->color(), platform::Color(1, 1, 0.8f, 1));
    ship->SetDeselect(&human);
    EXPECT_EQ(bar->HPBar->color(), platform::Color(0, 1, 0, 1));
    EXPECT_NE(bar->Frame->sprite().find("frame.png"), std::string::npos);
}

// The picture is replaced before the bar exists, so creation and the two recolourings all meet the
// missing file, and the three together may add one error. The log counter is shared, hence the
// difference from `before`.
TEST_F(UnitBars, AMissingFramePictureDrawsNothingAndIsReportedOnce) {
    ship->ConfigLine->FriendBar = Picture("ui/nowhere.png");
    const int before = platform::Log::Count(platform::LogType::Error);
    HealthBar* bar = Health();
    bar->SetBarColor();
    bar->SetSelectedColor(false);
    EXPECT_EQ(bar->Frame->sprite(), "");
    EXPECT_EQ(platform::Log::Count(platform::LogType::Error) - before, 1);
    bar->Show(0.1f);
    EXPECT_TRUE(RunUntil([&] { return bar->Status == 0; }, 20)) << "the display still runs its course";
}

// The row's offset of 50 and the extra 9999 are both in interface units and are scaled by the
// canvas ratio before being added to the projected position. The fogged bar therefore lands at
// 10049 * r above the unit, from the next frame on, and keeps running without being hidden.
TEST_F(UnitBars, BarsOverAFoggedUnitArePushedOffScreen) {
    HealthBar* bar = Health();
    auto& ui = UIManager::Instance();
    const float r = ui.CanvasRatio();
    const platform::Vector3 at = ship->transform()->position();
    EXPECT_EQ(bar->transform()->position(), ui.WorldPosToUICameraWorldPos(at, {0, 50 * r}));
    CoverWithFog({{0, 0}});
    Frame();
    EXPECT_EQ(bar->transform()->position(), ui.WorldPosToUICameraWorldPos(at, {0, (50 + 9999) * r}));
}

// ShowForever puts the bar in the status that ignores Hide, so going back to the pool has to force
// it to 0. The pointer can still be read after the removal because the pool keeps the object for
// its next use.
TEST_F(UnitBars, ABarBackInItsPoolForgetsItsUnitAndLines) {
    SetDurable(ship, 300, 300, 0);
    HealthBar* bar = Health();
    bar->ShowForever();
    UnitManager::Instance().RemoveHealthBarFromUnit(ship);
    EXPECT_EQ(bar->Owner, nullptr);
    EXPECT_EQ(bar->Status, 0);
    EXPECT_EQ(Fraglines(bar), 0);
}

// ---- property bar ----

struct HitCase {
    int ammo;
    bool shown;
    const char* text;
};
class HitCounts : public UnitBars, public ::testing::WithParamInterface<HitCase> {};

// The weapon must be complete and in the unit's list before the bar is created, as its ammo is
// read then. Counts of 0 and 1 hide the background and leave the text empty; 3 gives "x3".
TEST_P(HitCounts, ShowOnlyForMoreThanOneHit) {
    auto [ammo, shown, text] = GetParam();
    auto row = std::make_shared<ItemConfigWeapon>();
    row->Ammo = MyInt::From(ammo);
    auto weapon = std::make_shared<Weapon>();
    weapon->ConfigLine = row;
    weapon->Owner = ship;
    ship->WeaponList = {weapon};
    auto* bar = dynamic_cast<PropertyBar*>(UnitManager::Instance().CreatePropertyBarToUnit(ship));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->AmmoCountBG->gameObject()->activeSelf(), shown);
    EXPECT_EQ(bar->AmmoCount->text(), text);
    EXPECT_EQ(bar->AttackNumberBG->color(), platform::Color(0, 0.3f, 0, 1)) << "the friend's third colour";
}

INSTANTIATE_TEST_SUITE_P(Bars, HitCounts,
                         ::testing::Values(HitCase{1, false, ""}, HitCase{3, true, "x3"}, HitCase{0, false, ""}));

// ---- damage numbers ----

struct NumberCase {
    // With `custom` empty the two flags pick one of four colours; with a value in it the flags
    // have no say in the colour.
    bool crit, heal;
    std::optional<platform::Color> custom;
    platform::Color color;
};
class NumberColours : public UnitBars, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberColours, ComeFromTheSettingsUnlessGiven) {
    auto [crit, heal, custom, color] = GetParam();
    DamageNumberBar* number =
        UnitManager::Instance().CreateDamageNumberBarAndStartMove("7", {}, {}, {}, crit, heal, custom);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->Number->text(), "7");
    EXPECT_EQ(number->Number->color(), color);
    EXPECT_FALSE(number->Icon->gameObject()->activeSelf()) << "no icon given";
}

// The custom colour is tried together with both flags, the pair that would otherwise give {0, 1,
// 1, 1}, which shows that it wins over them.
INSTANTIATE_TEST_SUITE_P(
    Bars, NumberColours,
    ::testing::Values(NumberCase{false, false, std::nullopt, {1, 0, 0, 1}},
                      NumberCase{true, false, std::nullopt, {1, 1, 0, 1}},
                      NumberCase{false, true, std::nullopt, {0, 1, 0, 1}},
                      NumberCase{true, true, std::nullopt, {0, 1, 1, 1}},
                      NumberCase{true, true, platform::Color(0.5f, 0.5f, 0.5f, 1), {0.5f, 0.5f, 0.5f, 1}}));

TEST_F(UnitBars, ADamageNumberDriftsFadesFromHalfwayThroughItsSecondMoveAndLeaves) {
    // Shorter frames than the fixture's 0.05 s are needed to stop just before and just after the
    // fade begins.
    SetDelta(0.02f);
    platform::Sprite icon;
    icon.imagePath = "icon.png";
    DamageNumberBar* number =
        UnitManager::Instance().CreateDamageNumberBarAndStartMove("12", icon, {1, 0, 1}, {0, 40, 0}, true, false);
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(number->Icon->gameObject()->activeSelf());
    EXPECT_EQ(number->UIOffset, platform::Vector3::zero()) << "the offset plays no part";
    EXPECT_EQ(number->MoveNode->transform()->localScale(), platform::Vector3(0.5f, 0.5f, 1));
    auto canvasAlpha = [&] { return number->Canvas->alpha(); };
    Frames(10);  // the first move, 0.2 s, straight up by 50
    EXPECT_NEAR(number->MoveNode->anchoredPosition().y, 50, 0.5f);
    EXPECT_NEAR(number->MoveNode->transform()->localScale().x, 2, 1e-3) << "a critical number grows more";
    Frames(9);  // 0.38 s: before the fade at 0.2 + 0.2
    EXPECT_FLOAT_EQ(canvasAlpha(), 1.0f);
    Frames(3);
    EXPECT_LT(canvasAlpha(), 1.0f);
    EXPECT_TRUE(RunUntil([&] { return !platform::PoolManager::Get().IsSpawned(number->gameObject()); }, 20));
    // The first move's 50 and another 40 from the second make 90. The position can be read after
    // the bar has left because returning to the pool does not reset it.
    EXPECT_NEAR(number->MoveNode->anchoredPosition().y, 90, 0.5f);
}

}  // namespace
}  // namespace units_test
