#include "app/DeveloperStart.h"

#include "battle/Phase.h"
#include "battle/Player.h"
#include "battle/Round.h"
#include "battle/StageManager.h"
#include "battle/Turn.h"
#include "battle/TurnManager.h"
#include "battlefield/CellManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "cards/Card.h"
#include "data/records/OneCard.h"
#include "data/MyBool.h"
#include "data/tables/UnitWeaponTables.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "data/ConfigManager.h"
#include "data/tables/BattleTables.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/text/Format.h"
#include "save/SaveData.h"
#include "starmap/StarNodeManager.h"
#include "ui/UIManager.h"

namespace DeveloperStart {

std::vector<std::string> StageIDsOf(const std::vector<std::string>& args) {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] != "--stage") continue;
        const std::string& text = args[i + 1];
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find(',', start);
            if (end == std::string::npos) end = text.size();
            if (end > start) ids.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        break;
    }
    return ids;
}

std::string HandText(const Player& side) {
    std::string text;
    for (const Card* card : side.Hand)
        if (card && card->ThisOneCard) text += (text.empty() ? "" : ", ") + card->ThisOneCard->ID;
    return text.empty() ? "nothing" : text;
}

// The piles of the human side and its opponent, each side told only when it takes part.
void ReportCards(Round* round) {
    std::string line = fmt::format("cards in round {}:", TurnManager::Instance().RoundIndex());
    const Player* human = round ? round->GetPlayerPlayer() : nullptr;
    const Player* opponent = human ? human->GetOpponentPlayer() : nullptr;
    if (human)
        line += fmt::format(" the human side draws from {} cards and holds {};", human->DrawPile.size(),
                            HandText(*human));
    if (opponent)
        line += fmt::format(" the opponent draws from {} cards and holds {};", opponent->DrawPile.size(),
                            HandText(*opponent));
    line.pop_back();
    platform::Log::Info(line);
}

void ReportLaterRound(Round* round) {
    if (round && round->Index > 1) ReportCards(round);
}

// One line on how the battle stands once combat has started, for whoever started it by hand.
void ReportCombat(const std::string& stageId) {
    int pylons = 0, others = 0;
    for (Unit* unit : UnitManager::Instance().AllUnits) {
        if (unit->IsDead()) continue;
        (unit->ConfigLine && MyBool::ToBool(unit->ConfigLine->IsPylon) ? pylons : others) += 1;
    }
    Round* round = TurnManager::Instance().CurrentRound;
    Player* side = round ? round->GetCurrentParticipant() : nullptr;
    Phase* phase = side && side->PlayerTurn ? side->PlayerTurn->CurrentPhase : nullptr;
    const auto& cells = CellManager::Instance().AllCells;
    platform::Log::Info(fmt::format("stage {} in combat: round {}, {} cells, {} pylons, {} other units, {} side in phase {}",
                                    stageId, TurnManager::Instance().RoundIndex(), cells ? cells->size() : 0, pylons,
                                    others, !side ? "no" : side->IsMainPlayer() ? "the human" : "a computer",
                                    phase && phase->ConfigLine ? phase->ConfigLine->ID : "none"));
    ReportCards(round);
    // Every later round is told too, so whoever plays it by hand can follow the turns in the log.
    auto& bus = GameEventDispatcher::Instance();
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_RoundStart, &ReportLaterRound);
    bus.AddListener(CommonValue::GameEvent_GamePlay_RoundStart, &ReportLaterRound);
}

void RunIfAsked() {
    std::vector<std::string> ids = StageIDsOf(platform::Application::GetCommandLineArgs());
    if (ids.empty()) return;
    // The first shipped profession leads the run, as a new game with the default choice would.
    std::vector<std::string> professions;
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigProfession>()->GetAllItems())
        if (row && id != "default") {
            professions.push_back(id);
            break;
        }
    // A run plays in a galaxy; the first shipped one stands in for the star map's choice.
    auto& galaxy = StarNodeManager::Instance().ConfigLine;
    if (!galaxy)
        for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigGalaxy>()->GetAllItems())
            if (row && id != "default") {
                galaxy = row;
                break;
            }
    platform::Log::Info("developer start of stage " + ids.front());
    // As a new game started from the menu, the menu leaves the screen: it would catch the pointer
    // over the battlefield.
    UIManager::Instance().HideMainMenuPanels();
    SaveData::Create(professions, "", "", "", [ids] {
        StageManager::Instance().StartStage(ids, [id = ids.front()] { ReportCombat(id); });
    });
}

}  // namespace DeveloperStart
