// The unit detail panel as the player opens it with a long press: the title, the base properties,
// the buff list, the tabs of a shared cell and the hover boxes; and the buff boxes beside a unit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/UIItemUnitBaseProperty.h"
#include "battle/UIItemUnitInfoBuff.h"
#include "battle/UIItemUnitInfoTab.h"
#include "battle/UIPanelUnitInfo.h"
#include "battle/UIUnitInfoBox.h"
#include "battle/UIUnitInfoContent.h"
#include "UnitInfoFixture.h"
#include "data/tables/CardTables.h"
#include "effects/Buff.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"

namespace {

using testing_support::UnitInfoFixture;

class UnitInfoPanel : public UnitInfoFixture {
protected:
    static UIPanelUnitInfo* Panel() { return UIPanelUnitInfo::Get(); }

    // Collects the components of type T from the active direct children, in child order, which is
    // the order on screen from top to bottom. Inactive children are passed over, so rows that are
    // switched off do not count.
    template <class T>
    static std::vector<T*> Rows(platform::Transform* content) {
        std::vector<T*> rows;
        for (int i = 0; i < content->childCount(); ++i) {
            platform::GameObject* go = content->GetChild(i)->gameObject();
            if (go->activeSelf())
                if (auto* row = go->GetComponent<T>()) rows.push_back(row);
        }
        return rows;
    }

    // "Name Number" of every base property row, top to bottom.
    static std::vector<std::string> Properties() {
        std::vector<std::string> out;
        for (auto* row : Rows<UIItemUnitBaseProperty>(Panel()->BasePropertyContent))
            out.push_back(row->Name->text() + " " + row->Number->text());
        return out;
    }

    static std::string Title() { return Panel()->TitleText->text(); }

    // A buff of the fixture rows; their named ones explain themselves with their stacks.
    static void AddBuff(Unit* unit, const std::string& id, int stacks) {
        // The [Ref:StacksCount] part is replaced by the buff's stack count when the text is shown:
        // 2 stacks give "Stacks: 2".
        AddTexts("Buff", {{"Armour", "Armour"}, {"Haste", "Haste"}, {"Stacks", "Stacks: [Ref:StacksCount]"}});
        auto buff = std::make_shared<Buff>(unit->Pointer, id);
        buff->StackCount.SetValue(stacks);
        // Appended straight to the list, so the buff added last is the newest one.
        unit->BuffContainer->BuffList.push_back(buff);
    }
};

TEST_F(UnitInfoPanel, ALongPressOpensTheDetailPanelWithTheUnitsBaseProperties) {
    Unit* ship = Ship("Cruiser", &human, Cell(0, 0));
    // Three entries reach 2 cells, hence the "Range 2" row. With one shot per attack the attack
    // row has no multiplier.
    Arm(ship, {1, 1, 0.5f});
    human.SelectedUnit = ship;
    ASSERT_TRUE(LongPress(Cell(0, 0)));
    EXPECT_EQ(Panel()->ShowingUnit, ship);
    EXPECT_EQ(Title(), "Cruiser");
    EXPECT_EQ(Properties(), (std::vector<std::string>{"HP 7/10", "Attack 4", "Range 2", "Speed 2", "View 3"}));
    EXPECT_TRUE(Rows<UIItemUnitInfoTab>(Panel()->TabContent).empty()) << "a unit alone on its cell has no tabs";
    // The unit's row has no card to show, so the mask for a lacking card covers the card's place.
    EXPECT_TRUE(ui.IsVisible("PanelUnitInfo/Content/CardPos/NoCardMask"));

    ui.MoveTo(platform::Vector2{20, 20});  // the mask around the panel's content
    ui.Press();
    // One frame passes between press and release so that the interface sees the pointer down
    // before it goes up.
    ui.Frames(1);
    ui.Release();
    ASSERT_TRUE(ui.WaitHidden("PanelUnitInfo"));
    // Closing also forgets the unit, which callers can use to tell that nothing is being shown.
    EXPECT_EQ(Panel()->ShowingUnit, nullptr);
}

// One weapon setup and the complete property list it must give. An empty range means the unit gets
// no weapon at all, and ammo is then not used.
struct AttackCase {
    const char* name;
    std::vector<float> range;
    int ammo;
    std::vector<std::string> expected;
};

class UnitInfoAttackRows : public UnitInfoPanel, public ::testing::WithParamInterface<AttackCase> {};

// Opens the panel by a direct call instead of a long press. The unit belongs to the opponent, so
// the title also gets the " (enemy)" suffix. Comparing the whole list means that an unexpected
// extra row fails as well as an absent one.
TEST_P(UnitInfoAttackRows, ShowTheHitsAndARangeOnlyBeyondTheUnitsOwnCell) {
    const AttackCase& c = GetParam();
    Unit* ship = Ship("Frigate", &opponent, Cell(1, 0));
    if (!c.range.empty()) Arm(ship, c.range, c.ammo);
    UI().ShowPanelUnitInfo(ship);
    ASSERT_TRUE(ui.WaitVisible("PanelUnitInfo"));
    EXPECT_EQ(Title(), "Frigate (enemy)");
    EXPECT_EQ(Properties(), c.expected);
}

// {1, 1} reaches 1 cell and gives "Range 1"; {1} reaches 0, only the unit's own cell, so the range
// row is left out. Without a weapon the attack row goes too, although the unit still has its
// attack value of 4. The lambda turns each case's name into the test's suffix, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    UnitInfo, UnitInfoAttackRows,
    ::testing::Values(
        AttackCase{"TwoHits", {1, 1}, 2, {"HP 7/10", "Attack 4 x2", "Range 1", "Speed 2", "View 3"}},
        AttackCase{"OneEntryRange", {1}, 1, {"HP 7/10", "Attack 4", "Speed 2", "View 3"}},
        AttackCase{"Unarmed", {}, 1, {"HP 7/10", "Speed 2", "View 3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitInfoPanel, TwoUnitsOnACellGiveTwoTabsAndTheOtherTabRefillsThePanelKeepingTheTabs) {
    Unit* carrier = Ship("Carrier", &human, Cell(0, 0));
    // The drone is passable, which is what lets it stand on the carrier's cell.
    Unit* drone = Ship("Drone", &human, Cell(0, 0), true);
    human.SelectedUnit = carrier;
    ASSERT_TRUE(LongPress(Cell(0, 0)));
    ASSERT_EQ(Panel()->ShowingUnit, carrier);
    auto tabs = Rows<UIItemUnitInfoTab>(Panel()->TabContent);
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0]->ShowingUnit, carrier);
    EXPECT_TRUE(tabs[0]->Toggle->isOn());
    EXPECT_FALSE(tabs[1]->Toggle->isOn());
    EXPECT_EQ(tabs[1]->Name->text(), "Drone");

    ASSERT_TRUE(ui.Click(tabs[1]->gameObject()));
    EXPECT_EQ(Panel()->ShowingUnit, drone);
    EXPECT_EQ(Title(), "Drone");
    // The pointers are compared, so tabs rebuilt with the same content would fail here. The panel
    // refills its other parts and leaves the tab objects standing, with only the toggles and text
    // colours changing.
    EXPECT_EQ(Rows<UIItemUnitInfoTab>(Panel()->TabContent), tabs) << "the same tabs stay";
    EXPECT_TRUE(tabs[1]->Toggle->isOn());
    EXPECT_FALSE(tabs[0]->Toggle->isOn());
    EXPECT_EQ(tabs[1]->Name->color(), tabs[1]->OnTextColor);
    EXPECT_EQ(tabs[0]->Name->color(), tabs[0]->OffTextColor);
}

TEST_F(UnitInfoPanel, NamedBuffsAreListedNewestFirstWithTheirStacksAndExplainThemselvesOnHover) {
    Unit* ship = Ship("Cruiser", &human, Cell(0, 0));
    AddBuff(ship, "buff_armour", 2);
    AddBuff(ship, "buff_hidden", 1);
    AddBuff(ship, "buff_haste", 1);
    UI().ShowPanelUnitInfo(ship);
    ASSERT_TRUE(ui.WaitVisible("PanelUnitInfo"));
    auto rows = Rows<UIItemUnitInfoBuff>(Panel()->BuffContent);
    // Three buffs were added but buff_hidden has no name text, so two rows remain. The list runs
    // from the last added to the first: Haste, then Armour.
    ASSERT_EQ(rows.size(), 2u) << "a buff without a name gets no row";
    EXPECT_EQ(rows[0]->BuffName->text(), "Haste");
    EXPECT_EQ(rows[1]->BuffName->text(), "Armour");
    EXPECT_EQ(rows[1]->MiniName->text(), "x2");
    EXPECT_EQ(rows[1]->PopMsg, "Stacks: 2");

    // The description box exists only while the pointer is over the row: entering creates it, and
    // moving to the corner of the screen clears DescBox within a frame.
    ui.MoveTo(ui.ScreenCenter(rows[1]->gameObject()));
    ui.Frames(1);
    EXPECT_NE(ui.FindByText("Stacks: 2"), nullptr);
    ASSERT_NE(rows[1]->DescBox, nullptr);
    ui.MoveTo(platform::Vector2{5, 5});
    ui.Frames(1);
    EXPECT_EQ(rows[1]->DescBox, nullptr);
}

TEST_F(UnitInfoPanel, HoveringTheHealthRowExplainsHealthAndAWeaponWithoutTextsOpensNothing) {
    Unit* ship = Ship("Cruiser", &human, Cell(0, 0));
    Arm(ship, {1, 1});
    UI().ShowPanelUnitInfo(ship);
    ASSERT_TRUE(ui.WaitVisible("PanelUnitInfo"));
    auto rows = Rows<UIItemUnitBaseProperty>(Panel()->BasePropertyContent);
    ASSERT_GE(rows.size(), 2u);

    ui.MoveTo(ui.ScreenCenter(rows[0]->gameObject()));
    ui.Frames(1);
    EXPECT_NE(Panel()->DescBox, nullptr);
    EXPECT_NE(ui.FindByText("Health runs out: the unit is lost"), nullptr);

    // The pointer goes straight from the health row to the attack row. The box of the first must
    // close even though the second opens none of its own, or the health text would stay up beside
    // the wrong row.
    ui.MoveTo(ui.ScreenCenter(rows[1]->gameObject()));
    ui.Frames(1);
    EXPECT_EQ(Panel()->DescBox, nullptr) << "the weapon row has neither name nor description";
}

TEST_F(UnitInfoPanel, BuffBoxesBesideAUnitNearTheEdgeStayOnScreen) {
    Unit* ship = Ship("Cruiser", &human, Cell(0, 0));
    AddBuff(ship, "buff_armour", 3);
    // The camera hangs 10 units above the origin, so a unit 40 to the side and 20 down projects
    // well outside the picture. The content must be pushed back inside instead of following the
    // unit.
    ship->transform()->SetPosition({40, 0, -20});  // far past the right and bottom edges
    ship->ShowBuffInfoAsideUnitInstantly();
    UIUnitInfoContent* content = ship->UnitInfoContent;
    ASSERT_NE(content, nullptr);
    ui.Frames(3);
    auto boxes = content->Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->Name->text(), "Armour");
    EXPECT_EQ(boxes[0]->Desc->text(), "Stacks: 3");
    platform::Rect r = ScreenRectOf(content);
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    // Half a pixel is allowed on the right and bottom edges for rounding in the layout; the left
    // and top edges must not go below 0.
    EXPECT_LE(r.x + r.width, static_cast<float>(platform::Screen::width()) + 0.5f);
    EXPECT_LE(r.y + r.height, static_cast<float>(platform::Screen::height()) + 0.5f);
}

}  // namespace
