// The codex's guides and run records, and the video player under the guides: another guide stops
// the video, a locked guide takes no click, no guide leaves an empty list; records newest first
// with their grades, play time and date; only the left button opens one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "codex/CodexFixture.h"
#include "data/ImagePath.h"
#include "data/LocalizationManager.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/VideoPlayer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerEventData.h"
#include "rewards/UIGuideArea.h"
#include "rewards/UIItemGuideItem.h"
#include "rewards/UIItemMissionRecord.h"
#include "rewards/UIItemIconNameBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "rewards/UIPanelAllMissionsAccomplished.h"
#include "save/MissionRecord.h"

namespace {

using codex_test::CodexFixture;

// Read from the source tree and not from the test's data copy. The damaged videos further down are
// cut from this same file.
const std::string kShippedVideo = std::string(GAME_SOURCE_DIR) + "/gamedata/Data/Assets/Video/guide_4.ogv";

// The lookups walk the live children of the guide and record lists on every call, so they show the
// lists as they are now, in child order.
class CodexGuidesRecords : public CodexFixture {
protected:
    static UIGuideArea* Guides() { return Codex()->GuideArea; }
    static UIItemGuideItem* Guide(const std::string& id) {
        auto* content = Guides()->ItemGuideContent->transform();
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* g = content->GetChild(i)->gameObject()->GetComponent<UIItemGuideItem>(); g && g->ID == id) return g;
        return nullptr;
    }
    // Only the run number, the SLCount and the minutes vary; the rest is fixed so that a card's
    // texts can be compared exactly.
    static std::shared_ptr<MissionRecord> Record(int xTimes, int sl, double minutes) {
        auto r = std::make_shared<MissionRecord>();
        r->XTimes = xTimes;
        r->SLCount = sl;
        r->MinutesPlayed = minutes;
        r->RoleName = "Ada";
        r->RoleTitle = "Captain";
        // The card shows these fields as "2031/4/7" and "09:05": hour and minute are padded to two
        // digits, month and day are not.
        r->FinishDate = {2031, 4, 7, 9, 5, 0, 0, 1};
        r->Weapons = {"fx_weapon_owned"};
        return r;
    }
    static std::vector<UIItemMissionRecord*> Cards() {
        std::vector<UIItemMissionRecord*> cards;
        auto* content = Codex()->RecordContent->transform();
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* c = content->GetChild(i)->gameObject()->GetComponent<UIItemMissionRecord>()) cards.push_back(c);
        return cards;
    }
};

TEST_F(CodexGuidesRecords, TheVideoPlaysOnTheNextShowAndAnotherGuideStopsIt) {
    Codex()->ShowWithCertainTab("Guide", false);
    ASSERT_TRUE(WaitShown());
    // The first guide shows without its video; the fixture's guides carry none, so give the scene's
    // player a source as the shipped first video guide would.
    EXPECT_EQ(Ui().Text("PanelItems/Body/GuideArea/Name"), "Guide One");
    EXPECT_FALSE(Guides()->Box->gameObject()->activeSelf());
    Guides()->VP->SetURL(kShippedVideo);
    Close();
    // The source set above survives the closing, and this second show starts it without the test
    // calling PlayVideo.
    Codex()->ShowWithCertainTab("Guide", false);
    ASSERT_TRUE(WaitShown());
    EXPECT_TRUE(Guides()->VP->isPlaying());
    EXPECT_TRUE(Ui().IsVisible("PanelItems/Body/GuideArea/Box/VideoImage"));
    EXPECT_FALSE(Guides()->VideoImage->sprite().empty());
    // The guide is added to the profile while the list is open, so the list has to be refreshed
    // before its entry can be clicked.
    Own("fx_guide_2", 0);
    Guides()->Refresh();
    ASSERT_TRUE(Ui().Click(Guide("fx_guide_2")->gameObject()));
    EXPECT_FALSE(Guides()->VP->isPlaying());
    EXPECT_FALSE(Guides()->Box->gameObject()->activeSelf());
    EXPECT_EQ(Ui().Text("PanelItems/Body/GuideArea/Desc"), "The second guide.");
    // Hiding the codex stops it too.
    Guides()->PlayVideo();
    // Selecting the second guide stopped the video but left the player its source, so PlayVideo
    // could start it again and the hide has something to stop.
    Close();
    EXPECT_FALSE(Guides()->VP->isPlaying());
}

TEST_F(CodexGuidesRecords, ALockedGuideTakesNoClickAndSelectingItShowsNothing) {
    // Set before the codex opens, so that the first guide starts out listed as new.
    UserData::Data->NewUnlockItems = {"fx_guide_1"};
    Codex()->ShowWithCertainTab("Guide", false);
    ASSERT_TRUE(WaitShown());
    UIItemGuideItem* locked = Guide("fx_guide_2");
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->Lock->gameObject()->activeSelf());
    EXPECT_FALSE(locked->Toggle->interactable());
    platform::PointerEventData click;
    // The handler is called directly, so the refusal comes from the guide entry itself and does
    // not depend on where a pointer would hit.
    locked->OnPointerClick(click);
    EXPECT_EQ(Ui().Text("PanelItems/Body/GuideArea/Name"), "Guide One");
    // Selecting from code gets past the toggle that refuses clicks: the toggle does turn on, yet
    // the area keeps showing the first guide.
    Guides()->SelectItem("fx_guide_2");
    EXPECT_TRUE(locked->Toggle->isOn());
    EXPECT_EQ(Ui().Text("PanelItems/Body/GuideArea/Name"), "Guide One");
    // The read guide loses its "new" tag and leaves the profile's list.
    EXPECT_TRUE(Guide("fx_guide_1")->NewTag->gameObject()->activeSelf() || UserData::Data->NewUnlockItems.empty());
    // The check above accepts both outcomes of opening, a tag still showing or a guide already
    // read. After this explicit selection only one is left: the list is empty and the tag is gone.
    Guide("fx_guide_1")->Select(true);
    EXPECT_TRUE(UserData::Data->NewUnlockItems.empty());
    EXPECT_FALSE(Guide("fx_guide_1")->NewTag->gameObject()->activeSelf());
}

TEST_F(CodexGuidesRecords, NoActiveGuideLeavesAnEmptyList) {
    // The setup has already switched off the guides without the fixture prefix, so this removes
    // the remaining ones. It has to happen before the tab is shown.
    for (const auto& [id, row] : Items()->GetAllItems())
        if (row && MyString::ToText(row->Type) == "Guide") row->IsActive = MyBool::From(false);
    Codex()->ShowWithCertainTab("Guide", false);
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ(Guides()->ItemGuideContent->transform()->childCount(), 0);
    EXPECT_TRUE(Codex()->IsShow());
}

TEST_F(CodexGuidesRecords, RecordsListNewestFirstWithGradeTimeAndDate) {
    auto settings = ConfigGlobalSetting::GetConfig();
    // Four different pictures, one for each grade, let a card's sprite path tell which grade was
    // chosen.
    settings->LevelSSprite = std::make_shared<ImagePath>("ui/relic_beacon.png", false, platform::Vector4{});
    settings->LevelASprite = std::make_shared<ImagePath>("ui/relic_lens.png", false, platform::Vector4{});
    settings->LevelBSprite = std::make_shared<ImagePath>("ui/relic_core.png", false, platform::Vector4{});
    settings->LevelCSprite = std::make_shared<ImagePath>("ui/relic_engine.png", false, platform::Vector4{});
    struct Case {
        // The record's SLCount, which decides the grade: in the cases below 0 gives S, 2 gives A,
        // 4 gives B and 5 gives C.
        int sl;
        double minutes;
        std::string sprite, time;
    };
    // The minutes are chosen for their rounding: 65.5 becomes 66 but 64.5 becomes 64, so halves go
    // to the even neighbour, and 0.4 becomes 0. Adding a half and cutting off would give 65 for
    // the second case.
    const std::vector<Case> cases = {{0, 65.5, "ui/relic_beacon.png", "66 minutes played"},
                                     {2, 64.5, "ui/relic_lens.png", "64 minutes played"},
                                     {4, 10, "ui/relic_core.png", "10 minutes played"},
                                     {5, 0.4, "ui/relic_engine.png", "0 minutes played"}};
    // Run numbers count up from 1 in the order of adding, so the last case is the newest record.
    for (std::size_t i = 0; i < cases.size(); ++i)
        UserData::Data->AddMissionRecord(Record(static_cast<int>(i) + 1, cases[i].sl, cases[i].minutes));
    Codex()->ShowWithCertainTab("__ShowRecords", false);
    ASSERT_TRUE(WaitShown());
    EXPECT_FALSE(Codex()->NoRecordsMask->gameObject()->activeSelf());
    std::vector<UIItemMissionRecord*> cards = Cards();
    ASSERT_EQ(cards.size(), cases.size());
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Newest first means the cards run against the cases: with four of them card 0 belongs to
        // cases[3] and reads "Run 4", and card 3 belongs to cases[0] and reads "Run 1".
        const Case& c = cases[cases.size() - 1 - i];
        SCOPED_TRACE(c.time);
        EXPECT_EQ(cards[i]->Index->text(), "Run " + std::to_string(cases.size() - i));
        EXPECT_NE(cards[i]->Level->sprite().find(c.sprite), std::string::npos);
        EXPECT_EQ(cards[i]->TimePlayed->text(), c.time);
        EXPECT_EQ(cards[i]->Date->text(), "2031/4/7\n09:05");
        EXPECT_EQ(cards[i]->RoleName->text(), "Ada");
        // The record holds one weapon, so one child is expected.
        EXPECT_EQ(cards[i]->WeaponContent->transform()->childCount(), 1);
    }
}

TEST_F(CodexGuidesRecords, OnlyTheLeftButtonOpensARecordAndAnEmptyProfileShowsTheMask) {
    Codex()->ShowWithCertainTab("__ShowRecords", false);
    ASSERT_TRUE(WaitShown());
    EXPECT_TRUE(Ui().IsVisible("PanelItems/Body/RecordArea/NoRecordsMask"));
    EXPECT_TRUE(Cards().empty());
    Close();
    UserData::Data->AddMissionRecord(Record(1, 0, 30));
    Codex()->ShowWithCertainTab("__ShowRecords", false);
    ASSERT_TRUE(WaitShown());
    ASSERT_EQ(Cards().size(), 1u);
    auto* summary = UIPanelAllMissionsAccomplished::Get();
    ASSERT_NE(summary, nullptr);
    // The second argument is the mouse button: 1 is the right one, 0 the left one.
    ASSERT_TRUE(Ui().Click(Cards()[0]->gameObject(), 1));
    // A check that nothing opened needs some frames first, or a summary appearing a frame late
    // would go unnoticed.
    Ui().Frames(2);
    EXPECT_FALSE(summary->IsVisible()) << "the right button opens nothing";
    // The right button also backs out of the codex: it is opened again for the left one.
    Close();
    Codex()->ShowWithCertainTab("__ShowRecords", false);
    ASSERT_TRUE(WaitShown());
    // The cards are looked up again because the codex was closed and reopened since the last
    // click.
    ASSERT_TRUE(Ui().Click(Cards()[0]->gameObject(), 0));
    EXPECT_TRUE(summary->IsVisible());
    // This compares pointers: the summary has to show the profile's own record, not another one
    // with equal values.
    EXPECT_EQ(summary->CurrentMissionRecord, UserData::Data->Records.back());
    EXPECT_FALSE(summary->IsShowNext);
}

// The player is tested as a bare component without the codex. Play and Stop return whether they
// did anything, so both give false while there is no source.
TEST_F(CodexGuidesRecords, TheVideoPlayerPlaysOnlyWithASourceAndReportsWhatItCouldNotDo) {
    auto* go = platform::GameObject::Create("Video");
    auto* vp = go->AddComponent<platform::VideoPlayer>();
    EXPECT_FALSE(vp->HasSource());
    EXPECT_FALSE(vp->Play());
    EXPECT_FALSE(vp->isPlaying());
    EXPECT_FALSE(vp->Stop());
    vp->SetURL(kShippedVideo);
    EXPECT_TRUE(vp->Play());
    EXPECT_TRUE(vp->isPlaying());
    EXPECT_FALSE(vp->texturePath().empty());
    vp->SetURL("a.ogv");  // another source stops the first
    // Checked before the next Play, which shows that changing the source is enough to stop the
    // running video.
    EXPECT_FALSE(vp->isPlaying());
    EXPECT_FALSE(vp->Play()) << "there is no such file";
    EXPECT_EQ(vp->failure(), platform::VideoPlayer::Failure::Missing);
    EXPECT_FALSE(vp->isPlaying());
    vp->SetURL(kShippedVideo);
    EXPECT_TRUE(vp->Play());
    // A Play that succeeds also clears the failure left by the earlier one, so an old "missing"
    // does not stick to a good source.
    EXPECT_EQ(vp->failure(), platform::VideoPlayer::Failure::None);
    EXPECT_TRUE(vp->Stop());
    EXPECT_FALSE(vp->isPlaying());
}

// The shipped video decodes into the frames its generator drew: the first shows the navy sky with
// the start node in the player's cyan, the frames follow the game's time, pause holds them, and the
// video either starts again or ends on its last frame.
TEST_F(CodexGuidesRecords, TheShippedVideoPlaysPausesLoopsAndEnds) {
    auto* vp = platform::GameObject::Create("Video")->AddComponent<platform::VideoPlayer>();
    vp->SetURL(kShippedVideo);
    ASSERT_TRUE(vp->Play());
    // The pointer is taken once and read until the end of the test, so the player has to draw
    // every later frame into this same texture object.
    const platform::Texture2D* frame = vp->texture();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width(), 320);
    EXPECT_EQ(frame->height(), 180);
    // Pixels near the colour within `r` of a point of the frame.
    auto around = [&](int cx, int cy, int r, platform::Color32 c) {
        // Counts the pixels in a square of side 2r + 1 whose red, green and blue differences from
        // the colour add up to less than 60; alpha is ignored. Nothing is clipped, so the square
        // must lie inside the frame.
        int n = 0;
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x) {
                // Pixels are stored row by row, so the row number times the width gives the start
                // of a row.
                const platform::Color32 p = frame->pixels()[static_cast<std::size_t>(y) * frame->width() + x];
                n += std::abs(p.r - c.r) + std::abs(p.g - c.g) + std::abs(p.b - c.b) < 60;
            }
        return n;
    };
    const platform::Color32 sky{22, 30, 48, 255}, reached{80, 200, 255, 255};
    // A radius of 10 covers 21 by 21, or 441 pixels, so more than 400 means nearly the whole
    // square is sky. The node fills only part of its 361 pixels, hence the low limit of 20.
    EXPECT_GT(around(160, 20, 10, sky), 400) << "the sky";
    EXPECT_GT(around(40, 120, 9, reached), 20) << "the start node";
    const platform::Color32 panelText{230, 236, 245, 255};
    EXPECT_EQ(around(270, 33, 3, panelText), 0) << "no node panel yet";
    // Some frames must have played first, so that the pause holds a video that is really moving.
    ASSERT_TRUE(RunUntil([&] { return vp->frameCount() >= 5; }));
    vp->Pause();
    const int held = vp->frameCount();
    Frames(10);
    EXPECT_EQ(vp->frameCount(), held);
    // A paused video still counts as playing; only the frame count stands still.
    EXPECT_TRUE(vp->isPlaying());
    vp->Resume();
    // Six seconds of video at ten frames a second, then the first frame again.
    int most = 0;
    // The frame count grows until the video starts over, so the first value below the highest one
    // seen marks the restart. The highest is updated before the comparison: at 59 and 60 the two
    // are equal and the wait goes on, and after the restart the count falls below 60.
    ASSERT_TRUE(RunUntil([&] {
        most = std::max(most, vp->frameCount());
        return vp->frameCount() < most;
    }, 2000));
    EXPECT_EQ(most, 60);
    EXPECT_TRUE(vp->isPlaying());
    // Switched off during the second pass, so that this pass ends by itself with its count staying
    // at 60.
    vp->SetLooping(false);
    ASSERT_TRUE(RunUntil([&] { return !vp->isPlaying(); }, 2000));
    EXPECT_EQ(vp->frameCount(), 60);
    EXPECT_GT(around(270, 33, 3, panelText), 20) << "the last frame stays: the reached node's panel has slid in";
}

// The name labels the trace and also becomes the file's name on disk, so it has to be unique among
// the cases and valid in a path.
struct BadVideo {
    const char* what;
    std::size_t keep;  // bytes of the shipped video kept, or 0 for bytes that are no video
    bool plays;
};

TEST_F(CodexGuidesRecords, ADamagedVideoSaysSoInItsFrameAndTheCodexGoesOn) {
    testing_support::TempDir dir;
    std::ifstream in(kShippedVideo, std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a string.
    const std::string shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const BadVideo& c : {BadVideo{"not a video", 0, false}, BadVideo{"headers only", 200, false},
                              BadVideo{"cut short", shipped.size() * 9 / 10, true}}) {
        SCOPED_TRACE(c.what);
        const std::string path = (dir.path() / (std::string(c.what) + ".ogv")).string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the player opens it. A keep of 0 writes 5000 letters instead of a part
        // of the video.
        std::ofstream(path, std::ios::binary) << (c.keep ? shipped.substr(0, c.keep) : std::string(5000, 'x'));
        auto* vp = platform::GameObject::Create("Video")->AddComponent<platform::VideoPlayer>();
        vp->SetURL(path);
        EXPECT_EQ(vp->Play(), c.plays);
        if (c.plays) {
            // With looping on, the cut video could start over at its end and the wait would not
            // finish.
            vp->SetLooping(false);
            EXPECT_TRUE(RunUntil([&] { return !vp->isPlaying(); }, 2000)) << "a cut video ends where it is cut";
            // A tenth of the file is gone, so fewer frames come out than the 60 of the whole
            // video.
            EXPECT_LT(vp->frameCount(), 60);
        } else {
            EXPECT_EQ(vp->failure(), platform::VideoPlayer::Failure::Corrupt);
        }
    }
    // In the codex: the frame shows the message in place of the picture, and the guides stay usable.
    const std::string damaged = (dir.path() / "not a video.ogv").string();
    Codex()->ShowWithCertainTab("Guide", false);
    ASSERT_TRUE(WaitShown());
    Guides()->VP->SetURL(damaged);
    Guides()->PlayVideo();
    EXPECT_TRUE(Ui().IsVisible("PanelItems/Body/GuideArea/Box/VideoMessage/Text"));
    EXPECT_FALSE(Ui().IsVisible("PanelItems/Body/GuideArea/Box/VideoImage"));
    EXPECT_EQ(Ui().Text("PanelItems/Body/GuideArea/Box/VideoMessage/Text"),
              "The guide's video cannot be played: its file is damaged.");
    // No file of this name was written to the folder, so the player reports a missing file, and
    // the message must differ from the one for a damaged file.
    Guides()->VP->SetURL((dir.path() / "gone.ogv").string());
    Guides()->PlayVideo();
    EXPECT_EQ(Ui().Text("PanelItems/Body/GuideArea/Box/VideoMessage/Text"), "The guide's video is missing.");
    EXPECT_EQ(Ui().Text("PanelItems/Body/GuideArea/Name"), "Guide One");
    Own("fx_guide_2", 0);
    Guides()->Refresh();
    ASSERT_TRUE(Ui().Click(Guide("fx_guide_2")->gameObject()));
    // Choosing another guide must take the old failure message away along with the video box.
    EXPECT_FALSE(Ui().IsVisible("PanelItems/Body/GuideArea/Box/VideoMessage/Text"));
    EXPECT_EQ(Ui().Text("PanelItems/Body/GuideArea/Desc"), "The second guide.");
    // The message is a text of both languages.
    bool loaded = false;
    LocalizationManager::Instance().LoadLocalizationFileAsync("zh_CN", [&] { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    // The player still has the missing source although another guide was chosen, so playing again
    // fails the same way and fetches the message in the newly loaded language.
    Guides()->PlayVideo();
    EXPECT_EQ(Ui().Text("PanelItems/Body/GuideArea/Box/VideoMessage/Text"), "指南视频缺失。");
}

}  // namespace

namespace {

class CodexRecordProfessions : public codex_test::CodexFixture {};

// The ids are given as the record stores them; the two other lists hold the names expected in the
// card's profession and specialization areas.
struct ProfessionCase {
    const char* what;
    std::vector<std::string> professions;
    std::vector<std::string> main, specializations;
};

TEST_F(CodexRecordProfessions, TheMainProfessionTakesItsAdvancedFormAndSpecializationsShowInOrder) {
    AddTexts("Profession", {{"fx_pro_base_Name", "Base"},
                            {"fx_pro_faceless_Name", "Faceless"},
                            {"fx_pro_advanced_Name", "Advanced"},
                            {"fx_specialization_a_Name", "Specialist A"},
                            {"fx_specialization_b_Name", "Specialist B"}});
    // In the first case the base profession gives way to its advanced form although a
    // specialization stands between them, and "Advanced" appears once. In the third, the ids b, a
    // come out as "Specialist B", "Specialist A": specializations keep the record's order and are
    // not sorted.
    const std::vector<ProfessionCase> cases = {
        {"the advanced form the run reached, once", {"fx_pro_base", "fx_specialization_a", "fx_pro_advanced"}, {"Advanced"}, {"Specialist A"}},
        {"an advanced form without portrait is passed over", {"fx_pro_base", "fx_pro_faceless"}, {"Base"}, {}},
        {"only specializations", {"fx_specialization_b", "fx_specialization_a"}, {}, {"Specialist B", "Specialist A"}},
        {"unknown ids are skipped", {"no_such_profession", "fx_pro_base"}, {"Base"}, {}},
    };
    // Reads the labels in child order and passes over children that are no name box, so both order
    // and duplicates show up in the comparison.
    auto names = [](platform::RectTransform* content) {
        std::vector<std::string> out;
        for (int i = 0; i < content->transform()->childCount(); ++i)
            if (auto* box = content->transform()->GetChild(i)->gameObject()->GetComponent<UIItemIconNameBox>())
                out.push_back(box->Text->text());
        return out;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto record = std::make_shared<MissionRecord>();
        record->Professions = c.professions;
        // Replacing the whole list leaves exactly one record for each case. It is done before the
        // tab is shown, so the card is made from this record.
        UserData::Data->Records = {record};
        Codex()->ShowWithCertainTab("__ShowRecords", false);
        ASSERT_TRUE(WaitShown());
        auto* content = Codex()->RecordContent->transform();
        // Fatal on purpose: the first child is read right after this.
        ASSERT_EQ(content->childCount(), 1);
        auto* card = content->GetChild(0)->gameObject()->GetComponent<UIItemMissionRecord>();
        EXPECT_EQ(names(card->ProfessionContent), c.main);
        EXPECT_EQ(names(card->SpecContent), c.specializations);
        // Each case closes the codex so that the next one opens it afresh with its own record.
        Close();
    }
}

}  // namespace
