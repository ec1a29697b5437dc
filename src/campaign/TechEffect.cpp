/*
 * Runs rows of the tech effect table. The static Trigger records the id, binds the row and runs
 * it; the instance Trigger then chooses between the row's own actions, a fallback effect and the
 * sub-effects. RunActions goes through the filled cells in a fixed order and hands them to the
 * strategy, money, UI and save singletons. Card picks finish later, when a pop-up calls back into
 * a handler that changes the deck, the box or the next-run gift. Those callbacks hold the effect
 * through shared_from_this, so it must be owned by a shared_ptr before its actions run.
 */
#include "campaign/TechEffect.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "campaign/MoneyManager.h"
#include "campaign/StarNodeStructureEffect.h"
#include "campaign/StrategyManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/UIBtnCheckDeck.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/GameEventDispatcher.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/ConfigVal.h"
#include "data/DataError.h"
#include "data/MyValue.h"
#include "data/StringIntPair.h"
#include "data/StringStringArray.h"
#include "data/TernaryBool.h"
#include "data/TranslatedString.h"
#include "data/cells/BuffAndStacks.h"
#include "data/cells/SFXPlayer.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "effects/Checker.h"
#include "effects/WorldEnhancementBarStrategy.h"
#include "frontend/UIPanelESC.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldState.h"
#include "platform/text/Format.h"
#include "presentation/MainScene.h"
#include "presentation/VFXManager.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/StarNodeStructure.h"
#include "ui/UIManager.h"
#include "ui/UIPanelDialog.h"

namespace {

using Strings = std::vector<std::string>;

// Gives one text per cell, in order, so positions in the result match positions in the row. Blank
// cells are kept as well, which is why the sub-effect loop tests for empty ids.
Strings Texts(const std::vector<MyStringPtr>& cells) {
    Strings out;
    for (const auto& cell : cells) out.push_back(MyString::ToText(cell));
    return out;
}

std::string Text(const MyStringPtr& cell) { return MyString::ToText(cell); }

// Falls back to 0, which the "count > 0" tests below read as an action that was not asked for.
int Number(const MyIntPtr& cell) { return MyInt::ToIntOrZero(cell); }

Player* Human() { return PlayerManager::Instance().GetMainPlayer(); }

// A whole decimal number and nothing else.
bool ReadDecimal(const std::string& text, int& value) {
    // from_chars stops at the first character it cannot use, so the end position has to be
    // compared too: "12" passes, while "12a", " 12" and an empty text fail. A number too large for
    // an int comes back as an error and fails as well.
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end && !text.empty();
}

platform::Transform* DeckButton() {
    UIBtnCheckDeck* button = UIBtnCheckDeck::Instance.Get();
    return button ? button->transform() : nullptr;
}

// Null when there is no main scene or its effect layer is gone.
platform::Transform* EffectLayer() {
    MainScene* scene = MainScene::Instance();
    platform::GameObject* layer = scene ? scene->UIVFXLayer.Get() : nullptr;
    return layer ? layer->transform() : nullptr;
}

std::string Title(const char* key) { return TranslatedString::Get(key)->ToString(); }

// The nodes holding a structure that passes the test, in map order.
std::vector<StarNode*> NodesWithStructure(const std::function<bool(const StarNode&)>& test) {
    // The nodes are gathered before anything is done to them, so a caller can remove structures
    // without changing the map in the middle of the walk.
    std::vector<StarNode*> nodes;
    StarNodeManager::Instance().Foreach([&](StarNode* node) {
        if (node && node->IsStructureBuilt() && test(*node)) nodes.push_back(node);
    });
    return nodes;
}

std::shared_ptr<ItemConfigStructure> StructureRow(const StarNode& node) {
    return node.Structure ? node.Structure->ConfigLine : nullptr;
}

// The acquisition sound of the highest attachment rank among the ids, played once.
void PlayAttachmentsAcquiredSound(const Strings& ids) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigAttachment>();
    // Starting at 1 gives ids without a row, or with a lower rank, the rank 1 sound. Ranks 1, 3
    // and 2 together play the rank 3 sound, and everything above 3 shares the rank 4 one.
    int highest = 1;
    for (const auto& id : ids)
        if (auto row = table->GetItem(id)) highest = std::max(highest, Number(row->Rank));
    auto settings = ConfigGlobalSetting::GetConfig();
    if (!settings) return;
    const std::shared_ptr<SFXPlayer>& sound = highest == 1   ? settings->Rank1AttachmentAcquiredSFX
                                              : highest == 2 ? settings->Rank2AttachmentAcquiredSFX
                                              : highest == 3 ? settings->Rank3AttachmentAcquiredSFX
                                                             : settings->Rank4AttachmentAcquiredSFX;
    if (sound) sound->Play(nullptr);
}

// Takes the whole batch in one call so that one sound covers it. With no ids or no running save,
// nothing is added and nothing is played.
void AcquireAttachments(const Strings& ids) {
    if (ids.empty() || !SaveData::Data) return;
    SaveData::Data->AddAttachments(ids);
    PlayAttachmentsAcquiredSound(ids);
}

// The next-run gifts exclude one another: storing one clears the other two.
void ClearNextGameGifts(UserDataStruct& profile) {
    profile.NextGameCard = nullptr;
    // The last picked id goes too, so a bandwidth or money gift stored in between lets the same
    // card be chosen again.
    profile.NextGameCardLastSelectID.clear();
    profile.NextGameBandwidthLimit = 0;
    profile.NextGameMoney = nullptr;
}

}  // namespace

// The list lives in WorldState, and the local static keeps a reference to it, so the lookup
// happens once.
RecentList<std::string>& TechEffect::TriggeredIDs() {
    static auto& ids = platform::WorldState::Static<RecentList<std::string>>();
    return ids;
}

std::shared_ptr<TechEffect> TechEffect::Trigger(const std::string& id, bool isLoadingSaves) {
    // Recorded before the row is looked up and run: an id whose row fails to load is still listed,
    // and a parent stands ahead of its sub-effects.
    TriggeredIDs().push_back(id);
    auto effect = std::make_shared<TechEffect>();
    effect->Init(id);
    effect->Trigger(isLoadingSaves, 1.0f);
    return effect;
}

// A row that cannot be read is logged and leaves ConfigLine null, which turns the later Trigger
// into a no-op instead of passing the error to the caller.
void TechEffect::Init(const std::string& id) {
    Counter = 0;
    try {
        ConfigLine = ConfigManager::Instance().GetConfig<ConfigTechEffect>()->GetItem(id);
    } catch (const DataError& error) {
        ConfigLine = nullptr;
        Logger::LogError(fmt::format("Tech effect \"{}\": {}", id, error.what()));
    }
}

// Reports a faulty cell under the id of its row. The callers then carry on with the remaining
// cells, so one bad cell does not stop the effect.
void TechEffect::LogBadField(std::string_view field, std::string_view what) const {
    Logger::LogError(fmt::format("Tech effect \"{}\" field {}: {}", ConfigLine ? ConfigLine->ID : std::string(),
                                 field, what));
}

// The efficiency scales the world enhancement stacks and is passed on with the two health cells;
// money is added at 1.0. The fallback and the sub-effects go through the static Trigger, so they
// start again at 1.0 whatever was given here.
void TechEffect::Trigger(bool isLoadingSaves, float efficiency) {
    if (!ConfigLine) return;
    // Kept alive while the row's sub-effects may open pop-ups of their own.
    auto row = ConfigLine;
    // Loading a save can skip the row's own actions, but not its sub-effects, which follow their
    // own flags. The checker is skipped along with the actions, so it cannot hold the sub-effects
    // back in that case.
    const bool isSkipActions = isLoadingSaves && row->IsDontExecuteWhenLoadSaves && row->IsDontExecuteWhenLoadSaves->Value();
    if (!isSkipActions) {
        if (const std::string checker = Text(row->Checker); !checker.empty()) {
            Player* side = Human();
            if (!Checker::Check(checker, side, nullptr, nullptr, nullptr, side, nullptr)) {
                if (const std::string fallback = Text(row->AnotherEffectIfCheckerIsFail); !fallback.empty())
                    Trigger(fallback, isLoadingSaves);
                // A failed checker ends the effect here: neither the actions nor the sub-effects
                // run, and the fallback, if there is one, takes their place.
                return;
            }
        }
        RunActions(isLoadingSaves, efficiency);
    }
    for (const auto& id : Texts(row->SubEffects))
        if (!id.empty()) Trigger(id, isLoadingSaves);
}

// The order of the steps is part of the behaviour. Constants are set first and structures rebuilt
// next, so whatever follows works on the changed state; the pop-ups, acquisitions, switches and
// next-run gifts come last.
void TechEffect::RunActions(bool isLoadingSaves, float efficiency) {
    const auto& row = *ConfigLine;
    if (!row.SetVal.empty()) {
        // The three cells are the constants row, the field and the new value, which is handed over
        // as text. A failure in Set is caught and logged here, so the remaining actions still run.
        const Strings parts = Texts(row.SetVal);
        if (parts.size() < 3) {
            LogBadField("SetVal", "needs a constants row, a field and a value");
        } else {
            try {
                ConfigVal::Set(parts[0], parts[1], std::any(parts[2]));
            } catch (const std::exception& error) {
                LogBadField("SetVal", error.what());
            }
        }
    }
    RunStructureActions(isLoadingSaves);

    auto& strategy = StrategyManager::Instance();
    if (const std::string tier = Text(row.ActiveStructureTier); !tier.empty())
        strategy.ActiveStructureTier += Util::GetDeltaNumber(tier, strategy.ActiveStructureTier);

    if (const std::string text = Text(row.DispatchGameEvent); !text.empty()) {
        Strings parts;
        // Splits at each bar and keeps empty pieces: "Name|3" gives the event "Name" with one
        // argument "3", and "Name|" gives it one empty argument. The first piece is the event name
        // and up to four arguments may follow.
        for (std::size_t from = 0;;) {
            const std::size_t bar = text.find('|', from);
            parts.push_back(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
            if (bar == std::string::npos) break;
            from = bar + 1;
        }
        auto& bus = GameEventDispatcher::Instance();
        switch (parts.size()) {
            case 1: bus.Dispatch(parts[0]); break;
            case 2: bus.Dispatch(parts[0], parts[1]); break;
            case 3: bus.Dispatch(parts[0], parts[1], parts[2]); break;
            case 4: bus.Dispatch(parts[0], parts[1], parts[2], parts[3]); break;
            case 5: bus.Dispatch(parts[0], parts[1], parts[2], parts[3], parts[4]); break;
            default: break;  // more arguments than an event carries
        }
    }

    auto& bar = WorldEnhancementBarStrategy::Instance();
    for (bool isPlayer : {true, false}) {
        const auto& list = isPlayer ? row.AddWorldEnhancementInStrategyAndAddToBattle
                                    : row.AddWorldEnhancementInStrategyAndAddToBattleForOpponent;
        for (const auto& entry : list) {
            if (!entry) continue;
            const std::string id = Text(entry->BuffID);
            // The increase is worked out from the stacks held at this moment, so an earlier entry
            // for the same buff is already part of the base.
            const int stacks = entry->CalculateIncreasedStacks(bar.GetWorldEnhancementStacks(id, isPlayer), efficiency);
            bar.AddWorldEnhancementStacks(id, stacks, isPlayer);
        }
    }

    const bool isOnMap = strategy.IsInStrategy();
    const bool isInStage = StageManager::Instance().IsInStage;
    Player* side = Human();
    if (!row.AddCardsToDeck.empty()) {
        // On the map the pairs go to the run's deck. In a battle each copy becomes a card record
        // of its own, added to the player's deck there: a pair with 3 makes three records. Outside
        // both, the cell has no effect.
        if (isOnMap) {
            strategy.AddCardsToPlayerDeck(row.AddCardsToDeck);
        } else if (isInStage && side) {
            for (const auto& pair : row.AddCardsToDeck)
                for (int i = 0; pair && i < Number(pair->Int); ++i)
                    side->AddCardToDeck(OneCard::Create(Text(pair->Str)), true, true, true);
        }
    }
    if (!row.AddCardsToDeckForOpponent.empty()) {
        if (isOnMap) {
            // Follows the same split as the player's cards. In battle the opponent is reached
            // through the main player, so without a main player nothing is added.
            strategy.AddCardsToOpponentDeck(row.AddCardsToDeckForOpponent);
        } else if (Player* opponent = isInStage && side ? side->GetOpponentPlayer() : nullptr) {
            for (const auto& pair : row.AddCardsToDeckForOpponent)
                for (int i = 0; pair && i < Number(pair->Int); ++i)
                    opponent->AddCardToDeck(OneCard::Create(Text(pair->Str), false), true, true, true);
        }
    }
    if (!row.BonusCardsForPlayer.empty()) strategy.AddBonusCardsKeysForPlayer(Texts(row.BonusCardsForPlayer));
    if (!row.BonusCardsForOpponent.empty()) strategy.AddBonusCardsKeysForOpponent(Texts(row.BonusCardsForOpponent));

    if (const int count = Number(row.DemolishRandomStarNodeStructures); count > 0) {
        // Structures marked as not demolishable are left out before the draw, so they do not use
        // up any of the count. A structure without a row counts as demolishable.
        std::vector<StarNode*> nodes = NodesWithStructure([](const StarNode& node) {
            auto structure = StructureRow(node);
            return !(structure && structure->IsCannotDemolish && structure->IsCannotDemolish->Value());
        });
        Util::Shuffle(nodes);
        // Taking the first nodes of a shuffled list picks distinct ones at random. If fewer stand
        // than asked for, all of them go: a count of 3 with two nodes removes two.
        for (std::size_t i = 0; i < nodes.size() && static_cast<int>(i) < count; ++i) nodes[i]->RemoveStructure(true, false);
    }

    RunDeckActions(efficiency);
    RunCardPickActions();
    RunAcquisitions();
    RunSwitches();
    RunNextGameGifts();
}

// Both cells have the same shape: what to match first, then an optional tech effect. The first
// rebuild matches by structure id, the second by structure type.
void TechEffect::RunStructureActions(bool isLoadingSaves) {
    const auto& row = *ConfigLine;
    // The effect between removal and rebuild runs while no such structure stands.
    auto between = [isLoadingSaves](const std::vector<MyStringPtr>& cells) -> std::function<void()> {
        const std::string effect = cells.size() > 1 ? Text(cells[1]) : std::string();
        if (effect.empty()) return nullptr;
        // The effect id and the loading flag are captured by value, so the callback does not
        // depend on the local text it was made from.
        return [effect, isLoadingSaves] { Trigger(effect, isLoadingSaves); };
    };
    if (!row.RebuildSpecificStructrues.empty()) {
        const std::string id = Text(row.RebuildSpecificStructrues[0]);
        StarNodeStructureEffect::RebuildStructures([&](const ItemConfigStructure& s) { return s.ID == id; },
                                                   between(row.RebuildSpecificStructrues));
    }
    if (!row.RebuildStructruesOfType.empty()) {
        const std::string type = Text(row.RebuildStructruesOfType[0]);
        StarNodeStructureEffect::RebuildStructures([&](const ItemConfigStructure& s) { return Text(s.Type) == type; },
                                                   between(row.RebuildStructruesOfType));
    }
}

void TechEffect::RunDeckActions(float efficiency) {
    const auto& row = *ConfigLine;
    auto& strategy = StrategyManager::Instance();
    // The removals come before the random cards added at the end of this method, so cards drawn by
    // this same row are not swept out again.
    if (const std::string type = Text(row.RemoveAllCardsOfSpecificTypeInDeck); !type.empty())
        strategy.RemoveCardsInPlayerDeck([&](const ItemConfigCard& card) { return Text(card.Type) == type; });
    if (const std::string rank = Text(row.RemoveAllCardsOfSpecificRankInDeck); !rank.empty())
        strategy.RemoveCardsInPlayerDeck([&](const ItemConfigCard& card) { return Text(card.CardRank) == rank; });
    if (!row.AddMoney.empty()) {
        MoneyManager::Instance().AddMoney(row.AddMoney, 1.0f);
        // The money has already been added above; this loop plays one effect for each currency
        // pair, starting from the centre of the screen.
        for (const auto& pair : row.AddMoney)
            if (pair)
                VFXManager::Instance().PlayAddMoneyVFX(CommonValue::CenterOfScreenInUICameraWorldPos(), Human(),
                                                       Text(pair->Str), Number(pair->Int));
    }
    if (const std::string strangelet = Text(row.AddStrangelet); !strangelet.empty() && UserData::Data)
        UserData::Data->AddStrangelet(Util::GetDeltaNumber(strangelet, UserData::Data->Strangelet));
    if (const std::string max = Text(row.AddMaxHealth); !max.empty()) strategy.AddPlayerMaxHeath(max, efficiency);
    if (const std::string heal = Text(row.AddHealth); !heal.empty()) strategy.AddPlayerHealth(heal, efficiency);
    if (const int count = Number(row.AddRandomCardsWithinPlayerProfessionsToDeck); count > 0)
        strategy.AddRandomCardsWithinPlayerProfessionsToDeck(count);
}

// Opens a pop-up for each kind of pick the row asks for and returns without waiting for the
// player. The decks change later, in the OnClick handlers.
void TechEffect::RunCardPickActions() {
    const auto& row = *ConfigLine;
    auto& ui = UIManager::Instance();
    auto self = shared_from_this();
    // Binds a handler to this effect and holds a shared_ptr to it. The caller of the static
    // Trigger may drop the effect it got back, and the callback must still find it alive when a
    // card is clicked.
    auto pick = [self](void (TechEffect::*handler)(Card*)) {
        return [self, handler](Card* card) { (self.get()->*handler)(card); };
    };
    if (const int count = Number(row.SelectCardsFromPlayerProfessions); count > 0) {
        Counter = count;
        ui.PopCardsToShow(ConfigProfession::GetAllCardSetsFromPlayerProfessions(false), true, nullptr,
                          pick(&TechEffect::OnClickCardInPopShowAndAddToDeck), true, Title("Menu|Select_One_Card"), "-",
                          false, false);
    }
    if (!row.SelectCardsFromPlayerProfessionsInXRandomCards.empty()) {
        if (row.SelectCardsFromPlayerProfessionsInXRandomCards.size() < 2) {
            LogBadField("SelectCardsFromPlayerProfessionsInXRandomCards", "needs a card count and a pick count");
        } else {
            // The first cell is how many cards to show, the second how many picks to count. From
            // 40 cards with 5 to show, 35 are removed at random. From 3 cards with 5 to show, two
            // repeats are added.
            const int shown = Number(row.SelectCardsFromPlayerProfessionsInXRandomCards[0]);
            const int count = Number(row.SelectCardsFromPlayerProfessionsInXRandomCards[1]);
            Strings pool = ConfigProfession::GetAllCardSetsFromPlayerProfessions(false);
            // Repeats are drawn from this untouched copy, so a card already repeated does not
            // become likelier in the next draw. If the copy is empty there is nothing to draw
            // from, and the filling loop is not entered.
            const Strings again = pool;
            if (static_cast<int>(pool.size()) > shown) {
                ExtendFunc::RemoveRandom(pool, static_cast<int>(pool.size()) - shown);
            } else if (!again.empty()) {
                while (static_cast<int>(pool.size()) < shown) pool.push_back(ExtendFunc::GetRandom(again));
            }
            Counter = count;
            ui.PopCardsToShow(pool, true, nullptr, pick(&TechEffect::OnClickCardInPopShowAndAddToDeck), true,
                              Title("Menu|Select_One_Card"), "-", false, false);
        }
    }
    UIManager::CardList* deck = SaveData::Data ? &SaveData::Data->PlayerDeck : nullptr;
    struct DeckPick {
        int count;
        bool canClose;
        void (TechEffect::*handler)(Card*);
        const char* title;
    };
    // The three deck picks differ in count, closing, handler and title, so they share one loop.
    // Removing and selling may be closed without a pick; putting a card into the box may not.
    for (const DeckPick& p : {DeckPick{Number(row.RemoveCards), true, &TechEffect::OnClickCardInPopShowAndRemove,
                                       "Menu|Remove_One_Card"},
                              DeckPick{Number(row.SellCards), true, &TechEffect::OnClickCardInPopShowAndSell,
                                       "Menu|Sell_One_Card"},
                              DeckPick{Number(row.PutCardInBox), false, &TechEffect::OnClickCardInPopShowAndPutInBox,
                                       "Menu|Put_One_Card_Into_Box"}}) {
        if (p.count <= 0) continue;
        Counter = p.count;
        ui.PopCardsToShow(deck, p.canClose, nullptr, pick(p.handler), true, Title(p.title), "-", false, false);
    }
    // An empty box opens nothing, and this pop-up is shown with closing turned off.
    if (const int count = Number(row.TakeCardFromBox); count > 0 && UserData::Data && !UserData::Data->CardsInBox.empty()) {
        Counter = count;
        ui.PopCardsToShow(&UserData::Data->CardsInBox, false, nullptr, pick(&TechEffect::OnClickCardInPopShowAndTakeFromBox),
                          true, Title("Menu|Put_One_Card_Out_Box"), "-", false, false);
    }
}

void TechEffect::RunAcquisitions() {
    const auto& row = *ConfigLine;
    auto& strategy = StrategyManager::Instance();
    // The ranks before the types.
    struct RandomCards {
        // A reference into the row, valid because ConfigLine keeps the row alive while the loop
        // runs.
        const std::shared_ptr<StringStringArray>& cell;
        const char* field;
        bool isRanks;
    };
    for (const RandomCards& r : {RandomCards{row.AddRandomCardsWithinRanksToDeck, "AddRandomCardsWithinRanksToDeck", true},
                                 RandomCards{row.AddRandomCardsWithinTypesToDeck, "AddRandomCardsWithinTypesToDeck", false}}) {
        if (!r.cell) continue;
        int count = 0;
        // The count is stored as text beside the list of ranks or types. A text such as "3x" is
        // logged and skips this cell, while the other one is still handled.
        if (!ReadDecimal(Text(r.cell->Str), count)) {
            LogBadField(r.field, fmt::format("\"{}\" is not a whole number of cards", Text(r.cell->Str)));
            continue;
        }
        if (r.isRanks)
            strategy.AddRandomCardsWithinRanksToPlayerDeck(count, Texts(r.cell->Array));
        else
            strategy.AddRandomCardsWithinTypesToPlayerDeck(count, Texts(r.cell->Array));
    }
    if (const int count = Number(row.RandomTechesAcquired); count > 0) strategy.AcquireRandomTech(count, true);
    if (!row.RandomAttachmentsAcquired.empty()) {
        if (row.RandomAttachmentsAcquired.size() < 2) {
            LogBadField("RandomAttachmentsAcquired", "needs a count and a tier");
        } else {
            const int count = Number(row.RandomAttachmentsAcquired[0]);
            const int tier = Number(row.RandomAttachmentsAcquired[1]);
            // A negative tier is passed on as the largest int, so it sets no practical ceiling.
            auto pool = ConfigAttachment::GetValidItems(Human(), tier < 0 ? INT_MAX : tier);
            Strings ids;
            // The pool is not reduced between draws, so the same attachment can come up more than
            // once. An empty pool ends the loop at once and yields no ids.
            for (int i = 0; pool && !pool->empty() && i < count; ++i)
                if (auto pickedRow = ExtendFunc::GetRandom(*pool)) ids.push_back(pickedRow->ID);
            AcquireAttachments(ids);
        }
    }
    if (!row.SpecificAttachmentsAcquired.empty()) {
        Strings ids;
        // Spells each pair out into single ids: a pair of "x" and 2 adds "x" twice. Null pairs add
        // nothing.
        for (const auto& pair : row.SpecificAttachmentsAcquired)
            for (int i = 0; pair && i < Number(pair->Int); ++i) ids.push_back(Text(pair->Str));
        AcquireAttachments(ids);
    }
    if (!row.SetFreeAttachmentsOnNewCard.empty()) strategy.SetFreeAttachmentsOnNewCard(row.SetFreeAttachmentsOnNewCard);
    if (!row.RewardsMapping.empty()) strategy.AddRewardMapping(row.RewardsMapping);
}

// Each cell has three states. An unset one gives no value and leaves the strategy as it is, so a
// row changes just the switches it names.
void TechEffect::RunSwitches() {
    const auto& row = *ConfigLine;
    auto& strategy = StrategyManager::Instance();
    if (auto insane = TernaryBool::ValueOf(row.IsOpenInsaneMode)) {
        strategy.IsOpenInsaneMode = *insane;
        strategy.RefreshStarBackground();
    }
    if (auto on = TernaryBool::ValueOf(row.IsStructureNotNeedPrerequiste))
        strategy.IsStructureNotNeedPrerequiste += *on ? 1 : -1;
    if (auto on = TernaryBool::ValueOf(row.IsStructureAlwaysCorrect)) strategy.IsStructureAlwaysCorrect += *on ? 1 : -1;
    if (auto on = TernaryBool::ValueOf(row.IsOpenBlackMarket)) strategy.ActiveBlackMarket(*on);
    if (auto on = TernaryBool::ValueOf(row.IsOpenBlackMarketRefresh)) strategy.ActiveBlackMarketRefresh(*on);
    if (auto on = TernaryBool::ValueOf(row.IsOpenTechTrading)) strategy.ActiveTechTrading(*on);
    if (auto on = TernaryBool::ValueOf(row.IsOpenBlackMarketUpgrade)) strategy.ActiveBlackMarketUpgrade(*on);
}

// The card choice opens a pop-up and is stored when the player picks; the other two gifts are
// stored and saved right here. Each clears the gifts before writing its own, so in a row with both
// a limit and money the money is what remains.
void TechEffect::RunNextGameGifts() {
    const auto& row = *ConfigLine;
    if (row.SelectOneCardFromDeckAndBringToNextGame && row.SelectOneCardFromDeckAndBringToNextGame->Value())
        SelectOneCardFromDeckAndBringToNextGame();
    UserDataStruct* profile = UserData::Data.get();
    if (!profile) return;
    if (const int limit = Number(row.AcquireFreeBandwidthLimitInNextGame); limit != 0) {
        ClearNextGameGifts(*profile);
        profile->NextGameBandwidthLimit = limit;
        UserData::Save();
    }
    if (!row.AddMoneyInNextGame.empty()) {
        ClearNextGameGifts(*profile);
        // Builds new pairs instead of keeping the row's own, so the profile shares no objects with
        // the config table.
        profile->NextGameMoney = std::make_shared<std::vector<std::shared_ptr<StringIntPair>>>();
        for (const auto& pair : row.AddMoneyInNextGame)
            if (pair) profile->NextGameMoney->push_back(StringIntPair::From(Text(pair->Str), Number(pair->Int)));
        UserData::Save();
    }
}

// ---- the card picks ----

void TechEffect::OnClickCardInPopShowAndAddToDeck(Card* card) {
    --Counter;
    if (!card || !card->ThisOneCard || !SaveData::Data) return;
    // The deck gets a clone, so the record shown in the pop-up and the one in the deck can change
    // independently.
    SaveData::Data->AddCardToDeck(card->ThisOneCard->Clone());
    CardManager::Instance().PlayClickCardSFXAndMoveCardToTran(card, DeckButton(), EffectLayer(), nullptr);
}

void TechEffect::OnClickCardInPopShowAndRemove(Card* card) {
    --Counter;
    if (!card || !card->ThisOneCard || !SaveData::Data) return;
    // If the deck no longer holds this record, the card on screen is left alone.
    if (!SaveData::Data->RemoveCardInDeck(card->ThisOneCard)) return;
    CardManager::Instance().ExhaustCard(Human(), card, EffectLayer());
}

void TechEffect::OnClickCardInPopShowAndSell(Card* card) {
    --Counter;
    if (!card || !card->ThisOneCard || !SaveData::Data) return;
    // The removal decides the payment: a card that could not be taken out of the deck brings no
    // money. A card without a row is still removed, but nothing is paid for it.
    if (!SaveData::Data->RemoveCardInDeck(card->ThisOneCard)) return;
    if (auto row = card->ThisOneCard->ConfigLine()) MoneyManager::Instance().AddMoney(row->GetCost(), 1.0f);
    CardManager::Instance().ExhaustCard(Human(), card, EffectLayer());
}

void TechEffect::OnClickCardInPopShowAndPutInBox(Card* card) {
    --Counter;
    if (!card || !card->ThisOneCard || !SaveData::Data || !UserData::Data) return;
    if (!SaveData::Data->RemoveCardInDeck(card->ThisOneCard)) return;
    // The record itself moves from the deck to the box, not a clone, so what it carries goes with
    // it. The box belongs to the profile, which is why the profile is saved at once.
    UserData::Data->CardsInBox.push_back(card->ThisOneCard);
    UserData::Save();
    CardManager::Instance().ExhaustCard(Human(), card, EffectLayer());
}

void TechEffect::OnClickCardInPopShowAndTakeFromBox(Card* card) {
    --Counter;
    if (!card || !card->ThisOneCard || !SaveData::Data || !UserData::Data) return;
    auto& box = UserData::Data->CardsInBox;
    // Looks for this very record rather than its id, so of two cards with the same id the clicked
    // one leaves the box.
    auto at = std::find(box.begin(), box.end(), card->ThisOneCard);
    if (at == box.end()) return;
    box.erase(at);
    UserData::Save();
    // The shown card still holds the record after the box has let it go, so it can be handed to
    // the deck here.
    SaveData::Data->AddCardToDeck(card->ThisOneCard);
    CardManager::Instance().PlayClickCardSFXAndMoveCardToTran(card, DeckButton(), EffectLayer(), nullptr);
}

// ---- the card carried into the next run ----

void TechEffect::SelectOneCardFromDeckAndBringToNextGame() {
    // These three calls hold the dialog and the escape panel back while the choice is open.
    // OnPickCardForNextGame undoes all three once a pick is accepted, so a change here needs its
    // counterpart there.
    if (UIPanelDialog* dialog = UIPanelDialog::Instance()) dialog->SetBlock(true);
    UIManager::Instance().CanControlUI(true);
    UIPanelESC::AddBlock();
    auto self = shared_from_this();
    UIManager::Instance().PopCardsToShow(SaveData::Data ? &SaveData::Data->PlayerDeck : nullptr, false, nullptr,
                                         [self](Card* card) { self->OnPickCardForNextGame(card); }, false,
                                         Title("Menu|Select_One_Card_To_Bring_To_Next_Game"), "-", false, false);
}

void TechEffect::OnPickCardForNextGame(Card* card) {
    if (!card || !card->ThisOneCard || !UserData::Data) return;
    UserDataStruct& profile = *UserData::Data;
    const std::string& id = card->ThisOneCard->ID;
    // The same card may not be taken twice in a row unless the deck offers nothing else. With "A"
    // picked last, a deck of A and B refuses A, while a deck of two A's accepts it; otherwise no
    // pick could be accepted at all.
    bool isOtherIDInDeck = false;
    if (SaveData::Data)
        for (const auto& record : SaveData::Data->PlayerDeck)
            if (record && record->ID != id) isOtherIDInDeck = true;
    if (isOtherIDInDeck && !profile.NextGameCardLastSelectID.empty() && profile.NextGameCardLastSelectID == id) {
        UIManager::Instance().PopQuestion("", Title("Menu|Dont_Select_Same_Type_Card_Twice"), "");
        // Leaves before anything is changed: the old gift stays, the pop-up stays open and the
        // blocks remain, so the player can pick another card.
        return;
    }
    ClearNextGameGifts(profile);
    // A copy: the run goes on changing its own record.
    profile.NextGameCard = card->ThisOneCard->Clone();
    // Has to follow ClearNextGameGifts, which would wipe the id again.
    profile.NextGameCardLastSelectID = id;
    UserData::Save();
    UIManager::Instance().HidePopCardsToShowPanel();
    UIManager::Instance().CanControlUI(false);
    UIPanelESC::ReduceBlock();
    // The dialog is freed a moment after the pop-up closes, not within the same call. It is looked
    // up again when the timer fires, since it may be gone by then.
    TimerManager::Instance().SetTimerAndForget(0.01f, [] {
        if (UIPanelDialog* dialog = UIPanelDialog::Instance()) dialog->SetBlock(false);
    });
}
