// The demo stage's battle interface drawn offscreen at the window sizes players use: every picture
// found, widgets inside the window, texts readable on their faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "cards/Card.h"
#include "cards/UIOpponentIntention.h"
#include "data/MyBool.h"
#include "frontend/UIPanelESC.h"
#include "data/records/OneCard.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Camera.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Log.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/render/sdl/SdlDrawResources.h"
#include "platform/text/Format.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/UIGraph.h"
#include "save/OptionManager.h"
#include "startup/DemoStageStart.h"
#include "support/DrawnWidgets.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "units/BaseUnitBar.h"
#include "units/Durable.h"
#include "units/HealthBar.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "support/WindowSizes.h"
#include "support/OffscreenWindow.h"
#include "support/Readability.h"
#include "units/CommandPointBar.h"

using namespace platform;

namespace {

using testing_support::WindowSize;

using testing_support::Describe;
using testing_support::Drawn;
using testing_support::Overlaps;
using testing_support::WhiteBoxes;

// Each test starts from the same point: the demo stage in the human's phase, drawn into an
// offscreen window of the parameter's size. The tests then compare two views of that moment, the
// list of drawn graphics with their screen rectangles and the pixels of a screenshot.
class BattleLooks : public testing_support::WorldFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The window reads its fonts from the data folder it starts with.
        Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        std::string error;
        m_window = testing_support::OpenOffscreenWindow(GetParam().width, GetParam().height, &error);
        // A machine without an offscreen window skips the test instead of failing it. The skip
        // leaves SetUp at once, so the stage is not started, and TearDown then meets an empty
        // window pointer, which reset accepts.
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        // The engine gets a plain pointer. The window stays owned by the fixture and must live as
        // long as the engine draws.
        Engine::Get().SetBackend(m_window.get());
        // Added before the stage starts, so that lines logged while it loads are collected as
        // well. A line counts when it contains the word "picture".
        Log::AddHandler([this](const std::string& line, const std::string&, LogType) {
            if (line.find("picture") != std::string::npos) m_pictureLines.push_back(line);
        });
        startup_test::StartDemoStage();
        // The waits follow the order of the opening: first the human's phase, then the studio
        // animation, then the rest of the opening. A failure in one of them ends SetUp, and the
        // test body is not run.
        ASSERT_TRUE(RunUntil([] { return startup_test::IsHumanPhase(); }, 3000));
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        testing_support::UiDriver opening;
        ASSERT_TRUE(startup_test::WaitForTheOpening(opening));
        // A new profile takes the desktop's size; the player picks another in the options.
        OptionManager::Instance().SetScreenResolution(GetParam().width, GetParam().height, false);
        Frames(120);  // the hand is dealt and the banners have gone
    }
    void TearDown() override {
        // The world goes down first, while the window it draws to still exists.
        WorldFixture::TearDown();
        m_window.reset();
    }

    PixelImage Screenshot() { return testing_support::SavedScreenshot(*m_window, m_saveRoot.str()); }

    // Every graphic drawn on a screen-space canvas now, in drawing order.
    std::vector<Drawn> Visible() { return testing_support::DrawnGraphics(m_visits); }

    std::unique_ptr<SdlBackend> m_window;
    std::vector<std::string> m_pictureLines;
    // Working storage for Visible. It belongs to the fixture so that it outlives the lists the
    // tests hold, and each new call to Visible uses it again.
    std::vector<GraphicVisit> m_visits;
};

// Panels whose widgets follow units over the field rather than the screen's edges.
bool FollowsTheField(const std::string& path) {
    // The slashes on both sides make a name match a whole path step, so "/PanelBuff/" does not
    // match a panel whose name merely begins that way.
    for (const char* panel : {"/PanelHealthBar/", "/PanelBuff/", "/PanelDamageNumber/", "/BillboardLayer/",
                              "/PanelCommandPoint/"})
        if (path.find(panel) != std::string::npos) return true;
    // The other side's cards wait above the top edge, out of sight, until they are played.
    return path.find("/PanelPlayerOpponentHand/HandContainer/") != std::string::npos;
}

// The widget a graphic belongs to: the child of its panel ("MasterCanvas/Layer/Panel/Widget").
std::string WidgetOf(const std::string& path) {
    size_t at = 0;
    // Finds the fourth slash and cuts there: "MasterCanvas/Layer/Panel/Widget/Icon" gives
    // "MasterCanvas/Layer/Panel/Widget". A path with fewer than four slashes is returned whole.
    for (int i = 0; i < 4 && at != std::string::npos; ++i) at = path.find('/', at + 1);
    return at == std::string::npos ? path : path.substr(0, at);
}

bool Inside(const Rect& r, float w, float h) {
    // One pixel of tolerance on each side absorbs rounding: in a window 1024 wide, a right edge at
    // 1025 still passes and one at 1026 does not.
    constexpr float slack = 1;
    return r.xMin() >= -slack && r.yMin() >= -slack && r.xMax() <= w + slack && r.yMax() <= h + slack;
}

// The screen rectangle of the characters a label shows.
std::optional<Rect> TextBounds(const Drawn& d) {
    // Graphics that are not labels give no bounds, so callers can pass anything drawn and skip the
    // empty results.
    auto* label = dynamic_cast<const Label*>(d.visit->graphic);
    if (!label || label->text().empty()) return std::nullopt;
    std::optional<Rect> local;
    for (const TextCharacterInfo& ch : label->textInfo().characterInfo) {
        if (!ch.isVisible) continue;
        Rect r = Rect::MinMaxRect(ch.bottomLeft.x, ch.bottomLeft.y, ch.topRight.x, ch.topRight.y);
        // The first visible character sets the rectangle and later ones widen it. Starting from a
        // zero rectangle instead would wrongly pull the origin into the bounds.
        local = local ? Rect::MinMaxRect(std::min(local->xMin(), r.xMin()), std::min(local->yMin(), r.yMin()),
                                         std::max(local->xMax(), r.xMax()), std::max(local->yMax(), r.yMax()))
                      : r;
    }
    if (!local) return std::nullopt;
    // Local units to window pixels along the rectangle's own axes (interface widgets are not turned).
    const Rect& lr = d.visit->localRect;
    // With a local width of 200 drawn 100 pixels wide the factor is 0.5, so a character 40 units
    // from the left edge lies 20 pixels from it. A rectangle without width or height gets the
    // factor 0, which avoids a division by zero.
    float sx = lr.width > 0 ? d.screen.width / lr.width : 0, sy = lr.height > 0 ? d.screen.height / lr.height : 0;
    return Rect::MinMaxRect(d.screen.x + (local->xMin() - lr.x) * sx, d.screen.y + (local->yMin() - lr.y) * sy,
                            d.screen.x + (local->xMax() - lr.x) * sx, d.screen.y + (local->yMax() - lr.y) * sy);
}

TEST_P(BattleLooks, EveryPictureIsFoundAndNoWidgetIsAFlatWhiteBox) {
    std::vector<Drawn> drawn = Visible();
    Screenshot();
    // The message after the check is built when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(m_pictureLines.empty()) << m_pictureLines.front();
    const Rect window{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    for (const Drawn& d : drawn) {
        auto* image = dynamic_cast<const Image*>(d.visit->graphic);
        // Images that lie wholly outside the window are passed over. For the others the sprite's
        // name must lead to a picture file.
        if (image && image->hasSprite() && Overlaps(d.screen, window)) {
            EXPECT_NE(SdlDrawResources::PictureFile(image->sprite()), "") << Describe(d) << " names " << image->sprite();
        }
    }
    for (const std::string& box : WhiteBoxes(drawn, window)) ADD_FAILURE() << box << " is a white box";
}

TEST_P(BattleLooks, WidgetsLieInsideTheWindowAndCoverNoOtherWidgetsText) {
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    std::vector<Drawn> drawn = Visible();
    // Holds pointers into the list above, which must therefore stay unchanged for the rest of the
    // test.
    std::vector<const Drawn*> battle;
    for (const Drawn& d : drawn)
        if (!FollowsTheField(testing_support::UiDriver::PathOf(d.visit->gameObject))) battle.push_back(&d);
    // A widget wholly off the window is not counted as cut here. If it is one the player needs,
    // the loop over names below reports it.
    for (const Drawn* d : battle)
        if (Overlaps(d->screen, Rect{0, 0, w, h})) {
            EXPECT_TRUE(Inside(d->screen, w, h)) << Describe(*d) << " is cut";
        }
    // The pieces a player needs are all on the screen, not just unclipped.
    for (const char* needed : {"BtnEndTurn", "DiscardPile", "DrawPileBG", "RoundInfo", "BandwidthContent/Content",
                               "HandContainer/Card/BG/Node/Desc", "WorldEnhancementIcon"}) {
        int found = 0;
        for (const Drawn* d : battle) {
            std::string path = testing_support::UiDriver::PathOf(d->visit->gameObject);
            // A match anywhere in the path counts, so every drawn part of a needed widget is
            // checked and not just its root.
            if (path.find(needed) == std::string::npos) continue;
            ++found;
            EXPECT_TRUE(Inside(d->screen, w, h)) << Describe(*d);
        }
        // Without this count a widget that is missing altogether would pass, as there would be
        // nothing to measure.
        EXPECT_GT(found, 0) << needed << " is not drawn";
    }
    // Text stays readable: nothing of another widget is drawn over it.
    for (size_t i = 0; i < battle.size(); ++i) {
        auto text = TextBounds(*battle[i]);
        if (!text) continue;
        std::string owner = WidgetOf(testing_support::UiDriver::PathOf(battle[i]->visit->gameObject));
        // The list is in drawing order, so only later graphics can lie over this text. Starting at
        // i + 1 leaves out the backgrounds drawn under it.
        for (size_t j = i + 1; j < battle.size(); ++j) {
            // Parts of the same widget may overlap one another, such as a label and its own frame.
            if (WidgetOf(testing_support::UiDriver::PathOf(battle[j]->visit->gameObject)) == owner) continue;
            EXPECT_FALSE(Overlaps(*text, battle[j]->screen))
                << Describe(*battle[j]) << " covers the text \"" << dynamic_cast<const Label*>(battle[i]->visit->graphic)->text()
                << "\" of " << Describe(*battle[i]);
        }
    }
}

TEST_P(BattleLooks, TheHandCardsDescriptionIsDarkInkOnItsLightFace) {
    std::vector<Drawn> drawn = Visible();
    PixelImage img = Screenshot();
    ASSERT_GT(img.width(), 0);
    int cards = 0;
    for (const Drawn& d : drawn) {
        std::string path = testing_support::UiDriver::PathOf(d.visit->gameObject);
        if (path.find("PanelPlayerHand/HandContainer/Card/BG/Node/Desc") == std::string::npos) continue;
        auto text = TextBounds(d);
        ASSERT_TRUE(text) << path << " shows no description";
        ++cards;
        // The characters stay inside the card's face.
        const Drawn* face = nullptr;
        for (const Drawn& f : drawn)
            if (testing_support::UiDriver::PathOf(f.visit->gameObject).find("HandContainer/Card/BG/BGImage") !=
                    std::string::npos &&
                f.screen.Contains(d.screen.center()))
                face = &f;
        // Every card's face has the same path, so the right one was found by position: it contains
        // the centre of the description. Where several do, the last drawn is kept, which is the
        // one on top.
        ASSERT_NE(face, nullptr);
        // Half a pixel is taken off the far corner so that text ending right on the face's edge
        // still counts as inside.
        EXPECT_TRUE(face->screen.Contains({text->xMin(), text->yMin()}) && face->screen.Contains({text->xMax() - 0.5f, text->yMax() - 0.5f}))
            << "the description of " << Describe(d) << " runs past the card";
        int ink = 0, light = 0, total = 0;
        for (int y = static_cast<int>(text->yMin()); y < static_cast<int>(text->yMax()); ++y)
            for (int x = static_cast<int>(text->xMin()); x < static_cast<int>(text->xMax()); ++x) {
                // Screen rectangles count upwards from the bottom, picture rows downwards from the
                // top. In a picture 768 high, y 0 is row 767.
                Color32 c = img.At(x, img.height() - 1 - y);
                // The weights add up to 1000, so the result stays between 0 and 255, and an even
                // grey of 100 gives 100.
                int luma = (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
                // Pixels from 90 to 170, such as the soft edges of letters, count as neither ink
                // nor light. They still go into the total.
                ink += luma < 90;
                light += luma > 170;
                ++total;
            }
        // For a text area of 100 by 20 pixels, 2000 in all, this asks for more than 50 dark pixels
        // and more than 1000 light ones.
        EXPECT_GT(ink, total / 40) << "too few dark text pixels in " << Describe(d);
        EXPECT_GT(light, total / 2) << "the face under " << Describe(d) << " is not light";
    }
    EXPECT_GT(cards, 0) << "no card in the hand";
}

// A health bar is drawn over its unit, often in the unit's own colour: a dark rim runs along its
// top and bottom edges, so that it reads apart from the unit under it.
TEST_P(BattleLooks, EachHealthBarHasADarkRimOverItsUnit) {
    std::vector<Drawn> drawn = Visible();
    PixelImage picture = Screenshot();
    ASSERT_GT(picture.width(), 0);
    int bars = 0;
    for (Unit* unit : UnitManager::Instance().AllUnits) {
        if (!unit || unit->IsDead() || !unit->UIHealthBar) continue;
        const Drawn* bar = nullptr;
        for (const Drawn& d : drawn)
            if (d.visit->gameObject == unit->UIHealthBar->gameObject()) bar = &d;
        // A unit whose bar is not drawn is passed over here. The count at the end makes sure that
        // at least two bars were really measured.
        if (!bar) continue;
        ++bars;
        const Rect& r = bar->screen;
        // Across its middle third, some pixel row at its top edge and some at its bottom edge (give or
        // take the row the drawing rounds to) is dark.
        auto mean = [&](int row) {
            int sum = 0, count = 0;
            // Staying within the middle third keeps the ends of the bar out of the mean.
            for (int x = static_cast<int>(r.xMin() + r.width / 3); x < static_cast<int>(r.xMax() - r.width / 3); ++x, ++count) {
                const Color32 c = picture.At(x, row);
                sum += c.r + c.g + c.b;
            }
            // An empty span gives 765, the sum of a white pixel's three channels, so it cannot be
            // mistaken for a dark row.
            return count ? sum / count : 765;
        };
        // The first row is the top edge, the second the bottom one. In a picture 720 high, a bar
        // from y 500 to 510 fills rows 210 to 219, and these two expressions give exactly 210 and
        // 219.
        for (int edge : {picture.height() - static_cast<int>(std::floor(r.yMax())),
                         picture.height() - 1 - static_cast<int>(std::ceil(r.yMin()))}) {
            const int darkest = std::min({mean(edge - 1), mean(edge), mean(edge + 1)});
            // The limit applies to the sum of three channels, so it means an average below 30 in
            // each.
            EXPECT_LT(darkest, 90) << Describe(*bar) << ": no dark row along its edge at row " << edge << ", darkest "
                                   << darkest;
        }
    }
    EXPECT_GE(bars, 2) << "the demo stage's units show no health bars";
}

TEST_P(BattleLooks, EachUnitsHealthBarLiesJustAboveItsUnit) {
    std::vector<Drawn> drawn = Visible();
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const float h = static_cast<float>(GetParam().height);
    int bars = 0;
    for (Unit* unit : UnitManager::Instance().AllUnits) {
        // Dead units are not passed over, unlike in the rim test: a unit that still has a health
        // bar must have it drawn.
        if (!unit || !unit->UIHealthBar) continue;
        const Drawn* bar = nullptr;
        for (const Drawn& d : drawn)
            if (d.visit->gameObject == unit->UIHealthBar->gameObject()) bar = &d;
        ASSERT_NE(bar, nullptr) << testing_support::UiDriver::PathOf(unit->UIHealthBar->gameObject()) << " is not drawn";
        ++bars;
        Vector3 at = camera->WorldToScreenPoint(unit->transform()->position());
        EXPECT_NEAR(bar->screen.center().x, at.x, 2) << Describe(*bar) << " is not over its unit at x " << at.x;
        EXPECT_GT(bar->screen.yMin(), at.y) << Describe(*bar) << " is below its unit at y " << at.y;
        // The allowed distance grows with the window: about 92 pixels at a height of 768 and about
        // 130 at 1080.
        EXPECT_LT(bar->screen.yMin() - at.y, h * 0.12f) << Describe(*bar) << " is far above its unit at y " << at.y;
    }
    EXPECT_GE(bars, 2) << "the demo stage's units show no health bars";
}

// Units gathered on one cell and its neighbours, side by side and on the diagonals: each unit's bars,
// numbers and icons stay over its own cell, apart from the neighbours' ones, and its numbers stay
// large and clear enough to read.
TEST_P(BattleLooks, BarsOfNeighbouringUnitsStayApartAndReadable) {
    std::vector<Unit*> units;
    for (Unit* unit : UnitManager::Instance().AllUnits)
        if (unit && !unit->IsDead() && unit->UIHealthBar) units.push_back(unit);
    ASSERT_GE(units.size(), 4u) << "the demo stage has too few units with bars";
    // Four units for four cells. The same index is used below for the unit, its target cell and
    // the cell's name in the messages.
    units.resize(4);
    // The field's middle cell and three neighbours: one beside it, one above and one below it.
    std::vector<HexCell*> all = CellManager::Instance().GetAllCellsSortingByNearerDistance(units[0]->Cell);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    HexCell* middle = nullptr;
    Vector2 centre{GetParam().width / 2.0f, GetParam().height / 2.0f};
    float best = 1e9f;
    for (HexCell* cell : all) {
        Vector3 at = camera->WorldToScreenPoint(cell->transform()->position());
        // Horizontal and vertical distance are simply added, which is enough to pick a cell near
        // the middle of the window.
        float d = std::abs(at.x - centre.x) + std::abs(at.y - centre.y);
        if (d < best) best = d, middle = cell;
    }
    ASSERT_NE(middle, nullptr);
    const Vector3 m = camera->WorldToScreenPoint(middle->transform()->position());
    HexCell *beside = nullptr, *above = nullptr, *below = nullptr;
    for (HexCell* cell : all) {
        if (CellManager::GetDirectDistance(cell, middle) != 1) continue;
        Vector3 at = camera->WorldToScreenPoint(cell->transform()->position());
        // The slot is a reference, so the assignment below fills the chosen pointer itself. Less
        // than 5 pixels of height difference counts as the same row. Screen y grows upwards, so a
        // larger y means above.
        HexCell*& slot = std::abs(at.y - m.y) < 5 ? beside : (at.y > m.y ? above : below);
        // The first neighbour found for each slot is kept, so later ones on the same side change
        // nothing.
        if (!slot) slot = cell;
    }
    ASSERT_TRUE(beside && above && below) << "the middle cell lacks neighbours";
    const HexCell* targets[] = {middle, beside, above, below};
    // Whoever stands on those cells steps aside first, so that no unit stands in another's way.
    auto isTarget = [&](const HexCell* cell) { return std::find(std::begin(targets), std::end(targets), cell) != std::end(targets); };
    // Each such unit moves to the first empty cell that is not a target. The cells are searched
    // afresh for every unit, so two of them do not end up on the same one.
    for (Unit* unit : UnitManager::Instance().AllUnits)
        if (unit && !unit->IsDead() && isTarget(unit->Cell))
            for (HexCell* cell : all)
                if (cell->IsEmpty() && !isTarget(cell)) {
                    unit->ChangeCellInstantly(cell);
                    break;
                }
    for (size_t i = 0; i < units.size(); ++i) {
        auto* cell = const_cast<HexCell*>(targets[i]);
        // A unit already standing on its target is not moved again. Its position is still set
        // below, so that all four stand exactly on their cells.
        if (units[i]->Cell != cell) units[i]->ChangeCellInstantly(cell);
        units[i]->transform()->SetPosition(cell->transform()->position());
    }
    // The bars need frames to follow their units to the new places before they are measured.
    Frames(30);
    std::vector<Drawn> drawn = Visible();
    PixelImage picture = Screenshot();
    ASSERT_GT(picture.width(), 0);
    // Each unit's stack: everything drawn of its health, property, command and buff bars.
    std::vector<Rect> stacks;
    int numbers = 0;
    for (Unit* unit : units) {
        // Bars of every unit share their names: a graphic is this unit's when one of its bars holds it.
        std::vector<const Transform*> roots;
        for (BaseUnitBar* bar : {unit->UIHealthBar, unit->UIPropertyBar, static_cast<BaseUnitBar*>(unit->UICommandPointBar),
                                 unit->UIBuffBar})
            if (bar) roots.push_back(bar->transform());
        auto mine = [&](const GameObject* go) {
            // Climbs from the graphic through its parents until it meets one of this unit's bars.
            // Paths cannot decide this, because they are the same for every unit.
            for (const Transform* t = go->transform(); t; t = t->parent())
                if (std::find(roots.begin(), roots.end(), t) != roots.end()) return true;
            return false;
        };
        std::optional<Rect> stack;
        for (const Drawn& d : drawn) {
            if (!mine(d.visit->gameObject)) continue;
            const std::string path = testing_support::UiDriver::PathOf(d.visit->gameObject);
            const Rect r = d.screen;
            // The stack grows before the text filter below, so icons and frames count towards it
            // as well as numbers.
            stack = stack ? Rect::MinMaxRect(std::min(stack->xMin(), r.xMin()), std::min(stack->yMin(), r.yMin()),
                                             std::max(stack->xMax(), r.xMax()), std::max(stack->yMax(), r.yMax()))
                          : r;
            auto text = TextBounds(d);
            // Other labels are part of the stack, but the size and contrast rules apply to the
            // numbers alone.
            if (!text || path.find("Number") == std::string::npos) continue;
            ++numbers;
            // Digits the height of a small print line at the least, standing out from their ground.
            EXPECT_GE(text->height, 7) << "the number \"" << dynamic_cast<const Label*>(d.visit->graphic)->text()
                                       << "\" of " << Describe(d) << " is " << text->height << " pixels tall";
            EXPECT_GE(testing_support::BestContrastIn(picture, *text), 3.0f) << "the number of " << Describe(d) << " is faint";
        }
        ASSERT_TRUE(stack) << testing_support::UiDriver::PathOf(unit->gameObject()) << " shows no bars";
        stacks.push_back(*stack);
    }
    EXPECT_GE(numbers, 4) << "the units' bars show no numbers";
    const char* names[] = {"the middle cell", "the cell beside it", "the cell above it", "the cell below it"};
    // Compares each pair once: four stacks give six comparisons.
    for (size_t i = 0; i < stacks.size(); ++i)
        for (size_t j = i + 1; j < stacks.size(); ++j)
            EXPECT_FALSE(Overlaps(stacks[i], stacks[j]))
                << "the bars on " << names[i] << " at (" << stacks[i].x << ", " << stacks[i].y << ") size "
                << stacks[i].width << " x " << stacks[i].height << " overlap those on " << names[j] << " at ("
                << stacks[j].x << ", " << stacks[j].y << ") size " << stacks[j].width << " x " << stacks[j].height;
}

// Counts and numbers stand clear of the pictures beside them, whichever is drawn first: the
// bandwidth count of the draw piles, a unit's health number of its property row (attack, weapon, rank).
TEST_P(BattleLooks, CountsAndNumbersTouchNoPictureBesideThem) {
    std::vector<Drawn> drawn = Visible();
    struct Pair {
        std::string text, others;
    };
    // Each entry names a text and the graphics it must keep clear of, both as pieces of a path.
    const std::vector<Pair> pairs = {{"PanelBandwidth/BandwidthContent/CountText", "PanelPlayerDraw/"},
                                     {"/HealthBar/Number", "/PropertyBar/"}};
    for (const Pair& pair : pairs) {
        int texts = 0;
        for (const Drawn& text : drawn) {
            const std::string path = testing_support::UiDriver::PathOf(text.visit->gameObject);
            auto bounds = TextBounds(text);
            if (path.find(pair.text) == std::string::npos || !bounds) continue;
            ++texts;
            // Goes through the whole list and not just the graphics drawn later, since a picture
            // under a number is as unwelcome here as one over it.
            for (const Drawn& other : drawn)
                if (testing_support::UiDriver::PathOf(other.visit->gameObject).find(pair.others) != std::string::npos) {
                    EXPECT_FALSE(Overlaps(*bounds, other.screen))
                        << "the text \"" << dynamic_cast<const Label*>(text.visit->graphic)->text() << "\" of "
                        << Describe(text) << " touches " << Describe(other);
                }
        }
        // A text that is not drawn would make the checks above pass without comparing anything.
        EXPECT_GT(texts, 0) << pair.text << " shows no text";
    }
}

// The human side's ship and the other side's, wherever the random placement put them.
std::pair<Unit*, Unit*> Ships() {
    Player* human = PlayerManager::Instance().GetMainPlayer();
    Unit *mine = nullptr, *theirs = nullptr;
    for (Unit* unit : UnitManager::Instance().AllUnits) {
        if (!unit || unit->IsDead() || !unit->ConfigLine || !MyBool::ToBool(unit->ConfigLine->IsShip)) continue;
        // Any owner other than the main player counts as the other side. The first ship found on
        // each side is kept, and a side without one stays null, so callers must check both.
        Unit*& slot = unit->Owner == human ? mine : theirs;
        if (!slot) slot = unit;
    }
    return {mine, theirs};
}

TEST_P(BattleLooks, AClickOnAUnitUnderItsBarsSelectsTheUnit) {
    auto [ship, enemy] = Ships();
    ASSERT_TRUE(ship && enemy && ship->UIHealthBar) << "no ship on each side";
    testing_support::UiDriver ui;
    // Nothing of the bars takes the pointer, over the unit or over the bar itself.
    Canvas::ForceUpdateCanvases();
    Vector3 at = Camera::main()->WorldToScreenPoint(ship->transform()->position());
    // Two points are tried, the unit's own position and the centre of its bar. Finding no
    // interface object there is fine, as the click then goes on to the field.
    for (Vector2 point : {Vector2{at.x, at.y}, ui.ScreenCenter(ship->UIHealthBar->gameObject())}) {
        GameObject* top = ui.ObjectAt(point);
        EXPECT_TRUE(!top || !FollowsTheField(testing_support::UiDriver::PathOf(top)))
            << testing_support::UiDriver::PathOf(top) << " takes the pointer at (" << point.x << ", " << point.y << ")";
    }
    // The click is aimed at the unit's object, and the selection below shows that it got there
    // although the bars are drawn over the unit.
    ASSERT_TRUE(ui.ClickObject(ship->gameObject()));
    Frames(5);
    EXPECT_EQ(PlayerManager::Instance().GetMainPlayer()->SelectedUnit, ship);
}

TEST_P(BattleLooks, TheStruckShipsHealthBarIsShorterInThePicture) {
    auto [ship, enemy] = Ships();
    ASSERT_TRUE(ship && enemy);
    auto* bar = dynamic_cast<HealthBar*>(enemy->UIHealthBar);
    ASSERT_TRUE(bar && bar->HPBar);
    // Read before the strike, so that both counts look for the same colour.
    Color hp = bar->HPBar->color();
    // The bar's pixels in the HP colour along its middle row.
    auto filled = [&] {
        std::vector<Drawn> drawn = Visible();
        PixelImage img = Screenshot();
        const Drawn* area = nullptr;
        for (const Drawn& d : drawn)
            if (d.visit->gameObject == bar->gameObject()) area = &d;
        // A bar that is not drawn, or an empty picture, gives -1. The check for more than 20
        // pixels then stops the test before a ratio is built on it.
        if (!area || img.width() == 0) return -1;
        int y = img.height() - 1 - static_cast<int>(area->screen.center().y), count = 0;
        for (int x = static_cast<int>(area->screen.xMin()); x < static_cast<int>(area->screen.xMax()); ++x) {
            Color32 c = img.At(x, y);
            // The bar's colour runs from 0 to 1 and is scaled to match the picture's bytes. Each
            // channel may differ by less than 40, which allows for blending, and each matching
            // pixel adds 1.
            count += std::abs(c.r - hp.r * 255) < 40 && std::abs(c.g - hp.g * 255) < 40 && std::abs(c.b - hp.b * 255) < 40;
        }
        return count;
    };
    const int before = filled();
    ASSERT_GT(before, 20) << "the enemy's health bar shows no HP colour";
    Player* human = PlayerManager::Instance().GetMainPlayer();
    bool drawn = false;
    // The callback writes to a local variable, so the wait below has to see it run before the test
    // goes on.
    human->DrawCardDirectlyIgnoringBandwidth("main_card_laser_1", [&] { drawn = true; });
    ASSERT_TRUE(RunUntil([&] { return drawn; }, 600));
    Card* strike = nullptr;
    // Looks for the card by its ID, as the hand already holds others. If there are several of the
    // kind, the last one in the hand is used.
    for (Card* card : human->Hand)
        if (card && card->ThisOneCard && card->ThisOneCard->ID == "main_card_laser_1") strike = card;
    ASSERT_NE(strike, nullptr);
    // The drawn card's face has come to rest on its hand slot.
    ASSERT_TRUE(RunUntil([&] {
        return testing_support::UiDriver::IsVisible(strike->gameObject()) &&
               strike->BG->transform()->localPosition().Magnitude() <= 0.01f;
    }, 600));
    testing_support::UiDriver ui;
    // Taken just before the strike, as the value that both the wait and the ratio compare with.
    const int health = enemy->Health->GetValue();
    // Playing the card takes two clicks, first on the card and then on its target.
    ASSERT_TRUE(ui.Click(strike->gameObject()));
    ASSERT_TRUE(ui.ClickObject(enemy->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return enemy->Health->GetValue() < health; }, 900)) << "the enemy was never hit";
    Frames(120);  // the trail has drained
    const int after = filled();
    EXPECT_LT(after, before) << "health " << health << " -> " << enemy->Health->GetValue();
    // The drawn length must shrink in step with the health. If health falls from 10 to 7, a bar of
    // 100 pixels may show from 60 to 80.
    EXPECT_NEAR(static_cast<float>(after) / before, static_cast<float>(enemy->Health->GetValue()) / health, 0.1f);
}

TEST_P(BattleLooks, TheBandwidthTooltipHasItsBoxBehindItsText) {
    testing_support::UiDriver ui;
    platform::GameObject* pips = ui.Find("PanelBandwidth/BandwidthContent/BandwidthCenter");
    ASSERT_NE(pips, nullptr);
    // Hovering is what brings up the box, so the pointer stays on the pips while the frames pass.
    ui.MoveTo(ui.ScreenCenter(pips));
    Frames(60);  // the box fades in and is placed inside the screen
    std::vector<Drawn> drawn = Visible();
    Screenshot();
    const Drawn* box = nullptr;
    std::vector<Rect> texts;
    for (const Drawn& d : drawn) {
        std::string path = testing_support::UiDriver::PathOf(d.visit->gameObject);
        if (path.find("/PopDescBox") == std::string::npos) continue;
        // The box is the graphic whose path ends in this name. Its children share the path up to
        // there and supply the texts.
        if (path.ends_with("/PopDescBox")) box = &d;
        if (auto text = TextBounds(d)) texts.push_back(*text);
    }
    ASSERT_NE(box, nullptr) << "no description box over the bandwidth pips";
    ASSERT_FALSE(texts.empty());
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    EXPECT_TRUE(Inside(box->screen, w, h)) << Describe(*box);
    for (const Rect& text : texts) {
        EXPECT_TRUE(box->screen.Contains({text.xMin(), text.yMin()}) &&
                    box->screen.Contains({text.xMax() - 0.5f, text.yMax() - 0.5f}))
            << "text at (" << text.x << ", " << text.y << ") size " << text.width << " x " << text.height
            << " runs out of " << Describe(*box);
    }
    // A dark, nearly opaque backing.
    Color backing = box->visit->graphic->DrawColor(box->visit->groupAlpha);
    // The colour already includes the fading of its groups, so a box that is still coming in would
    // be too transparent to pass.
    EXPECT_GT(backing.a, 0.6f);
    // The three channels run from 0 to 1 each, so a sum below 0.9 means an average below 0.3.
    EXPECT_LT(backing.r + backing.g + backing.b, 0.9f);
    EXPECT_GT(box->screen.width, 100);
    EXPECT_GT(box->screen.height, 40);
}

TEST_P(BattleLooks, TheFieldAndItsBarsLieClearOfTheInterface) {
    std::vector<Drawn> drawn = Visible();
    Screenshot();
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    // Every battle widget: the top band (round label, countdown, intention box, objectives), the hand
    // band, the piles and the buttons.
    std::vector<const Drawn*> widgets;
    bool intention = false, round = false;
    for (const Drawn& d : drawn) {
        std::string path = testing_support::UiDriver::PathOf(d.visit->gameObject);
        if (FollowsTheField(path)) continue;
        widgets.push_back(&d);
        // Found while the widgets are gathered. If either the intention box or the round label
        // were missing, the field would seem clear just because nothing was there to cover it.
        intention |= path.find("/PanelPlayerOpponentHand/UIOpponentIntention/") != std::string::npos;
        round |= path.find("/RoundBox/RoundInfo") != std::string::npos;
    }
    ASSERT_TRUE(intention) << "the intention box is not drawn";
    ASSERT_TRUE(round) << "the round label is not drawn";
    auto under = [&](Vector2 p) -> const Drawn* {
        // Returns the first widget that contains the point, which is enough to name a culprit in
        // the message.
        for (const Drawn* d : widgets)
            if (d->screen.Contains(p)) return d;
        return nullptr;
    };
    int points = 0;
    if (auto& cells = CellManager::Instance().AllCells)
        for (auto& [coordinates, cell] : *cells) {
            if (!cell || !cell->HexBorder) continue;
            Transform* border = cell->HexBorder->transform();
            // Every cell is tested at its centre and at each point of its border, so a widget that
            // covers just a corner is noticed too.
            std::vector<Vector3> outline{cell->transform()->position()};
            for (int i = 0; i < cell->HexBorder->positionCount(); ++i)
                outline.push_back(border->TransformPoint(cell->HexBorder->GetPosition(i)));
            for (const Vector3& point : outline) {
                ++points;
                // The border's points are in the border's own space. They were turned into world
                // positions above and become window pixels here, the space the widgets are
                // measured in.
                Vector3 at = camera->WorldToScreenPoint(point);
                if (const Drawn* d = under({at.x, at.y}))
                    ADD_FAILURE() << "cell (" << coordinates.X << ", " << coordinates.Y << ") point at (" << at.x << ", "
                                  << at.y << ") lies under " << Describe(*d);
            }
        }
    // The centre and six corners of one hexagon make 7 points, so the field must supply more than
    // that.
    EXPECT_GT(points, 7) << "the field has no cells";
    int bars = 0;
    for (Unit* unit : UnitManager::Instance().AllUnits) {
        if (!unit || !unit->UIHealthBar) continue;
        // The bar and what it carries: its marks and its health number.
        const std::string barPath = testing_support::UiDriver::PathOf(unit->UIHealthBar->gameObject());
        bars += std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& d) {
            return d.visit->gameObject == unit->UIHealthBar->gameObject();
        });
        for (const Drawn& bar : drawn) {
            std::string path = testing_support::UiDriver::PathOf(bar.visit->gameObject);
            // The slash keeps out objects whose name merely begins like the bar's. Bars of several
            // units can share a path, so one pass may also measure another unit's bar, which has
            // to be clear as well.
            if (path != barPath && !path.starts_with(barPath + "/")) continue;
            for (const Drawn* d : widgets)
                EXPECT_FALSE(Overlaps(bar.screen, d->screen)) << Describe(bar) << " lies under " << Describe(*d);
        }
    }
    EXPECT_GE(bars, 2) << "the demo stage's units show no health bars";
}

// The discard pile's panel: its switch to the exhaust pile lies whole on the screen with its label.
TEST_P(BattleLooks, TheDiscardPanelsExhaustButtonLiesOnTheScreen) {
    testing_support::UiDriver ui;
    ASSERT_TRUE(ui.Click("PanelPlayerDiscard/DiscardPile"));
    ASSERT_TRUE(ui.WaitVisible("PanelShowCards/BtnChangeExhaust"));
    Frames(30);
    Screenshot();
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    GameObject* button = ui.Find("PanelShowCards/BtnChangeExhaust");
    // Taken from the button's transform and not from the list of drawn graphics, so it is the
    // whole button that is measured.
    const Rect r = RectTransform::Of(button)->GetScreenRect();
    EXPECT_TRUE(Inside(r, w, h)) << "the button at (" << r.x << ", " << r.y << ") size " << r.width << " is cut";
    auto* label = button->GetComponentInChildren<Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Exhaust pile");
    // The words are measured apart from the button, since a label can run past the edge of a
    // button that is itself inside the window.
    auto words = testing_support::LabelTextBounds(label);
    ASSERT_TRUE(words);
    EXPECT_TRUE(Inside(*words, w, h)) << "\"" << label->text() << "\" starts at x " << words->xMin();
    // The click comes last because it changes what the panel shows.
    EXPECT_TRUE(ui.Click("PanelShowCards/BtnChangeExhaust")) << "the button takes a click";
}

// The discard pile's list, its filter bar folded and unfolded: no part of it is a bare white plate,
// and its close button shows the light cross on its dark round face.
TEST_P(BattleLooks, TheDiscardPanelHasNoWhiteBoxAndItsCloseButtonShowsACross) {
    testing_support::UiDriver ui;
    ASSERT_TRUE(ui.Click("PanelPlayerDiscard/DiscardPile"));
    ASSERT_TRUE(ui.WaitVisible("PanelShowCards/BtnChangeExhaust"));
    Frames(30);
    const Rect window{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    PixelImage picture = Screenshot();
    ASSERT_GT(picture.width(), 0);
    // The path piece limits the search to this panel, leaving out what the battle draws under it.
    for (const std::string& box : WhiteBoxes(Visible(), window, "/PanelShowCards/")) ADD_FAILURE() << box << " is a white box";
    GameObject* close = ui.Find("PanelShowCards/CloseFrame/BtnClosePanel");
    ASSERT_TRUE(close && testing_support::UiDriver::IsVisible(close));
    const Rect r = RectTransform::Of(close)->GetScreenRect();
    EXPECT_TRUE(Inside(r, window.width, window.height)) << "the close button at (" << r.x << ", " << r.y << ") is cut";
    // Its middle is the cross, light; a point between two arms is the dark face.
    const Vector2 c = r.center();
    // Takes points measured upwards from the bottom, like the rectangles, and turns them into
    // picture rows.
    auto at = [&](float x, float y) { return picture.At(static_cast<int>(x), picture.height() - 1 - static_cast<int>(y)); };
    // The second point lies straight above the middle by 0.3 of the height, 12 pixels on a button
    // 40 high, which falls between the two upper arms.
    const Color32 middle = at(c.x, c.y), face = at(c.x, c.y + r.height * 0.3f);
    // The sum of three channels reaches 765 at most. Above 600 means an average over 200, and the
    // face's limit of 300 means one below 100.
    EXPECT_GT(middle.r + middle.g + middle.b, 600) << "the cross is not drawn at the button's middle";
    EXPECT_LT(face.r + face.g + face.b, 300) << "the button's face is not dark between the cross's arms";
    // The filter is unfolded and the same search made again, because unfolding brings in graphics
    // that were not drawn before.
    ASSERT_TRUE(ui.Click("PanelShowCards/CardFilter/DispandArea/BtnExpand"));
    Frames(30);
    Screenshot();
    for (const std::string& box : WhiteBoxes(Visible(), window, "/PanelShowCards/"))
        ADD_FAILURE() << box << " is a white box with the filter unfolded";
}

// Unfolded, the discard pile's filter columns stand on one closed ground: the gap between them is
// covered by an opaque graphic and shows the ground's colour, not the battle under the panel.
TEST_P(BattleLooks, TheUnfoldedFilterShowsNoStripOfTheBattleBetweenItsColumns) {
    testing_support::UiDriver ui;
    ASSERT_TRUE(ui.Click("PanelPlayerDiscard/DiscardPile"));
    ASSERT_TRUE(ui.WaitVisible("PanelShowCards/BtnChangeExhaust"));
    Frames(30);
    ASSERT_TRUE(ui.Click("PanelShowCards/CardFilter/DispandArea/BtnExpand"));
    Frames(30);
    // Takes the pointer off the button just clicked and into a corner, before the colours are
    // compared.
    ui.MoveTo(Vector2{2, 2});
    Frames(5);
    PixelImage picture = Screenshot();
    ASSERT_GT(picture.width(), 0);
    GameObject* left = ui.Find("PanelShowCards/CardFilter/MainArea/LeftContent");
    GameObject* right = ui.Find("PanelShowCards/CardFilter/MainArea/RightContent");
    ASSERT_TRUE(left && right && testing_support::UiDriver::IsVisible(left));
    const Rect l = RectTransform::Of(left)->GetScreenRect(), r = RectTransform::Of(right)->GetScreenRect();
    // The columns must stand apart with the left one first, or the rectangle built next would have
    // no width.
    ASSERT_LT(l.xMax(), r.xMin());
    // The gap runs from the left column's right edge to the right column's left edge, over the
    // height both share. Columns at x 100 to 300 and 310 to 510 leave a gap from 300 to 310.
    const Rect gap = Rect::MinMaxRect(l.xMax(), std::max(l.yMin(), r.yMin()), r.xMin(), std::min(l.yMax(), r.yMax()));
    bool covered = false;
    for (const Drawn& d : Visible()) {
        const std::string path = testing_support::UiDriver::PathOf(d.visit->gameObject);
        if (path.find("/CardFilter/MainArea/") == std::string::npos) continue;
        // A single opaque graphic has to cover the whole gap. Two that each cover a part do not
        // count, as a seam could remain between them.
        if (d.visit->graphic->DrawColor(d.visit->groupAlpha).a > 0.99f && testing_support::Inside(gap, d.screen, 0.5f))
            covered = true;
    }
    EXPECT_TRUE(covered) << "nothing opaque lies under the gap between the filter columns";
    // The gap's pixels match the column's own ground beside it.
    auto at = [&](float x, float y) { return picture.At(static_cast<int>(x), picture.height() - 1 - static_cast<int>(y)); };
    for (float t : {0.1f, 0.5f, 0.9f}) {
        const float y = gap.yMin() + gap.height * t;
        // The comparison point lies 2 pixels inside the left column, at the same height, so a
        // ground that changes from top to bottom still matches.
        const Color32 between = at(gap.center().x, y), beside = at(l.xMax() - 2, y);
        // The differences of the three channels are added up: 4 in each makes 12 and passes, 5 in
        // each makes 15 and fails.
        EXPECT_LE(std::abs(between.r - beside.r) + std::abs(between.g - beside.g) + std::abs(between.b - beside.b), 12)
            << "at height " << t << " the gap shows (" << int(between.r) << ", " << int(between.g) << ", "
            << int(between.b) << ") beside the column's (" << int(beside.r) << ", " << int(beside.g) << ", "
            << int(beside.b) << ")";
    }
}

// The pause menu's buttons wear the panel plate, not a bare white box.
TEST_P(BattleLooks, ThePauseMenuHasNoWhiteBox) {
    UIPanelESC* pause = UIPanelESC::Get();
    // Opens the menu through the panel itself, without a key press. A refusal ends the test here,
    // before anything is measured.
    ASSERT_TRUE(pause && pause->TryShow());
    Frames(30);
    Screenshot();
    const Rect window{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    const std::vector<Drawn> drawn = Visible();
    int buttons = 0;
    for (const Drawn& d : drawn)
        buttons += testing_support::UiDriver::PathOf(d.visit->gameObject).ends_with("MenuInStage/BtnQuit");
    // Exactly one is expected: none would mean that the menu is not up and the search below has
    // nothing to find.
    EXPECT_EQ(buttons, 1) << "the pause menu's Quit button is not drawn";
    for (const std::string& box : WhiteBoxes(drawn, window, "/PanelESC/")) ADD_FAILURE() << box << " is a white box";
}

// However many cards the other side holds, its intentions stay clear of the stage's objective.
TEST_P(BattleLooks, AFullRowOfIntentionsLeavesTheObjectiveReadable) {
    Player* opponent = PlayerManager::Instance().GetOpponentPlayer();
    ASSERT_NE(opponent, nullptr);
    // The other side draws from the top of its pile until it shows six intentions.
    while (UIOpponentIntention::Instance().GetIntentionCount() < 6 && !opponent->DrawPile.empty()) {
        // A fresh flag for each card. The wait below lets one draw finish before the loop counts
        // the intentions again and takes the next card.
        bool drawn = false;
        opponent->DrawCardDirectlyIgnoringBandwidth(opponent->DrawPile.front(), [&] { drawn = true; });
        ASSERT_TRUE(RunUntil([&] { return drawn; }, 600));
    }
    Frames(60);
    std::vector<Drawn> drawn = Visible();
    Screenshot();
    const Drawn* objective = nullptr;
    std::vector<const Drawn*> intentions;
    for (const Drawn& d : drawn) {
        const std::string path = testing_support::UiDriver::PathOf(d.visit->gameObject);
        // Both parts of the path are needed, since other widgets also have a child called "Desc",
        // the cards in the hand among them.
        if (path.find("ObjectiveInfo/") != std::string::npos && path.ends_with("/Desc")) objective = &d;
        if (path.find("/UIOpponentIntention/IntentionContent/") != std::string::npos) intentions.push_back(&d);
    }
    ASSERT_NE(objective, nullptr) << "no objective is drawn";
    auto words = TextBounds(*objective);
    ASSERT_TRUE(words);
    EXPECT_EQ(dynamic_cast<const Label*>(objective->visit->graphic)->text(), "Survive 8 rounds.");
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    EXPECT_TRUE(Inside(*words, w, h));
    for (const Drawn* d : intentions) {
        EXPECT_TRUE(Inside(d->screen, w, h)) << Describe(*d) << " is cut";
        // Measured against the words and not the label's rectangle, so empty space around the text
        // may be overlapped.
        EXPECT_FALSE(Overlaps(d->screen, *words)) << Describe(*d) << " covers the objective at (" << words->x << ", "
                                                  << words->y << ") size " << words->width;
    }
    // The loop above also ends when the pile runs out, so the number reached has to be checked
    // here.
    EXPECT_GE(UIOpponentIntention::Instance().GetIntentionCount(), 6) << "six intentions";
    EXPECT_FALSE(intentions.empty()) << "the intentions are not drawn";
}

// One size in the 4:3 shape and three in 16:9. The size is part of the test's name, as in
// "1024x768", so a failure shows at which window it happened.
INSTANTIATE_TEST_SUITE_P(Sizes, BattleLooks,
                         ::testing::Values(WindowSize{1024, 768}, WindowSize{1280, 720}, WindowSize{1600, 900},
                                           WindowSize{1920, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
