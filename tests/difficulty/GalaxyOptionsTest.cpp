// The galaxy option groups: which choice shows for a stored value, a change stored and saved at
// once without OK, the size names galaxy completion shows, and a completed galaxy recording its
// difficulty rows as finished, once, whether or not the menu was ever opened.
#include <gtest/gtest.h>

#include "core/GameEventDispatcher.h"
#include "difficulty/DifficultyFixture.h"
#include "save/SaveData.h"

namespace {

using difficulty_test::DifficultyFixture;
using difficulty_test::Strings;

// The labels of the group's options, and which are on.
Strings Labels(platform::ToggleGroup* group) {
    Strings out;
    platform::Transform* t = group->transform();
    for (int i = 0; i < t->childCount(); ++i)
        out.push_back(t->GetChild(i)->gameObject()->GetComponent<UIItemDiffGalaOption>()->ToggleText->text());
    return out;
}
// Gives the child positions whose toggle is on, lowest first. Comparing the whole list with an
// expected one catches a second option left on as well as a missing one; an empty list means that
// nothing is chosen.
std::vector<int> OnIndices(platform::ToggleGroup* group) {
    std::vector<int> out;
    platform::Transform* t = group->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (t->GetChild(i)->gameObject()->GetComponent<platform::Toggle>()->isOn()) out.push_back(i);
    return out;
}

// One stored shape option and the child positions that must be on for it. An empty list in shown
// stands for a group with no choice showing.
struct ShapeCase {
    const char* name;
    int stored;
    std::vector<int> shown;
};

class ShapeShown : public DifficultyFixture, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeShown, IsTheStoredIndexRandomForFourAndNoneBeyond) {
    // The value is stored before the menu opens, because the checks below read what the menu shows
    // on opening, with no click in between.
    UserData::Data->GalaxyShapeOption = GetParam().stored;
    ASSERT_TRUE(OpenDifficultyMenu());
    EXPECT_EQ(Labels(DiffMenu()->GalaShapeContent), (Strings{"Square", "Helix", "Wide", "Long", "Any shape"}));
    EXPECT_EQ(OnIndices(DiffMenu()->GalaShapeContent), GetParam().shown);
    // This matters most for 7: no option is on, yet the stored 7 has to stay, so opening the menu
    // may not replace it with a value it can show.
    EXPECT_EQ(UserData::Data->GalaxyShapeOption, GetParam().stored) << "showing stores nothing";
}

// The five labels sit at positions 0 to 4: the four shapes at 0 to 3 and the random choice at 4.
// The value 7 matches no position, so its list is empty. The case names become part of the test
// names, which is why they hold no spaces.
INSTANTIATE_TEST_SUITE_P(Difficulty, ShapeShown,
                         ::testing::Values(ShapeCase{"First", 0, {0}}, ShapeCase{"Third", 2, {2}},
                                           ShapeCase{"Random", 4, {4}}, ShapeCase{"BeyondTheList", 7, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DifficultyFixture, AShapeBeyondTheListGivesARandomAvailableGalaxy) {
    UserData::Data->GalaxyShapeOption = 7;
    const Strings shapes{"shape_1", "shape_2", "shape_3", "shape_4"};
    // The pick is random, so one draw could be right by luck. Twenty draws check that each result
    // is an available shape; they do not require that every shape turns up.
    for (int i = 0; i < 20; ++i) {
        const std::string galaxy = UserData::Data->GetGalaxyShape();
        EXPECT_NE(std::find(shapes.begin(), shapes.end(), galaxy), shapes.end()) << galaxy;
    }
}

TEST_F(DifficultyFixture, ChangingTheSizeFromHugeToTinyStoresTwoAndSavesAtOnce) {
    // The click below stores 2. Written to the shape by mistake it would replace this 3, and
    // written to the age it would leave the size at 0, so the checks at the end catch either
    // mix-up.
    UserData::Data->GalaxyShapeOption = 3;
    UserData::Data->GalaxySizeOption = 0;
    UserData::Data->GalaxyAgeOption = 2;
    ASSERT_TRUE(OpenDifficultyMenu());
    EXPECT_EQ(Labels(DiffMenu()->GalaSizeContent), (Strings{"Huge", "Small", "Tiny", "Any size"}));
    EXPECT_EQ(OnIndices(DiffMenu()->GalaSizeContent), std::vector<int>{0});
    // No profile file may exist up to here. That is what lets the check after the click prove that
    // the click itself wrote it.
    EXPECT_FALSE(UserData::IsFileExist()) << "opening saves nothing";
    // Child 2 is the option labelled Tiny in the list checked above, and its position is also the
    // value stored for it.
    ASSERT_TRUE(ui.Click(DiffMenu()->GalaSizeContent->transform()->GetChild(2)->gameObject()));
    EXPECT_EQ(OnIndices(DiffMenu()->GalaSizeContent), std::vector<int>{2});
    EXPECT_EQ(UserData::Data->GalaxySizeOption, 2);
    ASSERT_TRUE(UserData::IsFileExist()) << "saved without OK";
    // Reading the profile back makes the checks below test what the file holds and not what was
    // still in memory. The assertion before it makes sure there is a file to load.
    UserData::LoadOrCreate(UserData::CurrentUserName);
    EXPECT_EQ(UserData::Data->GalaxySizeOption, 2);
    EXPECT_EQ(UserData::Data->GalaxyAgeOption, 2) << "the other groups keep theirs";
    EXPECT_EQ(UserData::Data->GalaxyShapeOption, 3);
}

TEST_F(DifficultyFixture, HoveringAnOptionShowsItsDescriptionAndLeavingHidesIt) {
    ASSERT_TRUE(OpenDifficultyMenu());
    auto* tiny = DiffMenu()->GalaSizeContent->transform()->GetChild(2)->gameObject();
    ui.MoveTo(ui.ScreenCenter(tiny));
    Frames(3);
    EXPECT_NE(tiny->GetComponent<UIItemDiffGalaOption>()->DescBox, nullptr);
    EXPECT_TRUE(ui.WaitUntil([this] { return ui.IsVisible(ui.FindByText("A small map.")); }, "the hover text", 20));
    // A point near the corner of the screen, away from the option, so that the pointer leaves it.
    ui.MoveTo({5, 5});
    Frames(3);
    // The option must let go of its box on leaving, not just hide it: the pointer is null again,
    // as it is while nothing is hovered.
    EXPECT_EQ(tiny->GetComponent<UIItemDiffGalaOption>()->DescBox, nullptr);
}

TEST_F(DifficultyFixture, GalaxySizeNamesFallBackToRandom) {
    // Index 3 is the random choice's own position, while -1 lies outside the list and gets the
    // same name. The function is static, so no menu has to be open.
    const std::pair<int, const char*> cases[] = {{0, "Huge"}, {1, "Small"}, {2, "Tiny"}, {3, "Any size"}, {-1, "Any size"}};
    for (const auto& [index, name] : cases) EXPECT_EQ(UIDifficultyMenu::GetGalaxySizeName(index), name) << index;
}

TEST_F(DifficultyFixture, ACompletedGalaxyAddsTheRunsRowsToTheFinishedListOnce) {
    ASSERT_TRUE(PassTitle());  // the menu was never opened
    // The profile already holds rung_2, which the run also holds. The recorded list must keep it
    // in first place and add the other three behind it in the run's order, giving rung_2, rung_1,
    // rung_3, opt_plain.
    UserData::Data->FinishDifficultyList = {"rung_2"};
    SaveData::Data = std::make_unique<SaveDataStruct>();
    SaveData::Data->DifficultyList = {"rung_1", "rung_2", "rung_3", "opt_plain"};
    auto& bus = GameEventDispatcher::Instance();
    // The event goes straight to the dispatcher, with no galaxy played. Something must already be
    // listening for it once the title is passed, since no menu has been opened to set that up.
    bus.Dispatch("GameEvent_GamePlay_AllMissionsAccomplished");
    const Strings once{"rung_2", "rung_1", "rung_3", "opt_plain"};
    EXPECT_EQ(UserData::Data->FinishDifficultyList, once);
    bus.Dispatch("GameEvent_GamePlay_AllMissionsAccomplished");
    EXPECT_EQ(UserData::Data->FinishDifficultyList, once) << "again adds nothing";
    ASSERT_TRUE(UserData::IsFileExist());
    UserData::LoadOrCreate(UserData::CurrentUserName);
    EXPECT_EQ(UserData::Data->FinishDifficultyList, once);
    SaveData::Data.reset();
    // The next menu opens rung 4, and the modifier the run used starts on.
    ASSERT_TRUE(ui.Click(Button("BtnNewGame")));
    ASSERT_TRUE(ui.WaitUntil([] { return Rungs().size() == 4; }, "the ladder"));
    // With only rung_1 and rung_2 finished this rung stays locked, so its being open here rests on
    // the rung_3 that the event recorded.
    EXPECT_FALSE(Rung("rung_4")->IsLocked);
    EXPECT_TRUE(Modifier("opt_plain")->Toggle->isOn());
}

}  // namespace
