/*
 * Sets up a battle stage, judges its objectives and tears it down. StartStage finds the rows,
 * draws a theme index that picks map, objectives and dialog from per-theme lists, and hands over
 * to BattleManager; OnBattlefieldReady continues once the field is built. Rescue and evacuation
 * keep their unit in a member for CheckStageObjective to read until the check calls back. EndStage
 * leaves the stage, clears the field and, on a win, syncs and saves before the battle-over event
 * goes out.
 */
#include "battle/StageManager.h"

#include <algorithm>
#include <cctype>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/TurnManager.h"
#include "battle/UIRoundCountdown.h"
#include "battle/UIStageObjectives.h"
#include "battle/WhiteHoleInBattle.h"
#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringIntPair.h"
#include "data/StringStringArray.h"
#include "data/StringStringIntPairArray.h"
#include "data/cells/SFXPlayer.h"
#include "cards/Card.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Filter.h"
#include "effects/Selector.h"
#include "platform/engine/Random.h"
#include "platform/engine/GameObject.h"
#include "presentation/AudioManager.h"
#include "presentation/MainScene.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNodeManager.h"
#include "ui/DialogManager.h"
#include "ui/UICounter.h"
#include "ui/UIManager.h"
#include "ui/UIPanelGuide.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace {

constexpr const char* kStagePanels[] = {"PanelPlayerDraw", "PanelBandwidth", "PanelPlayerHand"};

void ShowStagePanels(bool isShow) {
    auto& ui = UIManager::Instance();
    for (const char* name : kStagePanels) {
        // The hand panel comes with the card panels; a panel not built yet has nothing to show.
        if (!ui.GetPanel(name)) continue;
        if (isShow)
            ui.ShowPanel(name, false);
        else
            ui.HidePanel(name);
    }
}

std::vector<std::string> Texts(const std::vector<MyStringPtr>& values) {
    std::vector<std::string> out;
    for (const auto& v : values) out.push_back(MyString::ToText(v));
    return out;
}

// The ids listed under the chosen theme of a per-theme list; none when the theme has no entry.
std::vector<std::string> ThemeEntry(const std::vector<std::shared_ptr<StringStringArray>>& list, int theme) {
    // The negative test comes before the cast, since a negative theme would otherwise turn into a
    // huge index.
    if (theme < 0 || static_cast<std::size_t>(theme) >= list.size() || !list[static_cast<std::size_t>(theme)])
        return {};
    return Texts(list[static_cast<std::size_t>(theme)]->Array);
}

std::string MiracleOfSelectedNode() {
    if (!SaveData::Data) return {};
    StarNode* node = StarNodeManager::Instance().GetNode(SaveData::Data->StarNodeSelected);
    return node && node->Miracle ? MyString::ToText(node->Miracle->Str) : std::string();
}

// A missing target counts as 0, and so does text that std::stoi rejects because it has no leading
// number or overflows. Trailing text is ignored, so "12x" reads as 12.
int FirstTargetAsInt(const ItemConfigStageObjective& objective) {
    if (objective.Targets.empty()) return 0;
    std::string text = MyString::ToText(objective.Targets.front());
    try {
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

// An index past the list gives an empty text instead of reading out of range.
std::string Target(const ItemConfigStageObjective& objective, std::size_t i) {
    return i < objective.Targets.size() ? MyString::ToText(objective.Targets[i]) : std::string();
}

// The ambience belongs to the galaxy's row, not to the stage, so starting and stopping it find the
// same sound while that row stays the same.
std::shared_ptr<SFXPlayer> StageAmbience() {
    auto galaxy = StarNodeManager::Instance().ConfigLine;
    return galaxy ? galaxy->StageAmbSFX : nullptr;
}

}  // namespace

// Subtracts each weight until the draw falls inside one. With weights 2, 0, 3 and r = 2, the first
// leaves 0, the zero weight cannot match, and 0 < 3 gives index 2. A draw not below the total
// returns the number of weights, one past the last index.
int ThemeIndexOfDraw(const std::vector<int>& weights, int r) {
    int index = 0;
    for (int w : weights) {
        if (r < w) return index;
        r -= w;
        ++index;
    }
    return index;
}

void StageManager::StartStage(const std::vector<std::string>& ids, std::function<void()> callback) {
    bool isHybrid = false;
    auto stage = ConfigStage::GetStage(ids, isHybrid);
    // A stage that cannot be set up leaves the previous battle and the run record as they were.
    if (!stage || !BattleManager::CheckCanSetUp(*stage)) return;
    // A stage fought again after a loss was never exited: its ambience loop would play on under the
    // new one, one more layer for each restart.
    if (IsInStage)
        if (auto sfx = StageAmbience(); sfx && Util::IsValid(sfx->SFXID)) sfx->Stop(nullptr);
    ShowStagePanels(true);
    // Lowered while the old field is cleared, so reactions that need a running stage, such as the
    // Protection check in Player::OnUnitWillDestroy, stay quiet for units removed here.
    IsInStage = false;
    if (SaveData::Data) SaveData::Data->StageIDsEntered = ids;
    BattleManager::Instance().ClearBattlefield();
    if (MainScene* scene = MainScene::Instance(); scene && scene->WhiteHoleLayer)
        WhiteHoleInBattle::Get(scene->WhiteHoleLayer->transform());
    InsertedRewardsList.clear();
    IsInStage = true;
    ConfigLine = stage;
    StageMapPackConfigLine = ConfigManager::Instance().GetConfig<ConfigStageMapPack>()->GetItem(
        ConfigLine ? MyString::ToText(ConfigLine->StageMapPack) : std::string());
    // Has to come after the map pack is set, which it reads, and before the map is picked, which
    // needs the index.
    ChooseTheme();
    std::vector<std::string> maps =
        StageMapPackConfigLine ? ThemeEntry(StageMapPackConfigLine->RandomMaps, StageThemeIndex)
                               : std::vector<std::string>{};
    MapConfigLine = ConfigManager::Instance().GetConfig<ConfigMap>()->GetItem(ExtendFunc::GetRandom(maps));
    if (SaveData::Data) {
        auto settings = ConfigGlobalSetting::GetConfig();
        // Written as 0 for a plain stage too, so the extra from a hybrid stage does not carry over
        // into the next one.
        SaveData::Data->ExtraOpponentBandwidthLimitIfInHybridStage =
            isHybrid && settings ? MyInt::ToInt(settings->HybridStageExtraBandwidth) : 0;
    }
    StageObjectives.clear();
    if (UIStageObjectives* panel = UIStageObjectives::Instance()) panel->ClearObjectives();
    if (UIRoundCountdown* countdown = UIRoundCountdown::Instance()) countdown->Hide();
    if (UICounter* counter = UICounter::Instance()) counter->Hide();
    DBTTempClamp.reset();
    DBTTempTierOffset = 0;
    // Clamp and offset are worked out before InitBattlefield, so they are in place while the field
    // is built. The objective rows are read here just for their offsets; StageObjectives is filled
    // later, in OnBattlefieldReady.
    if (StageMapPackConfigLine) {
        const auto& pack = *StageMapPackConfigLine;
        if (!pack.StageObjectives.empty())
            for (const auto& id : ThemeEntry(pack.StageObjectives, StageThemeIndex)) {
                auto row = ConfigManager::Instance().GetConfig<ConfigStageObjective>()->GetItem(id);
                // Offsets add up over the theme's objectives: 1 and 2 give 3.
                if (row) DBTTempTierOffset += MyInt::ToInt(row->DynamicBattleTierOffset);
            }
        // The clamp needs both bounds; a shorter list leaves it unset.
        if (pack.DynamicBattleTierClamp.size() >= 2)
            DBTTempClamp = std::array<int, 2>{MyInt::ToInt(pack.DynamicBattleTierClamp[0]),
                                              MyInt::ToInt(pack.DynamicBattleTierClamp[1])};
    }
    BattleManager::Instance().InitBattlefield([this, callback] { OnBattlefieldReady(callback); });
}

// Draws by weight when a weight list applies, otherwise over the number of random maps. Without a
// map pack the theme stays 0.
void StageManager::ChooseTheme() {
    StageThemeIndex = 0;
    if (!StageMapPackConfigLine) return;
    const auto& pack = *StageMapPackConfigLine;
    const std::vector<std::shared_ptr<StringIntPair>>* list = &pack.Weights;
    // The special weights replace the general ones just when the selected star node has a miracle
    // and an entry carries its text; the first such entry wins.
    if (!pack.SpecificWeights.empty()) {
        std::string miracle = MiracleOfSelectedNode();
        if (!miracle.empty())
            for (const auto& entry : pack.SpecificWeights)
                if (entry && MyString::ToText(entry->Str) == miracle) {
                    list = &entry->Array;
                    break;
                }
    }
    if (!list->empty()) {
        std::vector<int> weights;
        int total = 0;
        for (const auto& pair : *list) {
            // A null pair weighs 0 but keeps its place, so positions in weights still match theme
            // indexes.
            weights.push_back(pair ? MyInt::ToInt(pair->Int) : 0);
            total += weights.back();
        }
        StageThemeIndex = ThemeIndexOfDraw(weights, platform::Random::Range(0, total));
    } else {
        StageThemeIndex = platform::Random::Range(0, static_cast<int>(pack.RandomMaps.size()));
    }
    // The draw can still be overruled: for a deck without ships, a theme whose label is on the
    // blacklist gives way to theme 0, without a second draw.
    if (!pack.NoShipsBlackList.empty()) {
        std::string label;
        if (StageThemeIndex >= 0 && static_cast<std::size_t>(StageThemeIndex) < pack.RandomMaps.size() &&
            pack.RandomMaps[static_cast<std::size_t>(StageThemeIndex)])
            label = MyString::ToText(pack.RandomMaps[static_cast<std::size_t>(StageThemeIndex)]->Str);
        auto blacklist = Texts(pack.NoShipsBlackList);
        // The sides check in after the theme is chosen, so their piles still hold the last battle's
        // cards; the run's deck is what the human side will draw from.
        const bool isDeckWithoutShip =
            SaveData::Data && std::none_of(SaveData::Data->PlayerDeck.begin(), SaveData::Data->PlayerDeck.end(),
                                           [](const auto& card) { return Player::IsShipCard(card); });
        // An empty deck counts as having no ship, because none_of holds for an empty range,
        // whereas a missing run record leaves the drawn theme alone.
        if (isDeckWithoutShip && std::find(blacklist.begin(), blacklist.end(), label) != blacklist.end())
            StageThemeIndex = 0;
    }
}

// Runs when InitBattlefield calls back. Each path passes callback on once: directly when there are
// no objectives or no panel to show them, otherwise by handing it to AddObjectives.
void StageManager::OnBattlefieldReady(std::function<void()> callback) {
    if (auto sfx = StageAmbience(); sfx && Util::IsValid(sfx->SFXID)) sfx->Play(nullptr);
    if (StageMapPackConfigLine && !StageMapPackConfigLine->StartStageDialog.empty()) {
        auto dialogs = ThemeEntry(StageMapPackConfigLine->StartStageDialog, StageThemeIndex);
        if (!dialogs.empty()) DialogManager::Instance().StartDialog(ExtendFunc::GetRandom(dialogs), nullptr, false, "", 10);
    }
    // StartStage has already shown these panels; a mine stage hides them again here. The test
    // relies on IsInStage and ConfigLine, both set before the field was built.
    ShowStagePanels(!IsMineKillerStage());
    if (!StageMapPackConfigLine || StageMapPackConfigLine->StageObjectives.empty()) {
        if (callback) callback();
        return;
    }
    // Uses the same theme index as the map, so the per-theme lists must keep the same order.
    const auto ids = ThemeEntry(StageMapPackConfigLine->StageObjectives, StageThemeIndex);
    for (const auto& id : ids)
        if (auto row = ConfigManager::Instance().GetConfig<ConfigStageObjective>()->GetItem(id))
            StageObjectives.push_back(row);
    // The objectives panel reports back once all are added.
    if (UIStageObjectives* panel = UIStageObjectives::Instance())
        panel->AddObjectives(ids, std::move(callback));
    else if (callback)
        callback();
}

void StageManager::EndStage(bool isWin) {
    // Comes before the clearing, so IsInStage is already false when units are removed and a
    // Protection objective cannot declare a loss.
    ExitStage();
    BattleManager::Instance().ClearBattlefield();
    if (UIPanelGuide* guide = UIPanelGuide::Get()) guide->HideGuide();
    DialogManager::Instance().StopDialog();
    StageObjectives.clear();
    if (WhiteHoleInBattle* hole = WhiteHoleInBattle::Instance()) hole->Remove();
    if (isWin) {
        // The order on a win is sync, tier update, save, so the save comes after both changes.
        SaveData::SyncFrom(0);
        // The tier is left alone in the guide galaxy and for map packs that opt out.
        bool checkTier = !StrategyManager::Instance().IsInGuideGalaxy() &&
                         !(StageMapPackConfigLine &&
                           MyBool::ToBool(StageMapPackConfigLine->IsNotCheckDynamicBattleTier));
        if (checkTier && SaveData::Data && SaveData::Data->DBT)
            SaveData::Data->DBT->Sync(TurnManager::Instance().RoundIndex(), SaveData::Data->PlayerHealth,
                                      SaveData::Data->PlayerMaxHealth);
        UserData::Save();
    }
    // Sent last, for a loss as well as a win, so listeners find the stage already torn down.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_BattleOver, isWin);
}

// ConfigLine and StageMapPackConfigLine keep their values here; EndStage still reads the map pack
// afterwards to decide on the tier update.
void StageManager::ExitStage() {
    IsInStage = false;
    if (auto sfx = StageAmbience(); sfx && Util::IsValid(sfx->SFXID)) sfx->Stop(nullptr);
    DBTTempClamp.reset();
    DBTTempTierOffset = 0;
}

bool StageManager::IsMineKillerStage() const {
    // IsInStage has to be tested as well, because ConfigLine still holds the last stage's row
    // after the exit.
    return IsInStage && ConfigLine && ConfigLine->IsMineStage();
}

// The row is stored before the panel is told, so the list is up to date by the time the panel or
// the callback runs. An id without a row adds nothing to the list.
void StageManager::AddStageObjective(const std::string& id, std::function<void()> callback) {
    if (auto row = ConfigManager::Instance().GetConfig<ConfigStageObjective>()->GetItem(id))
        StageObjectives.push_back(row);
    if (UIStageObjectives* panel = UIStageObjectives::Instance())
        panel->AddObjective(id, std::move(callback));
    else if (callback)
        callback();
}

// Counts each request, with or without a panel. Without one the callback runs at once and no
// objective is judged here.
void StageManager::CheckAllStageObjectives(std::function<void()> callback) {
    ++StageObjectivesChecks;
    if (UIStageObjectives* panel = UIStageObjectives::Instance())
        panel->OnCheckObjectives(std::move(callback));
    else if (callback)
        callback();
}

void StageManager::RescueOneUnit(Unit* unit, std::function<void()> callback) {
    RescueUnit = unit;
    CheckAllStageObjectives([this, callback] {
        // Cleared before the callback, so a callback that starts another rescue does not have its
        // new unit wiped.
        RescueUnit = nullptr;
        if (callback) callback();
    });
}

// The panel deals with the protected unit first, and the general check starts from its callback.
// Without a panel the check is requested straight away.
void StageManager::ProtectOneUnit(Unit* unit, std::function<void()> callback) {
    UIStageObjectives* panel = UIStageObjectives::Instance();
    if (!panel) {
        CheckAllStageObjectives(std::move(callback));
        return;
    }
    panel->OnFinishProtectUnit(unit, [this, callback] { CheckAllStageObjectives(callback); });
}

void StageManager::EvacuateOneUnit(Unit* unit, std::function<void(bool)> callback) {
    EvacuateUnit = unit;
    // Reset first, so a check that reaches no Evacuation objective reports false instead of the
    // previous result.
    IsEvacuateOK = false;
    CheckAllStageObjectives([this, callback] {
        EvacuateUnit = nullptr;
        if (callback) callback(IsEvacuateOK);
    });
}

// The kind decides how the targets are read: a unit filter for Elimination and Rescue, a number
// for Survival and Mining, a cell and then a unit filter for Evacuation. Other kinds give false,
// Protection among them, which Player::OnUnitWillDestroy handles by losing the battle.
bool StageManager::CheckStageObjective(const ItemConfigStageObjective& objective) {
    Player* human = PlayerManager::Instance().GetMainPlayer();
    std::string kind = MyString::ToText(objective.Objective);
    if (kind == "Elimination") {
        // Met when no unit matches the filter, so a field without units passes too.
        std::string filter = Target(objective, 0);
        for (Unit* unit : UnitManager::Instance().AllUnits)
            if (unit && Filter::CheckSingleUnit(filter, unit, nullptr, human)) return false;
        return true;
    }
    // A target of 3 is met from round index 4 on, so round 3 has to be played out.
    if (kind == "Survival") return TurnManager::Instance().RoundIndex() >= FirstTargetAsInt(objective) + 1;
    if (kind == "Rescue")
        return RescueUnit && Filter::CheckSingleUnit(Target(objective, 0), RescueUnit, nullptr, human);
    if (kind == "Evacuation") {
        // Stored as well as returned, because EvacuateOneUnit hands the member to its callback.
        // Outside an evacuation EvacuateUnit is null and the result is false.
        IsEvacuateOK = EvacuateUnit && Filter::CheckSingleUnit(Target(objective, 1), EvacuateUnit, nullptr, human) &&
                       Selector::CheckCell(Target(objective, 0), EvacuateUnit->Cell, human);
        return IsEvacuateOK;
    }
    if (kind == "Mining") {
        UICounter* counter = UICounter::Instance();
        // Without a counter on screen a Mining objective cannot be met.
        return counter && counter->NowCount >= FirstTargetAsInt(objective);
    }
    return false;
}

// The panel keeps the record of finished objectives, so without it the answer is false for any id.
bool StageManager::IsObjetiveFinished(const std::string& id) const {
    UIStageObjectives* panel = UIStageObjectives::Instance();
    if (!panel) return false;
    const auto finished = panel->GetObjectivesFinished();
    return std::any_of(finished.begin(), finished.end(), [&](const auto* row) { return row->ID == id; });
}
