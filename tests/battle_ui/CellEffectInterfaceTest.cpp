// Effect rows aimed at a cell or a unit that talk to the player: a billboard pinned on it, a question
// whose answer runs there and the guides on a unit's bars, played as the player sees them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleUiFixture.h"
#include "battlefield/HexCell.h"
#include "core/Factory.h"
#include "data/tables/UnitWeaponTables.h"
#include "data/ConfigManager.h"
#include "data/JsonStruct.h"
#include "data/MyFloat.h"
#include "data/MyString.h"
#include "data/cells/SimpleMessageInfo.h"
#include "data/cells/UIBillboardSet.h"
#include "data/cells/UIQuestionSet.h"
#include "data/tables/ConfigEffect.h"
#include "effects/Effect.h"
#include "effects/EffectManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/views/UIPopup.h"
#include "platform/views/UIPopupManager.h"
#include "platform/widgets/Label.h"
#include "ui/BillboardManager.h"
#include "ui/UIGuideInfo.h"
#include "units/BaseUnitBar.h"
#include "units/Unit.h"

namespace {

using Strings = std::vector<std::string>;

// Effect rows are built in code, registered in the effect table and played as coroutines on a cell
// or on a unit standing on it. The fixture provides the texts, both targets and the execution data
// that the steps share. Most tests run the same checks for both kinds of target, with row ids that
// carry the type so that they do not collide. The returned handle shows whether a step waits for
// the player or ends at once.
class CellEffectInterface : public testing_support::BattleUiFixture {
protected:
    void SetUp() override {
        BattleUiFixture::SetUp();
        AddCameras();
        AddTexts("Effect", {{"Beacon", "Relay beacon"},
                            {"Beacon_Desc", "Holds the line"},
                            {"Ask_Title", "A signal"},
                            {"Ask", "Answer the signal?"},
                            {"Take", "Take"},
                            {"Leave", "Leave"},
                            {"Taken", "Cargo taken"}});
        human = MakeSide(EPlayerOwnership::Player);
        platform::PoolManager::Get().RegisterTemplate("TestCell",
                                                      [](platform::GameObject& go) { go.AddComponent<HexCell>(); });
        cell = platform::PoolManager::Get().Spawn<HexCell>(Factory::MainPool, "TestCell", {1, 0, 1});
        opponent = MakeSide(EPlayerOwnership::Opponent);
        platform::PoolManager::Get().RegisterTemplate("TestUnit",
                                                      [](platform::GameObject& go) { go.AddComponent<Unit>(); });
        unit = platform::PoolManager::Get().Spawn<Unit>(Factory::MainPool, "TestUnit", {-1, 0, 1});
        // The unit belongs to the other side, while the human side casts the effects.
        unit->Owner = opponent;
        unit->Cell = cell;
        // The unit gets a row of its own, so a test can change its settings without touching a
        // table.
        unit->ConfigLine = std::make_shared<ItemConfigUnit>();
        exe = std::make_shared<EffectExecuteStruct>();
        exe->Binder = scene;
        exe->EffectsProgress = std::make_shared<std::vector<platform::RoutineHandle>>();
        exe->OriginalCaster = human;
        exe->AllEffectsCount = 1;
    }

    // Effects are created by id, so a row must be registered before it is played. The tests go on
    // filling the row after this call, which relies on the table holding the same object.
    static std::shared_ptr<ItemConfigEffect> Row(const std::string& id, const std::string& type = "Location") {
        auto row = std::make_shared<ItemConfigEffect>();
        row->ID = id;
        row->TargetType = MyString::From(type);
        ConfigManager::Instance().GetConfig<ConfigEffect>()->AddItemConfig(id, row);
        return row;
    }
    // The handle belongs to the coroutine started on the scene, so its end is the end of the
    // effect step.
    platform::RoutineHandle AtCell(const std::string& id) {
        auto effect = std::make_shared<Effect>(id, 1.0f);
        return scene->StartCoroutine(effect->Co_StartPlayEffectOnLocation(human, cell, exe, true));
    }
    platform::RoutineHandle OnUnit(const std::string& id) {
        auto effect = std::make_shared<Effect>(id, 1.0f);
        return scene->StartCoroutine(effect->Co_StartPlayEffectOnUnit(human, unit->Pointer, exe, true));
    }
    platform::RoutineHandle At(bool onUnit, const std::string& id) { return onUnit ? OnUnit(id) : AtCell(id); }
    platform::Transform* Anchor(bool onUnit) const { return onUnit ? unit->transform() : cell->transform(); }
    // Takes the first label of each active popup and passes over popups that have none.
    static Strings Messages() {
        Strings texts;
        for (platform::UIPopup* pop : platform::UIPopupManager::Active())
            if (!pop->labels().empty()) texts.push_back(pop->labels().front()->text());
        return texts;
    }

    Player* human = nullptr;
    Player* opponent = nullptr;
    HexCell* cell = nullptr;
    Unit* unit = nullptr;
    std::shared_ptr<EffectExecuteStruct> exe;
};

TEST_F(CellEffectInterface, ABillboardShownOnACellOrAUnitAppearsOverItAndItsHideRemovesIt) {
    for (bool onUnit : {false, true}) {
        SCOPED_TRACE(onUnit ? "unit" : "cell");
        const std::string type = onUnit ? "Unit" : "Location";
        auto show = Row("show" + type, type);
        // The title and the description are given as keys into the "Effect" texts added in SetUp,
        // so the board is found by the resolved "Relay beacon".
        show->ShowBillboard = UIBillboardSet::__Create(
            JsonStruct::Parse("[\"\", \"Effect|Beacon\", \"Effect|Beacon_Desc\", \"RightDown\"]"));
        auto hide = Row("hide" + type, type);
        hide->HideBillboard = MyBool::From(true);

        auto step = At(onUnit, show->ID);
        // Checked before a frame runs: the step must already be over, although the board itself
        // may take some frames to appear.
        EXPECT_FALSE(step.IsRunning()) << "showing does not wait";
        ASSERT_TRUE(ui.WaitUntil(
            [&] {
                platform::GameObject* board = ui.FindByText("Relay beacon");
                // Finding the text is not enough, as the object may exist while it is still
                // hidden.
                return board && testing_support::UiDriver::IsVisible(board);
            },
            "the billboard"));
        EXPECT_NE(ui.FindByText("Holds the line"), nullptr);
        EXPECT_TRUE(BillboardManager::Instance().IsTargetBindedWithBillboard(Anchor(onUnit)));

        // The hide row does not name the row that showed the board; the target they share is what
        // connects them.
        At(onUnit, hide->ID);
        ui.Frames(2);
        EXPECT_FALSE(BillboardManager::Instance().IsTargetBindedWithBillboard(Anchor(onUnit)));
        platform::GameObject* left = ui.FindByText("Relay beacon");
        // The object may be gone or merely hidden after removal; both count as removed for the
        // player.
        EXPECT_TRUE(!left || !testing_support::UiDriver::IsVisible(left));
    }
}

TEST_F(CellEffectInterface, AQuestionAtACellOrOnAUnitShowsNoTitleAndItsAnswerRunsThere) {
    for (bool onUnit : {false, true}) {
        SCOPED_TRACE(onUnit ? "unit" : "cell");
        // Clears the message left by the cell pass, which would otherwise be counted in the unit
        // pass.
        platform::UIPopupManager::HideAll(true);
        const std::string type = onUnit ? "Unit" : "Location";
        auto ask = Row("ask" + type, type);
        // The two inner lists pair up by position: "Take" leads to the row "takeLocation" or
        // "takeUnit", while "Leave" names no row.
        ask->ShowQuestion = UIQuestionSet::__Create(JsonStruct::Parse(
            "[\"Effect|Ask_Title\", \"\", \"Effect|Ask\", [\"Effect|Take\", \"Effect|Leave\"], [\"take" + type +
            "\", \"\"]]"));
        // The answer is aimed at the same kind of target, so it runs only where the question was.
        auto take = Row("take" + type, type);
        take->ShowSimpleMessage = SimpleMessageInfo::__Create(JsonStruct::Parse("[\"Effect|Taken\", 30]"));

        auto step = At(onUnit, ask->ID);
        ASSERT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node", 40));
        EXPECT_NE(ui.Text("UIQuestion/Panel/Node/Title"), "A signal") << "the row's title is not shown here";
        EXPECT_EQ(ui.Text("UIQuestion/Panel/Node/Desc"), "Answer the signal?");
        EXPECT_TRUE(step.IsRunning()) << "the step waits for an answer";
        ASSERT_TRUE(ui.ClickText("Leave"));
        ASSERT_TRUE(ui.WaitUntil([&] { return !step.IsRunning(); }, "the step ends after an empty answer"));
        // No message may appear here, which shows that leaving did not run the other answer's row.
        EXPECT_TRUE(Messages().empty());

        // The same row is asked a second time, so the first answer must not have used it up.
        step = At(onUnit, ask->ID);
        ASSERT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node", 40));
        ASSERT_TRUE(ui.ClickText("Take"));
        ASSERT_TRUE(ui.WaitUntil([&] { return !step.IsRunning(); }, "the step ends after the answer"));
        // Exactly one message: the chosen row ran, ran once, and found a target of its own type.
        EXPECT_EQ(Messages(), (Strings{"Cargo taken"}));
    }
}

TEST_F(CellEffectInterface, AGuideIsPinnedOnlyOnABarTheUnitHas) {
    auto* barGo = platform::GameObject::Create("PropertyBar");
    barGo->transform()->SetParent(cell->transform());
    // The unit gets a property bar and the setting that goes with it, and nothing for command
    // points.
    unit->UIPropertyBar = barGo->AddComponent<BaseUnitBar>();
    unit->ConfigLine->IsHavePropertyBar = MyBool::From(true);
    auto guides = Row("guides", "Unit");
    // Both guides are requested in one row, so a guide without a place must be skipped without
    // stopping the other.
    guides->ShowGuideRankInfo = MyBool::From(true);
    guides->ShowGuideCPInfo = MyBool::From(true);  // the unit has no command points

    auto step = OnUnit("guides");
    EXPECT_FALSE(step.IsRunning()) << "a guide does not wait";
    std::vector<std::string> pinned;
    // A pinned guide is a child of the bar, so searching below the bar finds it. No frame has run
    // since the step, so pinning has to happen at once.
    for (UIGuideInfo* guide : barGo->GetComponentsInChildren<UIGuideInfo>())
        pinned.push_back(guide->EventName);
    EXPECT_EQ(pinned, Strings{"OnPlayerReadGuideRankInfo"});
}

}  // namespace
