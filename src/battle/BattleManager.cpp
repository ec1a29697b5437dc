/*
 * Sets a battle up, opens further fields on its map and clears it away again. CheckCanSetUp vets a
 * stage row; InitBattlefield then resets the state, creates the sides and fills the fog, after
 * which RunSetUpChain leads through alert level, initial units, camera move and enhancements to
 * the start of combat. The chain is made of callbacks, so each step has to call its continuation
 * even when it has nothing to do, or combat never starts. TempTeches links the two ends of a
 * battle: set-up records the techs it switched on, and ClearBattlefield switches them off.
 */
#include "battle/BattleManager.h"

#include <algorithm>
#include "platform/text/Format.h"

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/StageManager.h"
#include "battle/TurnManager.h"
#include "battle/UIBtnEndTurn.h"
#include "battlefield/CellManager.h"
#include "battlefield/FogOfWarManager.h"
#include "battlefield/HexCell.h"
#include "campaign/StrategyManager.h"
#include "campaign/Tech.h"
#include "cards/UIBtnFlipMode.h"
#include "cards/UIOpponentIntention.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/GameEventDispatcher.h"
#include "core/StepsInOrder.h"
#include "core/TimeUtil.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringIntPair.h"
#include "data/cells/BuffAndStacks.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "effects/EffectManager.h"
#include "effects/WorldEnhancementBarStrategy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraController.h"
#include "presentation/MainScene.h"
#include "presentation/ScreenEffects.h"
#include "presentation/VFXManager.h"
#include "save/SaveData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "ui/BillboardManager.h"
#include "ui/UIManager.h"
#include "units/UnitManager.h"

namespace {

void ReportSetUpRefusal(const std::string& text) {
    platform::Log::Error(text);
    platform::Log::Exception(text, "BattleManager.InitBattlefield");
}

StarNode* SelectedNode() {
    // Null without a run record, so callers test the result before using it.
    return SaveData::Data ? StarNodeManager::Instance().GetNode(SaveData::Data->StarNodeSelected) : nullptr;
}

// A counter shared by parallel completions: the call that brings it to `count` finishes.
BattleManager::Callback CountDown(std::size_t count, BattleManager::Callback finish) {
    // The number lives on the heap because the returned function is copied into several
    // completions, and all copies must lower the same count. With a count of 3, the third call
    // runs `finish`.
    auto left = std::make_shared<std::size_t>(count);
    return [left, finish] {
        // Further calls after the last are ignored, so `finish` runs at most once. A count of 0
        // would never finish at all, which is why the callers deal with an empty list first.
        if (*left == 0) return;
        if (--*left == 0 && finish) finish();
    };
}

}  // namespace

void BattleManager::Awake() {
    CellManager::Instance().Awake();
    PlayerManager::Instance().Awake();
}

std::shared_ptr<ItemConfigStage> BattleManager::ConfigLine() const {
    return StageManager::Instance().ConfigLine;
}

std::shared_ptr<ItemConfigMap> BattleManager::MapConfigLine() const {
    return StageManager::Instance().MapConfigLine;
}

bool BattleManager::IsInGuideGalaxy() const {
    return StrategyManager::Instance().IsInGuideGalaxy();
}

// Stops at the first failed check and reports only that one. It reads tables and the run record
// but changes no battle state, so a refusal leaves the previous battle as it was.
bool BattleManager::CheckCanSetUp(const ItemConfigStage& stage) {
    // A stage of no sides has no one to take a turn: it would wait for ever.
    if (stage.Players.empty()) {
        ReportSetUpRefusal(fmt::format("Stage \"{}\": Players is empty; the stage does not start", stage.ID));
        return false;
    }
    // Gathered over all sides and used only after the loop, since one computer side anywhere makes
    // OpponentProfessions necessary.
    bool hasComputerSide = false;
    for (const auto& idValue : stage.Players) {
        std::string id = MyString::ToText(idValue);
        auto* sides = ConfigManager::Instance().GetConfig<ConfigPlayer>();
        // A side made of no row has no kind: the others would pass their turns to it without end.
        if (!sides->IsIDExist(id)) {
            ReportSetUpRefusal(
                fmt::format("Stage \"{}\": side \"{}\" is no row of ConfigPlayer; the stage does not start", stage.ID, id));
            return false;
        }
        auto row = sides->GetItem(id);
        if (!row) continue;
        auto* phases = ConfigManager::Instance().GetConfig<ConfigTurnPhase>();
        for (const auto& phase : row->TurnPhases)
            if (!phases->IsIDExist(MyString::ToText(phase))) {
                ReportSetUpRefusal(fmt::format("Stage \"{}\": side row \"{}\" names phase \"{}\", which is no row of "
                                               "ConfigTurnPhase; the stage does not start",
                                               stage.ID, id, MyString::ToText(phase)));
                return false;
            }
        if (row->TurnPhases.empty()) {
            // A turn without phases would end as soon as it starts, and rounds would follow each other
            // without end.
            ReportSetUpRefusal(fmt::format("Stage \"{}\": side row \"{}\" lists no TurnPhases; the stage does not start",
                                           stage.ID, id));
            return false;
        }
        // Any ownership text other than "Player" counts as a computer side, not just the
        // opponent's.
        if (MyString::ToText(row->PlayerOwnership) != "Player") hasComputerSide = true;
    }
    if (!SaveData::Data || SaveData::Data->ProfessionsList.empty()) {
        ReportSetUpRefusal(
            fmt::format("Stage \"{}\": the run record's ProfessionsList is empty; the stage does not start", stage.ID));
        return false;
    }
    // A stage with human sides only passes with an empty OpponentProfessions.
    if (hasComputerSide && stage.OpponentProfessions.empty()) {
        ReportSetUpRefusal(fmt::format("Stage \"{}\": OpponentProfessions is empty; the stage does not start", stage.ID));
        return false;
    }
    return true;
}

// Resets and side creation run straight through here; what has to wait for something goes into
// RunSetUpChain. The order matters: cells come before sides, and sides before their check-in and
// the turn manager.
void BattleManager::InitBattlefield(Callback callback) {
    auto& audio = AudioManager::Instance();
    audio.SetState("brain_speed", "conversation");
    audio.SetState("battle_end", "no");
    // A card can set the ambience surging; it lasts to the battle's end, and the next one opens calm.
    audio.SetState("battle_intensity", "calm");
    if (IsInGuideGalaxy()) audio.SetState("progress", "progress_2");
    if (auto stage = ConfigLine()) audio.PlayBGM(MyString::ToText(stage->BGMBus), false, true, false, false, -1);
    // ClearBattlefield does not touch these counters, so they have to start over here, before the
    // initial units are created.
    CreatedPlayerUnitsCount = DestroyedPlayerUnitsCount = 0;
    CreatedOpponentUnitsCount = DestroyedOpponentUnitsCount = 0;
    IsMainPlayerUnderAttackInCurrentRound = false;
    MainPlayerLoseUnitCountInCurrentRound = 0;
    LastAttackLineTargetCell = nullptr;
    if (MainScene* scene = MainScene::Instance()) {
        scene->SwitchCamera(0);
        scene->SwitchScene(0);
    }
    UIManager::Instance().SwitchPanels(0);
    UIManager::Instance().ShowEnemyTurnTitle(false);
    UIManager::Instance().ShowPlayerTurnTitle(false);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_ShowGuideOfIntention, false);
    if (MainScene* scene = MainScene::Instance()) scene->ShowFOW();
    // The first ExpandBattleField of this battle thus opens entry 0 of the map's list.
    BattleFieldOfMapIndex = 0;
    IsWinLose = false;
    LosePlayer = nullptr;
    // Has to precede the SetAlertLevel call in RunSetUpChain, which works on the levels loaded
    // here.
    LoadAlertLevelConfigAscent();
    ReachedAlertLevelList.clear();
    CurrentAlertLevelProgress = 0;
    CellManager::Instance().InitBattleFieldCells();
    std::vector<std::string> ids;
    if (auto stage = ConfigLine())
        for (const auto& id : stage->Players) ids.push_back(MyString::ToText(id));
    auto& sides = PlayerManager::Instance();
    for (const auto& id : ids) sides.GetOrCreatePlayer(id);
    // Creation alone does not fix the order; the sides are put in the order of the stage row
    // afterwards, before they check in.
    sides.SortPlayers(ids);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_BattleStart);
    sides.AllPlayerCheckIn();
    TurnManager::Instance().ReadyToCombat();
    if (CameraController* camera = CameraController::Instance()) camera->StartBattle();
    if (UIBtnEndTurn* endTurn = UIBtnEndTurn::Instance()) {
        endTurn->gameObject()->SetActive(true);
        endTurn->ShowNotify(false);
    }
    UIManager::Instance().ShowCardPanelInBattle();
    TempChronoWeaponsEXP = 0;
    // Emptied before the opportunity tech is added below, so the list names only what this battle
    // switched on.
    TempTeches.clear();
    TempOneTurnDamages = 0;
    UIManager::Instance().ClearItemIconTips();
    // The node's opportunity tech works for this battle only; the clearing switches it off again.
    if (StarNode* node = SelectedNode(); node && !node->OpportunityTechID.empty()) {
        // The Tech object is only a local helper. Its id is what lasts, and ClearBattlefield
        // builds another Tech from it to undo the effect.
        Tech tech;
        tech.Init(node->OpportunityTechID);
        tech.TriggerEffect(false);
        TempTeches.push_back(node->OpportunityTechID);
    }
    // The callback is captured by value because the fog may finish filling after this method has
    // returned.
    FogOfWarManager::Instance().FillFog([this, callback] { RunSetUpChain(callback); });
}

// The steps are written in reverse, because each lambda captures the one that follows it by value.
// Read from the bottom up for the running order: alert level, human units, opponent units, camera,
// enhancements, time scale and situation, opening hand, combat.
void BattleManager::RunSetUpChain(Callback callback) {
    auto& sides = PlayerManager::Instance();
    auto startCombat = [callback] {
        TurnManager::Instance().StartCombat();
        if (callback) callback();
    };
    auto beforeCombat = [this, startCombat] {
        // Cleared only now because AddFreeWorldEnhancementForPlayerAndOpponent has read this list
        // a step earlier. Clearing it sooner would lose those enhancements; leaving it would apply
        // them again in the next battle.
        StrategyManager::Instance().FreeWorldEnhancements.clear();
        VFXManager::Instance().ClearAllCameraFilterVFX();
        // The chosen speed takes hold just before combat, once units and enhancements are in
        // place. ClearBattlefield puts both scales back to 1.
        TimeUtil::BattleTimeScale = BattleSpeed;
        TimeUtil::SetTimeScale(BattleSpeed);
        InitBattleSituation();
        Player* opponent = PlayerManager::Instance().GetPlayerWithOwnership(EPlayerOwnership::Opponent);
        // Only the opponent's opening hand is waited for here; with no such side combat starts
        // directly.
        if (opponent)
            opponent->DrawInitHand(startCombat);
        else
            startCombat();
    };
    auto enhancements = [this, beforeCombat] {
        AddFreeWorldEnhancementForPlayerAndOpponent([this, beforeCombat] { InitPlayerFreeWorldEnhancements(beforeCombat); });
    };
    auto openingMove = [enhancements] {
        CameraController* camera = CameraController::Instance();
        // Without a camera there is no fade to wait for, so the chain goes on at once.
        if (!camera) {
            enhancements();
            return;
        }
        camera->Concentrate(false, true);
        camera->FadeInBattleCamera(enhancements);
    };
    auto opponentUnits = [this, openingMove] {
        InitPlayerInitUnits(PlayerManager::Instance().GetOpponentPlayer(), openingMove);
    };
    auto humanUnits = [this, opponentUnits] { InitPlayerInitUnits(PlayerManager::Instance().GetMainPlayer(), opponentUnits); };
    // Outside the guide galaxy the battle starts in the clear, and the fog cameras have nothing to draw.
    // A minefield keeps its fog: finding the mines under it is the whole stage.
    const bool isFogged = IsInGuideGalaxy() || StageManager::Instance().IsMineKillerStage();
    if (!isFogged) FogOfWarManager::Instance().ClearAllFog();
    if (MainScene* scene = MainScene::Instance()) {
        // Both cameras are set either way, not just switched off, so a fogged battle after a clear
        // one gets them back.
        if (scene->FOWBlurCamera) scene->FOWBlurCamera->gameObject()->SetActive(isFogged);
        if (auto* mapCamera = scene->FOWMapCamera.Get()) mapCamera->SetActive(isFogged);
    }
    auto settings = ConfigGlobalSetting::GetConfig();
    int initial = settings ? MyInt::ToInt(settings->TestInitAlertLevelThreshold) : 0;
    Player* caster = sides.GetMainPlayer();
    // The list of levels reached is ignored; this step only needs to know that their effects are
    // done. The call is made even for an initial progress of 0, since it is what sets the rest of
    // the chain going.
    SetAlertLevel(initial, caster, [humanUnits](std::shared_ptr<AlertLevelList>) { humanUnits(); });
}

// Pairs randomly chosen free cells with the initial units of all the side's professions and
// finishes when every creation has reported back. A null side, no units or no fitting cell
// finishes at once, so the set-up chain goes on.
void BattleManager::InitPlayerInitUnits(Player* side, Callback finishCall) {
    std::vector<std::string> ids;
    // A minefield is swept by hand: a ship in it would uncover the cells around itself.
    if (side && !StageManager::Instance().IsMineKillerStage())
        for (const auto& profession : side->ProfessionList)
            if (profession && profession->ConfigLine)
                for (const auto& id : profession->ConfigLine->InitialUnits) ids.push_back(MyString::ToText(id));
    if (ids.empty()) {
        if (finishCall) finishCall();
        return;
    }
    auto& cells = CellManager::Instance();
    auto settings = ConfigGlobalSetting::GetConfig();
    // Without settings the minimum is 0, so every empty cell whose reported distance is not
    // negative qualifies.
    int minDist = settings ? MyInt::ToInt(settings->MinDistFromPlayerPylon) : 0;
    std::vector<HexCell*> candidates;
    if (cells.AllCells)
        for (const auto& [coordinates, cell] : *cells.AllCells) {
            if (!cell || !cell->IsEmpty()) continue;
            // Only the returned distance counts; the pylon cell handed back through `nearest` is
            // not used.
            HexCell* nearest = nullptr;
            int dist = cells.GetDistanceBetweenOpponentPylon(side, cell, nearest, true, true);
            if (dist >= minDist) candidates.push_back(cell);
        }
    if (candidates.empty()) {
        if (finishCall) finishCall();
        return;
    }
    // Afterwards there are never more cells than ids, which keeps ids[i] in range below. With 10
    // cells and 3 ids, 7 cells are dropped; with 2 cells and 3 ids none are, and one unit stays
    // out.
    if (candidates.size() > ids.size())
        ExtendFunc::RemoveRandom(candidates, static_cast<int>(candidates.size() - ids.size()));
    Util::Shuffle(candidates);
    // When cells are short, this shuffle decides by chance which units are left out, instead of
    // always those listed last.
    Util::Shuffle(ids);
    // Counts cells rather than ids, as one creation is started per cell. Each must report exactly
    // once, whatever unit it hands over, for the chain to continue.
    auto done = CountDown(candidates.size(), std::move(finishCall));
    for (std::size_t i = 0; i < candidates.size(); ++i)
        UnitManager::Instance().CreateUnitAtCell(ids[i], candidates[i], side, nullptr, nullptr, false,
                                                 [done](Unit*) { done(); });
}

// Collects enhancements from the run record, the enhancement bar, the strategy manager and the
// overlord, then applies them one at a time in that order. Entries are not merged: an id found in
// two sources is added twice, each time with its own stacks.
void BattleManager::AddFreeWorldEnhancementForPlayerAndOpponent(Callback finishCall) {
    struct Entry {
        std::string ID;
        int Stacks;
        bool IsForPlayer;
    };
    std::vector<Entry> entries;
    if (SaveData::Data) {
        for (const auto& e : SaveData::Data->PlayerWorldEnhancements)
            if (e) entries.push_back({MyString::ToText(e->Str), MyInt::ToInt(e->Int), true});
        for (const auto& e : SaveData::Data->OpponentWorldEnhancements)
            if (e) entries.push_back({MyString::ToText(e->Str), MyInt::ToInt(e->Int), false});
    }
    for (const auto& e : WorldEnhancementBarStrategy::Instance().GetAllWorldEnhancement())
        entries.push_back({e.ID, e.Stacks, e.IsBelongToPlayer});
    for (const auto& e : StrategyManager::Instance().FreeWorldEnhancements)
        entries.push_back({e.ID, e.Stacks, e.IsBelongToPlayer});
    // The overlord's skills go to the opponent, hence the fixed false. Their stacks are stored as
    // text and turned into a number here.
    if (auto overlord = StarNodeManager::Instance().Overlord())
        for (const auto& skill : overlord->GlobalSkills)
            if (skill)
                entries.push_back({MyString::ToText(skill->BuffID),
                                   Util::GetDeltaNumber(MyString::ToText(skill->Stacks), 0), false});
    if (entries.empty()) {
        if (finishCall) finishCall();
        return;
    }
    // One entry is applied only after the previous one has called `next`. The list is moved into
    // the step function, so it outlives this method while the additions are still running.
    RunStepsInOrder(
        [list = std::move(entries)](std::size_t i, std::function<void()> next) {
            // Returning false tells the runner that there are no more steps.
            if (i >= list.size()) return false;
            const Entry& e = list[i];
            auto& sides = PlayerManager::Instance();
            Player* side = e.IsForPlayer ? sides.GetMainPlayer() : sides.GetOpponentPlayer();
            // An entry for a side that is not in this battle is passed over; without this `next`
            // the chain would stop here.
            if (!side)
                next();
            else
                side->AddWorldEnhancement(e.ID, e.Stacks, std::move(next));
            return true;
        },
        finishCall);
}

void BattleManager::InitPlayerFreeWorldEnhancements(Callback finishCall) {
    Round* round = TurnManager::Instance().CurrentRound;
    // Works on a copy, so taking out null entries leaves the round's own list alone.
    std::vector<Player*> participants = round ? round->ParticipantList : std::vector<Player*>{};
    // Nulls must go before the count is taken: no call would be made for them, and the countdown
    // would never reach zero.
    participants.erase(std::remove(participants.begin(), participants.end(), nullptr), participants.end());
    if (participants.empty()) {
        if (finishCall) finishCall();
        return;
    }
    auto done = CountDown(participants.size(), std::move(finishCall));
    // All sides start without waiting for each other, and the last to report triggers
    // `finishCall`.
    for (Player* side : participants) side->OnInitProfessionFreeWorldEnhancements(done);
}

void BattleManager::ExpandBattleField(Callback callback) {
    auto map = MapConfigLine();
    // With two fields on the map, indices 0 and 1 open one each; a third request finds index 2 and
    // only runs the callback. The same happens without a map row.
    if (!map || BattleFieldOfMapIndex >= static_cast<int>(map->BattleFields.size())) {
        if (callback) callback();
        return;
    }
    std::string field = MyString::ToText(map->BattleFields[static_cast<std::size_t>(BattleFieldOfMapIndex)]);
    // Advanced before the field is built, so a request arriving during the build takes the next
    // field rather than the same one.
    ++BattleFieldOfMapIndex;
    std::vector<std::shared_ptr<StringIntPair>> miracles;
    // The node's miracle goes along with each field opened this way, not just the first.
    if (StarNode* node = SelectedNode(); node && node->Miracle) miracles.push_back(node->Miracle);
    ExpandBattleField(field, std::move(miracles), std::move(callback));
}

void BattleManager::ExpandBattleField(const std::string& battleFields,
                                      std::vector<std::shared_ptr<StringIntPair>> miraclesSet, Callback callback) {
    // The coroutine needs a scene object to run on. Without one the error is logged and the
    // callback still runs, so whoever asked for the field is not left waiting.
    MainScene* host = MainScene::Instance();
    if (!host) {
        platform::Log::Error(fmt::format("Battle field \"{}\": no main scene to build it on", battleFields));
        if (callback) callback();
        return;
    }
    host->StartCoroutine(CellManager::Instance().Co_ExpandCells(battleFields, std::move(miraclesSet), nullptr,
                                                                std::move(callback)));
}

void BattleManager::ClearBattlefield() {
    // Has to run before TempTeches is cleared below, as the ids are all that is left to undo the
    // effects with.
    for (const auto& id : TempTeches) {
        Tech tech;
        tech.Init(id);
        tech.TriggerOffEffect(false);
    }
    TempChronoWeaponsEXP = 0;
    TempTeches.clear();
    TempOneTurnDamages = 0;
    UIManager::Instance().ClearItemIconTips();
    if (UIBtnFlipMode* flip = UIBtnFlipMode::Instance()) flip->SetBtnInteractable(false);
    // The sides' agents stop and the sides start waiting before units and effects are removed, so
    // they are at rest when their units go.
    StopAllPlayersAI();
    MakeAllPlayersWaitWinLose();
    UnitManager::Instance().ClearAll();
    EffectManager::Instance().ClearAllEffects();
    UIManager::Instance().ClearSideMessages();
    BillboardManager::Instance().ClearBillboards();
    UIOpponentIntention::Instance().ClearAllNullIntention();
    // Comes after the units and effects have been cleared.
    PlayerManager::Instance().AllPlayersExitBattle();
    AudioManager::Instance().SetState("node", "none");
    // Undoes the battle speed set before combat, so what follows the battle runs at normal pace.
    TimeUtil::BattleTimeScale = 1;
    TimeUtil::SetTimeScale(1);
}
