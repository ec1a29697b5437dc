// What keeps the star map alive around the player: ambient dialog lines, the music parameters and
// states that follow the map, the sky and the node layers.
#include <map>

#include "campaign/StrategyManager.h"
#include "core/TimeUtil.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/RandomFloat.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/views/UIView.h"
#include "presentation/AudioManager.h"
#include "presentation/MainScene.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIStarNodeIcon.h"
#include "ui/DialogManager.h"
#include "ui/UIManager.h"
#include "ui/UIPanelDialog.h"

namespace {

// The member pointer lets both intervals share one lookup. Without settings or a range the result
// is -1000, which Update reads as stopped.
float Draw(const std::shared_ptr<RandomFloat> ItemConfigGlobalSetting::*field) {
    auto settings = ConfigGlobalSetting::GetConfig();
    const auto& range = settings ? (*settings).*field : nullptr;
    return range ? range->GetValue() : -1000.0f;
}

void SetActive(const MainScene::Node& node, bool active) {
    if (platform::GameObject* go = node.Get()) go->SetActive(active);
}

void SetStarNodePanelActive(bool active) {
    if (platform::UIView* panel = UIManager::Instance().GetPanel("PanelStarNode")) panel->gameObject()->SetActive(active);
}

// Explored nodes in percent of all nodes; none explored (or no map) gives 0.
float ExploredPercentage() {
    auto& map = StarNodeManager::Instance();
    const int total = map.GetNodesCount();
    auto explored = map.GetNodes([](StarNode* node) { return node->Status == EStarNodeStatus::Explored; });
    if (total <= 0 || !explored || explored->empty()) return 0;
    // Converted to float before dividing: 5 of 20 gives 25, where integer division would give 0.
    return static_cast<float>(explored->size()) / static_cast<float>(total) * 100.0f;
}

}  // namespace

void StrategyManager::StartDialogCountdownFirstTime() {
    DialogCountdown = Draw(&ItemConfigGlobalSetting::DialogTimeIntervalInStrategyFirstTime);
}

void StrategyManager::StartDialogCountdownSecondTime() {
    DialogCountdown = Draw(&ItemConfigGlobalSetting::DialogTimeIntervalInStrategySecondTime);
}

// Waits out the countdown, starts one random dialog line and sets the next wait. Time stands still
// while another dialog is showing, so lines do not pile up behind it.
void StrategyManager::Update() {
    // A countdown that runs out lands just below 0, so a value of -999 or less can only be the
    // stopped mark.
    if (DialogCountdown <= -999 || IsInGuideGalaxy()) return;
    UIPanelDialog* panel = UIPanelDialog::Instance();
    const bool showing = panel && panel->IsDialogShowing();
    if (DialogCountdown > 0 && !showing) DialogCountdown -= TimeUtil::DeltaTime();
    if (DialogCountdown > 0) return;
    // Stopped before the phase check: if the time runs out outside the strategy phase, no line is
    // spoken and the countdown rests until one of the Start methods is called.
    DialogCountdown = -1000;
    if (!IsInStrategy()) return;
    const std::string type = ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::DialogTypeInStrategy);
    auto* dialogs = ConfigManager::Instance().GetConfig<ConfigDialog>();
    auto row = dialogs && !type.empty() ? dialogs->GetRandomItemOfType(type) : nullptr;
    if (row) DialogManager::Instance().StartDialog(row->ID, nullptr, false, "", 10);
    // Set again even when no type or row was found, so the next attempt waits for the second
    // interval instead of the countdown staying stopped.
    StartDialogCountdownSecondTime();
}

// The upper bounds are inclusive: 33 is still progress_1, 33.5 and 66 are progress_2, and anything
// above is progress_3.
std::string StrategyManager::GetMusicProgressValueByExploration(float percentage) {
    if (percentage <= 33) return "progress_1";
    if (percentage <= 66) return "progress_2";
    return "progress_3";
}

std::string StrategyManager::GetMusicProgressValue() const {
    const float percentage = ExploredPercentage();
    return percentage > 0 ? GetMusicProgressValueByExploration(percentage) : "progress_1";
}

void StrategyManager::CheckExplorationRTPC() {
    auto& audio = AudioManager::Instance();
    // The parameter carries the real percentage in the guide galaxy too; only the music state is
    // fixed there.
    audio.SetRTPC("exploration", ExploredPercentage());
    audio.SetState("progress", IsInGuideGalaxy() ? "progress_3" : GetMusicProgressValue());
}

// Sends, for each audio parameter, the share of nodes whose built structure belongs to it.
// Counting goes by parameter name, so structure types that share a name add up: 2 of one and 1 of
// another on 12 nodes give 25.
void StrategyManager::CheckStructureRTPC() {
    auto& map = StarNodeManager::Instance();
    std::map<std::string, int> counts;
    map.Foreach([&](StarNode* node) {
        if (!node->IsStructureBuilt()) return;
        auto* structures = ConfigManager::Instance().GetConfig<ConfigStructure>();
        auto* types = ConfigManager::Instance().GetConfig<ConfigStructureType>();
        auto row = structures ? structures->GetItem(node->StructureID) : nullptr;
        // A missing row, type or parameter name leaves the structure out of the counts, while its
        // node still belongs to the total.
        auto type = row && types ? types->GetItem(MyString::ToText(row->Type)) : nullptr;
        const std::string name = type ? MyString::ToText(type->AudioRTPC) : std::string();
        if (!name.empty()) ++counts[name];
    });
    const int total = map.GetNodesCount();
    // An empty map would otherwise mean a division by zero below.
    if (total <= 0) return;
    for (const auto& [name, count] : counts)
        AudioManager::Instance().SetRTPC(name, static_cast<float>(count) / static_cast<float>(total) * 100.0f);
}

void StrategyManager::CheckAwakenState() {
    bool any = false;
    // Once one node has an awake event, the short circuit keeps the remaining nodes from being
    // asked.
    StarNodeManager::Instance().Foreach([&any](StarNode* node) { any = any || node->IsHaveAwakeEvent(); });
    AudioManager::Instance().SetState("awaken", any ? "yes" : "no");
}

// Exactly one of the two skies is switched on, following IsOpenInsaneMode. Without a scene nothing
// happens, and the flag waits for the next call.
void StrategyManager::RefreshStarBackground() {
    MainScene* scene = MainScene::Instance();
    if (!scene) return;
    SetActive(scene->NormalGalaxy, !IsOpenInsaneMode);
    SetActive(scene->InsaneGalaxy, IsOpenInsaneMode);
}

void StrategyManager::OpenInsaneMode(bool isOpen) {
    // Set before the refresh, which reads the flag to choose the sky.
    IsOpenInsaneMode = isOpen;
    RefreshStarBackground();
}

void StrategyManager::HideAllStarNodeLayers() {
    if (MainScene* scene = MainScene::Instance()) {
        SetActive(scene->StarNodeLayer, false);
        SetActive(scene->StarLinkLayer, false);
    }
    // The panel is found through UIManager, not the scene, so it is hidden even when no scene
    // exists.
    SetStarNodePanelActive(false);
}

void StrategyManager::ShowAllStarNodeLayers() {
    if (MainScene* scene = MainScene::Instance()) {
        SetActive(scene->StarNodeLayer, true);
        SetActive(scene->StarLinkLayer, true);
    }
    SetStarNodePanelActive(true);
    // Comes after the layers and the panel are switched on: activeInHierarchy is false under an
    // inactive parent, so an earlier pass could skip icons that are about to appear. Hidden nodes
    // and those without an icon are left out.
    StarNodeManager::Instance().Foreach([](StarNode* node) {
        if (node->gameObject()->activeInHierarchy() && node->Status != EStarNodeStatus::Hidden && node->Icon &&
            node->Icon->gameObject()->activeInHierarchy())
            node->Icon->RefreshPos();
    });
}
