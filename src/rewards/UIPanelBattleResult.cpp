#include "rewards/UIPanelBattleResult.h"

#include "battle/StageManager.h"
#include "campaign/StrategyManager.h"
#include "data/TranslatedString.h"
#include "platform/engine/Math.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "save/SaveData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "ui/UIManager.h"

namespace {
std::string Text(const std::string& key) {
    return TranslatedString::Get(key)->ToString();
}
}  // namespace

void UIPanelBattleResult::BuildUI() {
    platform::UIFactory::CreateImage("BG", transform(), {1920, 1080}, platform::Color(0, 0, 0, 0.7f));
    Title = platform::UIFactory::CreateLabel("Title", transform(), "", 64, {800, 100});
    Title->SetAlignment(platform::TextAlignment::Center);
    platform::RectTransform::Of(Title->gameObject())->SetAnchoredPosition({0, 120});
    BtnContinue = platform::UIViewButton::Create("General", "BtnContinue", transform(), "Continue", {240, 48});
    BtnContinue->onClick.AddListener([this] { GoOn(); });
    platform::RectTransform::Of(BtnContinue->gameObject())->SetAnchoredPosition({0, -20});
    BtnMainMenu = platform::UIViewButton::Create("General", "BtnMainMenu", transform(), "Main menu", {240, 48});
    BtnMainMenu->onClick.AddListener([this] { BackToMainMenu(); });
    platform::RectTransform::Of(BtnMainMenu->gameObject())->SetAnchoredPosition({0, -80});
}

void UIPanelBattleResult::Init(EBattleResult result) {
    Result = result;
    const char* key = result == EBattleResult::Win    ? "Menu|Battle_Result_Win"
                      : result == EBattleResult::Lose ? "Menu|Battle_Result_Lose"
                                                      : "Menu|Battle_Result_Draw";
    if (Title) Title->SetText(Text(key));
    if (BtnContinue) {
        BtnContinue->SetText(Text("Menu|Battle_Result_Continue"));
        BtnContinue->gameObject()->SetActive(result == EBattleResult::Win);
    }
    if (BtnMainMenu) BtnMainMenu->SetText(Text("Menu|Main_Menu"));
}

void UIPanelBattleResult::GoOn() {
    if (Result != EBattleResult::Win || !SaveData::Data) return;
    Hide();
    StageManager::Instance().EndStage(true);
    auto& strategy = StrategyManager::Instance();
    SaveDataStruct& run = *SaveData::Data;
    StarNode* node = StarNodeManager::Instance().GetNode(run.StarNodeSelected);
    bool erase = false;
    if (node) {
        node->SetStatus(EStarNodeStatus::Explored, true, true, true, false);
        const std::string progress = strategy.GetMusicProgressValue();
        run.IsLastMusicProgressStateChanged = progress != run.LastMusicProgressStateAfterBattle;
        run.LastMusicProgressStateAfterBattle = progress;
        erase = node->IsHaveAwakeEvent();
        node->TriggerAwakeEvent("");
    }
    strategy.PrepareInitStrategy(true, true, erase, false);
    SaveData::Save();
    strategy.InitStrategy(false, nullptr, true, false, run.GalaxyID);
}

void UIPanelBattleResult::BackToMainMenu() {
    Hide();
    const bool lost = Result == EBattleResult::Lose;
    StageManager::Instance().EndStage(Result == EBattleResult::Win);
    StrategyManager::Instance().ClearStrategy(true);
    // A lost run is over; a run left after a win or a draw can be continued from its last save.
    if (lost) SaveData::Delete();
    UIManager::Instance().ShowMainMenu();
}
