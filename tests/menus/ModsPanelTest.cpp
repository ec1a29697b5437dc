// The mods panel: which list each tab shows, the origin filters, the selection and its details,
// and no workshop actions while the platform has no workshop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Mod.h"
#include "data/ModManager.h"
#include "frontend/UIItemMod.h"
#include "frontend/UIPanelMods.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "support/UiFixture.h"

namespace {

using testing_support::UiDriver;

// The fixture feeds the panel through the two lists of the ModManager singleton: a test fills them
// with MakeMod, calls Open, then reads the outcome from the panel's own widgets and from the texts
// on screen. Mods go in before Open, because the tests check the list right after it and trigger
// no refresh themselves.
class ModsPanel : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        AddTexts("Menu", {{"Mod_Is_Active", "Active"}, {"Mod_Is_Disactive", "Inactive"}});
    }
    // The two lists belong to a singleton and outlive the fixture, so mods left in them would be
    // listed in the next test.
    void TearDown() override {
        ModManager::Instance().AllLoadedMods.clear();
        ModManager::Instance().AllNotLoadedMods.clear();
        UiFixture::TearDown();
    }
    // The loaded flag sets IsLoaded and also picks the list the mod goes to, so the two cannot
    // disagree. ID and Name are the same string, and Desc is built from it, which lets a test tell
    // from a text which mod it belongs to.
    static std::shared_ptr<Mod> MakeMod(const std::string& name, bool fromWorkshop, bool loaded,
                                        std::uint64_t published = 0) {
        auto mod = std::make_shared<Mod>(name, "/nowhere/" + name, fromWorkshop);
        mod->ID = name;
        mod->Name = name;
        mod->Desc = "About " + name;
        mod->IsLoaded = loaded;
        mod->PublishedFileID = published;
        (loaded ? ModManager::Instance().AllLoadedMods : ModManager::Instance().AllNotLoadedMods).push_back(mod);
        return mod;
    }
    static UIPanelMods* Panel() { return UIPanelMods::Get(); }
    // A failed assertion here marks the test as failed but returns only from this helper, not from
    // the test that called it.
    void Open() {
        Panel()->Show();
        ASSERT_TRUE(ui.WaitVisible("PanelMods/Body", 30));
    }
    // The names listed, in order.
    static std::vector<std::string> Listed() {
        // The order is that of the children under Content. Children without a UIItemMod are
        // skipped, so the result may be shorter than childCount.
        std::vector<std::string> names;
        platform::Transform* content = Panel()->Content;
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* item = content->GetChild(i)->gameObject()->GetComponent<UIItemMod>()) names.push_back(item->Name->text());
        return names;
    }
    // Both lists mix local and workshop mods, so a filter has something to keep and something to
    // drop. Local C carries a published ID and is still expected under the local filter: the
    // origin goes by the workshop flag, not by the ID.
    void ThreeLoadedTwoNot() {
        MakeMod("Local A", false, true);
        MakeMod("Subscribed B", true, true);
        MakeMod("Local C", false, true, 42);
        MakeMod("Left D", false, false);
        MakeMod("Left E", true, false);
    }
};

TEST_F(ModsPanel, TheFirstShowListsTheLoadedModsAndSelectsTheFirst) {
    ThreeLoadedTwoNot();
    Open();
    EXPECT_TRUE(Panel()->ActiveModsTab->isOn());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Local A", "Subscribed B", "Local C"}));
    ASSERT_NE(Panel()->CurrentSelectingMod, nullptr);
    EXPECT_EQ(Panel()->CurrentSelectingMod->Name, "Local A");
    EXPECT_EQ(ui.Text("PanelMods/Body/Name"), "Local A");
    // The description is the mod's own text, an empty line and then the state text that SetUp
    // registered, so this also checks which of the two states was chosen.
    EXPECT_EQ(ui.Text("PanelMods/Body/Desc"), "About Local A\n\nActive");
    EXPECT_TRUE(UiDriver::IsVisible(Panel()->DisactiveModsTab->gameObject()));
    EXPECT_FALSE(UiDriver::IsVisible(Panel()->DeprecatedModsTab->gameObject()));
}

TEST_F(ModsPanel, TheUnloadedTabIsOfferedOnlyWhenTheFirstShowFoundSuch) {
    // With only a loaded mod at the first show the tab stays hidden. Left D arrives before the
    // second show, and the tab is still not offered.
    MakeMod("Local A", false, true);
    Open();
    EXPECT_FALSE(UiDriver::IsVisible(Panel()->DisactiveModsTab->gameObject()));
    Panel()->Hide();
    // The hiding has to finish first, so that the second Open starts from a hidden panel.
    ui.WaitHidden("PanelMods", 30);
    MakeMod("Left D", false, false);
    Open();
    EXPECT_FALSE(UiDriver::IsVisible(Panel()->DisactiveModsTab->gameObject())) << "decided at the first show only";
}

TEST_F(ModsPanel, WithBothListTabsOnTheUnloadedModsAreListed) {
    ThreeLoadedTwoNot();
    Open();
    // The two tabs do not exclude each other: the click turns the second one on and leaves the
    // first on, and the unloaded list is then the one shown. The selection moves along, from Local
    // A to Left D.
    ASSERT_TRUE(ui.Click("PanelMods/Body/Tabs/DisactiveModsTab"));
    EXPECT_TRUE(Panel()->ActiveModsTab->isOn());
    EXPECT_TRUE(Panel()->DisactiveModsTab->isOn());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Left D", "Left E"}));
    EXPECT_EQ(ui.Text("PanelMods/Body/Desc"), "About Left D\n\nInactive");
    // Switching the unloaded tab off lists nothing anew.
    Panel()->DisactiveModsTab->SetIsOn(false);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Left D", "Left E"}));
}

// The filter number is an index into the array of toggles built in the test. The expected list
// must not be empty, since its first name is also the expected selection.
struct FilterCase {
    const char* name;
    int filter;  // 0 all, 1 local, 2 subscribed
    std::vector<std::string> listed;
};

class ModsFilter : public ModsPanel, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(ModsFilter, ListsTheModsOfThatOrigin) {
    const FilterCase c = GetParam();
    ThreeLoadedTwoNot();
    Open();
    platform::Toggle* filters[] = {Panel()->FilterAll, Panel()->FilterLocal, Panel()->FilterSub};
    // Passing through another filter shows that the result comes from the toggle set last and not
    // from what Open listed. All (0) goes by way of Local, Local (1) by way of Subscribed, and
    // Subscribed (2) wraps round to All.
    filters[(c.filter + 1) % 3]->SetIsOn(true);  // from another filter first
    filters[c.filter]->SetIsOn(true);
    EXPECT_EQ(Listed(), c.listed);
    // A filter also selects the first mod it leaves, so Subscribed moves the selection to
    // Subscribed B. A missing selection reads as an empty name and fails the comparison instead of
    // dereferencing null.
    EXPECT_EQ(Panel()->CurrentSelectingMod ? Panel()->CurrentSelectingMod->Name : "", c.listed.front());
}

INSTANTIATE_TEST_SUITE_P(
    Origins, ModsFilter,
    ::testing::Values(FilterCase{"All", 0, {"Local A", "Subscribed B", "Local C"}},
                      FilterCase{"Local", 1, {"Local A", "Local C"}}, FilterCase{"Subscribed", 2, {"Subscribed B"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The only mod is local, so the subscribed filter leaves nothing to select. The selection must
// become null, and the two labels are hidden rather than left with the old texts.
TEST_F(ModsPanel, AFilterThatHidesEveryModClearsTheDetails) {
    MakeMod("Local A", false, true);
    Open();
    Panel()->FilterSub->SetIsOn(true);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Panel()->CurrentSelectingMod, nullptr);
    EXPECT_FALSE(ui.IsVisible("PanelMods/Body/Name"));
    EXPECT_FALSE(ui.IsVisible("PanelMods/Body/Desc"));
}

TEST_F(ModsPanel, TheDeprecatedTabEmptiesTheListAndLeavesTheDetails) {
    ThreeLoadedTwoNot();
    Open();
    // The tab is switched by code because it is not visible to click. Unlike a filter with no
    // match, it keeps the selection, so CurrentSelectingMod can point to a mod that has no entry
    // in the list.
    Panel()->DeprecatedModsTab->SetIsOn(true);
    EXPECT_TRUE(Listed().empty());
    ASSERT_NE(Panel()->CurrentSelectingMod, nullptr);
    EXPECT_EQ(ui.Text("PanelMods/Body/Name"), "Local A");
}

TEST_F(ModsPanel, ClickingAnEntrySelectsItsMod) {
    ThreeLoadedTwoNot();
    Open();
    // The same object is read again after the click, so the test relies on a selection that keeps
    // the existing entries and does not rebuild the list.
    platform::GameObject* second = Panel()->Content->GetChild(1)->gameObject();
    ASSERT_TRUE(ui.Click(second));
    EXPECT_EQ(Panel()->CurrentSelectingMod->Name, "Subscribed B");
    EXPECT_EQ(ui.Text("PanelMods/Body/Name"), "Subscribed B");
    EXPECT_TRUE(second->GetComponent<UIItemMod>()->Toggle->isOn());
    EXPECT_FALSE(Panel()->Content->GetChild(0)->gameObject()->GetComponent<UIItemMod>()->Toggle->isOn());
}

TEST_F(ModsPanel, WithoutTheWorkshopNoModOffersUploadOrUpdate) {
    ThreeLoadedTwoNot();
    Open();
    // The loop clicks through the three loaded mods, which cover a local one without a published
    // ID, a subscribed one and a local one with an ID. The buttons are checked after every click
    // because the details change with the selection.
    for (int i = 0; i < Panel()->Content->childCount(); ++i) {
        ASSERT_TRUE(ui.Click(Panel()->Content->GetChild(i)->gameObject()));
        EXPECT_FALSE(ui.IsVisible("PanelMods/Body/BtnUpload")) << Panel()->CurrentSelectingMod->Name;
        EXPECT_FALSE(ui.IsVisible("PanelMods/Body/BtnUpdate")) << Panel()->CurrentSelectingMod->Name;
    }
}

}  // namespace
