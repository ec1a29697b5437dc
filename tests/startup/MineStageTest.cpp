// The shipped minefield played through the window at two sizes and in both languages: it opens under
// fog with its mines hidden, a left click on a dark cell scans it (an empty one opens its area and the
// counts around it show on their cells), a right click strikes (a hidden mine is destroyed, an empty
// cell is a miss), and a scan that finds a mine sets it off and ends the sweep as won. Each message,
// and the guide on the way in, shows in the game's language.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/StageManager.h"
#include "battlefield/CellLooks.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "data/MyBool.h"
#include "data/TranslatedString.h"
#include "data/tables/BattleTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "presentation/MainScene.h"
#include "startup/DemoStagePixels.h"
#include "support/PanelTextChecks.h"
#include "ui/UIManager.h"
#include "ui/UITransition.h"
#include "platform/widgets/RectTransform.h"
#include "support/UiDriver.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

using platform::Color32;
using platform::Vector3;

namespace startup_test {
namespace {

class MineStage : public DemoStagePixels {
protected:
    void Start() override {
        platform::Random::InitState(1);
        StartDemoStage("main_stage_mine_1", std::string(GAME_SOURCE_DIR) + "/gamedata/Data", Language());
    }
    virtual std::string Language() const { return "en_US"; }
    // The opening is over once the fog has faded in and the card panels have gone.
    void SetUp() override {
        DemoStagePixels::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(ui.WaitUntil(
            [this] { return MainScene::Instance()->FOWFactor <= 0 && !ui.IsVisible("PanelPlayerHand"); },
            "the fog over the field", 900));
    }

    static std::vector<HexCell*> Cells() {
        std::vector<HexCell*> out;
        if (auto& all = CellManager::Instance().AllCells)
            for (auto& [coor, cell] : *all) out.push_back(cell);
        return out;
    }
    bool Fogged(HexCell* cell) const { return cell->IsCoveredByFog(human); }
    int Mines() const {
        int n = 0;
        for (Unit* unit : UnitManager::Instance().GetMyUnits(opponent)) n += unit && !unit->IsDead();
        return n;
    }
    // A dark cell the pointer can reach: its middle is on the window and under no interface.
    HexCell* DarkCell(bool (HexCell::*kind)() const) {
        Capture();
        for (HexCell* cell : Cells())
            if (Fogged(cell) && (cell->*kind)() && Visible(At(cell->transform()->position()))) return cell;
        return nullptr;
    }
    // The human side is back from the wait the scan put it in.
    bool WaitIdle() {
        return ui.WaitUntil(
            [this] {
                auto state = human->GetState();
                return state && MyBool::IsTrue(state->CanKillMine);
            },
            "the scan to end", 900);
    }
    // The frame kept under the case's language too (RENDER_TEST_OUT).
    void Shot(const std::string& suffix) { Capture("_" + Language() + suffix); }
    // The message of that key, in the game's language, is on the screen.
    bool WaitMessage(const std::string& key) {
        const std::string text = TranslatedString::Get(key)->ToString();
        const bool shown = ui.WaitUntil(
            [&] {
                platform::GameObject* label = ui.FindByText(text);
                return label && testing_support::UiDriver::IsVisible(label);
            },
            "the message \"" + text + "\"", 120);
        if (shown) Shot("_" + key.substr(key.rfind('_') + 1));
        return shown;
    }

    void FieldOpensUnderFog() {
        ASSERT_TRUE(StageManager::Instance().IsMineKillerStage());
        Shot("_start");
        int mines = 0, dark = 0, checked = 0;
        const Color32 fog = Color32::From(CellLooks::FogColor);
        for (HexCell* cell : Cells()) {
            mines += cell->IsHaveMineCell();
            if (!Fogged(cell)) continue;
            ++dark;
            const Pixel centre = At(cell->transform()->position());
            if (!Visible(centre)) continue;
            ++checked;
            EXPECT_LE(Distance(m_scene.At(centre.x, centre.y), fog), 3)
                << "dark cell (" << cell->Coordinates.X << "," << cell->Coordinates.Y << ") shows what is under it";
        }
        // Each dark cell stays a cell of its own to aim at: going from one to the next crosses a gap
        // the fog leaves.
        int gaps = 0;
        for (HexCell* cell : Cells())
            for (HexCell* next : CellManager::Instance().GetCellsInRing(cell, 1)) {
                const Vector3 a = cell->transform()->position(), b = next->transform()->position();
                if (gaps >= 20 || !Visible(At(a)) || !Visible(At(b))) continue;
                ++gaps;
                bool crossed = false;
                for (int k = 0; k <= 20 && !crossed; ++k) {
                    const Pixel p = At(a + (b - a) * (0.3f + 0.4f * static_cast<float>(k) / 20));
                    crossed = Visible(p) && Distance(m_scene.At(p.x, p.y), fog) > 20;
                }
                EXPECT_TRUE(crossed) << "the fog runs on from (" << cell->Coordinates.X << "," << cell->Coordinates.Y
                                     << ") to (" << next->Coordinates.X << "," << next->Coordinates.Y << ")";
            }
        EXPECT_EQ(gaps, 20);
        EXPECT_EQ(mines, 11);
        EXPECT_EQ(Mines(), 11);
        EXPECT_EQ(dark, 61) << "a cell is open before any scan";
        EXPECT_TRUE(UnitManager::Instance().GetMyUnits(human).empty()) << "a ship uncovers the cells around it";
        EXPECT_GT(checked, 20);
    }

    void ScanOpensArea() {
        HexCell* empty = DarkCell(&HexCell::IsEmptyMineCell);
        ASSERT_NE(empty, nullptr);
        ASSERT_TRUE(ui.ClickObject(empty->gameObject()));
        ASSERT_TRUE(WaitIdle());
        Frames(3);
        Shot("_scanned");
        EXPECT_FALSE(Fogged(empty));
        int numbers = 0;
        const Color32 disc{70, 150, 255, 255}, tile = Color32::From(CellLooks::TileColor);
        for (HexCell* cell : Cells()) {
            SCOPED_TRACE("cell (" + std::to_string(cell->Coordinates.X) + "," + std::to_string(cell->Coordinates.Y) + ")");
            // The open area ends at counted cells: no mine is open, and every neighbour of an open empty
            // cell is open.
            if (cell->IsHaveMineCell()) {
                EXPECT_TRUE(Fogged(cell));
            }
            if (Fogged(cell) || !cell->IsEmptyMineCell()) {
                if (!Fogged(cell) && cell->IsAdjacentMineCell()) {
                    const Vector3 centre = cell->transform()->position();
                    const Pixel beside = At(centre + Vector3{0.15f, 0, 0}), past = At(centre + Vector3{0.3f, 0, 0});
                    if (cell->IsEmpty() && Visible(beside) && Visible(past)) {
                        ++numbers;
                        EXPECT_LE(Distance(m_scene.At(beside.x, beside.y), disc), 3) << "the count's disc";
                        EXPECT_LE(Distance(m_scene.At(past.x, past.y), tile), 3) << "the tile round the count";
                    }
                }
                continue;
            }
            for (HexCell* next : CellManager::Instance().GetCellsInRing(cell, 1)) EXPECT_FALSE(Fogged(next));
        }
        EXPECT_GE(numbers, 3) << "the counts round the open area are not drawn";
    }

    void StrikeHitsAndMisses() {
        HexCell* empty = DarkCell(&HexCell::IsEmptyMineCell);
        ASSERT_NE(empty, nullptr);
        ASSERT_TRUE(ui.ClickObject(empty->gameObject(), 1));
        EXPECT_TRUE(WaitMessage("Battle|Mine_Killer_Miss"));
        EXPECT_EQ(Mines(), 11);

        HexCell* mine = DarkCell(&HexCell::IsHaveMineCell);
        ASSERT_NE(mine, nullptr);
        ASSERT_TRUE(ui.ClickObject(mine->gameObject(), 1));
        EXPECT_TRUE(WaitMessage("Battle|Mine_Killer_Hit"));
        EXPECT_TRUE(ui.WaitUntil([&] { return Mines() == 10; }, "the struck mine to go", 600));
        EXPECT_FALSE(Fogged(mine));
        EXPECT_FALSE(mine->IsHaveMineCell()) << "the cell still counts the destroyed mine";
        EXPECT_FALSE(BattleManager::Instance().IsWinLose) << "ten mines are left to find";
    }

    void ScanOfAMineEndsTheSweep() {
        HexCell* mine = DarkCell(&HexCell::IsHaveMineCell);
        ASSERT_NE(mine, nullptr);
        ASSERT_TRUE(ui.ClickObject(mine->gameObject()));
        EXPECT_TRUE(WaitMessage("Battle|Mine_Killer_Fail"));
        EXPECT_FALSE(Fogged(mine));
        ASSERT_TRUE(ui.WaitUntil([] { return BattleManager::Instance().IsWinLose; }, "the sweep to end", 900));
        EXPECT_EQ(BattleManager::Instance().LosePlayer, opponent) << "the sweep ends won";
        Shot("_ended");
    }

    // The way into a minefield shows how a sweep is played: the rules in the game's language, readable,
    // over a count and the mine mark in their own colours.
    void GuideShows() {
        UIManager::Instance().StartTransition(TranslatedString::Get("Stage|main_stage_mine_1_Name")->ToString(), nullptr,
                                              nullptr, true, false, UITransition::MineGuideIndex, true, true);
        ASSERT_TRUE(ui.WaitVisible("PanelTransition/AnyKeyText"));
        Frames(60);
        Shot("_guide");
        EXPECT_EQ(ui.PlainText("PanelTransition/Guides/Guide2/Text"),
                  TranslatedString::Get("Battle|Mine_Killer_Guide")->ToString());
        EXPECT_GE(testing_support::CheckPanelTexts(m_full, "PanelTransition"), 3);
        const std::vector<Color32> discs = {{70, 150, 255, 255}, {255, 90, 70, 255}};
        const auto marks = ui.FindAll("PanelTransition/Guides/Guide2/Mark");
        ASSERT_EQ(marks.size(), discs.size());
        for (size_t i = 0; i < marks.size(); ++i) {
            const platform::Rect r = platform::RectTransform::Of(marks[i])->GetScreenRect();
            // Between the middle and the rim: on the disc, off the figure drawn on it.
            // (screen rectangles count up from the bottom, the frame's rows down from the top)
            const int x = static_cast<int>(r.xMin() + r.width * 0.85f);
            const int y = m_full.height() - 1 - static_cast<int>(r.yMin() + r.height * 0.5f);
            EXPECT_LE(Distance(m_full.At(x, y), discs[i]), 3) << "mark " << i << " at " << x << "," << y;
        }
    }

    // The end-turn button offers to end the sweep, and taking the offer ends it won.
    void EndTurnEndsTheSweep() {
        ASSERT_TRUE(ui.Click("PanelBattleInfo/BtnEndTurn"));
        const std::string question = TranslatedString::Get("Battle|End_Mine_Killer_Stage_Desc")->ToString();
        ASSERT_TRUE(ui.WaitUntil(
            [&] {
                platform::GameObject* label = ui.FindByText(question);
                return label && testing_support::UiDriver::IsVisible(label) && testing_support::UiDriver::IsSettled(label);
            },
            "the question", 120));
        Frames(60);
        Shot("_end");
        EXPECT_FALSE(BattleManager::Instance().IsWinLose) << "the sweep ended before the answer";
        ASSERT_TRUE(ui.ClickText(TranslatedString::Get("Battle|End_Mine_Killer_Stage")->ToString()));
        ASSERT_TRUE(ui.WaitUntil([] { return BattleManager::Instance().IsWinLose; }, "the sweep to end", 300));
        EXPECT_EQ(BattleManager::Instance().LosePlayer, opponent) << "the sweep ends won";
    }

    testing_support::UiDriver ui{900};
};

class MineStageChinese : public MineStage {
protected:
    std::string Language() const override { return "zh_CN"; }
};

#define MINE_STAGE_TEST(name, body)       \
    TEST_P(MineStage, name) { body(); } \
    TEST_P(MineStageChinese, name) { body(); }

MINE_STAGE_TEST(TheFieldOpensUnderFogWithItsMinesHidden, FieldOpensUnderFog)
MINE_STAGE_TEST(AScanOfAnEmptyCellOpensItsAreaAndTheCountsAroundIt, ScanOpensArea)
MINE_STAGE_TEST(AStrikeDestroysAHiddenMineAndAStrikeOnNothingMisses, StrikeHitsAndMisses)
MINE_STAGE_TEST(AScanThatFindsAMineSetsItOffAndEndsTheSweepWon, ScanOfAMineEndsTheSweep)
MINE_STAGE_TEST(TheWayInTellsHowASweepIsPlayed, GuideShows)
MINE_STAGE_TEST(EndTurnOffersToEndTheSweepWon, EndTurnEndsTheSweep)

const testing_support::WindowSize kSizes[] = {{1024, 768}, {1920, 1080}};
INSTANTIATE_TEST_SUITE_P(Sizes, MineStage, testing::ValuesIn(kSizes), SizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, MineStageChinese, testing::ValuesIn(kSizes), SizeName);

}  // namespace
}  // namespace startup_test
