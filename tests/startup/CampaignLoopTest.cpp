// The campaign loop of the shipped game, played through the interface: past the login, a new run
// from the main menu reaches the star map, a node's stage starts, a won battle goes on into a campaign one step
// further with the run saved, and Continue after a restart puts the same map and money back; a
// save naming rows the tables lack is refused with a message naming the field, or mended and played on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "battle/TurnManager.h"
#include "campaign/StrategyManager.h"
#include "presentation/AudioManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "effects/WorldEnhancementBarStrategy.h"
#include "data/tables/PresentationTables.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonNode.h"
#include "platform/engine/Scene.h"
#include "platform/kvstore/KvStore.h"
#include "rewards/UIPanelBattleResult.h"
#include "save/SaveData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIStarNodeIcon.h"
#include "platform/widgets/Button.h"
#include "startup/ShippedGameStart.h"
#include "support/TitleScreen.h"
#include "support/BattleResultSteps.h"
#include "support/RunSteps.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "support/SoundRecord.h"

namespace {

using testing_support::UiDriver;

// Plays whole runs of the shipped game through the interface driver, and checks the run record,
// the map and the save file at the stops along the way. The usual path is Launch, NewRun, a wait
// for the star map, Explore on a battle node, a battle ended by naming its loser, and the result
// screens back to the map. Restart rebuilds the world on the same storage, so what a test finds
// afterwards came through the save. Tests of broken saves write the file themselves between saving
// and starting again. The managers are global, so nodes are looked up again by index after a
// battle.
class CampaignLoop : public testing_support::WorldFixture {
protected:
    void Launch() {
        startup_test::StartShippedGame();
        // The flag chooses what PassTitle is given, because the first launch of a test and a
        // launch after Restart are passed differently. It is cleared once the title is behind, so
        // a failed pass leaves it set.
        ASSERT_TRUE(testing_support::PassTitle(ui, m_isFirstLaunch ? "Cancel" : "")) << "the title never offered a new run";
        m_isFirstLaunch = false;
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
    }
    // A second start of the game on the same save folder, as after quitting.
    void Restart() {
        // The old world is taken down before the new one is set up. Handing over the same backend
        // and save root is what lets the file outlive the restart; a fresh root would leave
        // Continue nothing to load.
        testing_support::TearDownWorldForTest();
        testing_support::ResetWorldForTest(&m_backend, m_saveRoot.str());
        Launch();
    }
    static bool OnStarMap() { return startup_test::IsOnRunStarMap(); }
    // Statuses by node index, and the run's money, as the player sees the map.
    static std::map<int, EStarNodeStatus> Statuses() {
        // Keyed by node index, so two snapshots compare equal whatever order Foreach visits the
        // nodes in. That allows the map before a restart to be compared with the one after it.
        std::map<int, EStarNodeStatus> out;
        StarNodeManager::Instance().Foreach([&](StarNode* n) { out[n->Index] = n->Status; });
        return out;
    }
    // Foreach runs through the whole map, so the test on found keeps the first match instead of
    // the last. Returns null when no exposed node has a battle, and callers check for that.
    static StarNode* ExposedBattleNode() {
        StarNode* found = nullptr;
        StarNodeManager::Instance().Foreach([&](StarNode* n) {
            if (!found && n->Status == EStarNodeStatus::Exposed && n->IsHaveBattle()) found = n;
        });
        return found;
    }
    // A click on the node's icon, then Explore on its panel once it has slid in.
    bool Explore(StarNode* node) {
        // The map takes the pointer once the transition that brought the player here is gone.
        return ui.WaitHidden("PanelTransition") && testing_support::ExploreByClicks(ui, node);
    }
    // Explores an exposed battle node and ends its battle with the given side losing.
    StarNode* FightNextNode(bool humanWins) {
        StarNode* node = ExposedBattleNode();
        // Fatal assertions need a function returning void, so a missing node is recorded with
        // EXPECT_NE and the method then leaves by hand with null.
        EXPECT_NE(node, nullptr);
        if (!node) return nullptr;
        EXPECT_TRUE(Explore(node));
        // Both conditions are needed: being in a stage does not yet mean that a round is running,
        // and the battle is ended only once there is one.
        EXPECT_TRUE(ui.WaitUntil([] { return StageManager::Instance().IsInStage && TurnManager::Instance().CurrentRound; },
                                 "the node's stage"));
        EXPECT_TRUE(ui.WaitHidden("PanelTransition"));
        auto& sides = PlayerManager::Instance();
        // PlayerLose takes the losing side, so humanWins picks the opponent: true ends the battle
        // for the opponent and leads to BtnContinue, false ends it for the main player and leads
        // to the fail area's BtnQuit.
        BattleManager::Instance().PlayerLose(humanWins ? sides.GetOpponentPlayer() : sides.GetMainPlayer());
        EXPECT_TRUE(ui.WaitVisible(humanWins ? "PanelBattleResult/BtnContinue" : "PanelBattleResult/FailArea/BtnQuit"));
        // The pointer is good for reading the node while the result is on show. Callers that go on
        // to the map take its Index first and look the node up again.
        return node;
    }
    std::filesystem::path SaveFile() const {
        return std::filesystem::path(m_saveRoot.str()) / platform::KvStore::kDefaultFile;
    }

    bool NewRun() { return testing_support::StartNewRun(ui, "Skip training"); }

    // A new run on the star map, written to its file as leaving the map writes it.
    void SavedNewRun() {
        Launch();
        ASSERT_TRUE(NewRun());
        ASSERT_TRUE(ui.WaitUntil(OnStarMap, "the new run's star map"));
        // SyncFrom brings the live state into the run record and Save writes the record to its
        // file. In the other order the file would miss what had changed since the last sync.
        SaveData::SyncFrom(1);
        ASSERT_TRUE(SaveData::Save());
    }
    // Edits the run record in its file.
    void EditSave(const std::function<void(platform::JsonNode run)>& edit) {
        platform::JsonParseResult parsed = platform::JsonNode::ParseFile(SaveFile());
        ASSERT_TRUE(parsed.Ok());
        // The callback gets its node by value, yet its changes show up in the root written below,
        // because the copy refers to the same parsed tree. The run is found under SaveFileName,
        // and the rest of the file is written back with it.
        edit(parsed.root.Get(SaveData::SaveFileName));
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a following Restart reads it. Truncating matters when the edited text is shorter
        // than the old one.
        std::ofstream(SaveFile(), std::ios::trunc) << parsed.root.ToJson(1);
    }
    // Collects warnings and errors from the moment of the call. The tests call it after Restart,
    // so the lines come from Continue and not from starting the game. The handler captures this,
    // which is why TearDown has to remove it.
    void KeepLines() {
        m_logHandler = platform::Log::AddHandler([this](const std::string& text, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Warning || type == platform::LogType::Error) lines.push_back(text);
        });
    }
    // Both fragments must stand in the same line; a match spread over two messages does not count.
    bool Logged(const std::string& a, const std::string& b) const {
        for (const auto& l : lines)
            if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
        return false;
    }
    void TearDown() override {
        // Zero means that KeepLines was not called. The handler goes before the world is torn
        // down, so messages from the teardown no longer reach this object.
        if (m_logHandler) platform::Log::RemoveHandler(m_logHandler);
        WorldFixture::TearDown();
    }
    std::vector<std::string> lines;
    int m_logHandler = 0;

    UiDriver ui{3000};
    bool m_isFirstLaunch = true;
};

TEST_F(CampaignLoop, NewRunWinsANodeAndComesBackOneStepFurtherThenContinueRestoresTheMap) {
    Launch();
    EXPECT_FALSE(ui.IsInteractable(testing_support::MainMenuButton("BtnContinue"))) << "nothing to continue on a fresh profile";
    ASSERT_TRUE(NewRun());
    ASSERT_TRUE(ui.WaitUntil(OnStarMap, "the new run's star map"));
    ASSERT_TRUE(SaveData::Data);
    EXPECT_EQ(SaveData::Data->ExploredStarNodeCount, 0);
    EXPECT_TRUE(SaveData::Data->IsAllowAwakeEvent) << "the run's difficulty allows awake events";
    // The shipped galaxy's first tier of structures can be built, the map's music plays and the
    // ambient lines are on their way.
    auto& strategy = StrategyManager::Instance();
    EXPECT_EQ(strategy.ActiveStructureTier, 1);
    EXPECT_EQ(AudioManager::Instance().PlayingPlayListName, "Strategy");
    EXPECT_EQ(testing_support::LastState("shop"), "no");
    EXPECT_EQ(testing_support::LastState("progress"), "progress_1");
    EXPECT_GE(strategy.DialogCountdown, 20);
    // A copy, not a reference, because the record changes while the battle is played and the
    // income is measured against this starting state.
    const auto startMoney = SaveData::Data->Money;

    StarNode* node = ExposedBattleNode();
    ASSERT_NE(node, nullptr) << "the shipped galaxy opens with a battle node in reach";
    // The index outlives the stage, while the node itself is fetched again from the manager after
    // the battle.
    const int index = node->Index;
    ASSERT_TRUE(Explore(node));
    EXPECT_EQ(SaveData::Data->StarNodeSelected, index);
    // The transition has to be seen coming before the stage is awaited and seen going after it.
    // Battle and result steps start once it is hidden.
    EXPECT_TRUE(ui.WaitVisible("PanelTransition")) << "Explore shows the stage's transition";
    ASSERT_TRUE(ui.WaitUntil([] { return TurnManager::Instance().CurrentRound != nullptr; }, "the node's stage"));
    EXPECT_TRUE(ui.WaitHidden("PanelStarNodeDetail/Info")) << "the node panel closed behind the transition";
    EXPECT_TRUE(StageManager::Instance().IsInStage);
    EXPECT_TRUE(std::filesystem::exists(SaveFile())) << "leaving the map for a stage saves the run";

    ASSERT_TRUE(ui.WaitHidden("PanelTransition"));
    // Declaring the opponent the loser skips the fighting but still sends the game through its own
    // result screen, which is the part under test.
    BattleManager::Instance().PlayerLose(PlayerManager::Instance().GetOpponentPlayer());
    ASSERT_TRUE(ui.WaitVisible("PanelBattleResult/BtnContinue"));
    ASSERT_TRUE(testing_support::ContinueThroughBattleResult(ui, OnStarMap));

    StarNode* won = StarNodeManager::Instance().GetNode(index);
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->Status, EStarNodeStatus::Explored);
    EXPECT_EQ(SaveData::Data->ExploredStarNodeCount, 1);
    // The first shipped profession's exploration income.
    auto profession = ConfigManager::Instance().GetConfig<ConfigProfession>()->GetItem(SaveData::Data->ProfessionsList.front());
    // Makes sure the profession pays something at all, since otherwise the check for income below
    // could not tell a missing payment from a profession without one.
    ASSERT_TRUE(profession && !profession->GainMoneyAfterStarNodeExplored.empty());
    bool paid = false;
    // A rise in one currency is enough. Find is dereferenced directly, so this relies on the run
    // not gaining a currency that was absent at its start.
    for (const auto& [id, amount] : SaveData::Data->Money) paid = paid || amount > *startMoney.Find(id);
    EXPECT_TRUE(paid) << "the explored node paid its income";
    // Both snapshots are taken before Restart, because the map and the record they come from are
    // replaced by it.
    const std::map<int, EStarNodeStatus> statuses = Statuses();
    const auto money = SaveData::Data->Money;

    Restart();
    ASSERT_TRUE(ui.IsInteractable(testing_support::MainMenuButton("BtnContinue")));
    ASSERT_TRUE(ui.Click(testing_support::MainMenuButton("BtnContinue")));
    ASSERT_TRUE(ui.WaitUntil(OnStarMap, "the continued run's star map"));
    EXPECT_EQ(Statuses(), statuses);
    EXPECT_EQ(SaveData::Data->Money, money);
    EXPECT_EQ(SaveData::Data->ExploredStarNodeCount, 1);
}

// What the black market and a battle reward do with a shipped tech: the banner shows the money it
// pays, and Continue keeps the tech without paying it again.
TEST_F(CampaignLoop, AShippedTechAcquiredOnTheMapPaysOnceAndContinueKeepsIt) {
    Launch();
    ASSERT_TRUE(NewRun());
    ASSERT_TRUE(ui.WaitUntil(OnStarMap, "the new run's star map"));
    const char* counters = "PanelBanner/Node/ResourceArea/MoneyContent/Content/GlobalMoneyIcon/Count";
    auto shows = [&](int amount) {
        // The path can match several icons, so all matches are searched for a visible one with
        // exactly this amount. It does not tell which currency the icon belongs to.
        for (platform::GameObject* count : ui.FindAll(counters))
            if (UiDriver::IsVisible(count) && ui.Text(UiDriver::PathOf(count)) == std::to_string(amount)) return true;
        return false;
    };
    const int before = SaveData::Data->Money["main_money_1"];
    ASSERT_TRUE(ui.WaitUntil([&] { return shows(before); }, "the banner's credits"));
    StrategyManager::Instance().AcquireTech("main_tech_1");
    EXPECT_EQ(SaveData::Data->Money["main_money_1"], before + 40);
    EXPECT_TRUE(ui.WaitUntil([&] { return shows(before + 40); }, "the banner showing the tech's credits"));
    // The test stays on the map after acquiring the tech, so nothing has saved the run by leaving
    // for a stage and it is written here by hand.
    SaveData::SyncFrom(1);
    SaveData::Save();

    Restart();
    ASSERT_TRUE(ui.Click(testing_support::MainMenuButton("BtnContinue")));
    ASSERT_TRUE(ui.WaitUntil(OnStarMap, "the continued run's star map"));
    EXPECT_EQ(SaveData::Data->PlayerTeches, (std::vector<std::string>{"main_tech_1"}));
    // The record was saved with the 40 already in it. If Continue applied the tech's payment
    // again, the money would be before + 80.
    EXPECT_EQ(SaveData::Data->Money["main_money_1"], before + 40) << "the tech pays once";
    EXPECT_TRUE(ui.WaitUntil([&] { return shows(before + 40); }, "the continued banner's credits"));
}

// A shipped event's choice teaches the run a shipped tech of its profession, whose effect the run
// then carries: the credits on the banner or a stronger hull.
TEST_F(CampaignLoop, AnEventChoiceTeachesAShippedTechThatChangesTheRun) {
    Launch();
    ASSERT_TRUE(NewRun());
    ASSERT_TRUE(ui.WaitUntil(OnStarMap, "the new run's star map"));
    ASSERT_TRUE(ui.WaitHidden("PanelTransition"));
    StarNode* node = ExposedBattleNode();
    ASSERT_NE(node, nullptr);
    // The event is put on the node and its click message dispatched directly, so the test does not
    // depend on where the generated map places its events.
    node->EventID = "main_event_vanilla_1";
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_ClickStarNodeWithEvent, node);
    const std::string choice = "Decode its greeting";
    // The text must exist and have settled, so that the click does not go to a choice still on its
    // way to its place.
    ASSERT_TRUE(ui.WaitUntil([&] { return ui.FindByText(choice) && UiDriver::IsSettled(ui.FindByText(choice)); },
                             "the beacon's choices"));
    // Both values are taken before the click, because which of them changes depends on the tech
    // that is learnt.
    const int credits = SaveData::Data->Money["main_money_1"];
    const int maxHealth = SaveData::Data->PlayerMaxHealth;
    ASSERT_TRUE(ui.ClickText(choice));
    ASSERT_TRUE(ui.WaitUntil([] { return !SaveData::Data->PlayerTeches.empty(); }, "a tech learnt"));
    ASSERT_EQ(SaveData::Data->PlayerTeches.size(), 1u);
    const std::string tech = SaveData::Data->PlayerTeches[0];
    EXPECT_EQ(SaveData::Data->EventEffects, (std::vector<std::string>{"main_techeffect_event_3"}));
    // More than one tech is a valid outcome, so the check follows the one learnt: main_tech_1 adds
    // 40 credits, while the other two add 10 to the maximum health.
    if (tech == "main_tech_1") {
        EXPECT_EQ(SaveData::Data->Money["main_money_1"], credits + 40);
        EXPECT_TRUE(ui.WaitUntil([&] { return ui.FindByText(std::to_string(credits + 40)) != nullptr; },
                                 "the banner showing the tech's credits"));
    } else {
        EXPECT_TRUE(tech == "main_tech_2" || tech == "main_tech_role_1") << tech << ": a rank-1 tech of the run's professions";
        EXPECT_EQ(SaveData::Data->PlayerMaxHealth, maxHealth + 10);
    }
}

// A shipped tech's world enhancement waits on the star map's bar and joins the human side in the next
// battle, and once more (not twice) in a battle after a Continue.
TEST_F(CampaignLoop, AShippedTechsRelayJoinsEveryBattleOfTheRun) {
    Launch();
    ASSERT_TRUE(NewRun());
    ASSERT_TRUE(ui.WaitUntil(OnStarMap, "the new run's star map"));
    StrategyManager::Instance().AcquireTech("main_tech_4");
    StarNode* node = ExposedBattleNode();
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(Explore(node));
    ASSERT_TRUE(ui.WaitUntil([] { return StageManager::Instance().IsInStage && TurnManager::Instance().CurrentRound; },
                             "the node's stage"));
    ASSERT_TRUE(ui.WaitHidden("PanelTransition"));
    // The profession's own relay and the tech's, once the battle's opening has run.
    auto relays = [] { return PlayerManager::Instance().GetMainPlayer()->GetWorldEnhancementStacks("main_we_relay"); };
    // Waiting for at least two and then testing for exactly two lets a third relay fail the test,
    // where a wait for equality alone might have caught the count in passing.
    ui.WaitUntil([&] { return relays() >= 2; }, "the relays joining the battle");
    EXPECT_EQ(relays(), 2);

    // No save by hand is needed here, because leaving the map for the stage has already written
    // the run with the tech in it.
    Restart();
    ASSERT_TRUE(ui.Click(testing_support::MainMenuButton("BtnContinue")));
    ASSERT_TRUE(ui.WaitUntil(OnStarMap, "the continued run's star map"));
    // The bar holds the tech's relay alone, hence 1. In battle the profession's own joins it,
    // giving 2; a bar filled twice on Continue would give 3.
    EXPECT_EQ(WorldEnhancementBarStrategy::Instance().GetWorldEnhancementStacks("main_we_relay", true), 1);
    FightNextNode(true);
    EXPECT_EQ(PlayerManager::Instance().GetMainPlayer()->GetWorldEnhancementStacks("main_we_relay"), 2)
        << "the continued run rebuilt its strategy bar once";
}

TEST_F(CampaignLoop, TwoWonBattlesInARowCountTwoSteps) {
    Launch();
    ASSERT_TRUE(NewRun());
    ASSERT_TRUE(ui.WaitUntil(OnStarMap, "the new run's star map"));
    for (int step = 1; step <= 2; ++step) {
        StarNode* node = FightNextNode(true);
        ASSERT_NE(node, nullptr);
        // Read before the result screens are passed, since the map is set up again afterwards and
        // the node is then found by this index.
        const int index = node->Index;
        ASSERT_TRUE(testing_support::ContinueThroughBattleResult(ui, OnStarMap));
        EXPECT_EQ(StarNodeManager::Instance().GetNode(index)->Status, EStarNodeStatus::Explored);
        // The count follows the loop, 1 after the first battle and 2 after the second, so a step
        // counted twice or lost fails at the round where it happens.
        EXPECT_EQ(SaveData::Data->ExploredStarNodeCount, step);
    }
}

TEST_F(CampaignLoop, LeavingALostBattleForTheMenuEndsTheRun) {
    Launch();
    ASSERT_TRUE(NewRun());
    ASSERT_TRUE(ui.WaitUntil(OnStarMap, "the new run's star map"));
    // With false the main player loses, and FightNextNode returns once BtnQuit is visible, so the
    // absence of BtnContinue is tested on a finished screen.
    ASSERT_NE(FightNextNode(false), nullptr);
    EXPECT_FALSE(ui.IsVisible("PanelBattleResult/BtnContinue")) << "a lost battle does not go on";
    ASSERT_TRUE(ui.Click("PanelBattleResult/FailArea/BtnQuit"));
    ASSERT_TRUE(ui.WaitVisible(testing_support::MainMenuButton("BtnNewGame")));
    EXPECT_EQ(StarNodeManager::Instance().GetNodesCount(), 0) << "the run's map is gone";
    EXPECT_FALSE(StrategyManager::Instance().IsLoadTeches);
    // The save was written on leaving the map for this stage, so the missing file shows that
    // quitting after a defeat removed it.
    EXPECT_FALSE(std::filesystem::exists(SaveFile())) << "a lost run leaves nothing to continue";
    EXPECT_FALSE(ui.IsInteractable(testing_support::MainMenuButton("BtnContinue")));
}

TEST_F(CampaignLoop, ContinueOnASaveWhoseNodeNamesAMissingStageSaysWhichAndKeepsTheFile) {
    SavedNewRun();
    StarNode* node = ExposedBattleNode();
    ASSERT_NE(node, nullptr);
    const int index = node->Index;
    size_t position = 0;
    EditSave([&](platform::JsonNode run) {
        platform::JsonNode records = run.Get("StarNodeData");
        for (size_t i = 0; i < records.Count(); ++i)
            if (records.At(i).Get("Index").AsInt(-1) == index) {
                // Position in the array and node index are kept apart, because the message and the
                // log name the record by its position. AsInt's default of -1 stands in for a
                // record without an index.
                position = i;
                // Replaces the whole list, so no valid stage name is left beside the unknown one.
                records.At(i).Set("StageIDs", platform::JsonNode::Parse("[\"no_such_stage\"]").root);
            }
    });
    std::ifstream in(SaveFile());
    // Taken after the edit and before the restart, so the comparison at the end covers whatever
    // starting the game and the refused Continue do to the file.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Restart();
    KeepLines();
    ASSERT_TRUE(ui.Click(testing_support::MainMenuButton("BtnContinue")));
    const std::string field = "StarNodeData[" + std::to_string(position) + "].StageIDs";
    const std::string message = "The saved run could not be continued: its " + field +
                                " holds no_such_stage, which the game's data does not have. The save was kept as it is.";
    ASSERT_TRUE(ui.WaitUntil([&] { return ui.FindByText(message) != nullptr; }, "the message naming the field"))
        << testing::PrintToString(lines);
    // The message to the player names the field, and the log adds the file, the record and the
    // table that was searched. Both fragments have to be in one line.
    EXPECT_TRUE(Logged(SaveFile().string() + ", star node record " + std::to_string(position),
                       "field \"StageIDs\": names \"no_such_stage\", which is no row of ConfigStage"));
    EXPECT_TRUE(ui.WaitHidden("PanelTransition"));
    EXPECT_FALSE(StrategyManager::Instance().IsInStrategy());
    EXPECT_TRUE(ui.IsVisible(testing_support::MainMenuButton("BtnNewGame"))) << "the player stays on the title";
    std::ifstream after(SaveFile());
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), bytes)
        << "the file is kept as it was";
    // The refused save is left in place, so the button stays active, unlike with the damaged save
    // further down.
    EXPECT_TRUE(ui.IsInteractable(testing_support::MainMenuButton("BtnContinue"))) << "it can be tried again";
}

TEST_F(CampaignLoop, ASaveWithACardAndATechWithNoRowIsMendedAndPlaysOnIntoABattleWithAFullHand) {
    SavedNewRun();
    // The deck's size before the edit is the number expected after mending: with n cards saved,
    // the file holds n + 1 records and n come back.
    const size_t deck = SaveData::Data->PlayerDeck.size();
    EditSave([](platform::JsonNode run) {
        platform::JsonNode cards = run.Get("PlayerDeck");
        // A clone, so that giving it the unknown ID leaves the real first card as it was. Its
        // other fields stay valid and the ID alone makes the card fail.
        platform::JsonNode stray = cards.At(0).Clone();
        stray.Set("ID", platform::JsonNode(std::string("no_such_card")));
        // A new array is built to put the stray card first, so the cards after it show that
        // dropping one record does not lose the rest.
        platform::JsonNode kept = platform::JsonNode::Array();
        kept.Add(stray);
        for (platform::JsonNode card : cards.Items()) kept.Add(card);
        run.Set("PlayerDeck", kept);
        run.Get("PlayerTeches").Add(platform::JsonNode(std::string("no_such_tech")));
    });
    Restart();
    KeepLines();
    ASSERT_TRUE(ui.Click(testing_support::MainMenuButton("BtnContinue")));
    ASSERT_TRUE(ui.WaitUntil(OnStarMap, "the mended run's star map"));
    EXPECT_TRUE(Logged("the run, field \"PlayerDeck\": names \"no_such_card\"", "the card is dropped"));
    EXPECT_TRUE(Logged("the run, field \"PlayerTeches\": names \"no_such_tech\"", "it is dropped"));
    EXPECT_EQ(SaveData::Data->PlayerDeck.size(), deck);
    StarNode* node = ExposedBattleNode();
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(Explore(node));
    ASSERT_TRUE(ui.WaitUntil([] { return StageManager::Instance().IsInStage && TurnManager::Instance().CurrentRound; },
                             "the node's stage"));
    Player* human = PlayerManager::Instance().GetMainPlayer();
    ASSERT_NE(human, nullptr);
    // The mended deck has to be usable and not just loadable, so the test goes on until cards have
    // been dealt from it.
    EXPECT_TRUE(ui.WaitUntil([&] { return !human->Hand.empty(); }, "the opening hand")) << "the battle deals a hand";
}

TEST_F(CampaignLoop, ContinueOnADamagedSaveSaysSoAndKeepsTheFile) {
    // The file is written before the first Launch, when its folder may not exist yet, and opening
    // an output stream does not create folders.
    std::filesystem::create_directories(SaveFile().parent_path());
    const std::string garbage = "{ this is not a saved run";
    std::ofstream(SaveFile()) << garbage;
    Launch();
    // The button is active even though the content cannot be read, so the damage is reported when
    // Continue is clicked and not on the title.
    ASSERT_TRUE(ui.IsInteractable(testing_support::MainMenuButton("BtnContinue")));
    ASSERT_TRUE(ui.Click(testing_support::MainMenuButton("BtnContinue")));
    const std::string message = "The saved run could not be continued: its save is damaged.";
    ASSERT_TRUE(ui.WaitUntil([&] { return ui.FindByText(message + " It was kept aside and nothing was overwritten.") != nullptr; },
                             "the damaged-save message"));
    EXPECT_TRUE(ui.IsVisible(testing_support::MainMenuButton("BtnNewGame"))) << "the player stays on the title";
    EXPECT_FALSE(StrategyManager::Instance().IsInStrategy());
    // The bytes are kept beside the save, and nothing wrote a run over them.
    bool kept = false;
    // The name of the kept copy is not assumed. Every regular file in the folder is read and
    // compared with the original bytes, and one exact match is enough.
    for (const auto& entry : std::filesystem::directory_iterator(SaveFile().parent_path())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        kept = kept || text == garbage;
    }
    EXPECT_TRUE(kept);
    EXPECT_FALSE(ui.IsInteractable(testing_support::MainMenuButton("BtnContinue"))) << "no save is left to continue";
}

}  // namespace
