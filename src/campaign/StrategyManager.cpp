#include "campaign/StrategyManager.h"

#include <algorithm>

#include "data/StringIntPair.h"

#include "ui/UIManager.h"

#include "data/ConfigManager.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "effects/WorldEnhancementBarStrategy.h"
#include "data/tables/PresentationTables.h"
#include "ui/DialogManager.h"
#include "ui/UIPanelDialog.h"

#include "battle/StageManager.h"
#include "core/AppRoot.h"
#include "core/GameHooks.h"
#include "starmap/StarNode.h"
#include "platform/engine/Time.h"

bool StrategyManager::IsInStrategy() const {
    return !StageManager::Instance().IsInStage && AppRoot::Get() && AppRoot::Get()->GameStatus() == EGameStatus::Play;
}

void StrategyManager::Awake() {
    IsLoadTeches = false;
}

void StrategyManager::Update() {
    if (DialogCountdown <= -999 || IsInGuideGalaxy) return;
    UIPanelDialog* panel = UIPanelDialog::Instance();
    bool showing = panel && panel->IsDialogShowing();
    if (DialogCountdown > 0 && !showing) DialogCountdown -= platform::Time::deltaTime();
    if (DialogCountdown <= 0) {
        DialogCountdown = -1000;
        if (!IsInStrategy()) return;
        auto settings = ConfigGlobalSetting::GetConfig();
        if (!settings || !settings->DialogTypeInStrategy) return;
        auto dialogs = ConfigManager::Instance().GetConfig<ConfigDialog>();
        auto row = dialogs ? dialogs->GetRandomItemOfType(settings->DialogTypeInStrategy->Value()) : nullptr;
        if (row) DialogManager::Instance().StartDialog(row->ID, nullptr);
    }
}

void StrategyManager::StartStage(const std::vector<std::string>& stageIDs, int guideIndex,
                                 std::function<void()> callback) {
    const std::string name = stageIDs.empty() ? std::string{} : stageIDs.front();
    UIManager::Instance().StartTransition(
        name,
        [callback](UIManager::Action done) {
            if (callback) callback();
            if (done) done();
        },
        nullptr, false, false, guideIndex);
}

void StrategyManager::AddBonusCardsKeysForOpponent(const std::vector<std::string>& keys) {
    OpponentBonusCardsKeys.insert(OpponentBonusCardsKeys.end(), keys.begin(), keys.end());
}

void StrategyManager::RemoveBonusCardsKeysForOpponent(const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
        auto it = std::find(OpponentBonusCardsKeys.begin(), OpponentBonusCardsKeys.end(), key);
        if (it != OpponentBonusCardsKeys.end()) OpponentBonusCardsKeys.erase(it);
    }
}

namespace {
const bool g_hooked = [] {
    GameHooks::StructureCountExceptNode = [](const std::string& id, const StarNode* node) {
        return StrategyManager::Instance().GetStructureCountExceptNode(id, node);
    };
    GameHooks::IsInStageOrStrategy = [] {
        return StageManager::Instance().IsInStage || StrategyManager::Instance().IsInStrategy();
    };
    GameHooks::FreeAttachmentsOnCard = [] { return StrategyManager::Instance().FreeAttachmentsOnCard; };
    return true;
}();
}  // namespace

void StrategyManager::ClearStrategy(bool isLeaveStarMap) {
    ClearStrategyCalls.push_back(isLeaveStarMap);
    WorldEnhancementBarStrategy::Instance().Clear();
}
