// Every screen a player reaches speaks the chosen language only: walked through in each shipped
// language, no shown text holds a Chinese character in the English game, nor in the Chinese game a
// Latin word that the Chinese texts themselves never write (ids, units and names they keep in
// Latin letters). With RENDER_TEST_OUT set the walk is drawn in a window and each stop is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/TurnManager.h"
#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/tables/StarMapTables.h"
#include "data/TranslatedString.h"
#include "frontend/UIItemChapter.h"
#include "frontend/UIItemDifficulty.h"
#include "frontend/UIPanelChapters.h"
#include "frontend/UIPanelESC.h"
#include "frontend/UIPanelMainMenu.h"
#include "frontend/UIPanelPortrait.h"
#include "frontend/UIPanelThanks.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/text/Format.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"
#include "rewards/UIItemItemsTab.h"
#include "rewards/UIPanelAttachment.h"
#include "rewards/UIPanelAllMissionsAccomplished.h"
#include "rewards/UIPanelItems.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIPanelStarNodeDetail.h"
#include "starmap/UIStarNodeDetailedInfo.h"
#include "starmap/UIStructureInfo.h"
#include "starmap/UIStarNodeIcon.h"
#include "support/OffscreenWindow.h"
#include "support/PanelTextChecks.h"
#include "support/RunSteps.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "ui/LoginAgeMenu.h"
#include "ui/UIBtn.h"
#include "ui/UIItemEventSelect.h"
#include "ui/UIManager.h"
#include "ui/UIPanelEvent.h"
#include "ui/UIPanelBase.h"

namespace {

using testing_support::MainMenuButton;
using testing_support::UiDriver;

// The pause button's two bars, drawn as letters: a sign, not a word.
const char* const kPauseBars = "II";

// Walks through the game in each language and reports visible texts that belong to the other one.
// WithoutTags reduces a label to plain text; the English game then searches its code points for
// Chinese characters, while the Chinese game compares its Latin words with those found in the
// Chinese localization file. Check applies this to the whole screen and numbers the stop.
// PassTitleChecking has to come before StartRunChecking, as one ends on the main menu where the
// other begins, and the tests add their own screens around these two.
struct LanguageCase {
    const char* code;
    const char* guideQuestion;  // the first words a new player is asked, pinned in each language
};

// The code points of a UTF-8 text.
std::vector<char32_t> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The leading bits give the length: 0 is one byte, 110 two, 1110 three and 11110 four.
        // Anything else, such as a stray continuation byte, is taken alone, so the loop moves on
        // even in broken text.
        const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // The mask keeps the payload bits of the first byte, and each further byte adds six. For
        // E4 B8 AD that is 4, then 0x138, then 0x4E2D.
        char32_t cp = n == 1 ? c : c & (0x7f >> n);
        // The bound on i + k keeps a sequence cut off at the end of the text from being read past
        // it.
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back(cp);
        i += n;
    }
    return out;
}

bool IsChinese(char32_t c) {
    // Besides the ideographs this takes in CJK punctuation and the full-width forms, so a
    // full-width bracket such as U+FF08 left in an English text counts as Chinese too.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// The text as read: rich-text tags taken out, and what a fully transparent colour hides (the
// spacers that make room for inline icons).
std::string WithoutTags(const std::string& text) {
    std::string out;
    std::vector<bool> hidden;
    for (size_t i = 0; i < text.size(); ++i) {
        // A "<" with no ">" after it is no tag and stays in the text as an ordinary character.
        const size_t close = text[i] == '<' ? text.find('>', i) : std::string::npos;
        if (close == std::string::npos) {
            if (std::find(hidden.begin(), hidden.end(), true) == hidden.end()) out += text[i];
            continue;
        }
        // Tags of other kinds, such as bold, are dropped here as well; the colour tags alone are
        // kept track of, so that a closing one ends the innermost.
        const std::string tag = text.substr(i, close - i + 1);
        if (tag.rfind("<color=", 0) == 0)
            hidden.push_back(tag.size() == 18 && tag[7] == '#' && tag.substr(14, 2) == "00");
        else if (tag == "</color>" && !hidden.empty())
            hidden.pop_back();
        // Jumps to the ">", and the loop's own step then moves past it.
        i = close;
    }
    return out;
}

// Runs of two or more Latin letters.
std::vector<std::string> LatinWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        // Single letters are dropped, so "HP+5 x3" gives just "HP". The word is cleared either
        // way, or a lone letter would run into the next word.
        if (word.size() >= 2) words.push_back(word);
        word.clear();
    };
    for (char c : text) {
        // Digits, signs and the bytes of Chinese characters all end a word, so Latin letters
        // between Chinese ones are found without any spaces.
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) word += c;
        else flush();
    }
    // A word at the very end of the text has no character after it to close it.
    flush();
    return words;
}

// Every Latin word the shipped Chinese texts write themselves.
std::set<std::string> LatinWordsOfTheChineseTexts() {
    // If the file cannot be read the set stays empty, and then any Latin word in the Chinese game
    // is reported rather than let through.
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/gamedata/Data/Localization/zh_CN/LocalizationFile.zqf");
    std::stringstream all;
    all << in.rdbuf();
    std::set<std::string> words;
    // Only the texts, not the keys: a key is never what a player reads.
    const std::string file = all.str();
    // A value starts after the quote, colon, space and quote, four characters in all. From "Key":
    // "按 ESC" the word ESC is learned and Key is not.
    for (size_t at = file.find("\": \""); at != std::string::npos; at = file.find("\": \"", at + 1)) {
        // Runs to the closing quote; a quote with a backslash before it belongs to the text and
        // does not end it.
        size_t end = at + 4;
        while (end < file.size() && !(file[end] == '"' && file[end - 1] != '\\')) ++end;
        for (auto& w : LatinWords(file.substr(at + 4, end - at - 4))) words.insert(w);
    }
    return words;
}

class ScreensLanguage : public testing_support::WorldFixture, public ::testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        // Without RENDER_TEST_OUT no window is opened, and the walk checks its texts without
        // taking pictures.
        if (const char* keep = std::getenv("RENDER_TEST_OUT")) {
            m_keep = keep;
            std::string error;
            // RENDER_TEST_SIZE=1920x1080 draws the walk at that size instead.
            int width = 1024, height = 768;
            // Width and height keep 1024 and 768 when the variable is not set.
            if (const char* size = std::getenv("RENDER_TEST_SIZE")) std::sscanf(size, "%dx%d", &width, &height);
            m_window = testing_support::OpenOffscreenWindow(width, height, &error);
            m_width = width;
            m_height = height;
            // If the window cannot be opened the walk still runs, just without pictures, as the
            // later uses of m_window test it first.
            if (m_window) platform::Engine::Get().SetBackend(m_window.get());
        }
        m_english = std::string(GetParam().code) == "en_US";
        // The Latin words are gathered for the Chinese game alone, since the English check does
        // not use them.
        if (!m_english) m_chineseLatin = LatinWordsOfTheChineseTexts();
        // Gives the game its language as an argument, "-lang-zh_CN" for example, before the first
        // scene is loaded.
        platform::Application::SetCommandLineArgs({"startactics", std::string("-lang-") + GetParam().code});
        GameScenes::Register();
        platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
    }
    void TearDown() override {
        // The base class finishes first and the window is released after it, because the engine
        // holds a plain pointer to that window.
        WorldFixture::TearDown();
        m_window.reset();
    }

    // Buttons are looked up by translation key rather than by fixed words, so one walk serves both
    // languages.
    static std::string T(const char* key) { return TranslatedString::Get(key)->ToString(); }

    // The words of a shown text that belong to the other language.
    std::vector<std::string> Foreign(const std::string& text) const {
        std::vector<std::string> out;
        const std::string plain = WithoutTags(text);
        if (m_english) {
            // One Chinese character is enough to return the whole plain text, whereas the Chinese
            // game below names the single words that do not belong.
            for (char32_t c : CodePoints(plain))
                if (IsChinese(c)) return {plain};
            return out;
        }
        // The comparison is exact, capitals included: "ESC" in the Chinese texts does not excuse
        // "Esc" on the screen.
        for (const std::string& w : LatinWords(plain))
            if (!m_chineseLatin.count(w) && w != kPauseBars) out.push_back(w);
        return out;
    }

    // Every text on the screen now, checked; `screen` names the stop in the failure.
    void Check(const std::string& screen) {
        // The start-up applies the profile's saved resolution; the pictures keep the window's.
        if (m_window && platform::Screen::width() != m_width) platform::Screen::SetResolution(m_width, m_height, false);
        Frames(20);
        if (m_window) {
            std::string name = screen;
            std::replace(name.begin(), name.end(), ' ', '_');
            // Saved before the texts are judged, so a stop that fails has its picture too. The
            // main menu is the fourth stop and becomes language_en_US_03_main_menu.png.
            m_window->CaptureFrame().SavePng(
                fmt::format("{}/language_{}_{:02}_{}.png", m_keep, GetParam().code, m_stops, name));
        }
        // Counts up without a window as well, so the numbers in the file names follow the order of
        // the walk.
        ++m_stops;
        int shown = 0;
        const float w = static_cast<float>(platform::Screen::width()), h = static_cast<float>(platform::Screen::height());
        for (const auto& object : platform::Engine::Get().Objects()) {
            auto* label = object->GetComponent<platform::Label>();
            if (!label || label->text().empty() || !UiDriver::IsVisible(object.get())) continue;
            // The margins are wide on purpose: at a width of 1024 this test skips a text that
            // starts beyond 2048 or ends before -1024, so one just past the edge is still looked
            // at.
            const platform::Rect r = platform::RectTransform::Of(object.get())->GetScreenRect();
            // Parked out of the world or scrolled out of its viewport: not on the player's screen.
            if (r.xMin() > 2.f * w || r.yMin() > 2.f * h || r.xMax() < -1.f * w || r.yMax() < -1.f * h) continue;
            // Inside those margins a text may still be cut off completely by a scroll area, which
            // the player cannot read either.
            if (testing_support::IsClippedAway(object.get(), r)) continue;
            ++shown;
            const std::vector<std::string> foreign = Foreign(label->text());
            if (foreign.empty()) continue;
            std::string words;
            for (const auto& f : foreign) words += (words.empty() ? "" : ", ") + f;
            // Not fatal, so one stop reports all its wrong labels, each with its path and the
            // words at fault.
            ADD_FAILURE() << screen << ": " << UiDriver::PathOf(object.get()) << " shows \"" << label->text()
                          << "\" in a " << GetParam().code << " game (" << words << ")";
        }
        // Without this a stop that failed to open, and so shows no text, would pass as being in
        // the right language.
        EXPECT_GT(shown, 0) << "no text shown on " << screen;
    }

    // The question box's buttons, left to right.
    static std::string QuestionButton(int i) {
        return "PanelQuestion/Content/UIQuestion/Panel/Node/ButtonContent/Btn" + std::to_string(i);
    }
    bool WaitQuestion() {
        // Visible comes first, so that the second wait has a button to look at; settled then means
        // that the box can be read and clicked.
        return ui.WaitVisible(QuestionButton(0), 120) &&
               ui.WaitUntil([&] { return UiDriver::IsSettled(ui.Find(QuestionButton(0))); }, "the question", 120);
    }
    bool AnswerQuestion(int i) {
        // True means that the click worked and the box has gone, so the caller may use the screen
        // behind it.
        return ui.Click(QuestionButton(i)) && ui.WaitHidden("PanelQuestion/Content/UIQuestion", 120);
    }
    static UIPanelBaseCore* Panel(const char* name) {
        platform::UIView* view = UIManager::Instance().GetPanel(name);
        // Gives null both for a panel that does not exist and for one without the base component,
        // which ClosePanel turns into false.
        return view ? view->gameObject()->GetComponent<UIPanelBaseCore>() : nullptr;
    }
    bool ClosePanel(const char* name) {
        UIPanelBaseCore* panel = Panel(name);
        if (!panel) return false;
        // Closes through the panel's own method, so the walk does not depend on where each panel
        // has its close button. IsHide is awaited because the next click needs the screen behind
        // it.
        panel->Hide();
        return ui.WaitUntil([panel] { return panel->IsHide(); }, name, 200);
    }

    // Through the privacy policy and the login to the guide question, which is answered no.
    void PassTitleChecking() {
        // Waits until the button can be reached, not merely until it exists, because it is clicked
        // right after the check.
        ASSERT_TRUE(ui.WaitUntil([&] { return testing_support::IsReachable(ui, testing_support::kLoginPolicyOK); },
                                 "the privacy policy", 1500));
        Check("privacy policy");
        ASSERT_TRUE(ui.Click(testing_support::kLoginPolicyOK));
        ASSERT_TRUE(ui.WaitUntil([&] { return testing_support::IsReachable(ui, testing_support::kBtnLogin); }, "login"));
        Check("login");
        auto* toggle = ui.Find(testing_support::kPolicyToggle)->GetComponent<platform::Toggle>();
        // Clicked just when it is off, since a click on a ticked box would take the consent away
        // again.
        if (toggle && !toggle->isOn()) {
            ASSERT_TRUE(ui.Click(testing_support::kPolicyToggle));
        }
        ASSERT_TRUE(ui.Click(testing_support::kBtnLogin));
        // The question is searched for by the words pinned for this language, so a wrong language
        // at start-up already ends the walk here.
        ASSERT_TRUE(ui.WaitUntil([&] { return ui.FindByText(GetParam().guideQuestion) != nullptr; }, "the guide question",
                                 1500));
        ASSERT_TRUE(WaitQuestion());
        Check("guide question");
        // Pins the order of the answers: Btn1 agrees, which makes Btn0 the one that declines.
        EXPECT_EQ(ui.Text(QuestionButton(1)), T("Menu|Sure"));
        ASSERT_TRUE(ui.ClickText(T("Menu|Cancel")));
        ASSERT_TRUE(ui.WaitUntil([&] { return testing_support::IsReachable(ui, MainMenuButton("BtnNewGame")); },
                                 "the main menu", 1500));
        // The menu can be reached before the studio animation is marked as played, so both are
        // awaited before the main menu is checked.
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        Check("main menu");
    }

    // New run from the menu to the star map, through the difficulty menu and role creation.
    void StartRunChecking() {
        ASSERT_TRUE(ui.Click(MainMenuButton("BtnNewGame")));
        const std::string skip = T("Menu|Skip_Guide");
        ASSERT_TRUE(ui.WaitUntil([&] { return UiDriver::IsVisible(ui.FindByText(skip)); }, "the guide offer", 120));
        ASSERT_TRUE(WaitQuestion());
        Check("guide offer");
        ASSERT_TRUE(ui.ClickText(skip));
        const char* const ok = "PanelMainMenu/Content/DifficultyMenu/Box/BtnOK";
        ASSERT_TRUE(ui.WaitUntil([&] { return testing_support::IsReachable(ui, ok); }, "the difficulty menu"));
        Check("difficulty menu");
        UIItemDifficulty* locked = nullptr;
        // Takes the first locked rung whose toggle is visible; the rungs are found among all
        // engine objects, not by a path.
        for (const auto& object : platform::Engine::Get().Objects())
            if (auto* rung = object->GetComponent<UIItemDifficulty>();
                rung && rung->IsLocked && !locked && rung->Toggle && UiDriver::IsVisible(rung->Toggle->gameObject()))
                locked = rung;
        ASSERT_NE(locked, nullptr) << "a new profile has locked rungs";
        // Called directly on the rung to bring up the message that explains the lock. The menu
        // stays open, and its OK button is clicked afterwards.
        locked->OnClick();
        ASSERT_TRUE(ui.WaitUntil([&] { return ui.FindByText(T("Menu|Unlock_After_Previous_Difficulty")) != nullptr; },
                                 "the locked rung's message", 30));
        Check("locked rung");
        ASSERT_TRUE(ui.Click(ok));
        ASSERT_TRUE(ui.WaitUntil([&] { return testing_support::IsReachable(ui, testing_support::kFirstRole); },
                                 "role creation"));
        Check("role creation");
        ASSERT_TRUE(ui.Click(testing_support::kFirstRole));
        Check("role chosen");
        UIPanelPortrait* portraits = UIPanelPortrait::Get();
        ASSERT_TRUE(portraits && portraits->Show());
        ASSERT_TRUE(ui.WaitUntil([portraits] { return portraits->IsShow(); }, "the portraits", 200));
        Check("portraits");
        // The portraits have to be closed again, because the OK button of role creation is clicked
        // next.
        portraits->Hide();
        ASSERT_TRUE(ui.WaitUntil([portraits] { return portraits->IsHide(); }, "the portraits to close", 200));
        // Seeded right before the click that creates the run, so that the same star map comes up
        // each time. Random numbers drawn in between would change the map and the nodes that the
        // tests find on it.
        platform::Random::InitState(testing_support::kNewRunSeed);
        ASSERT_TRUE(ui.Click(testing_support::kRoleOK));
        // The transition is awaited first as shown and then as gone; waiting for its end alone
        // could succeed before it has begun.
        ASSERT_TRUE(ui.WaitVisible("PanelTransition") && ui.WaitHidden("PanelTransition"));
        // Blocks must be back at 0 as well, since tests press Escape on the map and expect the
        // pause menu.
        ASSERT_TRUE(ui.WaitUntil([] { return StrategyManager::Instance().IsInStrategy() &&
                                              StarNodeManager::Instance().GetNodesCount() > 0 && UIPanelESC::Blocks == 0; },
                                 "the star map"));
        Check("star map");
    }

    static StarNode* BattleNode() { return testing_support::ExposedBattleNode(); }
    // Until the player may act: the opening has handed over the turn.
    bool EnterBattle(StarNode* node) {
        // The wait is not started if the stage could not be entered, and the caller receives one
        // false for both cases.
        return testing_support::EnterStageOf(ui, node) && ui.WaitUntil(
            [] {
                Player* human = PlayerManager::Instance().GetMainPlayer();
                auto state = human ? human->GetState() : nullptr;
                // A started round is not enough: the tests open the pause menu next, so the
                // player's state must allow it and nothing may block it.
                return TurnManager::Instance().CurrentRound && state && MyBool::IsTrue(state->CanOpenESC) &&
                       UIPanelESC::Blocks == 0;
            },
            "the player's turn", 3000);
    }

    UiDriver ui{3000};
    std::unique_ptr<platform::SdlBackend> m_window;
    std::string m_keep;
    bool m_english = true;
    // Filled in SetUp for the Chinese game; it stays empty in the English one.
    std::set<std::string> m_chineseLatin;
    int m_stops = 0;
    int m_width = 0, m_height = 0;
};

TEST_P(ScreensLanguage, TitleMainMenuAndItsSubMenusSpeakOneLanguage) {
    PassTitleChecking();
    // An ASSERT that fails in a helper returns from the helper alone, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;

    UIPanelMainMenu* menu = UIPanelMainMenu::Get();
    // Opened and closed from code, so this stop does not rely on a button that leads to it.
    menu->AgeMenuAtMainMenu->Show();
    Check("age notice");
    menu->AgeMenuAtMainMenu->Hide();

    for (const char* button : {"BtnOption", "BtnMods"}) {
        ASSERT_TRUE(ui.Click(MainMenuButton(button)));
        const char* panel = std::string(button) == "BtnOption" ? "PanelOption" : "PanelMods";
        // The body is awaited rather than the panel's root, so there is something to read when the
        // check starts.
        ASSERT_TRUE(ui.WaitVisible(std::string(panel) + "/Body", 120));
        Check(panel);
        ASSERT_TRUE(ClosePanel(panel));
    }

    // The chapters, and what a locked and an open one ask.
    ASSERT_TRUE(ui.Click(MainMenuButton("BtnScenario")));
    ASSERT_TRUE(ui.WaitVisible("PanelChapters/Box/Content", 120));
    Check("chapters");
    std::vector<UIItemChapter*> entries;
    platform::Transform* content = UIPanelChapters::Get()->Content->transform();
    // Inactive children are left out, as the player does not see them as entries.
    for (int i = 0; i < content->childCount(); ++i)
        if (auto* e = content->GetChild(i)->gameObject()->GetComponent<UIItemChapter>(); e && e->gameObject()->activeSelf())
            entries.push_back(e);
    auto locked = std::find_if(entries.begin(), entries.end(), [](UIItemChapter* e) { return e->IsLocked(); });
    auto open = std::find_if(entries.begin(), entries.end(), [](UIItemChapter* e) { return !e->IsLocked(); });
    // Both kinds must be present: a locked and an open chapter ask different questions, and the
    // loop below reads both.
    ASSERT_NE(locked, entries.end());
    ASSERT_NE(open, entries.end());
    for (UIItemChapter* entry : {*locked, *open}) {
        entry->OnClickBtn();
        ASSERT_TRUE(WaitQuestion());
        Check(entry->IsLocked() ? "locked chapter" : "chapter start");
        // Declined, so that no chapter starts and the panel is still there for the second entry.
        ASSERT_TRUE(AnswerQuestion(0));
    }
    ASSERT_TRUE(ClosePanel("PanelChapters"));

    // The content presets and the question before one wipes the profile.
    ASSERT_TRUE(ui.Click(MainMenuButton("BtnSavesLevel")));
    ASSERT_TRUE(ui.WaitVisible("UISavesLevelMenu/Box/Buttons/Btn0", 120));
    Check("content presets");
    ASSERT_TRUE(ui.Click("UISavesLevelMenu/Box/Buttons/Btn0"));
    ASSERT_TRUE(WaitQuestion());
    Check("content preset question");
    // Declined as well; the walk goes on with the profile it has and leaves the presets through
    // their own close button.
    ASSERT_TRUE(AnswerQuestion(0));
    ASSERT_TRUE(ui.Click("UISavesLevelMenu/Box/Buttons/BtnClose"));
    ASSERT_TRUE(ui.WaitUntil([&] { return testing_support::IsReachable(ui, MainMenuButton("BtnItems")); }, "the menu"));

    // The codex from each of its three doors, every tab of it.
    for (const char* door : {"BtnItems", "BtnKaoGu", "BtnWeapon"}) {
        // The three buttons open the same panel, so it has to be closed fully before the next one
        // is tried.
        ASSERT_TRUE(ui.Click(MainMenuButton(door)));
        UIPanelItems* codex = UIPanelItems::Get();
        ASSERT_TRUE(ui.WaitUntil([codex] { return codex->IsShow(); }, "the codex", 200));
        Check(std::string("codex from ") + door);
        for (UIItemItemsTab* tab : codex->GetTabs()) {
            // Tabs without a toggle or with a hidden one cannot be clicked by a player and are
            // passed over.
            if (!tab->Toggle || !UiDriver::IsVisible(tab->Toggle->gameObject())) continue;
            ASSERT_TRUE(ui.Click(tab->Toggle->gameObject()));
            Check("codex tab " + tab->ItemType);
        }
        codex->Hide();
        ASSERT_TRUE(ui.WaitUntil([codex] { return codex->IsHide(); }, "the codex to close", 200));
        // Waits for the button just used to be reachable again, which shows that the codex no
        // longer covers the menu.
        ASSERT_TRUE(ui.WaitUntil([&] { return testing_support::IsReachable(ui, MainMenuButton(door)); }, "the menu"));
    }

    ASSERT_TRUE(ui.Click(MainMenuButton("BtnAllCards")));
    ASSERT_TRUE(ui.WaitVisible("PanelShowCards", 200));
    Check("all cards");
    ASSERT_TRUE(ClosePanel("PanelShowCards"));
    ASSERT_TRUE(ui.WaitUntil([&] { return testing_support::IsReachable(ui, MainMenuButton("BtnNewGame")); }, "the menu"));

    // Comes last because it leaves the main menu for a new run, and the stops above need that
    // menu.
    StartRunChecking();
}

TEST_P(ScreensLanguage, StarMapItsPanelsAndPauseMenuSpeakOneLanguage) {
    PassTitleChecking();
    if (HasFatalFailure()) return;
    StartRunChecking();
    if (HasFatalFailure()) return;

    // A node's panel with its structure list, and the question before building.
    StarNode* node = BattleNode();
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(ui.Click(node->Icon->Btn->gameObject()));
    ASSERT_TRUE(ui.WaitVisible("PanelStarNodeDetail/Info/BG", 120));
    Check("node panel");
    ASSERT_TRUE(ui.Click("PanelStarNodeDetail/Info/Buttons/BtnBack"));
    // Gives the node panel time to go before another node on the map is clicked.
    Frames(30);
    // A node the run has explored, as if the player had won there.
    StarNode* explored = nullptr;
    StarNodeManager::Instance().Foreach([&](StarNode* n) {
        // The first node that is neither the battle node nor in the centre nor holding an event;
        // the later ones are visited but not taken.
        if (!explored && n != node && !n->IsInCenterArea() && !n->IsHaveEvent()) explored = n;
    });
    ASSERT_NE(explored, nullptr);
    explored->SetStatus(EStarNodeStatus::Explored, false, false, false, true);
    Frames(5);
    // The binding is a reference, so this changes the run's own money. It has to happen before the
    // node is clicked, so that the panel opens with buildings the player can pay for.
    for (auto& [id, amount] : SaveData::Data->Money) amount = 100000;
    ASSERT_TRUE(ui.Click(explored->Icon->Btn->gameObject()));
    ASSERT_TRUE(ui.WaitVisible("PanelStarNodeDetail/Info/BG", 120));
    Check("structure list");
    // The information area opens on the first entry, which the player can afford.
    ASSERT_TRUE(ui.Click(UIPanelStarNodeDetail::Get()->Info->StructureInfo->BtnBuild->gameObject()));
    ASSERT_TRUE(WaitQuestion());
    Check("build question");
    // Declined, so nothing is built and the panel can be left by its Back button.
    ASSERT_TRUE(AnswerQuestion(0));
    ASSERT_TRUE(ui.Click("PanelStarNodeDetail/Info/Buttons/BtnBack"));
    Frames(30);

    // The market is made active first and then shown.
    StrategyManager::Instance().ActiveBlackMarket(true);
    StrategyManager::Instance().ShowBlackMarket();
    ASSERT_TRUE(ui.WaitVisible("PanelBlackMarket/Window/Title", 200));
    Check("black market");
    ASSERT_TRUE(ClosePanel("PanelBlackMarket"));

    UIManager::Instance().PopPlayerDechToShow(true, nullptr, nullptr, true);
    ASSERT_TRUE(ui.WaitVisible("PanelShowCards", 120));
    Check("deck");
    ASSERT_TRUE(ClosePanel("PanelShowCards"));

    // A narrative event with its choices, then where the first choice leads.
    StarNode* eventNode = BattleNode();
    // The id is set before the dispatch, because the node is all that is handed over with the game
    // event.
    eventNode->EventID = "main_event_vanilla_1";
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_ClickStarNodeWithEvent, eventNode);
    UIPanelEvent* event = UIPanelEvent::Get();
    ASSERT_TRUE(ui.WaitUntil(
        [event] {
            const auto items = event->SelectionItems();
            // The test for an empty list is needed, as all_of is true for no items and the wait
            // would end before any choice exists. Full alpha on each choice means that they have
            // faded in.
            return !items.empty() &&
                   std::all_of(items.begin(), items.end(), [](auto* it) { return it->CanvasGroup->alpha() >= 1; });
        },
        "the event's choices", 1200));
    Check("event");
    ASSERT_TRUE(ui.Click(event->SelectionItems().front()->Btn->gameObject()));
    // The choice leads on to the last part of the event; further frames follow before its text is
    // checked.
    ASSERT_TRUE(ui.WaitUntil([event] { return event->IsLast; }, "the event's end", 1200));
    Frames(60);
    Check("event end");
    ASSERT_TRUE(ClosePanel("PanelEvent"));
    Frames(30);

    // The same key opens the pause menu and closes it again, and its strategy menu is expected
    // here rather than the one for a stage.
    ui.PressKey(platform::KeyCode::Escape);
    ASSERT_TRUE(ui.WaitVisible("PanelESC/MenuInStrategy/BtnQuit", 120));
    Check("star map pause menu");
    ui.PressKey(platform::KeyCode::Escape);
    ASSERT_TRUE(ui.WaitHidden("PanelESC", 120));
}

TEST_P(ScreensLanguage, BattleItsResultAndDefeatSpeakOneLanguage) {
    PassTitleChecking();
    if (HasFatalFailure()) return;
    StartRunChecking();
    if (HasFatalFailure()) return;

    // EnterBattle returns when the player may act, so Escape works right after this check.
    ASSERT_TRUE(EnterBattle(BattleNode()));
    Check("battle");
    ui.PressKey(platform::KeyCode::Escape);
    ASSERT_TRUE(ui.WaitVisible("PanelESC/MenuInStage/BtnRestart", 120));
    Check("battle pause menu");
    ui.PressKey(platform::KeyCode::Escape);
    ASSERT_TRUE(ui.WaitHidden("PanelESC", 120));

    // The choices a reward or a tech opens.
    bool closed = false;
    // The callback reports the end through the local `closed`, which is awaited after the choice
    // and before the next list is opened.
    UIManager::Instance().PopPickUpSupply({"main_supply_1", "main_supply_2", "main_supply_3"}, nullptr, nullptr,
                                          PlayerManager::Instance().GetMainPlayer(), [&] { closed = true; });
    ASSERT_TRUE(ui.WaitVisible("PanelSelectSupply/Content/ItemPanelSelectSupply"));
    Check("supplies");
    // Looked up by key, so the same entry is clicked in both languages.
    ASSERT_TRUE(ui.ClickText(T("Supply|main_supply_0_Name")));
    ASSERT_TRUE(ui.WaitUntil([&] { return closed; }, "the supply list closing"));
    const std::string tech = testing_support::SomeTechID();
    UIManager::Instance().PopTechesToShow({tech, tech});
    ASSERT_TRUE(ui.WaitVisible("PanelShowTeches/Content"));
    Check("techs");
    UIManager::Instance().HidePopTechesToShowPanel();
    ASSERT_TRUE(ui.WaitHidden("PanelShowTeches/Content"));
    // The run is given attachments first, so that the panel has names and descriptions to check.
    SaveData::Data->AddAttachments({"main_attachment_1", "main_attachment_2", "main_attachment_3"});
    UIPanelAttachment::Get()->Show();
    ASSERT_TRUE(ui.WaitVisible("PanelAttachment/MainArea"));
    Check("attachments");
    UIPanelAttachment::Get()->Hide();
    ASSERT_TRUE(ui.WaitHidden("PanelAttachment/MainArea"));

    // Won: every step of the result and its rewards until the way back to the map.
    BattleManager::Instance().PlayerLose(PlayerManager::Instance().GetOpponentPlayer());
    const char* const kContinue = "PanelBattleResult/BtnContinue";
    // The map counts as reached when the result panel and the transition are both gone, since
    // strategy mode may begin while one of them still covers it.
    auto onMap = [&] {
        return !ui.IsVisible("PanelBattleResult") && !ui.IsVisible("PanelTransition") &&
               StrategyManager::Instance().IsInStrategy();
    };
    // Limited to 20 rounds, so a result panel that does not move on ends in the failed wait below
    // instead of an endless loop.
    for (int step = 0; step < 20 && !onMap(); ++step) {
        // Any of three things ends the wait: the map is back, a question is open, or Continue is
        // usable with no mask in its way.
        ASSERT_TRUE(ui.WaitUntil(
            [&] {
                return onMap() || ui.IsVisible(QuestionButton(1)) ||
                       (ui.IsVisible(kContinue) && ui.IsInteractable(kContinue) &&
                        !ui.IsVisible("PanelBattleResult/ClickMask"));
            },
            "a ready step of the battle result"));
        // The map may have come up during the wait; it is checked under its own name after the
        // loop.
        if (onMap()) break;
        Check(fmt::format("battle result step {}", step));
        // An open question is answered before Continue is tried, with the second button as its
        // answer.
        ASSERT_TRUE(ui.IsVisible(QuestionButton(1)) ? ui.Click(QuestionButton(1)) : ui.Click(kContinue));
        Frames(20);
    }
    ASSERT_TRUE(ui.WaitUntil(onMap, "the star map after the battle"));
    Check("star map after a battle");


    // Lost: the defeat.
    ASSERT_TRUE(EnterBattle(BattleNode()));
    // The player's own side loses this time, which leads to the fail area and its Quit button.
    BattleManager::Instance().PlayerLose(PlayerManager::Instance().GetMainPlayer());
    ASSERT_TRUE(ui.WaitVisible("PanelBattleResult/FailArea/BtnQuit"));
    Check("defeat");
}

TEST_P(ScreensLanguage, GalaxyCompletionAndCreditsSpeakOneLanguage) {
    PassTitleChecking();
    if (HasFatalFailure()) return;
    StartRunChecking();
    if (HasFatalFailure()) return;

    // Ends the whole run at once and leaves the completion panel on the screen, whose close button
    // leads on to the credits.
    ASSERT_TRUE(testing_support::WinTheGalaxy(ui));
    Check("galaxy completion");
    ASSERT_TRUE(ui.Click("PanelAllMissionsAccomplished/BtnClose"));
    auto* thanks = UIPanelThanks::Get();
    ASSERT_TRUE(ui.WaitUntil([&] { return thanks->IsShow(); }, "the credits", 2000));
    // The credits may be shown while the transition still lies over them, so its end is awaited
    // before the check.
    ASSERT_TRUE(ui.WaitHidden("PanelTransition"));
    Check("credits");
}

// Each case is named after its language code, so a failed test tells which language it ran in.
INSTANTIATE_TEST_SUITE_P(Shipped, ScreensLanguage,
                         ::testing::Values(LanguageCase{"en_US", "Would you like to play the basic training?"},
                                           LanguageCase{"zh_CN", "是否需要新手引导？"}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
