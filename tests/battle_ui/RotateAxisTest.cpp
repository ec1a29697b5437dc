// The rotate-axis overlay as the player uses it: it follows the target cell, its buttons turn the
// cast axis through the mouse wheel's event, OK and Cancel answer the card play once.
#include <gtest/gtest.h>

#include <vector>

#include "battle/UIRotateAxisArea.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "data/records/OneCard.h"
#include "input/MouseManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "BattleUiFixture.h"

namespace {

using platform::GameObject;

// Drives the overlay through simulated clicks and direct calls, then reads the outcome from the
// player's cast axis, the overlay's visibility and the recorded answers. Open passes a callback
// that appends each answer to a vector, so a test can tell no answer, one answer and a repeated
// answer apart. That vector is not cleared between two openings in one test, so a later check of
// its size still counts the earlier opening.
class RotateAxis : public testing_support::BattleUiFixture {
protected:
    void SetUp() override {
        BattleUiFixture::SetUp();
        AddCameras();

        human = MakeSide(EPlayerOwnership::Player);
        human->SubscribeEvents();
        // A known start makes the expected turns exact: from 0, one clockwise click gives 1 and
        // one counter-clockwise click wraps round to 5.
        human->SetCastAxis(0);
        MouseManager::Instance().IsOpenMouseScrollWheel = true;
        cell = GameObject::Create("Cell")->AddComponent<HexCell>();
        cell->transform()->SetPosition({1, 0, 1});
        area = UIRotateAxisArea::Instance;
        ASSERT_NE(area, nullptr);
    }
    Card* MakeCard(const std::string& id) {
        auto* card = GameObject::Create("Card")->AddComponent<Card>();
        card->ThisOneCard = std::make_shared<OneCard>();
        card->ThisOneCard->ID = id;
        card->Owner = human;
        return card;
    }
    void Open(Card* card) {
        area->Show(cell, card, [this](bool isOK) { answers.push_back(isOK); });
        ui.Frames(1);
    }

    static constexpr const char* kArea = "PanelBattleInfo/RotateAxisArea";
    static constexpr const char* kOK = "RotateAxisArea/Node/BtnRotateAxisOK";
    static constexpr const char* kCancel = "RotateAxisArea/Node/BtnRotateAxisCancel";
    static constexpr const char* kClockwise = "RotateAxisArea/Node/BtnRotateAxisClockwise";
    static constexpr const char* kCounterClockwise = "RotateAxisArea/Node/BtnRotateAxisCounterClockwise";

    Player* human = nullptr;
    HexCell* cell = nullptr;
    UIRotateAxisArea* area = nullptr;
    std::vector<bool> answers;
};

TEST_F(RotateAxis, StaysHiddenUntilACardAsksAndThenSitsOverTheTargetCell) {
    EXPECT_FALSE(ui.IsVisible(kArea));
    Open(MakeCard("card_strike"));
    EXPECT_TRUE(ui.IsVisible(kArea));
    auto onCell = UIManager::Instance().WorldPosToUICameraWorldPos(cell->Position());
    EXPECT_NEAR((area->Node->transform()->position() - onCell).Magnitude(), 0.0f, 1e-3f);

    // The cell moves without another Show call, so a match below means the overlay read the cell's
    // position again. The expected point has to be converted again too, because the old one
    // belongs to the first position.
    cell->transform()->SetPosition({-2, 0, 0});
    ui.Frames(1);
    onCell = UIManager::Instance().WorldPosToUICameraWorldPos(cell->Position());
    EXPECT_NEAR((area->Node->transform()->position() - onCell).Magnitude(), 0.0f, 1e-3f) << "it follows every frame";
}

TEST_F(RotateAxis, OKForTheGuideAirStrikeWaitsUntilTheAxisIsOne) {
    Open(MakeCard("main_card_new_guide_3_air_strike_guide"));
    // The click itself lands, yet at axis 0 the OK for this card neither answers nor closes. After
    // one clockwise turn the same button does both.
    ASSERT_TRUE(ui.Click(kOK));
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(ui.IsVisible(kArea));

    ASSERT_TRUE(ui.Click(kClockwise));
    EXPECT_EQ(human->GetCastAxis(), 1);
    ASSERT_TRUE(ui.Click(kOK));
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(ui.IsVisible(kArea));
    EXPECT_EQ(area->NowCard, nullptr);
    EXPECT_EQ(area->Center, nullptr);
}

TEST_F(RotateAxis, CancelAnswersFalseOnceAndClosesEvenForTheGuideCard) {
    Open(MakeCard("main_card_new_guide_3_air_strike_guide"));
    ASSERT_TRUE(ui.Click(kCancel));
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(ui.IsVisible(kArea));
    // These calls go straight to the area because its buttons are hidden by now.
    area->OK();
    area->Cancel();
    EXPECT_EQ(answers.size(), 1u) << "the answer is given once per opening";

    Open(MakeCard("card_strike"));
    area->Hide();
    // Hide closes without answering and also drops the pending callback, so the size stays at the
    // 1 left by the first opening.
    area->Cancel();
    EXPECT_EQ(answers.size(), 1u) << "a hidden overlay answers nothing";
}

TEST_F(RotateAxis, TheButtonsTurnTheAxisOnlyWhileTheWheelTurnsIt) {
    Open(MakeCard("card_strike"));
    int clicks = 0;
    UIBtnRotateAxis* turn = ui.Find(kCounterClockwise)->GetComponent<UIBtnRotateAxis>();
    turn->EventOnClick.AddListener([&] { ++clicks; });
    ASSERT_TRUE(ui.Click(kCounterClockwise));
    EXPECT_EQ(human->GetCastAxis(), 5);
    MouseManager::Instance().IsOpenMouseScrollWheel = false;
    // The click is still delivered. A second turn would have taken the axis from 5 to 4.
    ASSERT_TRUE(ui.Click(kCounterClockwise));
    EXPECT_EQ(human->GetCastAxis(), 5) << "with the wheel off only the click event runs";
    EXPECT_EQ(clicks, 2);
}

TEST_F(RotateAxis, TheAttentionEffectStartsAndStopsOnce) {
    UIBtnRotateAxis* turn = ui.Find(kClockwise)->GetComponent<UIBtnRotateAxis>();
    turn->ShowNotify(true);
    turn->ShowNotify(true);
    EXPECT_TRUE(turn->Notify->isPlaying());
    // Starts are not counted: one stop ends the effect even after two starts.
    turn->ShowNotify(false);
    EXPECT_FALSE(turn->Notify->isPlaying());
}

}  // namespace
