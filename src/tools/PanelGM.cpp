/*
 * Connects the overlay's buttons to handlers that apply a cheat and then hide the panel, except
 * the delete button, which quits. The effects come from progress_cheats or from managers called
 * directly. Handlers for the star map or a battle first check that it is active and otherwise just
 * close. The presets combine several unlocks and are static, so they need no panel instance.
 */
#include "tools/PanelGM.h"

#include "tools/ProgressCheats.h"

#include <algorithm>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/Round.h"
#include "battle/StageManager.h"
#include "battle/TurnManager.h"
#include "battlefield/FogOfWarManager.h"
#include "campaign/ItemManager.h"
#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "core/AppRoot.h"
#include "data/ConfigManager.h"
#include "data/records/ItemData.h"
#include "data/tables/CardTables.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/widgets/Button.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"

using namespace progress_cheats;

namespace {
template <class TConfig>
TConfig* Table() {
    return ConfigManager::Instance().GetConfig<TConfig>();
}

bool InStarMap() {
    return StrategyManager::Instance().IsInStrategy();
}
bool InStage() {
    return StageManager::Instance().IsInStage;
}
// Null when there is no current round, so the battle handlers test the result before using it.
Player* MainSide() {
    Round* round = TurnManager::Instance().CurrentRound;
    return round ? round->GetPlayerPlayer() : nullptr;
}

// Matches any listed type exactly; a null row or one without a Type matches none, so the table
// loops need no checks of their own.
bool TypeIn(const std::shared_ptr<ItemConfigItem>& row, std::initializer_list<const char*> types) {
    if (!row || !row->Type) return false;
    const std::string type = row->Type->Value();
    return std::any_of(types.begin(), types.end(), [&](const char* t) { return type == t; });
}




void AllItems() {
    for (const auto& [id, row] : Table<ConfigItem>()->GetAllItems())
        if (TypeIn(row, {"ChronoWeapon", "Biography", "Relic", "Guide"})) {
            // Acquiring comes first because GiveItemEXP returns without effect when GetItem finds
            // no such item. The false passed to GiveItemEXP avoids a save for each item.
            ItemManager::Instance().AcquireItem(id, true, false);
            ItemManager::Instance().GiveItemEXP(id, 100000, false);
        }
}

}  // namespace

void PanelGM::Awake() {
    struct Binding {
        platform::Weak<platform::Button>& button;
        void (PanelGM::*handler)();
    };
    Binding bindings[] = {
        {BtnClose, &PanelGM::OnClickBtnClose},
        {Btn30, &PanelGM::OnClickBtn30},
        {Btn70, &PanelGM::OnClickBtn70},
        {Btn100, &PanelGM::OnClickBtn100},
        {BtnStrangelet, &PanelGM::OnClickBtnStrangelet},
        {BtnClearChapters, &PanelGM::OnClickBtnClearChapters},
        {BtnClearDiff, &PanelGM::OnClickBtnClearDiff},
        {BtnAllItems, &PanelGM::OnClickBtnAllItems},
        {BtnSeeAllCards, &PanelGM::OnClickBtnSeeAllCards},
        {BtnLevelUpWeapon, &PanelGM::OnClickBtnLevelUpWeapon},
        {BtnMoney, &PanelGM::OnClickBtnMoney},
        {BtnExpose, &PanelGM::OnClickBtnExpose},
        {BtnExplore, &PanelGM::OnClickBtnExplore},
        {BtnAllTech, &PanelGM::OnClickBtnAllTech},
        {BtnAllAwake, &PanelGM::OnClickBtnAllAwake},
        {BtnAllAttachment, &PanelGM::OnClickBtnAllAttachment},
        {BtnWin, &PanelGM::OnClickBtnWin},
        {BtnBlackSheep, &PanelGM::OnClickBtnBlackSheep},
        {BtnLose, &PanelGM::OnClickBtnLose},
        {BtnDelete, &PanelGM::OnClickBtnDelete},
    };
    // The handler pointer is copied into the listener because bindings ends with this function. A
    // button that is not assigned is passed over.
    for (auto& b : bindings)
        if (auto* button = b.button.Get()) button->onClick.AddListener([this, h = b.handler] { (this->*h)(); });
}

void PanelGM::Close() {
    gameObject()->SetActive(false);
}

void PanelGM::OnClickBtnClose() {
    Close();
}

void PanelGM::Preset100() {
    if (UserData::Data) UserData::Data->IsGuidePlayed = true;
    ClearChapters();
    UnlockDifficulties();
    AllItems();
    // Must stay last: its save also writes the items, whose EXP was given above without saving.
    AddStrangelets(10000);
}

// Finishes the listed chapters and all difficulties, but draws each matching item separately, so
// chance is a probability and not an exact share. Unlike AllItems, it leaves out the Guide type
// and gives no EXP.
void PanelGM::PartialPreset(const std::vector<std::string>& chapters, float chance, int strangelets) {
    if (!UserData::Data) return;
    UserData::Data->IsGuidePlayed = true;
    for (const auto& id : chapters) UserData::Data->FinishChapter(id);
    UserData::Save();
    UnlockDifficulties();
    for (const auto& [id, row] : Table<ConfigItem>()->GetAllItems())
        if (TypeIn(row, {"ChronoWeapon", "Biography", "Relic"}) && platform::Random::value() <= chance)
            ItemManager::Instance().AcquireItem(id, true, false);
    UserData::Data->AddStrangelet(strangelets);
    // Covers the items and strangelets added since the save inside UnlockDifficulties.
    UserData::Save();
}

void PanelGM::Preset70() {
    PartialPreset({"main_chapter_1", "main_chapter_2", "main_chapter_3"}, 0.7f, 200);
}

void PanelGM::Preset30() {
    PartialPreset({"main_chapter_1", "main_chapter_2"}, 0.3f, 100);
}

void PanelGM::OnClickBtn30() {
    Preset30();
    Close();
}
void PanelGM::OnClickBtn70() {
    Preset70();
    Close();
}
void PanelGM::OnClickBtn100() {
    Preset100();
    Close();
}

void PanelGM::OnClickBtnStrangelet() {
    AddStrangelets(10000);
    Close();
}
void PanelGM::OnClickBtnClearChapters() {
    ClearChapters();
    Close();
}
void PanelGM::OnClickBtnClearDiff() {
    UnlockDifficulties();
    Close();
}
void PanelGM::OnClickBtnAllItems() {
    AllItems();
    Close();
}
void PanelGM::OnClickBtnSeeAllCards() {
    SeeAllCards();
    Close();
}
void PanelGM::OnClickBtnLevelUpWeapon() {
    if (UserData::Data) {
        // Loops over a copy, so the loop stays valid if item events change the profile's list.
        // Each item advances by at most one level, and the single save after the loop replaces one
        // per item.
        for (const auto& item : std::vector(UserData::Data->Items))
            if (item) ItemManager::Instance().UpgradeItem(item->ID, false);
        UserData::Save();
    }
    Close();
}
void PanelGM::OnClickBtnMoney() {
    if (InStarMap() || InStage()) MoneyOfShownCurrencies();
    Close();
}
void PanelGM::OnClickBtnExpose() {
    // False includes the centre nodes, while the explore button passes true and leaves them as
    // they are.
    if (InStarMap()) SetAllNodes(EStarNodeStatus::Exposed, false);
    Close();
}
void PanelGM::OnClickBtnExplore() {
    if (InStarMap()) SetAllNodes(EStarNodeStatus::Explored, true);
    Close();
}
void PanelGM::OnClickBtnAllTech() {
    if (InStarMap()) AcquireAllTechs();
    Close();
}
void PanelGM::OnClickBtnAllAwake() {
    if (InStarMap()) CompleteAllAwakenings();
    Close();
}
void PanelGM::OnClickBtnAllAttachment() {
    if (InStarMap()) AddAllAttachments();
    Close();
}
void PanelGM::OnClickBtnWin() {
    // A win is the opponent's defeat: PlayerLose gets the side opposite the player's, whereas
    // OnClickBtnLose passes the player's own side.
    if (InStage())
        if (Player* side = MainSide()) BattleManager::Instance().PlayerLose(side->GetOpponentPlayer());
    Close();
}
void PanelGM::OnClickBtnLose() {
    if (InStage())
        if (Player* side = MainSide()) BattleManager::Instance().PlayerLose(side);
    Close();
}
void PanelGM::OnClickBtnBlackSheep() {
    if (InStage()) FogOfWarManager::Instance().RevealAllMap(2);
    Close();
}
void PanelGM::OnClickBtnDelete() {
    // Quits at once; the overlay is not hidden first.
    SaveData::Delete();
    UserData::Delete();
    // Without an app root the deletions have still been made, but no quit is requested.
    if (AppRoot* app = AppRoot::Get()) app->QuitGame();
}
