// The summary of a completed galaxy as the player sees it: its rows, weapons, professions and grade
// at their staged times, what the rows say, the strangelet reward with the record kept and the run
// ended in the right order, the view-only opening from the codex, and a galaxy without a reward.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "campaign/ItemManager.h"
#include "data/StringIntPair.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "frontend/UIPanelESC.h"
#include "input/CancelKeyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "rewards/UIBattleResultChronoWeapon.h"
#include "ui/DialogManager.h"
#include "ui/UIBtn.h"
#include "EndingFixture.h"

namespace {

using ending_test::EndingFixture;

// The click target that stands for the player's continue click. What a click there leads to
// depends on the second argument given to Init: the reward flow when it is true, a plain close
// when it is false.
constexpr const char* kBG = "PanelAllMissionsAccomplished/BG";

class SummaryScreen : public EndingFixture {
protected:
    // An item the manager does not hold reads as -1, so a missing weapon cannot pass for one with
    // zero experience: checks for 0 and for more than 0 both fail on it.
    static int ItemEXP(const std::string& id) {
        auto item = ItemManager::Instance().GetItem(id);
        return item ? item->EXP : -1;
    }
    // A bare record whose XTimes serves as its tag, so a test can tell which records the profile
    // kept and in what order.
    static std::shared_ptr<MissionRecord> RecordWithTimes(int xTimes) {
        auto record = std::make_shared<MissionRecord>();
        record->XTimes = xTimes;
        return record;
    }
};

// Samples the panel frame by frame and notes when each part is first seen, then compares those
// times with a schedule worked out from the two staged times set here. The rows are fetched before
// the panel opens, and the loop reads the same row objects throughout.
TEST_F(SummaryScreen, RowsWeaponsProfessionsAndGradeComeAtTheirStagedTimes) {
    // A fine step keeps the sampling error within the 0.025 s tolerance used below, which is
    // itself far smaller than the 0.2 s between two stages, so neighbouring stages cannot be
    // mistaken for each other.
    SetDelta(0.01f);
    SetTimes(1, 0.2f);
    auto* panel = Summary();
    const auto rows = panel->PresentedRows();
    ASSERT_EQ(rows.size(), 11u) << "the layout's rows: resources, 4 in the first area, 6 in the second";
    int events = 0;
    // Listening starts before Init, so an event sent too early would be timed and counted as well.
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_AllMissionsAccomplished, this,
                                                [&] { ++events; });
    panel->Init(MissionRecord::Create(), true);
    ASSERT_TRUE(RunUntil([&] { return panel->IsShow(); }));
    // All times below are relative to the first frame on which the panel reports itself shown, not
    // to the call of Init.
    const float start = platform::Time::time();
    std::map<std::string, float> seen;
    auto mark = [&](const std::string& what, bool now) {
        // Only the first sighting is stored. A part that stays visible is marked again on later
        // frames without moving its time.
        if (now && !seen.count(what)) seen[what] = platform::Time::time() - start;
    };
    // The loop stops once continuing is allowed, or after 600 frames if that never happens; the
    // comparison below then names the stage that did not come. "continue" is marked last, so
    // whatever appears on that same frame is still recorded.
    for (int frame = 0; frame < 600 && !seen.count("continue"); ++frame) {
        // Any alpha above zero counts as shown, so a row is timed at the start of its appearance
        // and not when it is fully opaque.
        for (std::size_t k = 0; k < rows.size(); ++k)
            mark("row" + std::to_string(k), rows[k]->gameObject()->GetComponent<platform::CanvasGroup>()->alpha() > 0);
        mark("weapons", panel->ChronoWeaponArea->gameObject()->activeSelf());
        mark("professions", panel->ProfContent->transform()->childCount() > 0);
        mark("specializations", panel->SpecContent->transform()->childCount() > 0);
        mark("grade", panel->LevelClass->gameObject()->activeSelf());
        mark("event", events > 0);
        mark("continue", panel->IsCanContinue);
        Frame();
    }
    std::map<std::string, float> expected;
    // Row k is due at D + k x T, with D = 1 and T = 0.2: row 0 at 1.0 s and row 10 at 3.0 s. The
    // weapons, professions, specializations and grade carry on as steps 11 to 14, so the grade is
    // due at 1 + 14 x 0.2 = 3.8 s. The event and the permission to continue follow one second
    // after it.
    for (int k = 0; k < 11; ++k) expected["row" + std::to_string(k)] = 1.0f + 0.2f * static_cast<float>(k);
    expected["weapons"] = 3.2f;
    expected["professions"] = 3.4f;
    expected["specializations"] = 3.6f;
    expected["grade"] = 3.8f;
    expected["event"] = 4.8f;
    expected["continue"] = 4.8f;
    for (const auto& [what, at] : expected) {
        // This has to stop the test before the map is indexed, because operator[] would insert a
        // missing stage with time 0 and report a misleading difference.
        ASSERT_TRUE(seen.count(what)) << what << " never came";
        EXPECT_NEAR(seen[what], at, 0.025f) << what;
    }
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(panel->BtnClose->gameObject()->activeSelf());
    EXPECT_TRUE(panel->BtnCheckDeck->gameObject()->activeSelf());
}

// The panel is opened with the reward flow on, so a click that got through would change the
// strangelets or add a record. Both are checked along with the panel still being shown.
TEST_F(SummaryScreen, ClicksBeforeThePresentationEndsAreIgnored) {
    SetTimes(1, 0.2f);
    const int strangelets = UserData::Data->Strangelet;
    Summary()->Init(MissionRecord::Create(), true);
    ASSERT_TRUE(RunUntil([] { return Summary()->IsShow(); }));
    // The click itself must succeed; otherwise the unchanged state below would prove nothing about
    // the panel.
    ASSERT_TRUE(ui.Click(kBG));
    Frames(10);
    EXPECT_TRUE(Summary()->IsShow());
    EXPECT_EQ(UserData::Data->Strangelet, strangelets);
    EXPECT_TRUE(UserData::Data->Records.empty());
}

// A reload count and the part of the sprite name that identifies the expected letter.
struct GradeCase {
    int slCount;
    const char* picture;
};
class SummaryGrade : public SummaryScreen, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(SummaryGrade, TheReloadCountGivesTheGradeLetter) {
    auto record = MissionRecord::Create();
    record->SLCount = GetParam().slCount;
    OpenAndPresent(record, false);
    // The name is kept because it is used twice: to check the letter, and later to recognise the
    // copies made of it.
    const std::string sprite = Summary()->LevelClass->sprite();
    EXPECT_NE(sprite.find(GetParam().picture), std::string::npos) << sprite;
    EXPECT_EQ(Summary()->SLCount->text(), std::to_string(GetParam().slCount)) << "the reload row counted up";
    // Once landed the grade pulses: growing copies of the letter beside it.
    EXPECT_TRUE(RunUntil([] { return Summary()->LevelClassAnimTimer > -100.0f; }, 40));
    // The copies are siblings of the letter, so they are looked for among the children of its
    // parent.
    platform::Transform* parent = Summary()->LevelClass->transform()->parent();
    // Polled over several frames, since a copy need not exist on the frame where the check begins.
    // Both the object name and the sprite must match, which keeps other images under the same
    // parent from counting.
    EXPECT_TRUE(RunUntil([&] {
        for (platform::Transform* child : parent->children())
            if (child->gameObject()->name() == "NonRaycastTargetImage" &&
                child->gameObject()->GetComponent<platform::Image>()->sprite() == sprite)
                return true;
        return false;
    }, 40));
}

// Counts 4 and 5 sit on either side of a grade limit: 4 still gives the b picture and 5 already
// gives the c picture.
INSTANTIATE_TEST_SUITE_P(Summary, SummaryGrade,
                         ::testing::Values(GradeCase{0, "grade_s.png"}, GradeCase{2, "grade_a.png"},
                                           GradeCase{4, "grade_b.png"}, GradeCase{5, "grade_c.png"}));

struct PlayTimeCase {
    double minutes;
    const char* shown;
};
class SummaryPlayTime : public SummaryScreen, public ::testing::WithParamInterface<PlayTimeCase> {};

// Rounding comes before the split into hours: 59.5 becomes 60 and shows as 1 h 0 min, not as 0 h
// 60 min. A negative time shows as zero.
TEST_P(SummaryPlayTime, MinutesShowAsHoursAndMinutes) {
    auto record = MissionRecord::Create();
    record->MinutesPlayed = GetParam().minutes;
    OpenAndPresent(record, false);
    EXPECT_EQ(Summary()->PlayTime->text(), GetParam().shown);
}

// Whole minutes round half to even.
INSTANTIATE_TEST_SUITE_P(Summary, SummaryPlayTime,
                         ::testing::Values(PlayTimeCase{125.4, "2 h 5 min"}, PlayTimeCase{0, "0 h 0 min"},
                                           PlayTimeCase{-4, "0 h 0 min"}, PlayTimeCase{59.5, "1 h 0 min"},
                                           PlayTimeCase{58.5, "0 h 58 min"}));

// The numbers differ from one another, so a value written to the wrong label fails the test.
TEST_F(SummaryScreen, TheRowsShowTheRecord) {
    auto record = MissionRecord::Create();
    record->DeckSize = 23;
    record->RoundCount = 41;
    record->StructureCount = 6;
    record->GalaxySizeIndex = 1;
    record->MAXSingleDamage = 77;
    // The flag puts the NEW prefix before this value; the one-turn damage below has no such flag
    // set and shows the bare number.
    record->IsMAXSingleDamageNewRecord = true;
    record->MAXOneTurnDamages = 150;
    record->EnergyLevel = "main_difficulty_2";
    // Doom mode does not replace the difficulty name but is put in front of it, as the expected
    // text below shows.
    record->IsOpenDoomMode = true;
    record->MostCardsFrom = "main_profession_1";
    record->Money.clear();
    record->Money = {StringIntPair::From("main_money_1", 120), StringIntPair::From("main_money_5", 9)};
    OpenAndPresent(record, false);
    auto* panel = Summary();
    EXPECT_EQ(panel->Title->text(), TranslatedString::Get("Menu|All_Missions_Accomplished_With_X_Start")->ToStringFormat(record->XTimes));
    EXPECT_EQ(panel->CardCount->text(), "23");
    EXPECT_EQ(panel->RoundCount->text(), "41");
    EXPECT_EQ(panel->StructureCount->text(), "6");
    EXPECT_EQ(panel->MAXSingleDamage->text(), "NEW  77");
    EXPECT_EQ(panel->MAXOneTurnDamages->text(), "150");
    EXPECT_EQ(panel->GalaxySize->text(), Text("Menu|Galaxy_Size_Small"));
    auto level = ConfigManager::Instance().GetConfig<ConfigDifficulty>()->GetItem("main_difficulty_2");
    EXPECT_EQ(panel->EnergyLevel->text(), "DOOM  " + level->Name->ToString());
    auto profession = ConfigManager::Instance().GetConfig<ConfigProfession>()->GetItem("main_profession_1");
    EXPECT_EQ(panel->MostCardsFrom->text(), profession->Name->ToString());
    // Only the currencies the interface shows get an icon.
    EXPECT_EQ(panel->MoneyContent->transform()->childCount(), 1);
    // The profession box holds the profession proper, the specialization box the other one.
    EXPECT_EQ(panel->ProfessionIcons.size(), 1u);
    EXPECT_EQ(panel->SpecializationIcons.size(), 1u);
    // The fixture gives the run's two professions different types, which is why each box holds a
    // single icon and this path can name it without an index.
    EXPECT_EQ(ui.Text("PanelAllMissionsAccomplished/ProfContent/UIItemIconBox/Title"), "Profession");
    EXPECT_EQ(ui.Text("PanelAllMissionsAccomplished/SpecContent/UIItemIconBox/Title"), "Specialization");
}

// Calls the two selection functions directly, without opening the panel, after changing the
// profession rows they work from.
TEST_F(SummaryScreen, TheProfessionBoxTakesTheRecordsNextProfessionsToo) {
    auto* professions = ConfigManager::Instance().GetConfig<ConfigProfession>();
    professions->GetItem("main_profession_2")->Type = MyString::From("");
    // The first profession leads to two others. The ninth is not in the list passed below, so it
    // must be left out of the result.
    professions->GetItem("main_profession_1")->NextProfessions = {MyString::From("main_profession_2"),
                                                                  MyString::From("main_profession_9")};
    // The list is passed in reverse, so the expected order cannot come from the input order.
    EXPECT_EQ(UIPanelAllMissionsAccomplished::ProfessionsToShow({"main_profession_2", "main_profession_1"}),
              (std::vector<std::string>{"main_profession_1", "main_profession_2"}))
        << "professions proper first, then the next ones the record holds, each once";
    // The second profession was already placed in the profession box, so it must not show up again
    // here.
    EXPECT_TRUE(UIPanelAllMissionsAccomplished::SpecializationsToShow({"main_profession_2", "main_profession_1"}).empty());
}

// A completed galaxy with a profile that already keeps ten records.
class CompletedGalaxy : public SummaryScreen {
protected:
    // The base set-up must run first, because it creates the profile, the run and the galaxy row
    // changed here. These values give the reward traced by the tests: 1.5 x (10 + 3) = 19.5, paid
    // as 19, which takes the balance from 7 to 26.
    void SetUp() override {
        SummaryScreen::SetUp();
        // Tagged 1 to 10 from oldest to newest, so that after one more record the front must carry
        // tag 2.
        for (int i = 1; i <= 10; ++i) UserData::Data->AddMissionRecord(RecordWithTimes(i));
        UserData::Data->Strangelet = 7;
        SaveData::Data->StrangeletRewardFactor = 1.5f;
        SetCompleteStrangelets({10});
        Settings()->ExtraStrangeletBonusAfterGameFinished = std::make_shared<MyInt>(3);
    }
};

// Follows one completion from the presentation to the credits. Three listeners write into one
// trace, which is how the order of experience, completion and strangelets is checked across
// separate events.
TEST_F(CompletedGalaxy, PaysOnceInOrderKeepsTheLastTenRecordsAndEndsTheRun) {
    std::vector<std::string> trace;
    int completions = 0;
    auto& bus = GameEventDispatcher::Instance();
    // The arguments are ignored; the two weapons of the run account for the two "experience"
    // entries expected in the trace.
    bus.AddListener(CommonValue::GameEvent_GamePlay_GiveItemEXP, this,
                    [&](std::string, int) { trace.push_back("experience"); });
    bus.AddListener(CommonValue::GameEvent_GamePlay_AllMissionsAccomplished, this, [&] {
        ++completions;
        trace.push_back("completed");
    });
    bus.AddListener(CommonValue::GameEvent_Strategy_StrangeletChanged, this, [&] {
        trace.push_back("strangelets");
        // The record is stored with the strangelets; the chapters, the profile file and the run
        // save come once the transition has covered the screen.
        EXPECT_TRUE(SaveData::IsSaveFileExist());
        EXPECT_TRUE(UserData::Data->FinishChapterList.empty());
    });
    auto record = MissionRecord::Create();
    OpenAndPresent(record, true);
    EXPECT_GT(ItemEXP("main_item_weapon_1"), 0) << "the completed galaxy's experience came during the presentation";
    // Both weapons started at zero, so equal totals mean equal gains. The check before it rules
    // out two missing items, which would also compare equal.
    EXPECT_EQ(ItemEXP("main_item_weapon_1"), ItemEXP("main_item_weapon_2"));
    // The presentation alone pays no strangelets; the balance moves with the click below.
    EXPECT_EQ(UserData::Data->Strangelet, 7);

    ASSERT_TRUE(ui.Click(kBG));
    EXPECT_EQ(UserData::Data->Strangelet, 7 + 19) << "1.5 x (10 + 3), made whole";
    ASSERT_EQ(UserData::Data->Records.size(), 10u);
    EXPECT_EQ(UserData::Data->Records.front()->XTimes, 2) << "the oldest record made room";
    // Compares pointers: the profile must keep the very record the panel was given, not a copy.
    EXPECT_EQ(UserData::Data->Records.back(), record);
    ASSERT_TRUE(ui.WaitUntil([&] { return ui.FindByText("19 strangelets acquired") != nullptr; }, "the strangelet message"));
    // A second click, or the close button, pays nothing more.
    Summary()->OnClickBG();
    // The handlers are called directly, so these attempts reach the panel whatever now lies over
    // it on the screen.
    Summary()->OnClickBtnClose();
    ASSERT_TRUE(ui.WaitUntil([] { return Thanks()->IsVisible(); }, "the credits", 800));
    EXPECT_FALSE(Summary()->IsVisible());
    EXPECT_EQ(UserData::Data->Strangelet, 26);
    EXPECT_EQ(completions, 1);
    // The comparison is exact, so a repeated payment or completion would fail here as an extra
    // entry, even if the final balance happened to be right.
    EXPECT_EQ(trace, (std::vector<std::string>{"experience", "experience", "completed", "strangelets"}));
    EXPECT_EQ(UserData::Data->FinishChapterList, std::vector<std::string>{"main_chapter_1"});
    EXPECT_FALSE(SaveData::IsSaveFileExist()) << "the run save is gone";
    // What the profile file now holds.
    UserData::LoadOrCreate("ending_test");
    EXPECT_EQ(UserData::Data->Strangelet, 26);
    EXPECT_EQ(UserData::Data->Records.size(), 10u);
    EXPECT_EQ(UserData::Data->FinishChapterList, std::vector<std::string>{"main_chapter_1"});
    EXPECT_GT(ItemEXP("main_item_weapon_2"), 0);
}

// What is checked is the order of the panels: the summary is hidden first, and at that moment the
// credits are not yet visible.
TEST_F(CompletedGalaxy, TheMusicFadesWhileTheMessageCovers) {
    OpenAndPresent(MissionRecord::Create(), true);
    ASSERT_TRUE(ui.Click(kBG));
    ASSERT_TRUE(ui.WaitHidden("PanelAllMissionsAccomplished"));
    EXPECT_FALSE(Thanks()->IsVisible()) << "the credits wait for the transition's end";
    ASSERT_TRUE(ui.WaitUntil([] { return Thanks()->IsVisible(); }, "the credits", 800));
}

TEST_F(CompletedGalaxy, TheGalaxysClosingDialogPlaysBeforeTheReward) {
    // Set on the shared galaxy row before the panel opens. The other tests of this class leave the
    // row's dialog as loaded.
    galaxy->NextGameDialog = MyString::From("main_dialog_strategy_1");
    OpenAndPresent(MissionRecord::Create(), true);
    ASSERT_TRUE(ui.Click(kBG));
    Frames(2);
    EXPECT_EQ(UserData::Data->Strangelet, 7) << "the reward waits for the dialog";
    ASSERT_NE(DialogManager::Instance().LastDialogConfigLine, nullptr);
    EXPECT_EQ(DialogManager::Instance().LastDialogConfigLine->ID, "main_dialog_strategy_1");
    // The player reads through it.
    for (int i = 0; i < 60 && UserData::Data->Strangelet == 7; ++i) {
        ui.PressKey(platform::KeyCode::Space);
        Frames(10);
    }
    // The dialog delays the reward but does not change it: still 7 + 19.
    EXPECT_EQ(UserData::Data->Strangelet, 26);
    EXPECT_TRUE(ui.WaitUntil([] { return Thanks()->IsVisible(); }, "the credits", 800));
}

// One reward set-up and the strangelets it must yield. The name becomes part of the test's name,
// so it must be unique and hold only characters gtest accepts there.
struct RewardCase {
    const char* name;
    float factor;
    std::vector<int> rolls;
    int sizeIndex;
    int bonus;
    int gained;
};
class CompletedGalaxyReward : public CompletedGalaxy, public ::testing::WithParamInterface<RewardCase> {};

// The gain is the factor times the sum of the chosen roll and the bonus, with the fraction
// dropped. The inherited set-up runs first, so the case's values must be written over it before
// the panel opens.
TEST_P(CompletedGalaxyReward, TheRollOfTheRunsSizeTimesTheFactor) {
    const RewardCase& c = GetParam();
    SaveData::Data->StrangeletRewardFactor = c.factor;
    SaveData::Data->GalaxySizeIndex = c.sizeIndex;
    SetCompleteStrangelets(c.rolls);
    Settings()->ExtraStrangeletBonusAfterGameFinished = std::make_shared<MyInt>(c.bonus);
    OpenAndPresent(MissionRecord::Create(), true);
    ASSERT_TRUE(ui.Click(kBG));
    EXPECT_EQ(UserData::Data->Strangelet, 7 + c.gained);
    // Comparing the two truth values checks both directions: an empty list must warn, and a filled
    // one must not.
    EXPECT_EQ(Warned("GainStrangeletIfCompleteGalaxy is empty"), c.rolls.empty());
    EXPECT_EQ(UserData::Data->Records.back()->XTimes, UserData::Data->StartNewGameCount) << "the record is kept anyway";
    // The message is expected for a gain of zero too.
    const std::string message = TranslatedString::Get("Menu|X_Strangelet_Acquired")->ToStringFormat(c.gained);
    EXPECT_TRUE(ui.WaitUntil([&] { return ui.FindByText(message) != nullptr; }, message));
}

// The size picks a roll, held within the list: index 5 of two rolls takes 20 and index -1 takes
// 10. A factor of 0.5 on a roll of 3 gives 1.5, paid as 1. With no rolls the gain is 0, although
// the bonus alone would have come to 1.5 x 3 = 4.5.
INSTANTIATE_TEST_SUITE_P(
    Summary, CompletedGalaxyReward,
    ::testing::Values(RewardCase{"FactorRollAndBonus", 1.5f, {10}, 0, 3, 19},
                      RewardCase{"SizePastTheListTakesTheLast", 1.0f, {10, 20}, 5, 0, 20},
                      RewardCase{"NegativeSizeTakesTheFirst", 1.0f, {10, 20}, -1, 0, 10},
                      RewardCase{"FractionDropped", 0.5f, {3}, 0, 0, 1},
                      RewardCase{"EmptyListGivesNothingNotEvenTheBonus", 1.5f, {}, 0, 3, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SummaryScreen, TheCodexOpeningOnlyPresentsAndAClickCloses) {
    for (int i = 1; i <= 3; ++i) UserData::Data->AddMissionRecord(RecordWithTimes(i));
    UserData::Data->Strangelet = 5;
    int completions = 0;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_AllMissionsAccomplished, this,
                                                [&] { ++completions; });
    // Blocks are compared with this starting count, so the test does not depend on blocks already
    // held elsewhere.
    const int cancelBlocks = Cancel().Blocks;
    // This shares the profile's own record, so the weapons set next are changed in the profile's
    // list as well.
    auto record = UserData::Data->Records[1];
    record->Weapons = {"main_item_weapon_1", "main_item_weapon_2"};
    OpenAndPresent(record, false);
    EXPECT_EQ(Cancel().Blocks, cancelBlocks + 1) << "the cancel key does nothing while the summary shows";
    EXPECT_TRUE(Summary()->ChronoWeaponArea->gameObject()->activeSelf()) << "the record's weapons show";
    EXPECT_EQ(ui.Text("PanelAllMissionsAccomplished/ChronoWeaponArea/Primary/EXPIncreaseText"), "+0");
    ASSERT_TRUE(ui.Click(kBG));
    ASSERT_TRUE(ui.WaitHidden("PanelAllMissionsAccomplished"));
    // Leaves time after the hiding for a late reward, event or transition to the credits, which
    // the checks below would then catch.
    Frames(80);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(UserData::Data->Strangelet, 5);
    EXPECT_EQ(UserData::Data->Records.size(), 3u);
    // The set-up gave the weapon zero experience, and it must still be there: a missing item would
    // read as -1.
    EXPECT_EQ(ItemEXP("main_item_weapon_1"), 0);
    EXPECT_TRUE(SaveData::IsSaveFileExist());
    EXPECT_FALSE(Thanks()->IsVisible());
    EXPECT_EQ(Cancel().Blocks, cancelBlocks);
    EXPECT_EQ(Summary()->ProfContent->transform()->childCount(), 0) << "the icons went back to the pool";
}

TEST_F(SummaryScreen, TheDeckOpensOverTheSummaryWithTheCancelKeyFree) {
    auto record = MissionRecord::Create();
    // The deck must hold cards, or the list opened below would have nothing to show.
    ASSERT_FALSE(record->Deck.empty());
    const int cancelBlocks = Cancel().Blocks;
    OpenAndPresent(record, false);
    ASSERT_TRUE(ui.Click("PanelAllMissionsAccomplished/BtnCheckDeck"));
    ASSERT_TRUE(ui.WaitVisible("PanelShowCards"));
    // The summary's block is down while the deck list holds its own.
    EXPECT_EQ(Cancel().Blocks, cancelBlocks + 1);
    UI().HidePopCardsToShowPanel();
    ASSERT_TRUE(ui.WaitHidden("PanelShowCards"));
    // The count is the same as while the deck was open, but the block is now the summary's own
    // again, raised once the list let go of its block.
    EXPECT_EQ(Cancel().Blocks, cancelBlocks + 1);
    EXPECT_TRUE(Summary()->IsShow());
}

}  // namespace
