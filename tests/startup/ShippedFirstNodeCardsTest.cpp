// The first node's cards aimed by two clicks, the card and then a unit, where the shipped hand sits
// under the field: an enemy that came up beside the own pylon and the pylon itself stand just above
// the hand, where a lifted card would cover them. Each card plays there, or the game shows why not.
#include <gtest/gtest.h>

#include <string>

#include "app/Driver.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "data/TranslatedString.h"
#include "data/records/OneCard.h"
#include "input/MouseManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/RectTransform.h"
#include "support/WindowSizes.h"
#include "platform/engine/Transform.h"
#include "startup/DemoStageStart.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace {

using testing_support::UiDriver;

enum class Aim { EnemyBesidePylon, OwnPylon };
enum class Outcome { Plays, PaysAHandCardFirst, RefusedAsNoTarget };

struct AimCase {
    const char* card;
    Aim at;
    Outcome outcome;
};

class FirstNodeField : public testing_support::WorldFixture {
protected:
    void Start(int width = 0, int height = 0, const std::string& language = "en_US") {
        startup_test::StartDemoStage("main_stage_near_1", std::string(GAME_SOURCE_DIR) + "/gamedata/Data", language);
        ASSERT_TRUE(RunUntil([] { return startup_test::IsHumanPhase(); }, 3000));
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        ASSERT_TRUE(startup_test::WaitForTheOpening(ui));
        if (width > 0) {
            platform::Screen::SetResolution(width, height, false);
            ui.Frames(5);
            ASSERT_EQ(platform::Screen::width(), width);
        }
        human = PlayerManager::Instance().GetMainPlayer();
        pylon = Find(true);
        ASSERT_NE(pylon, nullptr);
        // The opponent's line frigate deployed next to the pylon, as its turn may bring it.
        HexCell* beside = nullptr;
        for (HexCell* cell : CellManager::Instance().GetAllCellsSortingByNearerDistance(pylon->Cell))
            if (!beside && CellManager::GetDirectDistance(cell, pylon->Cell) == 1 && cell->IsEmpty()) beside = cell;
        ASSERT_NE(beside, nullptr);
        UnitManager::Instance().CreateUnitAtCell("main_unit_frigate_2", beside, PlayerManager::Instance().GetOpponentPlayer(),
                                                 nullptr, nullptr, false, [&](Unit* unit) { enemy = unit; });
        ASSERT_TRUE(RunUntil([&] { return enemy != nullptr; }, 600));
    }
    Unit* Find(bool pylonOfTheHuman) const {
        for (Unit* unit : UnitManager::Instance().AllUnits)
            if (unit && !unit->IsDead() && unit->Owner == human && unit->ConfigLine &&
                MyBool::ToBool(unit->ConfigLine->IsPylon) == pylonOfTheHuman)
                return unit;
        return nullptr;
    }
    // The card of that row in the hand, come to rest in its slot, with a second card beside it.
    Card* Dealt(const std::string& id) {
        bool dealt = false;
        Card* card = startup_test::CardInHandOrDealt(human, id, dealt);
        startup_test::CardInHandOrDealt(human, "main_card_shield_1", dealt);
        EXPECT_TRUE(RunUntil([&] { return startup_test::IsBattleOpenForTheHuman(ui); }, 600));
        return card;
    }
    // The unit put on the free cell drawn nearest a spot just above the card, where the card, lifted
    // and grown under the pointer, would cover it.
    void PutJustAbove(Unit* on, Card* card) {
        const platform::Vector2 card_at = ui.ScreenCenter(card->gameObject());
        // Screen points count from the bottom left.
        const platform::Vector2 spot{card_at.x, card_at.y + 160};
        HexCell* above = nullptr;
        auto away = [&](HexCell* cell) {
            const platform::Vector2 d = Drawn(cell->gameObject()) - spot;
            return d.x * d.x + d.y * d.y;
        };
        for (auto& [coordinates, cell] : *CellManager::Instance().AllCells)
            if (cell && (cell->IsEmpty() || cell == on->Cell) && (!above || away(cell) < away(above))) above = cell;
        ASSERT_NE(above, nullptr);
        startup_test::PlaceAt(on, above);
        ui.Frames(2);
    }
    static platform::Vector2 Drawn(const platform::GameObject* go) {
        const platform::Vector3 at = platform::Camera::main()->WorldToScreenPoint(go->transform()->position());
        return {at.x, at.y};
    }
    bool InHand(const Card* card) const {
        return std::find(human->Hand.begin(), human->Hand.end(), card) != human->Hand.end();
    }

    UiDriver ui;
    Player* human = nullptr;
    Unit* pylon = nullptr;
    Unit* enemy = nullptr;
};

class ShippedFirstNodeCards : public FirstNodeField, public ::testing::WithParamInterface<AimCase> {
protected:
    void SetUp() override {
        FirstNodeField::SetUp();
        Start();
    }
};

TEST_P(ShippedFirstNodeCards, ClickedOnAUnitJustAboveTheHandItPlaysThereOrTellsWhyNot) {
    const AimCase aim = GetParam();
    Card* card = Dealt(aim.card);
    Unit* on = aim.at == Aim::OwnPylon ? pylon : enemy;
    PutJustAbove(on, card);
    const std::size_t discarded = human->DiscardPile.size() + human->ExhaustPile.size();

    ASSERT_TRUE(ui.Click(card->gameObject()));
    // The pointer rests on the card a moment, as a player's does, while it would lift and grow.
    ui.Frames(30);
    ASSERT_EQ(human->SelectedCardInHand, std::vector<Card*>{card});
    EXPECT_EQ(on->Cell->IsCanPlayCardAtThisCell(), aim.outcome != Outcome::RefusedAsNoTarget)
        << "the unit's cell is marked where the card cannot be played, or not where it can";
    // On its way from the card to the unit the pointer leaves the card: the unit takes the click.
    ASSERT_TRUE(ui.PointAt(on->gameObject()));
    ui.Frames(2);
    EXPECT_EQ(MouseManager::Instance().RaycastFirstUI(), nullptr) << "the aimed card still covers the unit";
    EXPECT_EQ(MouseManager::Instance().RaycastFirstCell(), on->Cell);
    ASSERT_TRUE(ui.ClickObject(on->gameObject()));

    switch (aim.outcome) {
    case Outcome::RefusedAsNoTarget:
        EXPECT_TRUE(RunUntil([&] { return UiDriver::IsVisible(ui.FindByText("Invalid target")); }, 30))
            << "the refusal is not shown";
        EXPECT_TRUE(InHand(card));
        return;
    case Outcome::PaysAHandCardFirst: {
        // The cost panel asks for one more hand card to discard; picked and confirmed, the card plays.
        ASSERT_TRUE(ui.WaitVisible("PanelCardCost"));
        EXPECT_NE(ui.FindByText(TranslatedString::Get("Card|Discard_X_Cards")->ToStringFormat(1)), nullptr);
        Card* other = nullptr;
        for (Card* c : human->Hand)
            if (c != card) other = c;
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(ui.Click(other->gameObject()));
        ASSERT_TRUE(ui.WaitVisible("UIQuestion/Panel/Node/ButtonContent/Btn1"));
        ASSERT_TRUE(ui.Click("UIQuestion/Panel/Node/ButtonContent/Btn1"));
        break;
    }
    case Outcome::Plays:
        break;
    }
    ASSERT_TRUE(RunUntil([&] { return !InHand(card); }, 600)) << "the card never left the hand";
    EXPECT_TRUE(RunUntil([&] { return human->DiscardPile.size() + human->ExhaustPile.size() > discarded; }, 600));
    EXPECT_TRUE(human->SelectedCardInHand.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, ShippedFirstNodeCards,
    ::testing::Values(AimCase{"main_card_laser_1", Aim::EnemyBesidePylon, Outcome::Plays},
                      AimCase{"main_card_torpedo_3", Aim::EnemyBesidePylon, Outcome::PaysAHandCardFirst},
                      AimCase{"main_card_frigate_2", Aim::EnemyBesidePylon, Outcome::RefusedAsNoTarget},
                      AimCase{"main_card_ship_1", Aim::OwnPylon, Outcome::RefusedAsNoTarget},
                      AimCase{"main_card_repair_2", Aim::OwnPylon, Outcome::Plays},
                      AimCase{"main_card_overload_2", Aim::OwnPylon, Outcome::Plays}),
    [](const auto& info) { return std::string(info.param.card).substr(10); });

// A card whose cast axis turns asks for OK at the target: at a cell just above the hand the answer
// stays on screen and off the cards, takes the click and plays the card.
class RotateAnswersAboveTheHand : public FirstNodeField,
                                  public ::testing::WithParamInterface<testing_support::WindowSize> {
protected:
    void SetUp() override {
        FirstNodeField::SetUp();
        // The wide screen plays in Chinese, so the answers read in the game's language.
        Start(GetParam().width, GetParam().height, GetParam().width > 1024 ? "zh_CN" : "en_US");
    }
};

TEST_P(RotateAnswersAboveTheHand, OKStaysOnScreenOffTheCardsAndPlaysTheSweep) {
    Card* sweep = Dealt("main_card_sweep_1");
    PutJustAbove(enemy, sweep);
    ASSERT_TRUE(ui.Click(sweep->gameObject()));
    ui.Frames(30);
    ASSERT_TRUE(enemy->Cell->IsCanPlayCardAtThisCell());
    ASSERT_TRUE(ui.ClickObject(enemy->gameObject()));
    const char* const ok = "RotateAxisArea/Node/BtnRotateAxisOK";
    ASSERT_TRUE(ui.WaitVisible(ok));
    EXPECT_EQ(ui.PlainText(ok), TranslatedString::Get("Menu|Sure")->ToString()) << "OK does not read in the game's language";
    for (const char* answer : {ok, "RotateAxisArea/Node/BtnRotateAxisCancel"}) {
        const platform::Rect at = platform::RectTransform::Of(ui.Find(answer))->GetScreenRect();
        EXPECT_GE(at.yMin(), 0.f) << answer;
        EXPECT_LE(at.yMax(), float(platform::Screen::height())) << answer;
        for (Card* card : human->Hand)
            EXPECT_FALSE(platform::RectTransform::Of(card->gameObject())->GetScreenRect().Overlaps(at))
                << answer << " lies on a hand card";
    }
    ASSERT_TRUE(ui.Click(ok));
    EXPECT_TRUE(RunUntil([&] { return !InHand(sweep); }, 600)) << "OK did not play the sweep";
}

INSTANTIATE_TEST_SUITE_P(Sizes, RotateAnswersAboveTheHand,
                         ::testing::Values(testing_support::WindowSize{1024, 768},
                                           testing_support::WindowSize{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
