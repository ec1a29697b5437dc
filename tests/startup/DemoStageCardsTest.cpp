// Every card of the demo stage's human deck played as a person plays it: the card is clicked in the
// hand, aimed at a cell with the pointer, paid for in the card-cost panel when it asks for hand
// cards, and played; then what its own text says is checked on the field, the side and the hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "cards/ECardFace.h"
#include "cards/UIBtnFlipMode.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/WorldEnhancementContainer.h"
#include "input/MouseManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Material.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "startup/DemoStageStart.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "units/Durable.h"
#include "units/Speed.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "support/WindowSizes.h"

namespace {

using testing_support::UiDriver;

enum class Aim { Enemy, Friend, EmptyCell, AnyCell, EnemyTwice };

// How the card reaches its face: as it is, turned over alone in flip mode, or turned over with a
// second copy by a sideways drag in flip mode (the multi-flip), both then released over the target.
enum class Flip { None, One, Many };

struct CardCase {
    const char* id;
    Aim aim;
    bool paysWithAHandCard = false;
    Flip flip = Flip::None;
    const char* back = nullptr;  // the card shown once turned over
};

class DemoStageHand : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        startup_test::StartDemoStage();
        ASSERT_TRUE(RunUntil([] { return startup_test::IsHumanPhase(); }, 3000)) << "no human phase";
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        testing_support::UiDriver opening;
        ASSERT_TRUE(startup_test::WaitForTheOpening(opening));
        human = PlayerManager::Instance().GetMainPlayer();
        startup_test::FindShipAndEnemy(human, ship, enemy);
        ASSERT_NE(ship, nullptr);
        ASSERT_NE(enemy, nullptr);
        // The random placement may leave the enemy out of sight: it is brought next to the ship.
        if (CellManager::GetDirectDistance(ship->Cell, enemy->Cell) > 1)
            for (HexCell* cell : CellManager::Instance().GetAllCellsSortingByNearerDistance(ship->Cell))
                if (CellManager::GetDirectDistance(cell, ship->Cell) == 1 && cell->IsEmpty()) {
                    enemy->ChangeCellInstantly(cell);
                    enemy->transform()->SetPosition(cell->transform()->position());
                    break;
                }
        Frames(5);
    }

    Card* InHand(const std::string& id) const {
        for (Card* card : human->Hand)
            if (card && card->ThisOneCard && card->ThisOneCard->ID == id) return card;
        return nullptr;
    }

    // The card in the hand, drawn from the draw pile when it lies there, else given as a new card.
    Card* Deal(const std::string& id) {
        if (Card* card = InHand(id)) return card;
        bool arrived = false;
        const bool inPile = std::any_of(human->DrawPile.begin(), human->DrawPile.end(),
                                        [&](const auto& record) { return record && record->ID == id; });
        if (inPile)
            human->DrawCardDirectlyIgnoringBandwidth(id, [&] { arrived = true; });
        else
            human->AddCardToHand(OneCard::Create(id, false), [&] { arrived = true; });
        EXPECT_TRUE(RunUntil([&] { return arrived; }, 600)) << id << " never reached the hand";
        return InHand(id);
    }

    // One more copy of the card in the hand, beside any already there.
    Card* DealAnother(const std::string& id) {
        std::vector<Card*> before;
        for (Card* held : human->Hand)
            if (held && held->ThisOneCard && held->ThisOneCard->ID == id) before.push_back(held);
        bool arrived = false;
        human->AddCardToHand(OneCard::Create(id, false), [&] { arrived = true; });
        EXPECT_TRUE(RunUntil([&] { return arrived; }, 600)) << "another " << id << " never reached the hand";
        for (Card* held : human->Hand)
            if (held && held->ThisOneCard && held->ThisOneCard->ID == id &&
                std::find(before.begin(), before.end(), held) == before.end())
                return held;
        return nullptr;
    }

    // The flip-mode button beside the hand, clicked as a player clicks it.
    bool TurnFlipModeOn() {
        UIBtnFlipMode* button = UIBtnFlipMode::Instance();
        if (!button) return false;
        EXPECT_TRUE(button->IsInteractable) << "the flip-mode button is greyed out in the play phase";
        if (!ui.Click(button->gameObject())) return false;
        return UIBtnFlipMode::IsInFlipModeNow();
    }

    bool TurnedOver(const Card* card) const { return card->CardFace == ECardFace::Back && !card->IsFlipping; }

    bool Settled() const {
        for (Card* card : human->Hand)
            if (!card || !UiDriver::IsVisible(card->gameObject()) ||
                card->BG->transform()->localPosition().Magnitude() > 0.01f)
                return false;
        return !human->Hand.empty();
    }

    // A cell the selected card marks and the pointer reaches past the interface.
    HexCell* MarkedCell(bool empty) {
        for (auto& [coordinates, cell] : *CellManager::Instance().AllCells)
            if (cell && cell->IsCanPlayCardAtThisCell() && (!empty || cell->IsEmpty()) && ui.PointAt(cell->gameObject()) &&
                !MouseManager::Instance().RaycastFirstUI())
                return cell;
        return nullptr;
    }

    // Hand cards overlap and slide while the hand is laid out again: the pointer goes to a part of
    // the card no neighbour covers, once there is one.
    bool ClickCard(Card* card, int button = 0) {
        bool clicked = false;
        RunUntil([&] { return clicked = TryClickCard(card, button); }, 120);
        if (!clicked) {
            auto* rect = platform::RectTransform::Of(card->RaycastTargetImage->gameObject());
            const platform::Rect area = rect->GetScreenRect();
            platform::GameObject* top = ui.ObjectAt(area.center());
            ADD_FAILURE() << "no part of " << card->ThisOneCard->ID << " takes the pointer; its area " << area.x << ","
                          << area.y << " " << area.width << "x" << area.height << " shows "
                          << (top ? UiDriver::PathOf(top) : std::string("nothing")) << "; hand of " << human->Hand.size()
                          << ", state " << human->PlayerStateID;
        }
        return clicked;
    }
    bool TryClickCard(Card* card, int button) {
        const std::optional<platform::Vector2> at = PointOn(card);
        if (!at) return false;
        ui.MoveTo(*at);
        ui.Press(button);
        ui.Release(button);
        return true;
    }
    // A point of the card where the pointer finds the card itself, if there is one.
    std::optional<platform::Vector2> PointOn(const Card* card) const {
        platform::Canvas::ForceUpdateCanvases();
        // The card takes the pointer through its ray-cast picture, which moves with its face.
        auto* rect = platform::RectTransform::Of(card->RaycastTargetImage ? card->RaycastTargetImage->gameObject()
                                                                          : card->gameObject());
        if (!rect) return std::nullopt;
        const platform::Rect area = rect->GetScreenRect();
        for (float fx : {0.5f, 0.25f, 0.75f, 0.1f, 0.9f})
            for (float fy : {0.5f, 0.8f, 0.2f, 0.95f, 0.05f, 0.02f, 0.98f}) {
                platform::Vector2 at{area.x + area.width * fx, area.y + area.height * fy};
                platform::GameObject* top = ui.ObjectAt(at);
                for (platform::Transform* t = top ? top->transform() : nullptr; t; t = t->parent())
                    if (t == card->transform()) return at;
            }
        return std::nullopt;
    }

    static int Durability(const Unit* unit) {
        if (!unit || unit->IsDead()) return 0;
        return (unit->Health ? unit->Health->GetValue() : 0) + (unit->Shield ? unit->Shield->GetValue() : 0);
    }

    // The first number of the card's shown text: what a damage card says it deals.
    static int NumberInText(const Card* card) {
        std::smatch m;
        const std::string text = card->Desc->GetParsedText();
        return std::regex_search(text, m, std::regex("(\\d+)")) ? std::stoi(m[1]) : -1;
    }

    Player* human = nullptr;
    Unit* ship = nullptr;
    Unit* enemy = nullptr;
    UiDriver ui;
};

class DemoStageCards : public DemoStageHand, public ::testing::WithParamInterface<CardCase> {};

struct Before {
    int enemy = 0, shipDurability = 0, shipShield = 0, shipSpeed = 0, shortBandwidth = 0, lasers = 0;
    std::size_t units = 0;
    std::vector<std::string> handIds;
};

TEST_P(DemoStageCards, PlayedThroughTheInterfaceDoesWhatItsTextSays) {
    const CardCase& c = GetParam();
    const std::string id = c.id;
    // A hand card to pay with, and room for it.
    if (c.paysWithAHandCard) {
        ASSERT_NE(Deal("main_card_shield_1"), nullptr);
    }
    if (id == "main_card_repair_2" || id == "main_card_salvage_1") ship->Health->SetValue(ship->Health->GetValue() - 6);
    if (id == "main_card_103") {
        // Two more cards: once it has left, the last is exhausted and the one before it changes its face.
        ASSERT_NE(Deal("main_card_laser_1"), nullptr);
        ASSERT_NE(Deal("main_card_thrust_1"), nullptr);
    }
    Card* card = Deal(id);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Settled(); }, 600)) << "the hand never came to rest";

    Before before;
    before.enemy = Durability(enemy);
    before.shipDurability = Durability(ship);
    before.shipShield = ship->Shield ? ship->Shield->GetValue() : 0;
    before.shipSpeed = ship->UnitSpeed ? ship->UnitSpeed->GetValue() : 0;
    before.shortBandwidth = human->ShortBandwidth;
    before.units = UnitManager::Instance().AllUnits.size();
    for (Card* held : human->Hand) before.handIds.push_back(held->ThisOneCard->ID);
    before.lasers = static_cast<int>(std::count(before.handIds.begin(), before.handIds.end(), "main_card_laser_1"));
    std::shared_ptr<OneCard> record = card->ThisOneCard;
    // The card itself leaves the hand first: the rightmost card left is the one before it.
    const std::string rightmost =
        before.handIds.size() >= 2 && before.handIds.back() == id ? before.handIds[before.handIds.size() - 2]
                                                                   : before.handIds.back();

    // Select: a click, or in flip mode a press that turns the card over and selects it.
    Card* second = nullptr;
    if (c.flip == Flip::None) {
        ASSERT_TRUE(ClickCard(card));
        ASSERT_EQ(human->SelectedCardInHand, std::vector<Card*>{card});
    } else {
        if (c.flip == Flip::Many) {
            second = DealAnother(id);
            ASSERT_NE(second, nullptr);
            ASSERT_TRUE(RunUntil([&] { return Settled(); }, 600)) << "the hand never came to rest";
        }
        ASSERT_TRUE(TurnFlipModeOn()) << "the flip-mode button did not switch flip mode on";
        std::optional<platform::Vector2> from;
        if (c.flip == Flip::One) {
            ASSERT_TRUE(ClickCard(card));
        } else {
            from = PointOn(card);
            ASSERT_TRUE(from.has_value());
            ui.MoveTo(*from);
            ui.Press(0);
        }
        ASSERT_TRUE(RunUntil([&] { return TurnedOver(card); }, 300)) << "the card never turned over";
        ASSERT_EQ(card->ConfigLine->ID, c.back);
        ASSERT_EQ(human->SelectedCardInHand, std::vector<Card*>{card});
        if (c.flip == Flip::Many) {
            // Still holding the button: sideways first, so the drag opens the multi-select mode, then
            // onto the second copy, which turns over and joins the selection.
            std::optional<platform::Vector2> onto = PointOn(second);
            ASSERT_TRUE(onto.has_value()) << "the second copy is out of the pointer's reach";
            platform::Vector2 at = *from;
            const float step = onto->x > at.x ? 6.0f : -6.0f;
            while (std::abs(onto->x - at.x) > 6.0f) {
                at.x += step;
                ui.MoveTo(at);
            }
            ui.MoveTo(*onto);
            ASSERT_TRUE(human->IsOpenMultiSelectCardMode) << "the sideways drag did not open the multi-select mode";
            ASSERT_TRUE(RunUntil([&] { return TurnedOver(second); }, 300)) << "the second copy never turned over";
            EXPECT_EQ(second->ConfigLine->ID, c.back);
            ASSERT_EQ(human->SelectedCardInHand, (std::vector<Card*>{card, second}));
        }
    }
    const int said = NumberInText(card);

    // Aim.
    HexCell* target = nullptr;
    switch (c.aim) {
    case Aim::Enemy:
    case Aim::EnemyTwice: target = enemy->Cell; break;
    case Aim::Friend: target = ship->Cell; break;
    case Aim::EmptyCell: target = MarkedCell(true); break;
    case Aim::AnyCell: target = MarkedCell(false); break;
    }
    ASSERT_NE(target, nullptr) << "the card marks no cell to aim at";
    ASSERT_TRUE(target->IsCanPlayCardAtThisCell()) << "the card does not mark its target";
    if (c.flip == Flip::Many) {
        // The held drag is let go over the target: both cards are played there.
        ASSERT_TRUE(ui.PointAt(target->gameObject()));
        ui.Hold(3);
        ui.Release(0);
    } else {
        ASSERT_TRUE(ui.ClickObject(target->gameObject()));
    }
    if (c.aim == Aim::EnemyTwice) {
        // The first pick runs the first effect; the card stays for the second.
        ASSERT_TRUE(RunUntil([&] { return Durability(enemy) < before.enemy || enemy->IsDead(); }, 600));
        EXPECT_NE(InHand(id), nullptr) << "the card left the hand before its last target";
        if (!enemy->IsDead()) {
            ASSERT_TRUE(ui.ClickObject(enemy->Cell->gameObject()));
        }
    }

    // Pay.
    std::string paidId;
    if (c.paysWithAHandCard) {
        ASSERT_TRUE(ui.WaitVisible("PanelCardCost/Content")) << "no card-cost panel";
        Card* payment = InHand("main_card_shield_1");
        ASSERT_NE(payment, nullptr);
        paidId = payment->ThisOneCard->ID;
        ASSERT_TRUE(ClickCard(payment)) << "the card to pay with is out of the pointer's reach";
        ASSERT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node"));
        ASSERT_TRUE(ui.ClickText("OK"));
    }

    // Play: the card leaves the hand once its effects have run.
    ASSERT_TRUE(RunUntil([&] { return !InHand(id); }, 900))
        << id << " was never played";
    const int copies = c.flip == Flip::Many ? 2 : 1;
    Frames(60);

    auto inPile = [&](const Player::OneCardList& pile, const std::string& cardId) {
        return std::any_of(pile.begin(), pile.end(), [&](const auto& r) { return r && r->ID == cardId; });
    };
    const std::string played = c.back ? c.back : id;
    if (c.flip != Flip::None) {
        // A card played face down is back to its own face as it leaves the hand.
        const auto ownCopies = std::count_if(human->DiscardPile.begin(), human->DiscardPile.end(),
                                             [&](const auto& r) { return r && r->ID == id; });
        EXPECT_GE(ownCopies, copies) << "the played cards are not in the discard pile as " << id;
        EXPECT_FALSE(inPile(human->DiscardPile, played));
    }
    if (played == "main_card_laser_1" || played == "main_card_missile_2" || played == "main_card_torpedo_3" ||
        played == "main_card_104" || played == "main_card_106") {
        EXPECT_EQ(before.enemy - Durability(enemy), std::min(copies * said, before.enemy))
            << copies << " played, each saying " << said;
    } else if (played == "main_card_100" || played == "main_card_101") {
        EXPECT_EQ(before.enemy - Durability(enemy), std::min(2 * said, before.enemy)) << "two shots of " << said;
    } else if (played == "main_card_shield_1") {
        EXPECT_EQ(ship->Shield->GetValue() - before.shipShield, 4);
    } else if (played == "main_card_105") {
        EXPECT_EQ(ship->Shield->GetValue() - before.shipShield, 3);
        int phased = 0;
        std::string seen;
        for (auto* renderer : ship->gameObject()->GetComponentsInChildren<platform::MeshRenderer>()) {
            const platform::Material* material = renderer->sharedMaterial();
            seen += (material ? material->name() : std::string("none")) + " ";
            phased += material && material->name() == "main_mat_phase";
        }
        // Only parts drawn with a mesh take a material; a ship drawn otherwise shows no shimmer.
        if (!seen.empty()) {
            EXPECT_GT(phased, 0) << "the ship shows no phase shimmer; its materials: " << seen;
        }
    } else if (played == "main_card_thrust_1") {
        EXPECT_EQ(ship->UnitSpeed->GetValue() - before.shipSpeed, 1);
    } else if (played == "main_card_repair_2" || played == "main_card_salvage_1") {
        EXPECT_EQ(Durability(ship) - before.shipDurability, 5);
    } else if (played == "main_card_scan_1" || played == "main_card_flare_1") {
        for (HexCell* cell : CellManager::Instance().GetAllCellsSortingByNearerDistance(target))
            if (CellManager::GetDirectDistance(cell, target) <= 2) {
                EXPECT_FALSE(cell->IsCoveredByFog(human)) << "a cell within 2 is still fogged";
            }
    } else if (played == "main_card_ship_1" || played == "main_card_frigate_2") {
        const std::string unitId = played == "main_card_ship_1" ? "main_unit_ship_1" : "main_unit_frigate_2";
        ASSERT_NE(target->GetUnit(), nullptr);
        EXPECT_EQ(target->GetUnit()->ConfigLine->ID, unitId);
        EXPECT_EQ(target->GetUnit()->Owner, human);
    } else if (played == "main_card_overload_2") {
        // 2 of its own, 1 from the relay uplink the profession starts with.
        EXPECT_EQ(human->ShortBandwidth - before.shortBandwidth, 3);
    } else if (played == "main_card_102") {
        EXPECT_EQ(human->ShortBandwidth - before.shortBandwidth, 4) << "3 of its own and 1 from the relay";
        EXPECT_TRUE(inPile(human->ExhaustPile, paidId)) << "the chosen card was not exhausted";
    } else if (played == "main_card_103") {
        EXPECT_EQ(human->ShortBandwidth - before.shortBandwidth, 3) << "2 of its own and 1 from the relay";
        EXPECT_TRUE(inPile(human->ExhaustPile, rightmost)) << "the rightmost card was not exhausted";
        ASSERT_FALSE(human->Hand.empty());
        EXPECT_EQ(human->Hand.back()->BGImage->material(), "main_mat_holo");
    } else if (played == "main_card_torpedo_3") {
        // checked with the damage above
    } else if (played == "main_card_uplink_1") {
        const auto lasers = std::count_if(human->Hand.begin(), human->Hand.end(), [](Card* held) {
            return held->ThisOneCard->ID == "main_card_laser_1";
        });
        EXPECT_EQ(lasers, before.lasers + 2);
    } else if (played == "main_card_jammer_1") {
        EXPECT_EQ(human->WorldEnhancementContainer->GetWorldEnhancementStacks("main_we_jammer"), 1);
    } else if (played == "main_card_beacon_1") {
        EXPECT_EQ(ship->GetBuffStacks("main_buff_beacon"), 1);
    } else if (played == "main_card_push_1") {
        EXPECT_NE(enemy->Cell, target) << "the enemy was not pushed";
        EXPECT_LE(CellManager::GetDirectDistance(enemy->Cell, target), 2);
    } else {
        ADD_FAILURE() << "no check for " << played;
    }
    if (c.paysWithAHandCard && played == "main_card_torpedo_3") {
        EXPECT_TRUE(inPile(human->DiscardPile, paidId)) << "the chosen card was not discarded";
    }
    if (played == "main_card_104") {
        EXPECT_FALSE(inPile(human->DiscardPile, id)) << "an annihilated card leaves the game";
        EXPECT_FALSE(inPile(human->ExhaustPile, id));
        EXPECT_FALSE(inPile(human->DrawPile, id));
    }
}

// The demo stage's human deck, every card once, and the backs of the flipping ones: turned over
// alone, and two copies turned over together.
INSTANTIATE_TEST_SUITE_P(
    Shipped, DemoStageCards,
    ::testing::Values(CardCase{"main_card_ship_1", Aim::EmptyCell}, CardCase{"main_card_laser_1", Aim::Enemy},
                      CardCase{"main_card_uplink_1", Aim::AnyCell}, CardCase{"main_card_shield_1", Aim::Friend},
                      CardCase{"main_card_thrust_1", Aim::Friend}, CardCase{"main_card_scan_1", Aim::AnyCell},
                      CardCase{"main_card_missile_2", Aim::Enemy}, CardCase{"main_card_repair_2", Aim::Friend},
                      CardCase{"main_card_overload_2", Aim::AnyCell}, CardCase{"main_card_frigate_2", Aim::EmptyCell},
                      CardCase{"main_card_torpedo_3", Aim::Enemy, true}, CardCase{"main_card_jammer_1", Aim::AnyCell},
                      CardCase{"main_card_beacon_1", Aim::Friend}, CardCase{"main_card_push_1", Aim::Enemy},
                      CardCase{"main_card_100", Aim::Enemy}, CardCase{"main_card_101", Aim::EnemyTwice},
                      CardCase{"main_card_102", Aim::AnyCell, true}, CardCase{"main_card_103", Aim::AnyCell},
                      CardCase{"main_card_104", Aim::Enemy}, CardCase{"main_card_105", Aim::Friend},
                      CardCase{"main_card_flare_1", Aim::AnyCell}, CardCase{"main_card_salvage_1", Aim::Friend},
                      CardCase{"main_card_105", Aim::Enemy, false, Flip::One, "main_card_106"},
                      CardCase{"main_card_scan_1", Aim::Friend, false, Flip::One, "main_card_thrust_1"},
                      CardCase{"main_card_105", Aim::Enemy, false, Flip::Many, "main_card_106"}),
    [](const auto& info) {
        std::string name = std::string(info.param.id).substr(std::string("main_card_").size());
        std::replace(name.begin(), name.end(), '_', 'x');
        const char* kind = info.param.flip == Flip::None ? "Card" : info.param.flip == Flip::One ? "Flipped" : "MultiFlipped";
        return kind + name;
    });

// The right button is the cancel key, whatever lies under it: pressed on a selected hand card it
// drops the selection and turns nothing over, and a second left click on the selected card keeps it
// selected once.
TEST_F(DemoStageHand, TheRightButtonOnASelectedCardCancelsAndASecondClickKeepsOneSelection) {
    Card* card = Deal("main_card_105");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Settled(); }, 600)) << "the hand never came to rest";
    ASSERT_TRUE(ClickCard(card));
    Frames(2);
    ASSERT_TRUE(ClickCard(card));
    Frames(2);
    EXPECT_EQ(human->SelectedCardInHand, std::vector<Card*>{card});
    ASSERT_TRUE(ClickCard(card, 1));
    Frames(30);
    EXPECT_TRUE(human->SelectedCardInHand.empty());
    EXPECT_EQ(card->CardFace, ECardFace::Front);
    EXPECT_EQ(card->ConfigLine->ID, "main_card_105");
}

using testing_support::WindowSize;

class DemoStageCardCost : public DemoStageHand, public ::testing::WithParamInterface<WindowSize> {};

// A full hand while a card's hand-card cost is chosen: every other card lies inside the screen where
// the pointer finds it, and a click on one flies it into the panel, which then asks.
TEST_P(DemoStageCardCost, EveryCardToPayWithIsWithinReachAndAClickPutsItInThePanel) {
    const auto [width, height] = GetParam();
    platform::Screen::SetWindowSize(width, height);
    for (const char* id : {"main_card_shield_1", "main_card_laser_1", "main_card_thrust_1", "main_card_scan_1",
                           "main_card_repair_2", "main_card_missile_2", "main_card_uplink_1"})
        ASSERT_NE(Deal(id), nullptr) << id;
    Card* card = Deal("main_card_102");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Settled(); }, 600)) << "the hand never came to rest";
    ASSERT_TRUE(ClickCard(card));
    HexCell* target = MarkedCell(false);
    ASSERT_NE(target, nullptr) << "the card marks no cell to aim at";
    ASSERT_TRUE(ui.ClickObject(target->gameObject()));
    ASSERT_TRUE(ui.WaitVisible("PanelCardCost/Content")) << "no card-cost panel";
    Frames(30);

    const platform::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    Card* payment = nullptr;
    for (Card* other : human->Hand) {
        if (other == card) continue;
        const std::string& id = other->ThisOneCard->ID;
        const platform::Rect area =
            platform::RectTransform::Of(other->RaycastTargetImage->gameObject())->GetScreenRect();
        EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.xMax() <= screen.width && area.yMax() <= screen.height)
            << id << " lies at " << area.x << "," << area.y << " " << area.width << "x" << area.height;
        const std::optional<platform::Vector2> at = PointOn(other);
        EXPECT_TRUE(at.has_value()) << "the pointer cannot reach " << id;
        if (at && !payment) payment = other;
    }
    ASSERT_NE(payment, nullptr);
    ASSERT_TRUE(TryClickCard(payment, 0));
    ASSERT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node")) << "the filled panel never asked";
    platform::GameObject* container = ui.Find("PanelCardCost/Content/CardContainer");
    ASSERT_NE(container, nullptr);
    const platform::Rect slot = platform::RectTransform::Of(container)->GetScreenRect();
    const platform::Rect flown = platform::RectTransform::Of(payment->BG->gameObject())->GetScreenRect();
    EXPECT_TRUE(slot.Contains(flown.center())) << "the paid card is not in the panel's container";
    ASSERT_TRUE(ui.ClickText("OK"));
    ASSERT_TRUE(RunUntil([&] { return !InHand("main_card_102") && !InHand(payment->ThisOneCard->ID); }, 900))
        << "the card was never paid for and played";
}

INSTANTIATE_TEST_SUITE_P(Windows, DemoStageCardCost, ::testing::Values(WindowSize{1024, 768}, WindowSize{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
