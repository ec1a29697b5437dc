// The star map of a started run drawn offscreen at a wide and a 4:3 window: the deck buttons show
// their pictures inside the screen, clear of the banner and of the attachment button, and the card
// panel opened over the map hides the star nodes' labels, and so do the star map's own banner, node
// panel and event panel. The open node panel covers the banner where they meet, and the event panel
// reads its texts inside its box, shows its choices and its own buttons as plates with their texts
// and keeps its buttons inside the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "cards/UIBtnCheckDeck.h"
#include "cards/UIPanelShowCards.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/SdlDrawResources.h"
#include "platform/text/Format.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "campaign/StrategyManager.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIPanelBanner.h"
#include "starmap/UIStarNodeIcon.h"
#include "ui/UIItemEventSelect.h"
#include "ui/UIPanelEvent.h"
#include "ui/DialogManager.h"
#include "data/TranslatedString.h"
#include "ui/UIPanelDialog.h"
#include "data/ConfigManager.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "support/CardPanelChecks.h"
#include "support/OffscreenWindow.h"
#include "support/RunOnStarMap.h"
#include "support/UiDriver.h"
#include "support/WindowSizes.h"
#include "support/WorldFixture.h"
#include "ui/UIManager.h"

namespace {

using testing_support::WindowSize;

class StarMapOverlayLooks : public testing_support::WorldFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        const WindowSize size = GetParam();
        std::string error;
        m_window = testing_support::OpenOffscreenWindow(size.width, size.height, &error);
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        platform::Engine::Get().SetBackend(m_window.get());
        platform::Application::SetCommandLineArgs({"startactics", "-lang-en_US"});
        GameScenes::Register();
        platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
        ASSERT_TRUE(ui.WaitUntil(
            [] {
                platform::UIView* menu = UIManager::Instance().GetPanel("PanelMainMenu");
                return menu && menu->IsVisible() && UserData::Data;
            },
            "the main menu", 1500));
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        platform::Screen::SetResolution(size.width, size.height, false);
        Frames(10);
        ASSERT_TRUE(testing_support::StartRunOnStarMap(ui));
        SaveData::Data->ExploredStarNodeCount = 3;
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_EnterStrategy);
        Frames(30);
    }
    void TearDown() override {
        WorldFixture::TearDown();
        m_window.reset();
    }

    platform::PixelImage Capture(const std::string& screen) {
        platform::PixelImage image = m_window->CaptureFrame();
        const char* keep = std::getenv("RENDER_TEST_OUT");
        const std::string name = fmt::format("starmap_{}_{}x{}", screen, GetParam().width, GetParam().height);
        image.SavePng((keep ? std::string(keep) : m_saveRoot.str()) + "/" + name + ".png");
        return image;
    }
    static platform::Rect ScreenRect(platform::GameObject* go) {
        return platform::RectTransform::Of(go)->GetScreenRect();
    }
    // Screen rects have y up from the bottom; pictures count rows from the top.
    platform::Color32 PixelAt(const platform::PixelImage& image, platform::Vector2 at) const {
        return image.At(static_cast<int>(at.x), GetParam().height - 1 - static_cast<int>(at.y));
    }

    static StarNode* NodeOf(const platform::Label* label) {
        StarNode* found = nullptr;
        StarNodeManager::Instance().Foreach([&](StarNode* n) {
            if (!found && n->Icon && label->transform()->IsChildOf(n->Icon->transform())) found = n;
        });
        return found;
    }
    // Shifts the node on the map until its label's centre lies at `target` (window pixels, y up).
    bool BringLabelTo(StarNode* node, platform::Label* label, platform::Vector2 target) {
        platform::Camera* camera = platform::Camera::main();
        if (!camera) return false;
        for (int i = 0; i < 4; ++i) {
            const platform::Vector2 at = ScreenRect(label->gameObject()).center();
            platform::Vector3 screen = camera->WorldToScreenPoint(node->transform()->position());
            screen.x += target.x - at.x;
            screen.y += target.y - at.y;
            node->transform()->SetPosition(camera->ScreenToWorldPoint(screen));
            Frames(3);
        }
        return (ScreenRect(label->gameObject()).center() - target).Magnitude() < 4;
    }
    // The screen as it is drawn, and drawn with `go` taken away.
    std::pair<platform::PixelImage, platform::PixelImage> WithAndWithout(platform::GameObject* go, const std::string& screen) {
        platform::PixelImage with = Capture(screen);
        go->SetActive(false);
        Frames(2);
        platform::PixelImage without = Capture(screen + "_without");
        go->SetActive(true);
        Frames(2);
        return {std::move(with), std::move(without)};
    }
    // The pixels of the label's box that the label itself changes clearly: drawn with and without it.
    int LabelMarks(platform::Label* label, const std::string& screen) {
        const platform::Rect r = ScreenRect(label->gameObject());
        const auto [with, without] = WithAndWithout(label->gameObject(), screen);
        return Changed(with, without, r);
    }
    // The label shows on the map while the panel is taken away, and the panel hides (nearly) all of it.
    void ExpectLabelCovered(platform::Label* label, const std::function<void(bool)>& showPanel, const std::string& screen) {
        showPanel(false);
        Frames(2);
        const int open = LabelMarks(label, screen + "_open");
        showPanel(true);
        Frames(2);
        const int under = LabelMarks(label, screen + "_covered");
        const platform::Vector2 at = ScreenRect(label->gameObject()).center();
        ASSERT_GT(open, 10) << "the label draws its text on the map beside " << screen;
        EXPECT_LT(under, open / 10) << "the label \"" << label->text() << "\" at " << at.x << "," << at.y
                                    << " draws through the " << screen;
    }

    // A star node whose label shows text on the open map.
    platform::Label* LabelledNode() {
        platform::Label* label = nullptr;
        for (const auto& object : platform::Engine::Get().Objects()) {
            auto* l = object->GetComponent<platform::Label>();
            if (l && !l->text().empty() && testing_support::UiDriver::IsVisible(object.get()) && NodeOf(l)) label = l;
        }
        return label;
    }
    // Clicks the node in the middle of the screen and waits for its panel to have slid in.
    bool OpenNodePanel(StarNode* node, platform::Label* label) {
        if (!BringLabelTo(node, label, {GetParam().width * 0.5f, GetParam().height * 0.5f})) return false;
        if (!ui.Click(node->Icon->Btn->gameObject()) || !ui.WaitVisible("PanelStarNodeDetail/Info/BG", 120)) return false;
        Frames(60);
        return true;
    }
    // Opens an event with choices on a node and waits until every choice has faded in.
    std::vector<UIItemEventSelect*> OpenEventChoices() {
        StarNode* node = nullptr;
        StarNodeManager::Instance().Foreach([&](StarNode* n) { node = node ? node : n; });
        if (!node) return {};
        node->EventID = "main_event_vanilla_1";
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_ClickStarNodeWithEvent, node);
        UIPanelEvent* panel = UIPanelEvent::Get();
        const bool shown = panel && ui.WaitUntil(
                                        [panel] {
                                            const auto items = panel->SelectionItems();
                                            return !items.empty() && std::all_of(items.begin(), items.end(), [](auto* it) {
                                                       return it->CanvasGroup->alpha() >= 1;
                                                   });
                                        },
                                        "the event's choices", 1200);
        if (!shown) return {};
        Frames(10);
        return panel->SelectionItems();
    }
    // Pixels of `area` that differ clearly between two pictures.
    int Changed(const platform::PixelImage& a, const platform::PixelImage& b, const platform::Rect& area) const {
        int changed = 0;
        for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x) {
                const platform::Vector2 at{static_cast<float>(x), static_cast<float>(y)};
                const platform::Color32 p = PixelAt(a, at), q = PixelAt(b, at);
                if (std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 60) ++changed;
            }
        return changed;
    }
    static platform::Rect Intersection(const platform::Rect& a, const platform::Rect& b) {
        const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
        return platform::Rect::MinMaxRect(x0, y0, std::max(x0, std::min(a.xMax(), b.xMax())),
                                          std::max(y0, std::min(a.yMax(), b.yMax())));
    }
    bool Inside(const platform::Rect& r) const {
        return r.xMin() >= 0 && r.yMin() >= 0 && r.xMax() <= static_cast<float>(GetParam().width) &&
               r.yMax() <= static_cast<float>(GetParam().height);
    }

    // The button shows a picture plate inside the screen, not the white of a box without one, and its
    // label reads on it in light text.
    void ExpectTextOnPlate(platform::Button* button, platform::Label* label, const std::string& screen) {
        ASSERT_NE(label, nullptr) << screen;
        const std::string name = testing_support::UiDriver::PathOf(button->gameObject()) + " \"" + label->text() + "\"";
        ASSERT_TRUE(testing_support::UiDriver::IsVisible(button->gameObject())) << name;
        ASSERT_TRUE(testing_support::UiDriver::IsVisible(label->gameObject())) << name;
        auto* plate = dynamic_cast<platform::Image*>(button->targetGraphic());
        ASSERT_NE(plate, nullptr) << name;
        EXPECT_NE(platform::SdlDrawResources::PictureFile(plate->sprite()), "") << name << " draws a plain box";
        const platform::Rect box = ScreenRect(button->gameObject());
        EXPECT_TRUE(Inside(box)) << name << " at " << box.xMin() << "," << box.yMin() << " " << box.width << "x" << box.height;
        const platform::Color ink = label->color();
        EXPECT_GT(ink.r + ink.g + ink.b, 3 * 0.7f) << name << " writes in dark text";

        const auto [with, without] = WithAndWithout(label->gameObject(), screen);
        EXPECT_GT(Changed(with, without, Intersection(ScreenRect(label->gameObject()), box)), 30)
            << name << " shows no text on its plate";
        int white = 0, all = 0;
        for (int y = static_cast<int>(box.yMin()); y < static_cast<int>(box.yMax()); ++y)
            for (int x = static_cast<int>(box.xMin()); x < static_cast<int>(box.xMax()); ++x, ++all) {
                const platform::Color32 c = PixelAt(without, {static_cast<float>(x), static_cast<float>(y)});
                if (std::min({c.r, c.g, c.b}) > 200) ++white;
            }
        ASSERT_GT(all, 0) << name;
        EXPECT_LT(white, all / 10) << name << " lies on a white box";
        // Light text wants a dark plate behind it.
        const platform::Color32 middle = PixelAt(without, box.center());
        EXPECT_LT(middle.r + middle.g + middle.b, 3 * 128) << name << " lies on a light plate";
    }

    testing_support::UiDriver ui{3000};
    std::unique_ptr<platform::SdlBackend> m_window;
};

TEST_P(StarMapOverlayLooks, DeckButtonsShowTheirPicturesInsideTheScreenClearOfTheBanner) {
    const platform::PixelImage map = Capture("deck_buttons");
    const WindowSize size = GetParam();
    const platform::Rect bannerBody = ScreenRect(ui.Find("PanelBanner/Node/BG"));
    const platform::Rect bannerSkill = ScreenRect(ui.Find("PanelBanner/Node/GlobalSkill"));
    const platform::Rect bannerButtons = ScreenRect(ui.Find("PanelBanner/Node/Buttons"));
    platform::GameObject* attachment = ui.Find("BtnInstallAttachment");
    ASSERT_NE(attachment, nullptr);
    const platform::Rect attachmentRect = ScreenRect(attachment);
    EXPECT_GE(attachmentRect.xMin(), 0.f);
    EXPECT_LE(attachmentRect.xMax(), static_cast<float>(size.width));
    platform::Rect previous{};
    for (platform::GameObject* go : {UIBtnCheckDeck::Instance.Get() ? UIBtnCheckDeck::Instance.Get()->gameObject() : nullptr,
                                     UIBtnCheckCompleteDeck::Instance.Get() ? UIBtnCheckCompleteDeck::Instance.Get()->gameObject()
                                                                           : nullptr}) {
        ASSERT_NE(go, nullptr);
        const std::string path = testing_support::UiDriver::PathOf(go);
        EXPECT_TRUE(testing_support::UiDriver::IsVisible(go)) << path;
        const platform::Rect r = ScreenRect(go);
        EXPECT_GE(r.xMin(), 0.f) << path;
        EXPECT_GE(r.yMin(), 0.f) << path;
        EXPECT_LE(r.xMax(), static_cast<float>(size.width)) << path;
        EXPECT_LE(r.yMax(), static_cast<float>(size.height)) << path;
        for (const platform::Rect& banner : {bannerBody, bannerSkill, bannerButtons})
            EXPECT_FALSE(r.Overlaps(banner)) << path << " lies over the banner";
        EXPECT_FALSE(r.Overlaps(attachmentRect)) << path << " lies over the attachment button";
        EXPECT_FALSE(r.Overlaps(previous)) << path << " lies over the other deck button";
        previous = r;

        auto* image = dynamic_cast<platform::Image*>(go->GetComponent<platform::UIViewButton>()->button()->targetGraphic());
        ASSERT_NE(image, nullptr) << path;
        ASSERT_TRUE(image->hasSprite()) << path << " draws a plain box";
        EXPECT_NE(platform::SdlDrawResources::PictureFile(image->sprite()), "") << path << " names " << image->sprite();
        // Beside the cards the picture shows its dark plate, not the white of a box without one.
        const platform::Color32 plate = PixelAt(map, {r.xMin() + r.width * 0.1f, r.center().y});
        EXPECT_LT(plate.r + plate.g + plate.b, 3 * 128) << path;
        EXPECT_GT(plate.b, plate.r) << path;
    }
}

TEST_P(StarMapOverlayLooks, TheCardPanelOverTheMapHidesTheStarNodesLabels) {
    // A node label that shows text on the open map.
    platform::Label* shown = nullptr;
    for (const auto& object : platform::Engine::Get().Objects()) {
        auto* label = object->GetComponent<platform::Label>();
        if (!label || label->text().empty() || !testing_support::UiDriver::IsVisible(object.get())) continue;
        if (testing_support::UiDriver::PathOf(object.get()).find("StarNodeIcon") == std::string::npos) continue;
        shown = label;
        break;
    }
    ASSERT_NE(shown, nullptr) << "no star node shows a label";
    const platform::Rect r = ScreenRect(shown->gameObject());
    const platform::PixelImage before = Capture("labels");

    UIManager::Instance().PopPlayerDechToShow(true, nullptr, nullptr, true);
    ASSERT_TRUE(ui.WaitVisible("PanelShowCards", 120));
    Frames(30);
    const platform::PixelImage over = Capture("card_panel");
    // The label's lit pixels are covered: none of them comes through unchanged.
    int lit = 0, through = 0;
    for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x) {
            const platform::Vector2 at{static_cast<float>(x), static_cast<float>(y)};
            const platform::Color32 b = PixelAt(before, at);
            if (b.r + b.g + b.b < 3 * 170) continue;
            ++lit;
            if (PixelAt(over, at) == b) ++through;
        }
    ASSERT_GT(lit, 10) << "the label draws its text on the map";
    EXPECT_LT(through, lit / 10) << "the label at " << r.center().x << "," << r.center().y
                                 << " draws through the card panel";
}

// The star map's own panels, each over a node's label: the banner, the node panel of a clicked node
// (the labels come back as soon as it starts hiding, while it still slides out over the map) and the
// event panel of a node's event.
TEST_P(StarMapOverlayLooks, TheStarMapsPanelsHideTheStarNodesLabelsTheyCover) {
    platform::Label* label = LabelledNode();
    ASSERT_NE(label, nullptr) << "no star node shows a label";
    StarNode* node = NodeOf(label);

    ASSERT_TRUE(BringLabelTo(node, label, ScreenRect(ui.Find("PanelBanner/Node/BG")).center()));
    ExpectLabelCovered(label, [](bool show) { show ? UIPanelBanner::ShowNode() : UIPanelBanner::HideNode(); }, "banner");

    ASSERT_TRUE(OpenNodePanel(node, label));
    StrategyManager::Instance().ShowAllStarNodeLayers();
    ASSERT_TRUE(BringLabelTo(node, label, ScreenRect(ui.Find("PanelStarNodeDetail/Info/BG")).center()));
    platform::GameObject* info = ui.Find("PanelStarNodeDetail/Info");
    ExpectLabelCovered(label, [info](bool show) { info->SetActive(show); }, "node_panel");
    ui.PressKey(platform::KeyCode::Escape);
    ASSERT_TRUE(ui.WaitHidden("PanelStarNodeDetail/Info/BG", 120));
    Frames(90);

    node->EventID = "main_event_vanilla_1";
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_ClickStarNodeWithEvent, node);
    ASSERT_TRUE(ui.WaitVisible("PanelEvent/Name", 120));
    Frames(60);
    ASSERT_TRUE(BringLabelTo(node, label, ScreenRect(ui.Find("PanelEvent/DescScroll")).center()));
    platform::GameObject* event = ui.Find("PanelEvent");
    ExpectLabelCovered(label, [event](bool show) { event->SetActive(show); }, "event_panel");
}

// A node's name is written centred under its star.
TEST_P(StarMapOverlayLooks, ANodesNameStandsCentredUnderItsStar) {
    platform::Label* label = LabelledNode();
    ASSERT_NE(label, nullptr) << "no star node shows a label";
    StarNode* node = NodeOf(label);
    const platform::Rect r = ScreenRect(label->gameObject());
    const auto [with, without] = WithAndWithout(label->gameObject(), "node_name");
    // The written part of the box: from its first to its last column of ink.
    float left = r.xMax(), right = r.xMin();
    int marks = 0;
    for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
        for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x)
            if (Changed(with, without, platform::Rect{static_cast<float>(x), static_cast<float>(y), 1, 1}) > 0) {
                left = std::min(left, static_cast<float>(x));
                right = std::max(right, static_cast<float>(x));
                ++marks;
            }
    ASSERT_GT(marks, 10) << "the name \"" << label->text() << "\" draws nothing";
    const float star = ScreenRect(node->Icon->Btn->gameObject()).center().x;
    EXPECT_NEAR((left + right) / 2, star, 3.0f) << "the name \"" << label->text() << "\" stands off its star";
}

// The run's deck from the map's deck button: every card of the deck reads whole, and the title stands
// clear of the banner.
TEST_P(StarMapOverlayLooks, TheDeckShowsEveryCardWholeUnderATitleClearOfTheBanner) {
    ASSERT_NE(UIBtnCheckDeck::Instance.Get(), nullptr);
    ASSERT_TRUE(ui.Click(UIBtnCheckDeck::Instance.Get()->gameObject()));
    const std::vector<Card*> cards = testing_support::CardsInCardPanel(ui);
    Capture("deck");
    ASSERT_EQ(cards.size(), SaveData::Data->PlayerDeck.size());
    testing_support::ExpectCardFacesRead(cards);
    platform::GameObject* title = UIPanelShowCards::Get()->Title->gameObject();
    EXPECT_EQ(ui.Text(testing_support::UiDriver::PathOf(title)), TranslatedString::Get("Menu|Show_Deck")->ToString());
    const platform::Rect titleRect = ScreenRect(title);
    EXPECT_TRUE(Inside(titleRect));
    for (const char* part : {"BG", "Buttons", "ResourceArea", "GlobalSkill"}) {
        platform::GameObject* go = ui.Find(std::string("PanelBanner/Node/") + part);
        if (!go || !testing_support::UiDriver::IsVisible(go)) continue;
        EXPECT_FALSE(titleRect.Overlaps(ScreenRect(go))) << "the title lies over the banner's " << part;
    }
}

// A click on a node opens its panel again after the codex or the run's deck was opened from the map and
// after the navigator's line was said over it.
TEST_P(StarMapOverlayLooks, AClickOnANodeOpensItsPanelAfterTheCodexTheDeckAndTheNavigatorsLine) {
    platform::Label* label = LabelledNode();
    ASSERT_NE(label, nullptr) << "no star node shows a label";
    StarNode* node = NodeOf(label);
    const auto openAndClose = [&](const std::string& after) {
        ASSERT_TRUE(OpenNodePanel(node, label)) << "the node panel does not open after " << after;
        ui.PressKey(platform::KeyCode::Escape);
        ASSERT_TRUE(ui.WaitHidden("PanelStarNodeDetail/Info/BG", 120)) << after;
        Frames(60);
    };
    const auto viewAndClose = [&](const std::string& panel) {
        ASSERT_TRUE(ui.WaitVisible(panel, 120)) << panel;
        Frames(30);
        ui.PressKey(platform::KeyCode::Escape);
        ASSERT_TRUE(ui.WaitHidden(panel, 120)) << panel;
        Frames(30);
    };
    openAndClose("the map opened");
    ASSERT_TRUE(ui.Click("PanelBanner/Node/Buttons/BtnCheckItems"));
    viewAndClose("PanelItems");
    openAndClose("the codex");
    ASSERT_NE(UIBtnCheckDeck::Instance.Get(), nullptr);
    ASSERT_TRUE(ui.Click(UIBtnCheckDeck::Instance.Get()->gameObject()));
    viewAndClose("PanelShowCards");
    openAndClose("the deck");

    const std::string type = ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::DialogTypeInStrategy);
    auto line = ConfigManager::Instance().GetConfig<ConfigDialog>()->GetRandomItemOfType(type);
    ASSERT_NE(line, nullptr) << "no navigator's line of type " << type;
    DialogManager::Instance().StartDialog(line->ID, nullptr, false, "", 10);
    UIPanelDialog* dialog = UIPanelDialog::Instance();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(ui.WaitUntil([dialog] { return dialog->IsDialogShowing(); }, "the navigator's line", 120));
    ASSERT_TRUE(ui.WaitUntil([dialog] { return !dialog->IsDialogShowing(); }, "the navigator's line to end", 2400));
    Frames(60);
    openAndClose("the navigator's line");
}

// The node panel slides in along the right edge over the whole height: where the banner's body, money
// strip or overlord box reaches under it, the banner draws nothing through the panel.
TEST_P(StarMapOverlayLooks, TheOpenNodePanelCoversTheBannerUnderIt) {
    platform::Label* label = LabelledNode();
    ASSERT_NE(label, nullptr) << "no star node shows a label";
    ASSERT_TRUE(OpenNodePanel(NodeOf(label), label));
    const platform::Rect panel = ScreenRect(ui.Find("PanelStarNodeDetail/Info/BG"));
    const platform::Rect under = Intersection(panel, ScreenRect(ui.Find("PanelBanner/Node")));
    const auto bannerMarks = [&](const std::string& screen) {
        const platform::PixelImage with = Capture(screen);
        UIPanelBanner::HideNode();
        Frames(2);
        const platform::PixelImage without = Capture(screen + "_no_banner");
        UIPanelBanner::ShowNode();
        Frames(2);
        return Changed(with, without, under);
    };
    // Where the money strip reaches under the panel, the banner does draw there on its own.
    if (ScreenRect(ui.Find("PanelBanner/Node/ResourceArea")).Overlaps(panel)) {
        platform::GameObject* info = ui.Find("PanelStarNodeDetail/Info");
        info->SetActive(false);
        Frames(2);
        const int alone = bannerMarks("banner_without_node_panel");
        info->SetActive(true);
        Frames(2);
        ASSERT_GT(alone, 10) << "the banner draws its money strip where the node panel opens";
    }
    EXPECT_LE(bannerMarks("node_panel_over_banner"), static_cast<int>(under.width * under.height) / 200)
        << "the banner draws through the node panel in " << under.xMin() << "," << under.yMin() << " "
        << under.width << "x" << under.height;
}

// The node panel opens beside the banner's money strip and overlord box and below its body: all of
// them stay in sight while a node is looked at.
TEST_P(StarMapOverlayLooks, TheOpenNodePanelLeavesTheMoneyStripAndTheOverlordBoxInSight) {
    platform::Label* label = LabelledNode();
    ASSERT_NE(label, nullptr) << "no star node shows a label";
    ASSERT_TRUE(OpenNodePanel(NodeOf(label), label));
    Capture("node_panel_beside_banner");
    const platform::Rect panel = ScreenRect(ui.Find("PanelStarNodeDetail/Info/BG"));
    EXPECT_TRUE(Inside(panel));
    for (const char* part : {"BG", "ResourceArea", "GlobalSkill"}) {
        platform::GameObject* go = ui.Find(std::string("PanelBanner/Node/") + part);
        ASSERT_NE(go, nullptr) << part;
        const platform::Rect r = ScreenRect(go);
        EXPECT_FALSE(r.Overlaps(panel)) << "the node panel covers the banner's " << part << " at " << r.xMin() << ","
                                        << r.yMin() << " " << r.width << "x" << r.height;
    }
}

// Each choice reads as a button: its name in light text on the dark plate of a button picture.
TEST_P(StarMapOverlayLooks, TheEventChoicesShowTheirNamesOnAButtonPlate) {
    const std::vector<UIItemEventSelect*> choices = OpenEventChoices();
    ASSERT_FALSE(choices.empty()) << "the event shows no choices";
    for (UIItemEventSelect* choice : choices) {
        ASSERT_TRUE(choice->Name->gameObject()->activeInHierarchy());
        ExpectTextOnPlate(choice->Btn, choice->Name, "event_choice");
    }
}

// The panel's own buttons read as the other panels' buttons do: the galaxy button beside the choices,
// the back button of the galaxy view, and the close button once the event is over.
TEST_P(StarMapOverlayLooks, TheEventPanelsButtonsShowTheirTextsOnAButtonPlate) {
    const std::vector<UIItemEventSelect*> choices = OpenEventChoices();
    ASSERT_FALSE(choices.empty()) << "the event shows no choices";
    UIPanelEvent* panel = UIPanelEvent::Get();
    ASSERT_TRUE(ui.WaitUntil([panel] { return panel->BtnNode->alpha() >= 1; }, "the galaxy button", 600));
    const auto label = [](platform::Button* b) { return b->gameObject()->GetComponentInChildren<platform::Label>(); };
    ExpectTextOnPlate(panel->BtnCheckGalaxy, label(panel->BtnCheckGalaxy), "event_galaxy_button");

    ASSERT_TRUE(ui.Click(panel->BtnCheckGalaxy->gameObject()));
    Frames(10);
    ExpectTextOnPlate(panel->BtnCheckGalaxyBack, label(panel->BtnCheckGalaxyBack), "event_back_button");
    ASSERT_TRUE(ui.Click(panel->BtnCheckGalaxyBack->gameObject()));
    Frames(10);

    // The first choice of the shipped event has no follow-up: the event ends with it.
    ASSERT_TRUE(ui.Click(choices.front()->Btn->gameObject()));
    ASSERT_TRUE(ui.WaitUntil([panel] { return panel->IsLast && panel->TextBlocks().size() == 2; }, "the event's end", 600));
    Frames(30);
    ExpectTextOnPlate(panel->BtnClose, label(panel->BtnClose), "event_close_button");
}

// The box under the event's title reads its texts: the opening text once it is revealed, and the
// outcome of a choice below it, each drawn inside the box.
TEST_P(StarMapOverlayLooks, TheEventPanelsBoxShowsTheEventsTexts) {
    const std::vector<UIItemEventSelect*> choices = OpenEventChoices();
    ASSERT_FALSE(choices.empty()) << "the event shows no choices";
    UIPanelEvent* panel = UIPanelEvent::Get();
    const platform::Rect box = ScreenRect(panel->DescScroll->gameObject());
    ASSERT_TRUE(Inside(box)) << "the box at " << box.xMin() << "," << box.yMin() << " " << box.width << "x" << box.height;
    // Each text block draws clearly inside the box, fully revealed.
    const auto expectReads = [&](platform::Label* block, const std::string& text, const std::string& screen) {
        ASSERT_FALSE(text.empty()) << screen << ": the shipped row has no text to show";
        EXPECT_NE(block->text().find(text), std::string::npos) << screen << " shows \"" << block->text() << "\"";
        EXPECT_GE(block->maxVisibleCharacters(), block->characterCount()) << screen << " is not fully revealed";
        const platform::Rect r = Intersection(ScreenRect(block->gameObject()), box);
        const auto [with, without] = WithAndWithout(block->gameObject(), screen);
        EXPECT_GT(Changed(with, without, r), static_cast<int>(text.size()) * 4)
            << screen << ": \"" << text << "\" draws nothing in the box (its part of the box: " << r.xMin() << ","
            << r.yMin() << " " << r.width << "x" << r.height << ")";
    };
    std::vector<platform::Label*> blocks = panel->TextBlocks();
    ASSERT_EQ(blocks.size(), 1u);
    expectReads(blocks[0], panel->ConfigLine->Desc ? panel->ConfigLine->Desc->ToString() : std::string{}, "event_text");

    UIItemEventSelect* choice = choices.front();
    const std::string outcome = choice->ConfigLine->Desc ? choice->ConfigLine->Desc->ToString() : std::string{};
    ASSERT_TRUE(ui.Click(choice->Btn->gameObject()));
    ASSERT_TRUE(ui.WaitUntil(
        [panel] {
            const auto now = panel->TextBlocks();
            return now.size() == 2 && now[1]->characterCount() > 0 &&
                   now[1]->maxVisibleCharacters() >= now[1]->characterCount();
        },
        "the choice's outcome", 1200));
    Frames(10);
    expectReads(panel->TextBlocks()[1], outcome, "event_outcome");
}

// The event panel's buttons and choices lie wholly inside the window at every size.
TEST_P(StarMapOverlayLooks, TheEventPanelsButtonsLieInsideTheScreen) {
    const std::vector<UIItemEventSelect*> choices = OpenEventChoices();
    ASSERT_FALSE(choices.empty()) << "the event shows no choices";
    Capture("event_buttons");
    UIPanelEvent* panel = UIPanelEvent::Get();
    std::vector<platform::GameObject*> buttons{panel->BtnCheckGalaxy->gameObject(), panel->BtnClose->gameObject(),
                                               panel->BtnCheckGalaxyBack->gameObject()};
    for (UIItemEventSelect* choice : choices) buttons.push_back(choice->Btn->gameObject());
    for (platform::GameObject* go : buttons) {
        const platform::Rect r = ScreenRect(go);
        EXPECT_TRUE(Inside(r)) << testing_support::UiDriver::PathOf(go) << " at " << r.xMin() << "," << r.yMin() << " "
                               << r.width << "x" << r.height;
    }
}

INSTANTIATE_TEST_SUITE_P(StarMapOverlayLooks, StarMapOverlayLooks,
                         ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

namespace {

// An exposed node wears its stage's mark above the star, and the mark is where the node is clicked.
TEST_P(StarMapOverlayLooks, AnExposedNodeShowsItsStageMarkAndAClickOnTheMarkOpensTheNode) {
    StarNode* node = nullptr;
    StarNodeManager::Instance().Foreach([&](StarNode* n) {
        if (!node && n->Status == EStarNodeStatus::Exposed && n->Icon &&
            testing_support::UiDriver::IsVisible(n->Icon->StageIcon->gameObject()) &&
            Inside(ScreenRect(n->Icon->StageIconBG->gameObject())))
            node = n;
    });
    ASSERT_NE(node, nullptr) << "no exposed node shows its stage mark on the screen";
    EXPECT_FALSE(node->Icon->StageIcon->sprite().empty()) << "the stage row names its mark";
    platform::GameObject* mark = node->Icon->StageIcon->gameObject();
    const platform::Rect area = ScreenRect(mark);
    const auto [with, without] = WithAndWithout(mark, "stage_mark");
    EXPECT_GT(Changed(with, without, area), static_cast<int>(area.width * area.height) / 8)
        << "the mark draws inside its ring";
    ui.MoveTo(area.center());
    ui.Press();
    Frames(1);
    ui.Release();
    EXPECT_TRUE(ui.WaitVisible("PanelStarNodeDetail/Info/BG", 120)) << "a click on the mark opens the node";
    EXPECT_EQ(SaveData::Data->StarNodeSelected, node->Index);
}

}  // namespace
