// A tech effect's card picks played as a player would on the card panel: each pick takes the one
// card clicked (into the deck, out of it, sold, into the box or out of it), and the card for the
// next run refuses the same id twice while the deck holds another and stores a copy of its own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CostPair.h"
#include "TechRunRecord.h"

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "campaign/StrategyManager.h"
#include "campaign/TechEffect.h"
#include "cards/Card.h"
#include "cards/UIPanelShowCards.h"
#include "core/AppRoot.h"
#include "data/ConfigManager.h"
#include "data/LocalizationManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/records/OneCard.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIPanelESC.h"
#include "input/CancelKeyManager.h"
#include "input/InputManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "presentation/MainScene.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "support/HostRoot.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "ui/UIManager.h"
#include "ui/UITemplates.h"

namespace {

using Strings = std::vector<std::string>;
// Serves both as the panel's name in the UI manager and as the first part of the paths to its
// children.
constexpr const char* kPickPanel = "PanelShowCards";

// Builds the real interface, with texts, a profession and input handling, so that a test can
// trigger an effect, wait for the card panel and click a card. Results are read from the run's
// deck and gold and from the profile's box.
class TechCardPick : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // At 0.05 s a frame, the waits of ten frames in the tests let half a second pass.
        SetDelta(0.05f);
        auto* sceneGo = platform::GameObject::Create("MainScene");
        // The object stays inactive until the component is stored as the host, so nothing that
        // runs on activation finds the host unset.
        sceneGo->SetActive(false);
        m_root.Host = sceneGo->AddComponent<MainScene>();
        sceneGo->SetActive(true);
        AppRoot::Register(&m_root);
        UITemplates::BuildInterface();
        auto& texts = LocalizationManager::Instance();
        texts.CurrentLanguage = "en_US";
        // Holds the texts the picks display. Tests compare titles with these strings and find the
        // refusal by its text, so a change here has to be made in the tests too.
        LocalizationManager::CategoryEntry menu;
        menu.name = "Menu";
        for (auto [key, text] : {std::pair{"Select_One_Card", "Choose a card to add"},
                                 std::pair{"Remove_One_Card", "Choose a card to remove"},
                                 std::pair{"Sell_One_Card", "Choose a card to sell"},
                                 std::pair{"Put_One_Card_Into_Box", "Choose a card for the box"},
                                 std::pair{"Put_One_Card_Out_Box", "Choose a card from the box"},
                                 std::pair{"Select_One_Card_To_Bring_To_Next_Game", "Choose a card for the next run"},
                                 std::pair{"Dont_Select_Same_Type_Card_Twice", "Not the same card twice"}})
            menu.texts.Set(key, text);
        texts.TextDict.push_back(std::move(menu));
        run.Open();
        auto profession = std::make_shared<ItemConfigProfession>();
        profession->ID = "pro_a";
        // These two ids are the whole pool for the picks that draw from the player's professions.
        profession->PrimaryCardSet = {MyString::From("hull"), MyString::From("drone")};
        ConfigManager::Instance().GetConfig<ConfigProfession>()->AddItemConfig("pro_a", profession);
        auto& engine = platform::Engine::Get();
        // Input is read before the objects update, so a click is seen in the same frame, and the
        // cancel key is handled after all late updates. The ids are kept so that the hooks can be
        // removed again.
        m_hooks[0] = engine.AddFrameHook(platform::FramePhase::BeforeUpdate, [] { InputManager::Instance().Update(); });
        m_hooks[1] = engine.AddFrameHook(platform::FramePhase::AfterLateUpdate,
                                         [] { CancelKeyManager::Instance().LateUpdate(); });
    }
    void TearDown() override {
        for (int id : m_hooks) platform::Engine::Get().RemoveFrameHook(id);
        run.Close();
        // The registered root is a member of this fixture, so the pointer must be withdrawn before
        // the fixture is destroyed.
        AppRoot::Register(nullptr);
        WorldFixture::TearDown();
    }

    static void AddEffect(const std::string& id, const std::function<void(ItemConfigTechEffect&)>& edit) {
        auto row = std::make_shared<ItemConfigTechEffect>();
        row->ID = id;
        edit(*row);
        ConfigManager::Instance().GetConfig<ConfigTechEffect>()->AddItemConfig(id, row);
    }
    static void SetDeck(const Strings& ids) {
        SaveData::Data->PlayerDeck.clear();
        for (const auto& id : ids) SaveData::Data->PlayerDeck.push_back(OneCard::Create(id));
    }
    // Reduces cards to their ids in list order, so comparisons check order and duplicates but not
    // which record is which.
    static Strings IDs(const std::vector<std::shared_ptr<OneCard>>& cards) {
        Strings ids;
        for (const auto& card : cards) ids.push_back(card->ID);
        return ids;
    }
    bool PanelShown() { return !UIManager::Instance().GetPanel(kPickPanel)->IsHidden(); }
    // The listed card object showing `id`.
    Card* Listed(const std::string& id) {
        platform::Transform* content = UIPanelShowCards::Get()->Content->transform();
        for (int i = 0; i < content->childCount(); ++i) {
            // Children without a card or a record are skipped. With duplicate ids the first one in
            // the list is returned, and null when none matches.
            Card* card = content->GetChild(i)->gameObject()->GetComponent<Card>();
            if (card && card->ThisOneCard && card->ThisOneCard->ID == id) return card;
        }
        return nullptr;
    }
    // Waits until the card is listed and has settled, because the panel fills its list over
    // several frames and a moving card could miss the click. The card is looked up again on each
    // try rather than kept. Returns false if the wait runs out.
    bool Pick(const std::string& id) {
        if (!ui.WaitUntil([&] { return Listed(id) && testing_support::UiDriver::IsSettled(Listed(id)->gameObject()); },
                          "the card " + id + " on the panel"))
            return false;
        return ui.Click(Listed(id)->gameObject());
    }

    campaign_test::TechRunRecord run;
    std::unique_ptr<Player>& human = run.human;
    testing_support::UiDriver ui{600};

private:
    testing_support::HostRoot m_root;
    int m_hooks[2] = {0, 0};
};

// One kind of pick: the row that asks for it, the deck and box before and after, whether the
// player may close the panel without picking, the gold afterwards and the number of cards listed.
struct PickCase {
    const char* name;
    std::function<void(ItemConfigTechEffect&)> row;
    const char* title;
    Strings deckBefore, boxBefore;
    bool canClose;
    Strings deckAfter, boxAfter;
    int goldAfter;
    int listed;
};
class TechCardPickCases : public TechCardPick, public testing::WithParamInterface<PickCase> {};

TEST_P(TechCardPickCases, ThePopUpTakesTheOneCardPickedAndCloses) {
    const PickCase& c = GetParam();
    // Deck and box are filled before the trigger, since the panel lists its cards from them.
    SetDeck(c.deckBefore);
    for (const auto& id : c.boxBefore) UserData::Data->CardsInBox.push_back(OneCard::Create(id));
    AddEffect("pick", c.row);
    auto effect = TechEffect::Trigger("pick", false);
    ASSERT_TRUE(ui.WaitUntil([&] { return PanelShown(); }, "the card panel"));
    ui.Frames(10);
    EXPECT_EQ(ui.Text(std::string(kPickPanel) + "/Title"), c.title);
    EXPECT_EQ(ui.IsVisible(std::string(kPickPanel) + "/CloseFrame/BtnClosePanel"), c.canClose);
    // The list is built by a coroutine, and counting children before it ends would give too few.
    ASSERT_TRUE(ui.WaitUntil([&] { return !UIPanelShowCards::Get()->CoroutineCreateCard.IsRunning(); }, "the list"));
    EXPECT_EQ(UIPanelShowCards::Get()->Content->transform()->childCount(), c.listed);
    // Read just before the pick and compared relatively, because the rows ask for different
    // amounts, from 1 to 3.
    const int counter = effect->Counter;
    // All cases pick the drone, so a new case must have one among its listed cards.
    ASSERT_TRUE(Pick("drone"));
    // One pick is enough to make the panel close, even where the row asks for 2 or 3.
    ASSERT_TRUE(ui.WaitUntil([&] { return !PanelShown(); }, "the card panel to close"));
    EXPECT_EQ(effect->Counter, counter - 1);
    EXPECT_EQ(IDs(SaveData::Data->PlayerDeck), c.deckAfter);
    EXPECT_EQ(IDs(UserData::Data->CardsInBox), c.boxAfter);
    // Selling is the one case that earns gold; the others must leave it at 0.
    EXPECT_EQ(SaveData::Data->Money["gold"], c.goldAfter);
}

// Cards taken in are appended, so deck {hull} becomes {hull, drone}. Cards taken out leave the
// rest in order: {hull, drone, hull} without the drone is {hull, hull}. The two box picks offer no
// close button, while the other four do.
INSTANTIATE_TEST_SUITE_P(
    TechEffect, TechCardPickCases,
    testing::Values(
        PickCase{"FromTheProfessions", [](ItemConfigTechEffect& r) { r.SelectCardsFromPlayerProfessions = MyInt::From(2); },
                 "Choose a card to add", {"hull"}, {}, true, {"hull", "drone"}, {}, 0, 2},
        // Five shown from a pool of two: three are drawn from it again.
        PickCase{"FromXRandomCards",
                 [](ItemConfigTechEffect& r) {
                     r.SelectCardsFromPlayerProfessionsInXRandomCards = {MyInt::From(5), MyInt::From(1)};
                 },
                 "Choose a card to add", {"hull"}, {}, true, {"hull", "drone"}, {}, 0, 5},
        PickCase{"Remove", [](ItemConfigTechEffect& r) { r.RemoveCards = MyInt::From(1); }, "Choose a card to remove",
                 {"hull", "drone", "hull"}, {}, true, {"hull", "hull"}, {}, 0, 3},
        PickCase{"Sell", [](ItemConfigTechEffect& r) { r.SellCards = MyInt::From(1); }, "Choose a card to sell",
                 {"drone", "hull"}, {}, true, {"hull"}, {}, 7, 2},
        PickCase{"PutInBox", [](ItemConfigTechEffect& r) { r.PutCardInBox = MyInt::From(3); }, "Choose a card for the box",
                 {"hull", "drone"}, {"hull"}, false, {"hull"}, {"hull", "drone"}, 0, 2},
        PickCase{"TakeFromBox", [](ItemConfigTechEffect& r) { r.TakeCardFromBox = MyInt::From(1); },
                 "Choose a card from the box", {"hull"}, {"drone"}, false, {"hull", "drone"}, {}, 0, 1}),
    [](const testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

TEST_F(TechCardPick, TheNextRunCardRefusesTheSameIdTwiceWhileAnotherIsInTheDeckAndKeepsACopy) {
    AddEffect("bring", [](ItemConfigTechEffect& r) { r.SelectOneCardFromDeckAndBringToNextGame = MyBool::From(true); });
    // Two different ids, so there is something else to choose when the drone is refused.
    SetDeck({"hull", "drone"});
    // A gift of another kind already stored for the next run; the accepted pick has to clear it,
    // and the refused one must not.
    UserData::Data->NextGameBandwidthLimit = 3;
    // Marks the drone as the previous choice, which is what gets it refused below.
    UserData::Data->NextGameCardLastSelectID = "drone";
    // Chosen in a dialog, which holds the interface while it shows: the pick frees it.
    UIManager::Instance().CanControlUI(false);
    // Remembered so that the end of the test can check that any block added during the pick was
    // released again.
    const int escBlocks = UIPanelESC::Blocks;
    TechEffect::Trigger("bring", false);
    ASSERT_TRUE(ui.WaitUntil([&] { return PanelShown(); }, "the card panel"));
    ui.Frames(10);
    EXPECT_EQ(ui.Text(std::string(kPickPanel) + "/Title"), "Choose a card for the next run");
    EXPECT_FALSE(ui.IsVisible(std::string(kPickPanel) + "/CloseFrame/BtnClosePanel"));

    ASSERT_TRUE(Pick("drone"));
    // Finding the text is not enough, as the object may exist while hidden, so its visibility is
    // checked too.
    ASSERT_TRUE(ui.WaitUntil([&] { return ui.FindByText("Not the same card twice") &&
                                          ui.IsVisible(ui.PathOf(ui.FindByText("Not the same card twice"))); },
                             "the refusal"));
    EXPECT_TRUE(PanelShown()) << "the pick stays open";
    // A refused pick must write nothing: no card stored, and the other gift still at 3.
    EXPECT_EQ(UserData::Data->NextGameCard, nullptr);
    EXPECT_EQ(UserData::Data->NextGameBandwidthLimit, 3);
    // The refusal is a question box above the panel and has to be answered before the next card
    // can be clicked.
    ASSERT_TRUE(ui.Click("UIQuestion/Panel/Node/ButtonContent/Btn0"));
    ui.Frames(10);

    ASSERT_TRUE(Pick("hull"));
    ASSERT_TRUE(ui.WaitUntil([&] { return !PanelShown(); }, "the card panel to close"));
    ASSERT_NE(UserData::Data->NextGameCard, nullptr);
    EXPECT_EQ(UserData::Data->NextGameCard->ID, "hull");
    // Compares the pointers, not the contents: the ids match, but the profile must not share the
    // record with the deck.
    EXPECT_NE(UserData::Data->NextGameCard, SaveData::Data->PlayerDeck[0]) << "the profile keeps a copy";
    // The accepted id becomes the one refused next time, which the last part of this test builds
    // on.
    EXPECT_EQ(UserData::Data->NextGameCardLastSelectID, "hull");
    EXPECT_EQ(UserData::Data->NextGameBandwidthLimit, 0) << "one gift at a time";
    EXPECT_EQ(UIPanelESC::Blocks, escBlocks);
    EXPECT_EQ(UIManager::Instance().CanControlUICount, 1) << "the dialog's hold is back";
    // The run changing its record leaves the stored gift as picked.
    SaveData::Data->PlayerDeck[0]->HealthIfUnit = 3;
    // The deck's record now says 3 while the stored one still says -1, so later changes in the run
    // cannot reach the gift.
    EXPECT_EQ(UserData::Data->NextGameCard->HealthIfUnit, -1);

    // A deck of one card id takes it again.
    ui.Frames(2);
    // Hull is now the previous choice and also the only id in the deck, so refusing it would leave
    // the player no card to take.
    SetDeck({"hull", "hull"});
    TechEffect::Trigger("bring", false);
    ASSERT_TRUE(ui.WaitUntil([&] { return PanelShown(); }, "the card panel again"));
    ASSERT_TRUE(Pick("hull"));
    // Closing is the proof that the pick was accepted, since a refusal keeps the panel open.
    EXPECT_TRUE(ui.WaitUntil([&] { return !PanelShown(); }, "the card panel to close again"));
}

}  // namespace
