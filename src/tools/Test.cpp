/*
 * A typed line passes through OnInputEnd, which tries it first as a console command, then as a
 * battle order or a card name depending on where the game is, and last as a data reload. Command
 * names are matched as lowercase prefixes, while arguments are cut from the text as typed, so ids
 * keep their case. A bad argument throws BadArgument, which ends the line before the later stages
 * see it. Update handles the debug keys apart from this, and takes the active state of the input
 * object as its record of whether the console is open.
 */
#include "tools/Test.h"

#include "tools/ProgressCheats.h"

#include <charconv>
#include <functional>
#include <stdexcept>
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
#include "core/TimeUtil.h"
#include "data/ConfigManager.h"
#include "data/FilePathAndExtensionManager.h"
#include "data/LocalizationManager.h"
#include "data/ModManager.h"
#include "data/records/ItemData.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIPanelMainMenu.h"
#include "input/InputManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "presentation/AudioManager.h"
#include "presentation/EventAudioManager.h"
#include "presentation/MainScene.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "ui/UIManager.h"

namespace {

// A command row whose argument is missing or not a number stops the whole text there.
struct BadArgument : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Yields one part more than there are commas, and part 0 is the command itself: "give
// money,gold,50" gives "give money", "gold", "50". Spaces are kept, and a trailing comma adds an
// empty last part.
std::vector<std::string> SplitArgs(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(',', start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// Index 1 is the first real argument, since index 0 holds the command. The returned reference
// points into args, so it is valid only as long as that vector is.
const std::string& Arg(const std::vector<std::string>& args, size_t i, const char* command) {
    if (i >= args.size()) throw BadArgument(std::string(command) + " needs argument " + std::to_string(i));
    return args[i];
}

// The whole argument must be consumed: "50" passes, while "50x", " 50", "+50", an empty part and a
// value too large for int all throw.
int IntArg(const std::vector<std::string>& args, size_t i, const char* command) {
    const std::string& s = Arg(args, i, command);
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty())
        throw BadArgument(std::string(command) + " argument " + std::to_string(i) + " is not an integer: \"" + s + "\"");
    return v;
}

// Follows the same whole-text rule as IntArg. std::from_chars ignores the locale, so the decimal
// mark is a point on every machine: "1.5" passes, "1,5" has already been split at its comma.
float FloatArg(const std::vector<std::string>& args, size_t i, const char* command) {
    const std::string& s = Arg(args, i, command);
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty())
        throw BadArgument(std::string(command) + " argument " + std::to_string(i) + " is not a number: \"" + s + "\"");
    return v;
}

template <class TConfig>
TConfig* Table() {
    return ConfigManager::Instance().GetConfig<TConfig>();
}

// Changes ASCII letters only; other bytes, such as those of UTF-8 text, pass through untouched.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

// The log is kept in m_log even when no label is there, so a label that is set later shows the
// earlier lines at the next call.
void Test::AddString(const std::string& str) {
    m_log += "\n";
    m_log += str;
    if (auto* label = Text.Get()) label->SetText(m_log);
}

void Test::Awake() {
    WireInput();
}

void Test::Start() {
    WireInput();
}

// Called from both Awake and Start, so m_wired has to stop a second listener, which would run each
// typed line twice. It is set only once a field is found, which leaves Start free to retry.
void Test::WireInput() {
    if (m_wired) return;
    if (auto* input = Input.Get())
        if (auto* field = input->GetComponent<platform::InputField>()) {
            field->onEndEdit.AddListener([this](const std::string& text) { OnInputEnd(text); });
            m_wired = true;
        }
}

// Without an input object the console counts as hidden, which also keeps the debug keys in Update
// off.
bool Test::IsInputShown() const {
    auto* input = Input.Get();
    return input && input->activeSelf();
}

void Test::Update() {
    auto& keys = InputManager::Instance();
    if (keys.IsConsoleKeyDown()) {
        bool show = !IsInputShown();
        if (auto* label = Text.Get()) label->gameObject()->SetActive(show);
        if (auto* back = Background.Get()) back->SetActive(show);
        if (auto* input = Input.Get()) input->SetActive(show);
    }
    // Checked after the toggle above, so the keys below follow the new state in the same frame.
    if (!IsInputShown()) return;
    if (keys.IsHideUIKeyDown())
        if (platform::Camera* ui = UIManager::Instance().GetUICamera())
            ui->gameObject()->SetActive(!ui->gameObject()->activeSelf());
    if (keys.IsHideHexcellKeyDown())
        if (MainScene* scene = MainScene::Instance())
            if (auto* cells = scene->CellsLayer.Get()) cells->SetActive(!cells->activeSelf());
    // PauseTimeScale doubles as the paused flag, with a negative value meaning not paused. At
    // scale 2 the first press stores 2 and sets 0; the next restores 2 and stores -1. The scale
    // must be read before it is set to 0, or the old speed would be lost.
    if (keys.IsPauseKeyDown()) {
        if (PauseTimeScale < 0) {
            PauseTimeScale = TimeUtil::TimeScale();
            TimeUtil::SetTimeScale(0);
        } else {
            TimeUtil::SetTimeScale(PauseTimeScale);
            PauseTimeScale = -1;
        }
    }
}

// One text may act in several stages: after RunCommands it is also offered to the stage or
// strategy rules and then to the reload check. An empty text is dropped first; otherwise it would
// reach the card rule as the bare prefix "main_card_".
void Test::OnInputEnd(const std::string& text) {
    if (text.empty()) return;
    try {
        RunCommands(text);
    } catch (const BadArgument& e) {
        // Reported as any failure is: the error panel shows it.
        platform::Log::Exception(std::string("Console: ") + e.what());
        // Leaving here keeps a malformed command from being tried as a card name as well.
        return;
    }
    if (StageManager::Instance().IsInStage) {
        // There is no side without a current round; "lose" and "win" are then skipped, and the
        // card rule looks up its own side in the same way.
        Player* side = TurnManager::Instance().CurrentRound ? TurnManager::Instance().CurrentRound->GetPlayerPlayer() : nullptr;
        std::string lower = Lower(text);
        if (side && lower.starts_with("lose")) BattleManager::Instance().PlayerLose(side);
        // A win is carried out as a loss of the opposing player.
        if (side && lower.starts_with("win")) BattleManager::Instance().PlayerLose(side->GetOpponentPlayer());
        if (lower.starts_with("black sheep")) FogOfWarManager::Instance().RevealAllMap(2);
        RunCardRule(text, true);
    } else if (StrategyManager::Instance().IsInStrategy()) {
        RunCardRule(text, false);
    }
    UIPanelMainMenu* menu = UIPanelMainMenu::Get();
    // Compared with the text as typed, not the lowered copy, and acted on only while the main menu
    // is showing.
    if (menu && menu->IsShow() && text.starts_with("reload data")) ReloadData();
}

// Each command is a separate test, and a text that matches none of them passes through silently,
// because it may still be a card name or a battle order for OnInputEnd. A comma inside a tested
// prefix means the command needs an argument to match at all.
void Test::RunCommands(const std::string& text) {
    const std::string lower = Lower(text);
    const std::vector<std::string> args = SplitArgs(text);
    auto is = [&](const char* command) { return lower.starts_with(command); };
    UserDataStruct* profile = UserData::Data.get();

    if (is("show me the strangelet")) progress_cheats::AddStrangelets(10000);
    if (is("show me the money")) progress_cheats::MoneyOfShownCurrencies();
    // Both arguments are read before AddMoney is entered, so a bad amount throws with no money
    // given.
    if (is("give money,")) MoneyManager::Instance().AddMoney(Arg(args, 1, "give money"), IntArg(args, 2, "give money"));
    if (is("save game,")) {
        // The number is parsed before SyncFrom is entered, so a bad one leaves the run record as
        // it was and nothing is saved.
        SaveData::SyncFrom(IntArg(args, 1, "save game"));
        SaveData::Save();
    }
    if (is("expose all")) progress_cheats::SetAllNodes(EStarNodeStatus::Exposed, false);
    if (is("explore all")) progress_cheats::SetAllNodes(EStarNodeStatus::Explored, true);
    if (is("clear chapters")) progress_cheats::ClearChapters();
    if (is("unlock diff")) progress_cheats::UnlockDifficulties();
    if (is("unlock items"))
        for (const auto& [id, row] : Table<ConfigItem>()->GetAllItems()) ItemManager::Instance().AcquireItem(id, true, true);
    if (is("give tech,")) StrategyManager::Instance().AcquireTech(Arg(args, 1, "give tech"));
    if (is("unlock teches")) progress_cheats::AcquireAllTechs();
    if (is("unlock awake events")) progress_cheats::CompleteAllAwakenings();
    // Without an argument this does nothing instead of throwing. Only nodes that already have an
    // event get the new id; the others stay without one.
    if (is("set encounter") && args.size() >= 2) {
        const std::string& eventId = args[1];
        StarNodeManager::Instance().Foreach([&](StarNode* node) {
            if (node->IsHaveEvent()) node->EventID = eventId;
        });
    }
    if (is("see all cards")) progress_cheats::SeeAllCards();
    if (is("give items exp,") && profile) {
        int amount = IntArg(args, 1, "give items exp");
        // Loops over a copy of the list, so the iteration stays valid even if giving experience
        // changes profile->Items. Null entries are skipped, and the profile is saved once after
        // the loop, not per item.
        for (const auto& item : std::vector(profile->Items))
            if (item) ItemManager::Instance().GiveItemEXP(item->ID, amount, false);
        UserData::Save();
    }
    if (is("give item exp,")) {
        const std::string& id = Arg(args, 1, "give item exp");
        ItemManager::Instance().GiveItemEXP(id, IntArg(args, 2, "give item exp"), false);
        UserData::Save();
    }
    // The run record is tested first, so without one the line is ignored even if its argument is
    // empty.
    if (is("attachment,") && SaveData::Data) SaveData::Data->AddAttachment(Arg(args, 1, "attachment"));
    if (is("all attachments")) progress_cheats::AddAllAttachments();
    if (is("sfx,")) {
        AudioManager::Instance().PlaySoundAtPos(Arg(args, 1, "sfx"), {0, 0, 0});
        UserData::Save();
    }
    if (is("audioevent,")) {
        EventAudioManager::Instance().PlaySound(Arg(args, 1, "audioevent"), platform::Vector3{0, 0, 0});
        UserData::Save();
    }
    if (is("timescale,")) TimeUtil::SetTimeScale(FloatArg(args, 1, "timescale"));
    // The one command that must match in full, apart from case; trailing text makes it miss.
    if (lower == "show culture") {
        // Every text of the game is formatted as in "en-US", whatever the machine says.
        for (const char* setting :
             {"DefaultThreadCurrentCulture", "DefaultThreadCurrentUICulture", "CurrentCulture", "CurrentUICulture"})
            AddString(std::string(setting) + "   en-US");
    }
}

// Builds a card id from the text. "12" becomes "main_card_12", and "AddCard:foo" names the id
// "foo" directly; other texts with a colon are left alone. Console commands without a colon arrive
// here too, and drop out later because no card row has such an id.
void Test::RunCardRule(std::string text, bool inBattle) {
    Player* side = nullptr;
    if (inBattle) {
        Round* round = TurnManager::Instance().CurrentRound;
        side = round ? round->GetPlayerPlayer() : nullptr;
        // In battle a leading "!" gives the card to the opponent: "!12" adds "main_card_12" to the
        // other side. Outside battle the mark stays part of the name.
        if (text.starts_with("!")) {
            side = side ? side->GetOpponentPlayer() : nullptr;
            text.erase(0, 1);
        }
    }
    std::string cardId;
    if (text.find(':') == std::string::npos)
        cardId = "main_card_" + text;
    else if (text.starts_with("AddCard:"))
        cardId = text.substr(8);
    else
        return;
    if (inBattle)
        AddCardToPlayerHand(side, cardId);
    else
        AddCardToDeck(cardId);
}

// A null side or an unknown id is ignored, which lets RunCardRule pass on whatever it worked out.
// One card object is created and handed to the hand first, then to the deck, so both calls receive
// the same card.
void Test::AddCardToPlayerHand(Player* side, const std::string& cardId) {
    if (!side || !Table<ConfigCard>()->IsIDExist(cardId)) return;
    auto card = OneCard::Create(cardId);
    side->AddCardToHand(card, nullptr);
    side->AddCardToDeck(card, false, false, false);
}

// Needs a run record, and checks the id before the card is created.
void Test::AddCardToDeck(const std::string& cardId) {
    if (!SaveData::Data || !Table<ConfigCard>()->IsIDExist(cardId)) return;
    SaveData::Data->AddCardToDeck(OneCard::Create(cardId));
}

// The steps run strictly in turn, each started by the completion callback of the one before:
// tables, then the default language, then mods. CurrentLoadingMod is cleared only after the mods
// are loaded, and next then lets the transition go on. Each lambda holds its own copy of next,
// since the outer call may have returned by the time it runs.
void Test::ReloadData() {
    UIManager::Instance().StartTransition(
        "Reload Data", nullptr,
        [](std::function<void()> next) {
            ConfigManager::Instance().ReloadAllConfig([next] {
                LocalizationManager::Instance().LoadDefaultLanguageLocalizationFileAsync([next] {
                    ModManager::Instance().LoadMods([next] {
                        FilePathAndExtensionManager::Instance().CurrentLoadingMod.reset();
                        if (next) next();
                    });
                });
            });
        },
        true, false, -1, false, false);
}
