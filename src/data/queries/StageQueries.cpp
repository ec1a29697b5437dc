// Row queries of stages, units, techs, galaxies and overlords.
#include <algorithm>
#include <cctype>

#include "platform/text/Format.h"

#include "data/records/DynamicBattleTier.h"
#include "data/records/Profession.h"
#include "core/Util.h"
#include "data/CellConvert.h"
#include "data/ConfigManager.h"
#include "data/JsonStruct.h"
#include "data/MyValue.h"
#include "data/OperatorString.h"
#include "data/RandomInt.h"
#include "data/TernaryBool.h"
#include "data/queries/QueryText.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Random.h"
#include "save/SaveData.h"
#include "save/UserData.h"

using query_text::Table;
using query_text::Texts;

namespace {
// Answers questions about stage, unit, tech, galaxy, overlord and white hole rows. A stage's
// PossibleInDepth cell is read either as a tag such as "boss" or as a depth rule, which may be a
// number, a list or an operator. Several stage ids can be merged into a new hybrid row led by the
// hardest of them. Tech and overlord answers also depend on SaveData, which may be absent, and the
// galaxy and white hole picks are random on each call.
std::string LowerTag(const MyStringPtr& text) {
    std::string t = MyString::ToText(text);
    std::transform(t.begin(), t.end(), t.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return t;
}

// Expects text already in lower case. These are the same words the five tag queries below test, so
// a new tag has to be added in both places.
bool IsTag(const std::string& lower) {
    return lower == "boss" || lower == "king" || lower == "gate" || lower == "mine" || lower == "guide";
}

// Accepts one leading sign, so "7" and "-3" pass, while an empty text, a lone "-" and "3.5" do
// not.
bool IsIntegerText(std::string_view t) {
    std::size_t i = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
    if (i >= t.size()) return false;
    return std::all_of(t.begin() + static_cast<std::ptrdiff_t>(i), t.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// Whether a text has the form of one operator the evaluator knows; the evaluator itself would
// treat an unknown text as "no change" with an error line, which must not make a stage fit.
bool IsOperatorForm(std::string_view t) {
    if (t.empty()) return false;
    if (t.find('&') != std::string_view::npos || (t.find('|') != std::string_view::npos)) {
        // "&" is split before "|", so "<5|>10&<20" becomes "<5|>10" and "<20", and the first piece
        // is split again by the recursive call.
        const char sep = t.find('&') != std::string_view::npos ? '&' : '|';
        std::size_t start = 0;
        // Including the end position lets an empty last piece be checked, so ">3&" is refused.
        while (start <= t.size()) {
            std::size_t end = t.find(sep, start);
            if (end == std::string_view::npos) end = t.size();
            if (!IsOperatorForm(t.substr(start, end - start))) return false;
            start = end + 1;
        }
        return true;
    }
    float x = 0;
    if (CellConvert::TryReadFloat(t, x)) return true;
    static constexpr std::string_view kPrefixes[] = {
        "*",     "/", "%",  "Set",  "<=",  ">=",  "==",  "<",   ">",  "Ceil",
        "Floor", "!", "NP", "Sqrt", "Pow", "TSD", "TUD", "FSD", "FUD"};
    // Only the beginning is compared, with case respected; what follows the prefix is not checked
    // here.
    for (auto p : kPrefixes)
        if (t.starts_with(p)) return true;
    return t.find("Clamp") != std::string_view::npos || t.find("<>") != std::string_view::npos;
}
}  // namespace

// ---- stages

bool ItemConfigStage::IsSuitForGalaxy(bool isGalaxyCanCustom) const {
    // A stage with no setting, or with one that holds no value, fits both kinds of galaxy. A value
    // of true fits only a galaxy that cannot be customised, and false only one that can.
    if (!IsForChapter) return true;
    auto value = IsForChapter->TBool();
    if (!value) return true;
    return *value != isGalaxyCanCustom;
}

// The whole cell must equal the tag, in upper or lower case, so a stage has at most one of these
// five tags.
bool ItemConfigStage::IsBossStage() const {
    return LowerTag(PossibleInDepth) == "boss";
}
bool ItemConfigStage::IsKingStage() const {
    return LowerTag(PossibleInDepth) == "king";
}
bool ItemConfigStage::IsStargateStage() const {
    return LowerTag(PossibleInDepth) == "gate";
}
bool ItemConfigStage::IsMineStage() const {
    return LowerTag(PossibleInDepth) == "mine";
}
bool ItemConfigStage::IsGuideStage() const {
    return LowerTag(PossibleInDepth) == "guide";
}

// Tries the forms in a fixed order: integer, list, tag, operator. An empty cell or a tag fits no
// numbered depth.
bool ItemConfigStage::IsInDepth(int depth) const {
    const std::string t = MyString::ToText(PossibleInDepth);
    if (t.empty()) return false;
    // Must come before the operator test, which also accepts plain numbers. Here "3" means depth 3
    // exactly.
    if (IsIntegerText(t)) return CellConvert::ToInt(t) == depth;
    if (t.starts_with("[")) {
        // A list such as [2,4] fits depths 2 and 4; elements that are not integers are passed
        // over.
        auto cell = JsonStruct::Parse(t);
        if (!cell.IsArray()) return false;
        for (auto item : cell.Node.Items()) {
            int v = 0;
            if (item.TryGetInt(v) && v == depth) return true;
        }
        return false;
    }
    std::string lower = t;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The tag test uses the lowered copy, but the operator test needs the original, since prefixes
    // such as "Set" depend on case.
    if (IsTag(lower) || !IsOperatorForm(t)) return false;
    try {
        // The evaluator gives a change to the depth, and the stage fits when the changed depth is
        // above zero. At depth 3 a change of 0 leaves 3 and fits, while a change of -3 leaves 0
        // and does not.
        return depth + OperatorString::GetDeltaNumber(t, depth) > 0;
    } catch (const std::exception&) {
        return false;
    }
}

// Gives the title on one line and the tactics below it, or nothing at all when there are no valid
// tactics, so the title never stands alone.
std::string ItemConfigStage::GetStageTacticsDesc() const {
    if (!Tactics || !Tactics->IsValid()) return {};
    const std::string tactics = Tactics->ToString();
    if (tactics.empty()) return {};
    const std::string title = query_text::Key("Menu|Enemy_Tactics");
    query_text::SharedBuilder sb;
    sb.Line(title) << tactics;
    return sb.Take();
}

std::shared_ptr<ItemConfigStage> ConfigStage::GetStage(const std::vector<std::string>& ids, bool& isHybrid) {
    auto* table = Table<ConfigStage>();
    isHybrid = false;
    // A single id gives the table's own row, which callers must not alter. Only two or more ids
    // create a new row and set isHybrid.
    if (ids.size() <= 1) return table->GetItem(ids.empty() ? std::string() : ids.front());

    std::vector<std::shared_ptr<ItemConfigStage>> rows;
    for (const auto& id : ids) rows.push_back(table->GetItem(id));
    std::shared_ptr<ItemConfigStage> lead;
    // The hardest row leads, and ">=" lets the later one win a tie: difficulties 3, 5 and 5 choose
    // the third. Ids without a row are ignored here.
    for (const auto& row : rows)
        if (row && (!lead || ValueOr(row->Difficulty) >= ValueOr(lead->Difficulty))) lead = row;

    auto hybrid = std::make_shared<ItemConfigStage>();
    // Joins the ids with bars, as in "a|b", and includes those for which no row was found.
    for (std::size_t i = 0; i < ids.size(); ++i) hybrid->ID += (i ? "|" : "") + ids[i];
    auto settings = ConfigGlobalSetting::GetConfig();
    hybrid->Name = settings->HybridStageName;
    if (lead) {
        // Opponents are the one thing gathered from all the rows: the lead's come first, then the
        // others in the order of the ids, with repeats kept.
        hybrid->OpponentProfessions = lead->OpponentProfessions;
        for (const auto& row : rows)
            if (row && row != lead)
                hybrid->OpponentProfessions.insert(hybrid->OpponentProfessions.end(),
                                                   row->OpponentProfessions.begin(),
                                                   row->OpponentProfessions.end());
        // From here the values come from the lead alone; rewards and players of the other rows are
        // not merged in.
        hybrid->Players = lead->Players;
        hybrid->Rewards = lead->Rewards;
        hybrid->WinAudioState = lead->WinAudioState;
        hybrid->LoseAudioState = lead->LoseAudioState;
        hybrid->EnterOrbitalViewAudioState = lead->EnterOrbitalViewAudioState;
        hybrid->ExitOrbitalViewAudioState = lead->ExitOrbitalViewAudioState;
        hybrid->Icon = lead->Icon;
        hybrid->StageMapPack = lead->StageMapPack;
        hybrid->PossibleInDepth = lead->PossibleInDepth;
        hybrid->Tactics = lead->Tactics;
        hybrid->StartBattleSFX = lead->StartBattleSFX;
        hybrid->BGMBus = lead->BGMBus;
    }
    // The hybrid is harder than its lead by the configured amount: a lead of 5 with a threshold of
    // 2 gives 7. If no id had a row, the default difficulty is used in place of the lead's.
    hybrid->Difficulty =
        MyInt::From(ValueOr(lead ? lead->Difficulty : nullptr) + ValueOr(settings->HybridStageThreshold));
    hybrid->DifficultyName = TranslatedString::Get("Stage|Stage_Insane");
    hybrid->DifficultyColor = platform::Color32{255, 76, 76, 255}.ToColor();
    hybrid->CanNotBeHybrid = std::make_shared<MyBool>(true);
    hybrid->IsNotSetIconColorToDifficultyColor = std::make_shared<MyBool>(false);
    isHybrid = true;
    return hybrid;
}

// Matches GetStage for one id and for several, without building the hybrid row. An empty list also
// gets the hybrid name.
std::string ConfigStage::GetStageName(const std::vector<std::string>& ids) {
    if (ids.size() == 1) {
        auto row = Table<ConfigStage>()->GetItem(ids.front());
        return row ? query_text::Of(row->Name) : std::string();
    }
    return query_text::Of(ConfigGlobalSetting::GetConfig()->HybridStageName);
}

// ---- units

bool ItemConfigUnit::IsHPAvailable() const {
    // The limit is strict, so a health of exactly 1 counts as not available.
    return ValueOr(Health) > 1;
}

// ---- techs, galaxies and overlords

namespace {
// The type must match exactly, including case, and the result keeps the table's order.
std::vector<std::shared_ptr<ItemConfigTech>> TechesOfType(const std::string& type) {
    std::vector<std::shared_ptr<ItemConfigTech>> teches;
    for (const auto& [id, row] : Table<ConfigTech>()->GetAllItems())
        if (row && MyString::ToText(row->Type) == type) teches.push_back(row);
    return teches;
}
}  // namespace

std::vector<std::shared_ptr<ItemConfigTech>> ConfigTech::GetTechesOfAwakeEvent() {
    return TechesOfType("Awakeness");
}
std::vector<std::shared_ptr<ItemConfigTech>> ConfigTech::GetOpportunities() {
    return TechesOfType("Opportunity");
}

// With the flag set, a tech stays if at least one of its professions is in the saved list. When
// the player has A, a tech for A and B stays and one for B alone goes. Without save data the list
// is empty, so no tech stays.
std::vector<std::shared_ptr<ItemConfigTech>> ConfigTech::GetTechesOfPlayer(bool isExceptProfessionsDontHave) {
    auto teches = TechesOfType("Tech");
    if (!isExceptProfessionsDontHave) return teches;
    const std::vector<std::string> owned =
        SaveData::Data ? SaveData::Data->ProfessionsList : std::vector<std::string>();
    std::erase_if(teches, [&](const std::shared_ptr<ItemConfigTech>& tech) {
        for (const auto& p : Texts(tech->BelongToProfessions))
            if (std::find(owned.begin(), owned.end(), p) != owned.end()) return false;
        // True means remove, so a tech that names no profession is dropped as well.
        return true;
    });
    return teches;
}

// Draws again on each call, so a caller that needs one steady overlord must keep the result.
std::string ItemConfigGalaxy::GetOverlord() const {
    if (Overlord.empty()) return {};
    return MyString::ToText(
        Overlord[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(Overlord.size())))]);
}

// Name and portrait test the same saved flag, so they are revealed together. Without save data the
// overlord counts as not met.
std::string ItemConfigOverlord::GetName() const {
    if (SaveData::Data && SaveData::Data->IsMetOverlord) return query_text::Of(Name);
    return query_text::Key("Menu|Not_Met_Overlord");
}

std::shared_ptr<ImagePath> ItemConfigOverlord::GetPortrait() const {
    return SaveData::Data && SaveData::Data->IsMetOverlord ? MetPortrait : NotMetPortrait;
}

// ---- white holes

std::shared_ptr<ItemConfigWhiteHole> ConfigWhiteHole::GetRandomItem() {
    // Rows are picked by position, so each has the same chance; an empty table gives null before
    // any number is drawn.
    const auto& rows = Table<ConfigWhiteHole>()->GetAllItems();
    if (rows.empty()) return nullptr;
    return rows.at(static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(rows.size()))))
        .second;
}
