// The sides of a battle: the registry that makes, reuses and orders them, and the check-in that
// sets each one up for a battle from its rows and the run record.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "starmap/StarNodeManager.h"
#include "ai/AIBase.h"
#include "battle/Neutral.h"
#include "battle/Opponent.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/StageManager.h"
#include "battle/TurnManager.h"
#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/LocalizationManager.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "save/SaveData.h"
#include "support/WorldFixture.h"

namespace {

class Sides : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UseDataFolder("Data");
        // One message can arrive twice, once as an Exception entry and once as an Error entry. The
        // hook sorts them into two lists so that tests can check both reports separately.
        m_logHook = platform::Log::AddHandler(
            [this](const std::string& condition, const std::string&, platform::LogType type) {
                if (type == platform::LogType::Exception) panelReports.push_back(condition);
                if (type == platform::LogType::Error) errorLines.push_back(condition);
            });
        SaveData::Data = std::make_unique<SaveDataStruct>();
        SaveDataStruct& run = *SaveData::Data;
        run.ProfessionsList = {"pilot"};
        // These numbers are the basis of the health checks: 37 of 50 goes to the human side as it
        // stands, while the factor 1.5 scales the computer side's own health.
        run.PlayerHealth = 37;
        run.PlayerMaxHealth = 50;
        run.OpponentHealthFactor = 1.5f;
        StarNodeManager::Instance().IsInGuideGalaxy = true;
        UseStage("st_raid");
        bool loaded = false;
        LocalizationManager::Instance().LoadLocalizationFileAsync("en_US", [&] { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
    }
    void TearDown() override {
        // The handler captures this fixture, so it is removed before the base class tears down; a
        // later log line would otherwise call into a destroyed object.
        platform::Log::RemoveHandler(m_logHook);
        WorldFixture::TearDown();
    }

    // The check-in reads the stage's professions, so a test that wants another stage calls this
    // before StartBattle.
    static void UseStage(const std::string& id) {
        StageManager::Instance().ConfigLine = ConfigManager::Instance().GetConfig<ConfigStage>()->GetItem(id);
    }
    static PlayerManager& Registry() { return PlayerManager::Instance(); }
    // The set-up's use of the registry: make or reuse, order, check in.
    static void StartBattle(const std::vector<std::string>& ids) {
        // Asking for an id that already has a side empties and prepares that side again, so
        // StartBattle can be called repeatedly within a test. Ordering comes before check-in
        // because sides not named in `ids` are dropped and must not check in.
        for (const auto& id : ids) Registry().GetOrCreatePlayer(id);
        Registry().SortPlayers(ids);
        Registry().AllPlayerCheckIn();
    }
    static std::vector<std::string> Ids(const std::vector<Player*>& sides) {
        std::vector<std::string> ids;
        // A null entry becomes "none" instead of being dereferenced, so a wrong list shows up as a
        // readable difference.
        for (Player* p : sides) ids.push_back(p ? p->ConfigLine->ID : "none");
        return ids;
    }

    std::vector<std::string> panelReports;
    std::vector<std::string> errorLines;

private:
    int m_logHook = 0;
};

// ---- registry ----

TEST_F(Sides, EachRowKindMakesItsClassAndABadKindMakesNoSide) {
    Registry().PrecreatePlayers();
    EXPECT_EQ(Ids(Registry().PlayerList), (std::vector<std::string>{"human", "enemy", "bystander"}));
    // The typeid check asks for exactly Player. A dynamic_cast would prove nothing here, since the
    // computer sides can be handed around as Player pointers too.
    EXPECT_EQ(typeid(*Registry().GetPlayer("human")), typeid(Player));
    EXPECT_NE(dynamic_cast<Opponent*>(Registry().GetPlayer("enemy")), nullptr);
    EXPECT_NE(dynamic_cast<Neutral*>(Registry().GetPlayer("bystander")), nullptr);
    EXPECT_EQ(Registry().GetMainPlayer(), Registry().GetPlayer("human"));
    EXPECT_EQ(Registry().GetOpponentPlayer(), Registry().GetPlayer("enemy"));
    EXPECT_EQ(Registry().GetNeutralPlayer(), Registry().GetPlayer("bystander"));
    EXPECT_EQ(Registry().GetPlayerWithOwnership("Opponent"), Registry().GetPlayer("enemy"));
    // An ownership name without a kind throws, unlike an unknown side id, for which GetPlayer
    // returns null.
    EXPECT_THROW(Registry().GetPlayerWithOwnership("Ally"), std::invalid_argument);

    // The row "ally" names no kind: reported on the error line and the error panel, no side made.
    EXPECT_EQ(Registry().GetOrCreatePlayer("ally"), nullptr);
    EXPECT_EQ(Registry().GetPlayer("ally"), nullptr);
    const std::string expected =
        "ConfigPlayer row \"ally\": PlayerOwnership \"Ally\" names no side kind; no side is made";
    EXPECT_EQ(std::count(errorLines.begin(), errorLines.end(), expected), 2) << "once from the menu, once here";
    EXPECT_EQ(std::count(panelReports.begin(), panelReports.end(), expected), 2);

    // Sides exist already: the menu makes no second set.
    Registry().PrecreatePlayers();
    EXPECT_EQ(Registry().PlayerList.size(), 3u);
}

TEST_F(Sides, SortingFollowsTheStageOrderAndDropsUnnamedSides) {
    Registry().PrecreatePlayers();
    Player* human = Registry().GetPlayer("human");
    // "missing" has no side and is skipped without leaving a gap, and the bystander is dropped
    // because the order does not name it. The lookup for the neutral side must then give null, not
    // a stale pointer.
    Registry().SortPlayers({"enemy", "missing", "human"});
    EXPECT_EQ(Ids(Registry().PlayerList), (std::vector<std::string>{"enemy", "human"}));
    EXPECT_TRUE(Registry().PlayerPool.empty());
    EXPECT_EQ(Registry().GetNeutralPlayer(), nullptr);

    // A stage listing a side twice reuses the one object and registers it once.
    StartBattle({"human", "human"});
    EXPECT_EQ(Ids(Registry().PlayerList), (std::vector<std::string>{"human"}));
    // The pointer taken before the sorting is still the registered side, so a named side survives
    // both the sort and the repeated request as the same object.
    EXPECT_EQ(Registry().GetMainPlayer(), human);
    // A dropped side asked for again is made anew.
    Player* bystander = Registry().GetOrCreatePlayer("bystander");
    ASSERT_NE(bystander, nullptr);
    EXPECT_EQ(Ids(Registry().PlayerList), (std::vector<std::string>{"human", "bystander"}));
}

// ---- check-in ----

TEST_F(Sides, CheckInSetsHealthFromTheRunRecordOrTheComputerFormula) {
    // The human side gets its extra unchanged, -2. The computer side adds both of its extras, 1 +
    // 2 = 3, so st_raid counts as a stage for which the second one applies.
    SaveData::Data->ExtraPlayerBandwidthLimit = -2;
    SaveData::Data->ExtraOpponentBandwidthLimit = 1;
    SaveData::Data->ExtraOpponentBandwidthLimitIfInHybridStage = 2;
    StartBattle({"human", "enemy"});
    Player* human = Registry().GetMainPlayer();
    Player* enemy = Registry().GetOpponentPlayer();
    ASSERT_TRUE(human->Health && enemy->Health);
    EXPECT_EQ(human->Health->GetValue(), 37);
    EXPECT_EQ(human->Health->MaxValue(), 50);
    // 10 health times the run's factor 1.5; the guide galaxy leaves the tier factors at 1.
    EXPECT_EQ(enemy->Health->GetValue(), 15);
    EXPECT_EQ(enemy->Health->MaxValue(), 15);
    EXPECT_EQ(human->PlayerName, "Commander");
    EXPECT_EQ(enemy->PlayerName, "Enemy");
    ASSERT_TRUE(enemy->GetPrimaryProfession());
    EXPECT_EQ(enemy->GetPrimaryProfession()->ConfigLine->ID, "raider");
    // Hand limit and long limit from the side row and the primary profession.
    EXPECT_EQ(human->ExtraHandLimit, 5);
    // The run's extra is kept even when it adds nothing.
    EXPECT_EQ(human->ExtraLongBandwidthLimit, -2);
    EXPECT_EQ(enemy->ExtraLongBandwidthLimit, 3);
    EXPECT_TRUE(panelReports.empty());

    // The health bar is kept and set again by the next check-in.
    Durable* bar = human->Health.get();
    SaveData::Data->PlayerHealth = 20;
    SaveData::Data->PlayerMaxHealth = 60;
    StartBattle({"human", "enemy"});
    EXPECT_EQ(human->Health.get(), bar);
    EXPECT_EQ(human->Health->GetValue(), 20);
    EXPECT_EQ(human->Health->MaxValue(), 60);
}

TEST_F(Sides, TheBasicShipCardAlwaysLiesOnTopOfTheDrawPile) {
    // One lucky shuffle could put the card on top by chance. With four cards a fair shuffle does
    // so once in four, and eight times running about once in 65,536, so eight seeds tell a rule
    // from luck.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        platform::Random::InitState(seed);
        SaveData::Data->PlayerDeck = {OneCard::Create("c_plain"), OneCard::Create("c_ship_rank2"),
                                      OneCard::Create("c_ship"), OneCard::Create("c_plain")};
        StartBattle({"human", "enemy"});
        const auto& pile = Registry().GetMainPlayer()->DrawPile;
        // The same side is used again for every seed, so a size of four also shows that the pile
        // is rebuilt; a pile that was only added to would hold eight cards in the second battle.
        ASSERT_EQ(pile.size(), 4u);
        EXPECT_EQ(pile.front()->ID, "c_ship");
        // The computer deck is its professions' cards and its row's extras, shuffled the same way.
        const auto& enemyPile = Registry().GetOpponentPlayer()->DrawPile;
        ASSERT_EQ(enemyPile.size(), 3u);
        EXPECT_EQ(enemyPile.front()->ID, "c_ship");
    }
    // Without such a card the deck is only shuffled.
    SaveData::Data->PlayerDeck = {OneCard::Create("c_plain"), OneCard::Create("c_ship_rank2")};
    StartBattle({"human"});
    std::vector<std::string> ids;
    for (const auto& c : Registry().GetMainPlayer()->DrawPile) ids.push_back(c->ID);
    // The order after a shuffle is not fixed, so the ids are sorted before they are compared. The
    // rank-2 card does not count as the basic ship card and gets no special place.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"c_plain", "c_ship_rank2"}));
}

TEST_F(Sides, DrawPileTakesEachCardOnTopInArrayOrder) {
    Player side;
    // Index 0 is the top of the pile. c_plain is laid down first and c_ship on top of it, so the
    // pile ends up in the reverse of the array order.
    side.AddCardsToDrawPile({OneCard::Create("c_plain"), OneCard::Create("c_ship")}, false, false);
    ASSERT_EQ(side.DrawPile.size(), 2u);
    EXPECT_EQ(side.DrawPile[0]->ID, "c_ship");
    EXPECT_EQ(side.DrawPile[1]->ID, "c_plain");
}

// `failingSide` is the id of the one side expected to stop its check-in, and `expectedError` is
// the whole message, compared letter for letter.
struct MissingProfessionsCase {
    const char* name;
    bool humanHasProfessions;
    const char* stage;
    const char* failingSide;
    const char* expectedError;
};

class SidesWithoutProfessions : public Sides, public ::testing::WithParamInterface<MissingProfessionsCase> {};

// A side without professions reports it and stops its own check-in; the other sides still check in.
TEST_P(SidesWithoutProfessions, ReportTheRowAndLeaveTheOtherSidesCheckedIn) {
    const auto& c = GetParam();
    if (!c.humanHasProfessions) SaveData::Data->ProfessionsList.clear();
    UseStage(c.stage);
    StartBattle({"human", "enemy"});
    // Comparing the whole list also proves that the other side reported nothing.
    EXPECT_EQ(panelReports, (std::vector<std::string>{c.expectedError}));
    EXPECT_EQ(std::count(errorLines.begin(), errorLines.end(), c.expectedError), 1);
    for (Player* side : Registry().PlayerList) {
        SCOPED_TRACE(side->ConfigLine->ID);
        bool failing = side->ConfigLine->ID == c.failingSide;
        // Both checks are equalities with `failing`, so they work in two directions: the failing
        // side must have neither profession nor health bar, and the other side must have both.
        EXPECT_EQ(side->GetPrimaryProfession() == nullptr, failing);
        EXPECT_EQ(side->Health == nullptr, failing);
    }
}

// The human side takes its professions from the run record and the computer side from the stage,
// so each row empties one source and leaves the other filled. The bystander stays out of these
// battles, which keeps the reports to one.
INSTANTIATE_TEST_SUITE_P(
    Sides, SidesWithoutProfessions,
    ::testing::Values(
        MissingProfessionsCase{"EmptyRunProfessions", false, "st_raid", "human",
                               "ConfigPlayer row \"human\": the run record's ProfessionsList is empty; the side does "
                               "not check in"},
        MissingProfessionsCase{"StageWithoutOpponentProfessions", true, "st_empty", "enemy",
                               "ConfigPlayer row \"enemy\": the stage \"st_empty\" has no OpponentProfessions; the "
                               "side does not check in"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sides, BothComputerSidesReportTheStage) {
    UseStage("st_empty");
    StartBattle({"human", "enemy", "bystander"});
    // Reports come in check-in order, so the enemy's is at index 0 and the bystander's at index 1.
    // The size is asserted first because the next line indexes the list.
    ASSERT_EQ(panelReports.size(), 2u);
    EXPECT_NE(panelReports[1].find("ConfigPlayer row \"bystander\""), std::string::npos);
    ASSERT_TRUE(Registry().GetMainPlayer()->Health);
    EXPECT_EQ(Registry().GetMainPlayer()->Health->GetValue(), 37);
}

TEST_F(Sides, OpponentWalletHoldsEveryMoneyAtZeroButItsStartingMoney) {
    StartBattle({"human", "enemy"});
    auto* enemy = dynamic_cast<Opponent*>(Registry().GetOpponentPlayer());
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->GetMoney("m_gold"), 0);
    EXPECT_EQ(enemy->GetMoney("m_ore"), 9) << "a later pair with the same id wins";
    // A negative amount is stored as 0, so the wallet never shows a debt after SetMoney.
    enemy->SetMoney("m_gold", -4);
    EXPECT_EQ(enemy->GetMoney("m_gold"), 0);
    enemy->AddMoney("m_ore", 3);
    EXPECT_EQ(enemy->GetMoney("m_ore"), 12);
    // Known moneys are present even at zero, so an unknown id is told apart from an empty purse by
    // the exception.
    EXPECT_THROW(enemy->GetMoney("m_unknown"), std::out_of_range);
}

TEST_F(Sides, ComputerAgentsAreMadeAgainAtEveryCheckIn) {
    StartBattle({"human", "enemy"});
    Player* enemy = Registry().GetOpponentPlayer();
    ASSERT_EQ(enemy->AIList.size(), 1u);
    EXPECT_EQ(enemy->AIList[0]->ConfigLine->ID, "ai_raider");
    EXPECT_TRUE(Registry().GetMainPlayer()->AIList.empty());
    // The check-in is repeated without asking the registry for the side again, so nothing has
    // emptied the side in between. The count stays at one because the check-in itself removes the
    // old agents before making new ones.
    Registry().AllPlayerCheckIn();
    EXPECT_EQ(enemy->AIList.size(), 1u);
}

// ---- states and reuse ----

TEST_F(Sides, ADecidedSideKeepsItsStateThroughTheCheckInsFirstStep) {
    StartBattle({"human"});
    Player* human = Registry().GetMainPlayer();
    EXPECT_EQ(human->PlayerStateID, "s_idle");
    human->ChangePlayerState("s_turn");
    // The flag is set by hand here, so the side is refused changes while still in s_turn, without
    // passing through the reward state.
    human->IsWaitingWinLose = true;
    human->ChangePlayerState("s_wait");
    EXPECT_EQ(human->PlayerStateID, "s_turn") << "refused while the battle is decided";
    Registry().AllPlayerCheckIn();
    EXPECT_FALSE(human->IsWaitingWinLose);
    // The check-in clears the flag, yet the side is not idle afterwards: its change to idle is
    // tried while the flag still refuses changes. Swapping those two steps would alter this
    // result. The later Idle call succeeds because the flag is gone by then.
    EXPECT_EQ(human->PlayerStateID, "s_turn");
    human->Idle();
    EXPECT_EQ(human->PlayerStateID, "s_idle");
    // The refused change to s_wait leaves no trace: the last state is s_turn, the one the side
    // really left.
    EXPECT_EQ(human->LastPlayerStateID, "s_turn");
}

TEST_F(Sides, AReusedSideIsEmptiedAndPreparedAgain) {
    StartBattle({"human", "enemy"});
    Player* enemy = Registry().GetOpponentPlayer();
    bool added = false;
    enemy->AddWorldEnhancement("we_armor", 2, [&] { added = true; });
    EXPECT_TRUE(added);
    enemy->ChangePlayerState("s_turn");
    // Only the registry is asked here and no check-in follows, so everything checked below is the
    // work of preparing a reused side. Stacks, professions, agents and the extra limit are gone,
    // while a turn and a container are in place again.
    Registry().GetOrCreatePlayer("enemy");
    EXPECT_EQ(enemy->GetWorldEnhancementStacks("we_armor"), 0);
    EXPECT_TRUE(enemy->ProfessionList.empty());
    EXPECT_TRUE(enemy->AIList.empty());
    EXPECT_EQ(enemy->ExtraLongBandwidthLimit, 0);
    EXPECT_EQ(enemy->PlayerStateID, "s_idle");
    EXPECT_EQ(enemy->PlayerOwnership, EPlayerOwnership::Opponent) << "the kind comes back from the class";
    EXPECT_NE(enemy->PlayerTurn, nullptr);
    EXPECT_NE(enemy->WorldEnhancementContainer, nullptr);
}

// ---- professions and world enhancements ----

TEST_F(Sides, ProfessionsKeepThePrimaryAtTheFront) {
    Player side;
    side.SetPrimaryProfession("pilot");
    ASSERT_EQ(side.ProfessionList.size(), 1u);
    side.AddSubProfession("engineer");
    side.AddSubProfession("raider");
    // The list was pilot, engineer, raider. Taking out the front entry moves engineer up, so the
    // primary profession is simply whichever one stands first.
    side.RemoveSubProfession("pilot");
    ASSERT_TRUE(side.GetPrimaryProfession());
    EXPECT_EQ(side.GetPrimaryProfession()->ConfigLine->ID, "engineer");
    side.SetPrimaryProfession("pilot");
    EXPECT_EQ(side.GetPrimaryProfession()->ConfigLine->ID, "pilot");
    // The list had two entries before pilot was set as primary and has two after it, so setting a
    // primary replaces an entry instead of adding a third.
    EXPECT_EQ(side.ProfessionList.size(), 2u);
    EXPECT_EQ(side.GetPrimaryProfession()->Owner, &side);
}

TEST_F(Sides, FreeWorldEnhancementsAddFromTheStacksPresentWhenEachStarts) {
    SaveData::Data->ProfessionsList = {"pilot", "engineer"};
    StartBattle({"human"});
    Player* human = Registry().GetMainPlayer();
    int finished = 0;
    // The second addition has to be worked out after the first has landed: 0 + 3 = 3, then 3 more
    // gives 6. Working out both from the empty start would leave only 3, as twice nothing adds
    // nothing.
    human->OnInitProfessionFreeWorldEnhancements([&] { ++finished; });
    // "3" adds three, then "*2" doubles the three present.
    EXPECT_EQ(human->GetWorldEnhancementStacks("we_shield"), 6);
    EXPECT_EQ(finished, 1);

    human->AddWorldEnhancement("we_shield", -2, [&] { ++finished; });
    EXPECT_EQ(human->GetWorldEnhancementStacks("we_shield"), 4);
    // Adding zero changes no stack but still calls back. Callers chain their next step on that
    // callback, so skipping it for zero would stall them.
    human->AddWorldEnhancement("we_shield", 0, [&] { ++finished; });
    EXPECT_EQ(human->GetWorldEnhancementStacks("we_shield"), 4);
    EXPECT_EQ(finished, 3);
}

TEST_F(Sides, TriggersRunOnTheStarterThenTheOtherParticipantsInsideTheWaitBracket) {
    StartBattle({"human", "enemy", "bystander"});
    Round round;
    round.ParticipantList = Registry().PlayerList;
    TurnManager::Instance().CurrentRound = &round;
    for (Player* p : round.ParticipantList) p->ChangePlayerState("s_turn");
    // The neutral side goes idle before the listener is added, so this change is not in the log
    // and a later line for the bystander could only come from the trigger.
    Registry().GetNeutralPlayer()->Idle();
    std::vector<std::string> changes;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_PlayerStateChanged, this,
                                                [&](Player* side, ItemConfigPlayerState* row) {
                                                    changes.push_back(side->ConfigLine->ID + ":" + row->ID);
                                                });
    int done = 0;
    Registry().GetOpponentPlayer()->TriggerWorldEnhancement("OnPlayerPlayCard|0", [&] { ++done; });
    EXPECT_EQ(done, 1);
    // The idle neutral side is left alone; the others wait for the trigger and come back.
    EXPECT_EQ(changes, (std::vector<std::string>{"enemy:s_wait", "enemy:s_turn", "human:s_wait", "human:s_turn"}));
    EXPECT_EQ(Registry().GetMainPlayer()->GetOpponentPlayer(), Registry().GetOpponentPlayer());
    // The relation is not symmetric. The neutral side's opponent lookup returns the enemy, yet
    // IsOpponent between the two is false, so one cannot stand in for the other.
    EXPECT_EQ(Registry().GetNeutralPlayer()->GetOpponentPlayer(), Registry().GetOpponentPlayer());
    EXPECT_EQ(Registry().GetOpponentPlayer()->GetOpponentPlayer(), Registry().GetMainPlayer());
    EXPECT_TRUE(Registry().GetMainPlayer()->IsOpponent(Registry().GetOpponentPlayer()));
    EXPECT_FALSE(Registry().GetNeutralPlayer()->IsOpponent(Registry().GetOpponentPlayer()));
    // The round is a local of this test, so the turn manager's pointer to it is taken back before
    // it goes out of scope.
    TurnManager::Instance().CurrentRound = nullptr;
}

}  // namespace

namespace {

TEST_F(Sides, FlameTagsCountEachAdditionAndAnnounceEveryChange) {
    Player side;
    int checks = 0;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_CheckCardFlame, this,
                                                [&] { ++checks; });
    EXPECT_FALSE(side.IsShowFlame("c_plain"));
    side.AddShowFlameTag("cold");
    side.AddShowFlameTag("cold");
    // Tags are counted, not just set: two additions less one removal leaves one, and the flame
    // still shows. It goes out only when the count reaches zero.
    side.RemoveShowFlameTag("cold");
    EXPECT_TRUE(side.IsShowFlame("c_plain")) << "one of the two additions is left";
    EXPECT_FALSE(side.IsShowFlame("c_ship")) << "a card without tags shows none";
    side.RemoveShowFlameTag("cold");
    EXPECT_FALSE(side.IsShowFlame("c_plain"));
    // Two additions and two removals make four events. The repeated addition and the first removal
    // do not change whether the flame shows, but they are announced all the same, and asking with
    // IsShowFlame announces nothing.
    EXPECT_EQ(checks, 4);
}

TEST_F(Sides, RoundStartsAndBattleEndsReachEveryRegisteredSide) {
    SaveData::Data->PlayerDeck = {OneCard::Create("c_ship")};
    StartBattle({"human", "enemy"});
    // The mark is set on the run record's card after the check-in, so it is the round start that
    // clears it and not the preparation of the battle.
    SaveData::Data->PlayerDeck[0]->IsDeadLastTurnIfShip = true;
    Round round;
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_RoundStart, &round);
    EXPECT_FALSE(SaveData::Data->PlayerDeck[0]->IsDeadLastTurnIfShip);

    Player* enemy = Registry().GetOpponentPlayer();
    enemy->AddWorldEnhancement("we_armor", 1, nullptr);
    Registry().AllPlayersExitBattle();
    EXPECT_EQ(enemy->GetWorldEnhancementStacks("we_armor"), 0);
    EXPECT_TRUE(enemy->GetPrimaryProfession()) << "professions stay until the next check-in";

    SaveData::Data->ProfessionsList = {"engineer", "pilot"};
    // The side checked in with pilot alone. The reset rebuilds its professions from the run record
    // in the record's order, which makes engineer, the first entry, the primary one, without
    // another check-in.
    Registry().ResetMainPlayerProfessions();
    const auto& professions = Registry().GetMainPlayer()->ProfessionList;
    ASSERT_EQ(professions.size(), 2u);
    EXPECT_EQ(professions[0]->ConfigLine->ID, "engineer");
    EXPECT_EQ(professions[1]->ConfigLine->ID, "pilot");
}

}  // namespace

namespace {

TEST_F(Sides, ComputerDeckGathersProfessionRowAndRunCards) {
    // Both sources are filled before StartBattle because the deck is put together during the
    // check-in. The number beside the id is a count of copies, so this entry adds two cards.
    StrategyManager::Instance().OpponentExtraCards = {{"c_plain", 2}};
    StrategyManager::Instance().OpponentBonusCardsKeys = {"elite"};
    StartBattle({"human", "enemy"});
    std::vector<std::string> deck;
    for (const auto& card : Registry().GetOpponentPlayer()->Deck()) deck.push_back(card->ID);
    // The bonus set first, then the professions' cards, the row's extras and the run's extras.
    EXPECT_EQ(deck, (std::vector<std::string>{"c_ship_rank2", "c_ship", "c_plain", "c_plain", "c_plain", "c_plain"}));
    // One bonus card, three from the professions and the row, and two from the run make six. Deck
    // keeps the gathering order with the bonus card in front, while the draw pile is shuffled and
    // has c_ship raised to the top.
    EXPECT_EQ(Registry().GetOpponentPlayer()->DrawPile.size(), 6u);
    EXPECT_EQ(Registry().GetOpponentPlayer()->DrawPile.front()->ID, "c_ship");
}

}  // namespace
