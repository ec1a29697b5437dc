// Building and demolishing from a node's structure list as a player does it: the order of the
// entries, the questions before a build, the short refusals, the cost line and the buttons of the
// information area, which act on the structure shown and the selected node.
#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/UIMoneyIcon.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollRect.h"
#include "starmap_ui/StarMapUiFixture.h"
#include "support/LocalTexts.h"
#include "starmap/UIItemStructure.h"
#include "starmap/UIStructureCost.h"
#include "starmap/UIStructureInfo.h"
#include "ui/UIBtn.h"

namespace {

// Drives the structure list of a node's panel by pointer and checks the entries, the questions,
// the refusals, the cost line and the money that changes hands. A test first puts nodes into a
// status, places structures and sets the money, then opens the panel on that state. PointAtEntry
// brings an entry into the information area, ClickBuild and ClickDemolish press the buttons there,
// and QuestionShows has to succeed before Answer picks a button. Money, the profile and
// UIItemStructure::NowSelect live outside the fixture, so results are read back from them and from
// the node.
class StructureList : public StarMapUiFixture {
protected:
    void SetUp() override {
        StarMapUiFixture::SetUp();
        // The {0} slot takes the structure's name, so the tests expect "Build the structure " +
        // T("Structure|test_cheap") + "?". Changing this wording means changing those expected
        // strings too.
        testing_support::AddLocalTexts("Strategy", {{"Build_Structure_Question_X", "Build the structure {0}?"}});
    }
    // Walks the content's children in sibling order, which is the order the first test compares,
    // and leaves out inactive ones. The panel must be open, because Info() can return null.
    std::vector<UIItemStructure*> Entries() const {
        std::vector<UIItemStructure*> out;
        platform::Transform* content = Info()->StructureContent->transform();
        for (int i = 0; i < content->childCount(); ++i) {
            platform::GameObject* go = content->GetChild(i)->gameObject();
            if (go->activeSelf())
                if (auto* entry = go->GetComponent<UIItemStructure>()) out.push_back(entry);
        }
        return out;
    }
    std::vector<std::string> EntryIDs() const {
        std::vector<std::string> ids;
        for (UIItemStructure* e : Entries()) ids.push_back(e->ConfigLine->ID);
        return ids;
    }
    // Returns null when no active entry has the ID, so it is meant for structures already known to
    // be listed.
    UIItemStructure* Entry(const std::string& id) const {
        for (UIItemStructure* e : Entries())
            if (e->ConfigLine->ID == id) return e;
        return nullptr;
    }
    // Scrolls the entry into view and points at it, which shows it in the information area.
    bool PointAtEntry(const std::string& id) {
        auto entries = Entries();
        auto it = std::find_if(entries.begin(), entries.end(), [&](UIItemStructure* e) { return e->ConfigLine->ID == id; });
        if (it == entries.end()) return false;
        // Scrolled step by step until the entry lies well inside the list's view, as a wheel would.
        platform::GameObject* viewport = Info()->StructureScroll->transform()->Find("Viewport")->gameObject();
        // The scroll position runs from 1.0 down to 0.0 in sixteenths: step 4 gives 0.75, step 16
        // gives 0.0. If the entry fits at none of these stops the pointer is not moved, and the
        // final check decides the result.
        for (int step = 0; step <= 16; ++step) {
            Info()->StructureScroll->SetVerticalNormalizedPosition(1.0f - static_cast<float>(step) / 16.0f);
            Frames(1);
            // Positions are read after a frame and a forced canvas update, since the rectangles
            // could otherwise still describe the previous scroll position.
            platform::Canvas::ForceUpdateCanvases();
            const platform::Rect view = ScreenRectOf(viewport->GetComponent<platform::RectTransform>());
            const platform::Vector2 at = ui.ScreenCenter((*it)->Btn->gameObject());
            const float half = ScreenRectOf((*it)->Btn).height * 0.5f;
            // The entry's whole height has to fit, not just its centre, with one unit of slack at
            // both edges. With a view from 100 to 400 and an entry 60 high, the centre may lie
            // between 129 and 371.
            if (at.y - half >= view.yMin() - 1 && at.y + half <= view.yMax() + 1) {
                // From outside the list, so that the pointer enters the entry.
                ui.MoveTo(platform::Vector2{2, 2});
                ui.MoveTo(at);
                break;
            }
        }
        // NowSelect shows that the pointer reached this entry, and the ID shows that the
        // information area followed it. The ConfigLine test guards the dereference when nothing is
        // shown.
        return UIItemStructure::NowSelect == *it && Info()->StructureInfo->ConfigLine &&
               Info()->StructureInfo->ConfigLine->ID == id;
    }
    // Presses Build for whatever structure the information area shows, so PointAtEntry must have
    // chosen one first. Success means the click was made, not that anything was built.
    bool ClickBuild() {
        return ui.Click(Info()->StructureInfo->BtnBuild->gameObject());
    }
    bool ClickDemolish() {
        return ui.Click(Info()->StructureInfo->BtnDemolish->gameObject());
    }
    bool QuestionShows(const std::string& text) {
        return ui.WaitText("PanelQuestion/Content/UIQuestion/Panel/Node/Desc", text, 20) &&
               ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node/ButtonContent/Btn0", 20);
    }
    // Button 0 cancels and button 1 confirms in the questions asked here. The number is pasted
    // into the widget path, so it must match an existing button.
    bool Answer(int button) {
        return ui.Click("PanelQuestion/Content/UIQuestion/Panel/Node/ButtonContent/Btn" + std::to_string(button));
    }
    bool MessageShows(const std::string& text) {
        return ui.WaitUntil([&] { return ui.FindByText(text) != nullptr; }, text, 10);
    }
};

TEST_F(StructureList, EntriesGoBuiltThenBuildableThenFittingThenTierThenTableOrder) {
    StarNode* node = ExploredNode();
    ASSERT_TRUE(node);
    node->BuildStructure("test_cheap", false, false, true);
    Money().SetMoney("main_money_1", 100);
    ASSERT_TRUE(OpenPanel(node));
    // With 100 of main_money_1, test_cheap leads because it stands, test_fit follows with the
    // miracle border, and test_pricey, which costs 500, falls among the entries near the end and
    // shows its lock.
    EXPECT_EQ(EntryIDs(), (std::vector<std::string>{"test_cheap", "test_fit", "test_single", "test_relic", "test_free",
                                                    "test_tier2", "test_pricey", "test_needs", "test_explored_only"}));
    UIItemStructure* built = Entry("test_cheap");
    EXPECT_TRUE(built->BuiltBG->activeSelf());
    EXPECT_FALSE(built->LockBG->activeSelf());
    EXPECT_TRUE(Entry("test_pricey")->LockBG->activeSelf());
    EXPECT_TRUE(Entry("test_fit")->CorrectMiracleBorder->gameObject()->activeSelf());
    EXPECT_FALSE(Entry("test_free")->CorrectMiracleBorder->gameObject()->activeSelf());
    // The information area opens on the first entry.
    ASSERT_TRUE(Info()->StructureInfo->ConfigLine);
    EXPECT_EQ(Info()->StructureInfo->ConfigLine->ID, "test_cheap");
}

TEST_F(StructureList, AStructureThatCannotBeDemolishedIsListedAlone) {
    StarNode* node = ExploredNode();
    node->BuildStructure("test_relic", false, false, true);
    Money().SetMoney("main_money_1", 100);
    ASSERT_TRUE(OpenPanel(node));
    EXPECT_EQ(EntryIDs(), std::vector<std::string>{"test_relic"});
    EXPECT_TRUE(Entry("test_relic")->BuiltBG->activeSelf());
    EXPECT_FALSE(Entry("test_relic")->CanBeBuilt);
}

TEST_F(StructureList, BuildingOnAnEmptyNodeAsksThePlainQuestionAndPays) {
    StarNode* node = ExploredNode();
    Money().SetMoney("main_money_1", 100);
    ASSERT_TRUE(OpenPanel(node));
    ASSERT_TRUE(PointAtEntry("test_cheap"));
    ASSERT_TRUE(ClickBuild());
    ASSERT_TRUE(QuestionShows("Build the structure " + T("Structure|test_cheap") + "?"));
    EXPECT_FALSE(ui.IsVisible("PanelQuestion/Content/UIQuestion/Panel/Node/Toggle"));
    ASSERT_TRUE(Answer(1));
    EXPECT_TRUE(node->IsStructureBuilt("test_cheap"));
    // test_cheap costs 10, so 100 becomes 90. The later tests rely on the same price.
    EXPECT_EQ(Money().GetMoney("main_money_1"), 90);
    EXPECT_FALSE(Info()->IsShown()) << "building closes the panel";
}

TEST_F(StructureList, ReplacingAsksWithAReminderToggleThatIsSavedEvenWhenCancelled) {
    StarNode* node = ExploredNode();
    node->BuildStructure("test_free", false, false, true);
    Money().SetMoney("main_money_1", 100);
    ASSERT_TRUE(OpenPanel(node));
    ASSERT_TRUE(PointAtEntry("test_cheap"));
    ASSERT_TRUE(ClickBuild());
    ASSERT_TRUE(QuestionShows(T("Strategy|Are_You_Sure_To_Demolish_Current_Structure")));
    ASSERT_TRUE(ui.IsVisible("PanelQuestion/Content/UIQuestion/Panel/Node/Toggle"));
    ASSERT_FALSE(UserData::Data->IsNeverRemindYouDemolishPreviousStructure);
    ASSERT_TRUE(ui.Click("PanelQuestion/Content/UIQuestion/Panel/Node/Toggle"));
    // The click on the toggle changes the profile at once, before the question is answered, which
    // is why the cancel below does not undo it.
    EXPECT_TRUE(UserData::Data->IsNeverRemindYouDemolishPreviousStructure);
    ASSERT_TRUE(Answer(0));  // cancel
    EXPECT_TRUE(node->IsStructureBuilt("test_free"));
    EXPECT_EQ(Money().GetMoney("main_money_1"), 100);
    // The saved profile keeps the choice.
    ASSERT_TRUE(UserData::IsFileExist());
    // The flag is cleared in memory first, so a true value after LoadOrCreate has to come from the
    // saved file.
    UserData::Data->IsNeverRemindYouDemolishPreviousStructure = false;
    UserData::LoadOrCreate(UserData::CurrentUserName);
    EXPECT_TRUE(UserData::Data->IsNeverRemindYouDemolishPreviousStructure);
    // Later replacements ask only the plain question.
    Frames(2);
    // Cancelling left the panel open with test_cheap still in the information area, so Build is
    // clicked without pointing again. With the reminder off, replacing test_free goes straight to
    // the plain question.
    ASSERT_TRUE(ClickBuild());
    ASSERT_TRUE(QuestionShows("Build the structure " + T("Structure|test_cheap") + "?"));
    ASSERT_TRUE(Answer(1));
    EXPECT_TRUE(node->IsStructureBuilt("test_cheap"));
    EXPECT_EQ(Money().GetMoney("main_money_1"), 90);
}

// One refused build: the structure to try, the amount of main_money_1 held, and the text key of
// the expected message, which T turns into the shown wording. The name becomes the test's suffix,
// so it must be unique and made of letters, digits or underscores.
struct RefusalCase {
    const char* name;
    const char* structure;
    int money;
    const char* message;
};

class Refusals : public StructureList, public ::testing::WithParamInterface<RefusalCase> {};

// A click on Build must give the message and change nothing. The order of the rules shows in the
// cases: test_needs with 0 money still reports prerequisites, while test_single reports
// Not_Enough_Resources with 0 and Can_Not_Build_Structure with 100, so lack of money wins over the
// refusal for its count.
TEST_P(Refusals, TellStatusThenPrerequisitesThenMoney) {
    const RefusalCase c = GetParam();
    StarNode* node = ExploredNode();
    // A single-copy structure stands elsewhere, so another one is refused for its count.
    StarNode* elsewhere = ExploredNode(node);
    ASSERT_TRUE(node && elsewhere);
    elsewhere->BuildStructure("test_single", false, false, true);
    Money().SetMoney("main_money_1", c.money);
    ASSERT_TRUE(OpenPanel(node));
    ASSERT_TRUE(PointAtEntry(c.structure));
    ASSERT_TRUE(ClickBuild());
    EXPECT_TRUE(MessageShows(T(c.message)));
    EXPECT_FALSE(ui.IsVisible("PanelQuestion/Content/UIQuestion/Panel/Node"));
    EXPECT_FALSE(node->IsStructureBuilt());
    EXPECT_EQ(Money().GetMoney("main_money_1"), c.money);
}

INSTANTIATE_TEST_SUITE_P(
    StarMap, Refusals,
    ::testing::Values(RefusalCase{"StatusBeforeMoney", "test_explored_only", 0, "Strategy|Need_To_Explore_Star_Node"},
                      RefusalCase{"PrerequisitesBeforeMoney", "test_needs", 0, "Strategy|Not_Meet_Prerequisites"},
                      RefusalCase{"AffordableButRefused", "test_single", 100, "Strategy|Can_Not_Build_Structure"},
                      RefusalCase{"RefusedAndUnaffordable", "test_single", 0, "Strategy|Not_Enough_Resources"},
                      RefusalCase{"Unaffordable", "test_pricey", 100, "Strategy|Not_Enough_Resources"}),
    [](const auto& info) { return std::string(info.param.name); });

// The money icons of the cost line, in order, with the colour of their counts.
std::vector<std::pair<std::string, platform::Color>> CostIcons(UIStructureCost* cost) {
    std::vector<std::pair<std::string, platform::Color>> out;
    for (int i = 0; i < cost->transform()->childCount(); ++i) {
        // Children without a UIMoneyIcon give null and are skipped, as are inactive icons, so the
        // result holds just the currencies on show.
        auto* icon = cost->transform()->GetChild(i)->gameObject()->GetComponent<UIMoneyIcon>();
        if (icon && icon->gameObject()->activeSelf()) out.emplace_back(icon->MoneyID(), icon->Count->color());
    }
    return out;
}

TEST_F(StructureList, EachUnaffordableCostPairIsRed) {
    StarNode* node = ExploredNode();
    Money().SetMoney("main_money_1", 500);
    Money().SetMoney("main_money_2", 0);
    ASSERT_TRUE(OpenPanel(node));
    ASSERT_TRUE(PointAtEntry("test_pricey"));
    UIStructureCost* cost = Info()->StructureInfo->Cost;
    EXPECT_EQ(cost->CostTitle->text(), T("Menu|Structure_Cost_Title"));
    auto icons = CostIcons(cost);
    ASSERT_EQ(icons.size(), 2u);
    // Red's own first channel is at its full 1.0, so the green channel carries the distinction:
    // near 1.0 for a count that can be paid, near 0.302 for one that cannot.
    const platform::Color red = platform::Color(1.0f, 0.302f, 0.302f, 1.0f);
    EXPECT_EQ(icons[0].first, "main_money_1");
    EXPECT_NEAR(icons[0].second.g, 1.0f, 0.01f) << "500 of 500 is enough";
    EXPECT_EQ(icons[1].first, "main_money_2");
    EXPECT_NEAR(icons[1].second.r, red.r, 0.01f);
    EXPECT_NEAR(icons[1].second.g, red.g, 0.01f);
    // A free structure has no icons; a standing one without refund says so.
    ASSERT_TRUE(PointAtEntry("test_free"));
    EXPECT_EQ(cost->CostTitle->text(), T("Menu|Free"));
    EXPECT_TRUE(CostIcons(cost).empty());
}

TEST_F(StructureList, TheCostLineOfAStandingStructureShowsItsRefund) {
    StarNode* node = ExploredNode();
    node->BuildStructure("test_cheap", false, false, true);
    node->BuildStructure("test_cheap", false, false, true);
    ASSERT_TRUE(OpenPanel(node));
    UIStructureInfo* info = Info()->StructureInfo;
    EXPECT_EQ(info->Cost->CostTitle->text(), T("Menu|Demolish_Structure_Title"));
    auto icons = CostIcons(info->Cost);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_TRUE(info->BtnDemolish->gameObject()->activeSelf());
    EXPECT_FALSE(info->BtnBuild->gameObject()->activeSelf());
}

TEST_F(StructureList, BuildAsksTheRulesAgainAtTheClickSoAnUnaffordableBuildKeepsTheMoney) {
    StarNode* node = ExploredNode();
    Money().SetMoney("main_money_1", 100);
    ASSERT_TRUE(OpenPanel(node));
    ASSERT_TRUE(PointAtEntry("test_cheap"));
    // Guards the premise: the entry has to say buildable here, because an entry already locked
    // would not show that the rules are asked again at the click.
    ASSERT_TRUE(Entry("test_cheap")->CanBeBuilt);
    // The money goes elsewhere while the list still says the structure can be built.
    Money().SetMoney("main_money_1", 5);
    ASSERT_TRUE(ClickBuild());
    EXPECT_TRUE(MessageShows(T("Strategy|Not_Enough_Resources")));
    EXPECT_FALSE(ui.IsVisible("PanelQuestion/Content/UIQuestion/Panel/Node"));
    EXPECT_FALSE(node->IsStructureBuilt());
    // The price is 10 and 5 is held. A click that trusted the entry's earlier CanBeBuilt would
    // have gone on to the question instead of the message.
    EXPECT_EQ(Money().GetMoney("main_money_1"), 5);
}

TEST_F(StructureList, TheButtonsActOnTheSelectedNodeNotOnAnEntryOfAnEarlierList) {
    StarNode* a = ExploredNode();
    StarNode* b = ExploredNode(a);
    ASSERT_TRUE(a && b);
    a->BuildStructure("test_free", false, false, true);
    b->BuildStructure("test_cheap", false, false, true);
    ASSERT_TRUE(OpenPanel(a));
    ASSERT_TRUE(PointAtEntry("test_free"));
    ASSERT_EQ(UIItemStructure::NowSelect ? UIItemStructure::NowSelect->Node : nullptr, a);
    // The other node is picked while the panel is open (the node icons are hidden then, so it comes
    // as a story scene picks a node); its own structure is on show.
    b->OnPointerClick();
    Frames(4);
    ASSERT_EQ(Info()->Node, b);
    ASSERT_EQ(Info()->StructureInfo->ConfigLine->ID, "test_cheap");
    ASSERT_TRUE(ClickDemolish());
    EXPECT_FALSE(b->IsStructureBuilt());
    EXPECT_TRUE(a->IsStructureBuilt("test_free")) << "the other node keeps its structure";
    // SetUp leaves main_money_1 at 0, so 5 is exactly the refund for test_cheap, half of the 10 it
    // costs to build.
    EXPECT_EQ(Money().GetMoney("main_money_1"), 5) << "the refund of the demolished one";
}

TEST_F(StructureList, DemolishingARelicAsksThroughTheEntryAndThroughTheButton) {
    StarNode* node = ExploredNode();
    node->BuildStructure("test_relic", false, false, true);
    ASSERT_TRUE(OpenPanel(node));
    ASSERT_TRUE(PointAtEntry("test_relic"));
    // Calls the entry's own click handler, one of two ways to the question; the button below is
    // the other. Both must show the same text and leave the relic standing after a cancel.
    UIItemStructure::NowSelect->OnPointerClick();
    ASSERT_TRUE(QuestionShows(T("Strategy|Are_You_Sure_To_Demolish_Relic_Structure")));
    ASSERT_TRUE(Answer(0));
    EXPECT_TRUE(node->IsStructureBuilt("test_relic"));
    const int money = Money().GetMoney("main_money_1");
    ASSERT_TRUE(ClickDemolish());
    ASSERT_TRUE(QuestionShows(T("Strategy|Are_You_Sure_To_Demolish_Relic_Structure")))
        << "the button asks the entry's question";
    ASSERT_TRUE(Answer(0));
    EXPECT_TRUE(node->IsStructureBuilt("test_relic")) << "Cancel keeps the relic";
    EXPECT_EQ(Money().GetMoney("main_money_1"), money) << "and pays nothing back";
    ASSERT_TRUE(ClickDemolish());
    ASSERT_TRUE(QuestionShows(T("Strategy|Are_You_Sure_To_Demolish_Relic_Structure")));
    ASSERT_TRUE(Answer(1));
    EXPECT_FALSE(node->IsStructureBuilt());
    EXPECT_TRUE(Info()->IsShown()) << "the panel stays open and redraws";
}

}  // namespace
