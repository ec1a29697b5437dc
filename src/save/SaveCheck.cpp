/*
 * Compares the ids in a run or profile with the config tables and repairs the record in memory.
 * CheckRun goes through what the run depends on, returns a Refusal at the first such fault, and
 * drops or clears the ids the run can do without. MendProfile has no refusing path and repairs or
 * drops what fails. Both make one Lines object for the file, whose methods pair a removal with its
 * warning, and the lookups go through HasRow.
 */
#include "save/SaveCheck.h"

#include <algorithm>
#include <exception>
#include <set>

#include "data/ConfigManager.h"
#include "data/IConfigBase.h"
#include "data/StringIntPair.h"
#include "data/records/CustomRoleSet.h"
#include "data/records/ItemData.h"
#include "data/records/OneCard.h"
#include "data/records/StarNodeData.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/Log.h"
#include "platform/text/Format.h"
#include "save/SaveData.h"
#include "save/UserData.h"

namespace SaveCheck {

namespace {

// An id names a row of `table`. A table that cannot be read has already ended the start-up of the
// game; where it was never needed (a small data folder) its ids are not judged.
bool HasRow(const char* table, const std::string& id) {
    // True means only that nothing speaks against the id: a null config or an exception gives true
    // as well, so no entry is dropped because its table could not be consulted.
    try {
        IConfigBase* config = ConfigManager::Instance().GetConfig(table);
        return !config || config->IsIDExist(id);
    } catch (const std::exception&) {
        return true;
    }
}

std::string NoRow(const std::string& id, const char* table) {
    return fmt::format("names \"{}\", which is no row of {}", id, table);
}

// The lines of one file: "<what> <file>, <record>, field "<field>": <fault>".
class Lines {
public:
    Lines(const char* what, const std::string& file) : m_what(what), m_file(file) {}

    // The sentence is left without a full stop, because Mend and Refuse append the consequence and
    // the stop themselves.
    std::string Line(const std::string& record, const std::string& field, const std::string& fault) const {
        return fmt::format("The {} {}, {}, field \"{}\": {}", m_what, m_file, record, field, fault);
    }
    void Mend(const std::string& record, const std::string& field, const std::string& fault,
              const std::string& mend) const {
        // Only logs. The caller makes the change itself and must do what the text in mend says.
        platform::Log::Warning(Line(record, field, fault) + "; " + mend + ".");
    }
    // Drops every id of `list` that names no row of `table`.
    void DropUnknown(std::vector<std::string>& list, const std::string& record, const std::string& field,
                     const char* table) const {
        // The predicate also writes the warning. erase_if asks it once per element, so a dropped
        // id is logged once.
        std::erase_if(list, [&](const std::string& id) {
            // Empty ids name nothing; they are not judged and stay in the list.
            if (id.empty() || HasRow(table, id)) return false;
            Mend(record, field, NoRow(id, table), "it is dropped");
            return true;
        });
    }
    // Drops every card without a row, and empties every attachment slot naming no attachment.
    void DropUnknownCards(std::vector<std::shared_ptr<OneCard>>& cards, const std::string& record,
                          const std::string& field) const {
        // The cards are dropped first, so the loop below meets no null pointer and logs no
        // attachments of a card that is already gone.
        std::erase_if(cards, [&](const std::shared_ptr<OneCard>& card) {
            if (!card) {
                Mend(record, field, "holds an empty card", "it is dropped");
                return true;
            }
            if (HasRow("ConfigCard", card->ID)) return false;
            Mend(record, field, NoRow(card->ID, "ConfigCard"), "the card is dropped");
            return true;
        });
        for (const auto& card : cards)
            for (std::string& id : card->Attachments)
                if (!id.empty() && !HasRow("ConfigAttachment", id)) {
                    Mend(record, field + " (card \"" + card->ID + "\") Attachments", NoRow(id, "ConfigAttachment"),
                         "the slot is emptied");
                    // Emptied and not erased, so the other slots keep their positions.
                    id.clear();
                }
    }
    void DropUnknownPairs(std::vector<std::shared_ptr<StringIntPair>>& pairs, const std::string& record,
                          const std::string& field, const char* table) const {
        std::erase_if(pairs, [&](const std::shared_ptr<StringIntPair>& pair) {
            // A null pair yields the empty text here and is kept, like a pair with an empty id.
            const std::string id = pair ? MyString::ToText(pair->Str) : std::string();
            if (id.empty() || HasRow(table, id)) return false;
            Mend(record, field, NoRow(id, table), "it is dropped");
            return true;
        });
    }
    // Clears `id` when it is set and names no row.
    void ClearUnknown(std::string& id, const std::string& record, const std::string& field, const char* table) const {
        if (id.empty() || HasRow(table, id)) return;
        Mend(record, field, NoRow(id, table), "it is cleared");
        id.clear();
    }

private:
    // Held as a bare pointer, so the text must outlive this object; the callers here pass
    // literals.
    const char* m_what;
    std::string m_file;
};

constexpr const char* kRun = "the run";
// The stage the galaxy generator gives every node before it is given one; a node that keeps it
// has no battle, and saves written by the game hold it.
constexpr const char* kUnsetStage = "main_stage_0";

// What the player is told and the log says of a refusal.
Refusal Refuse(const Lines& lines, const std::string& record, const std::string& field, const std::string& value,
               const std::string& fault) {
    // The field and value stay bare for the player, while the line for the log carries the file,
    // the record and the consequence. Nothing is logged here; that is left to whoever receives the
    // Refusal.
    return {field, value, lines.Line(record, field, fault) + "; the run is not continued and the file is kept."};
}

std::string NodeName(size_t i, const StarNodeData& node) {
    return fmt::format("star node record {} (index {})", i, node.Index);
}

// The node's own extras go when they name no row; its look, its stages and its status cannot.
std::optional<Refusal> CheckNode(const Lines& lines, size_t i, StarNodeData& node, const std::set<int>& indices) {
    // An empty result means that the node can stay. The refusing tests come first, so a node that
    // is refused has not been mended itself.
    const std::string record = NodeName(i, node);
    if (!node.ConfigID.empty() && !HasRow("ConfigStarNode", node.ConfigID))
        return Refuse(lines, record, "ConfigID", node.ConfigID, NoRow(node.ConfigID, "ConfigStarNode"));
    // Empty stages and the unset mark pass without a lookup.
    for (const std::string& stage : node.StageIDs)
        if (!stage.empty() && stage != kUnsetStage && !HasRow("ConfigStage", stage))
            return Refuse(lines, record, "StageIDs", stage, NoRow(stage, "ConfigStage"));
    // Compared as a number, because a stored value can lie outside the enumerators; 3, for
    // instance, is refused.
    const int status = static_cast<int>(node.Status);
    if (status < static_cast<int>(EStarNodeStatus::Hidden) || status > static_cast<int>(EStarNodeStatus::Explored))
        return Refuse(lines, record, "Status", std::to_string(status),
                      fmt::format("holds {}, which is no status (0 hidden, 1 exposed, 2 explored)", status));
    // The set holds the index of every node in the run. For node 4 in a run of nodes 2 and 4, the
    // links 4, 9, 2 shrink to 2: 4 is the node itself and 9 belongs to no node.
    std::erase_if(node.LinkedNodeIDs, [&](int link) {
        if (link != node.Index && indices.count(link)) return false;
        lines.Mend(record, "LinkedNodeIDs",
                   link == node.Index ? fmt::format("links the node to itself ({})", link)
                                      : fmt::format("links index {}, which no node record has", link),
                   "the link is dropped");
        return true;
    });
    lines.ClearUnknown(node.StructureID, record, "StructureID", "ConfigStructure");
    lines.ClearUnknown(node.EventID, record, "EventID", "ConfigEvent");
    lines.ClearUnknown(node.AwakeEventTechID, record, "AwakeEventTechID", "ConfigTech");
    lines.ClearUnknown(node.OpportunityTechID, record, "OpportunityTechID", "ConfigTech");
    if (node.Miracle) {
        const std::string unit = MyString::ToText(node.Miracle->Str);
        // Unlike the ids above, an empty unit is not passed over but looked up as well.
        if (!HasRow("ConfigUnit", unit)) {
            lines.Mend(record, "Miracle", NoRow(unit, "ConfigUnit"), "the node has no miracle");
            node.Miracle.reset();
        }
    }
    return std::nullopt;
}

// One galaxy option: the toggles of its group, the last one "random".
void MendOption(const Lines& lines, int& option, int highest, const char* field) {
    if (option >= 0 && option <= highest) return;
    // With toggles 0 to 3, a stored 7 or -1 becomes 1. Where 0 is the only choice, the minimum
    // brings the value down to 0.
    const int mended = std::min(1, highest);
    lines.Mend("profile", field, fmt::format("holds {}, outside 0 .. {}", option, highest),
               fmt::format("it is set to {}", mended));
    option = mended;
}

}  // namespace

std::optional<Refusal> CheckRun(SaveDataStruct& run, const std::string& file) {
    // When a refusal is returned, the run may already be changed in part, since nodes before the
    // faulty one have been mended by then. The mends touch the record in memory, not the file.
    const Lines lines("run save", file);
    // all_of is true for an empty list too, so this catches a list with no entries as well as one
    // with nothing but empty ids. An empty id beside a real one passes.
    if (std::all_of(run.ProfessionsList.begin(), run.ProfessionsList.end(), [](const auto& id) { return id.empty(); }))
        return Refuse(lines, kRun, "ProfessionsList", "", "is empty");
    for (const std::string& id : run.ProfessionsList)
        if (!id.empty() && !HasRow("ConfigProfession", id))
            return Refuse(lines, kRun, "ProfessionsList", id, NoRow(id, "ConfigProfession"));
    if (run.GalaxyID.empty()) return Refuse(lines, kRun, "GalaxyID", "", "is empty");
    if (!HasRow("ConfigGalaxy", run.GalaxyID))
        return Refuse(lines, kRun, "GalaxyID", run.GalaxyID, NoRow(run.GalaxyID, "ConfigGalaxy"));
    if (!run.GalaxyOverlordID.empty() && !HasRow("ConfigOverlord", run.GalaxyOverlordID))
        return Refuse(lines, kRun, "GalaxyOverlordID", run.GalaxyOverlordID,
                      NoRow(run.GalaxyOverlordID, "ConfigOverlord"));
    if (!run.BlackMarketID.empty() && !HasRow("ConfigBlackMarket", run.BlackMarketID))
        return Refuse(lines, kRun, "BlackMarketID", run.BlackMarketID, NoRow(run.BlackMarketID, "ConfigBlackMarket"));
    if (run.StarNodeData.empty()) return Refuse(lines, kRun, "StarNodeData", "", "is empty");
    // Collected over all nodes before the first one is checked, since a link may point to a node
    // further down the list.
    std::set<int> indices;
    for (const auto& node : run.StarNodeData)
        if (node) indices.insert(node->Index);
    for (size_t i = 0; i < run.StarNodeData.size(); ++i) {
        // An empty record is the layout check's to report.
        if (!run.StarNodeData[i]) continue;
        if (auto refusal = CheckNode(lines, i, *run.StarNodeData[i], indices)) {
            // As the file spells it, in any language.
            refusal->field = fmt::format("StarNodeData[{}].{}", i, refusal->field);
            // The log line was built earlier and keeps the short field name beside the record's
            // name; the field shown to the player becomes, for example, StarNodeData[3].ConfigID.
            return refusal;
        }
    }

    // A deck that was already empty passes. The run is refused just when the drops have taken its
    // last card.
    const bool hadCards = !run.PlayerDeck.empty();
    lines.DropUnknownCards(run.PlayerDeck, kRun, "PlayerDeck");
    if (hadCards && run.PlayerDeck.empty())
        return Refuse(lines, kRun, "PlayerDeck", "", "holds no card that has a row");
    lines.DropUnknownPairs(run.PlayerWorldEnhancements, kRun, "PlayerWorldEnhancements", "ConfigWorldEnhancement");
    lines.DropUnknownPairs(run.OpponentWorldEnhancements, kRun, "OpponentWorldEnhancements", "ConfigWorldEnhancement");
    // Unknown currencies are noted first and removed in a second loop, because Remove shifts the
    // entries the first loop is walking over.
    std::vector<std::string> currencies;
    for (const auto& [id, amount] : run.Money)
        if (!HasRow("ConfigMoney", id)) currencies.push_back(id);
    for (const std::string& id : currencies) {
        lines.Mend(kRun, "Money", NoRow(id, "ConfigMoney"), "the amount is dropped");
        run.Money.Remove(id);
    }
    lines.DropUnknown(run.PlayerTeches, kRun, "PlayerTeches", "ConfigTech");
    lines.DropUnknown(run.CompletedAwakeEvent, kRun, "CompletedAwakeEvent", "ConfigTech");
    lines.DropUnknown(run.EventEffects, kRun, "EventEffects", "ConfigTechEffect");
    lines.DropUnknown(run.DifficultyList, kRun, "DifficultyList", "ConfigDifficulty");
    lines.DropUnknown(run.ChronoWeapons, kRun, "ChronoWeapons", "ConfigItem");
    lines.DropUnknown(run.Attachments, kRun, "Attachments", "ConfigAttachment");
    return std::nullopt;
}

void MendProfile(UserDataStruct& profile, const std::string& file) {
    const Lines lines("profile", file);
    const char* const record = "profile";
    // A null item, or one with an empty id, is kept.
    std::erase_if(profile.Items, [&](const std::shared_ptr<ItemData>& item) {
        const std::string id = item ? item->ID : std::string();
        if (id.empty() || HasRow("ConfigItem", id)) return false;
        lines.Mend(record, "Items", NoRow(id, "ConfigItem"), "the item is dropped");
        return true;
    });
    lines.DropUnknown(profile.WeaponSlots, record, "WeaponSlots", "ConfigItem");
    lines.DropUnknown(profile.NewUnlockItems, record, "NewUnlockItems", "ConfigItem");
    lines.DropUnknown(profile.Emblems, record, "Emblems", "ConfigEmblem");
    lines.DropUnknown(profile.FinishDifficultyList, record, "FinishDifficultyList", "ConfigDifficulty");
    lines.DropUnknown(profile.FinishChapterList, record, "FinishChapterList", "ConfigChapter");
    lines.DropUnknownCards(profile.CardsInBox, record, "CardsInBox");
    if (profile.NextGameCard) {
        // A list of one lets the single card go through the same check as a deck. It shares the
        // card object, so emptied attachment slots show in the profile directly; if the list comes
        // back empty, the card had no row and the profile lets go of it.
        std::vector<std::shared_ptr<OneCard>> card{profile.NextGameCard};
        lines.DropUnknownCards(card, record, "NextGameCard");
        if (card.empty()) profile.NextGameCard.reset();
    }
    if (profile.NextGameMoney)
        lines.DropUnknownPairs(*profile.NextGameMoney, record, "NextGameMoney", "ConfigMoney");
    // The index advances only past a role that stays. When role 1 of three is dropped, the former
    // role 2 moves to place 1 and is judged there, and its warnings carry that new number.
    for (size_t i = 0; i < profile.CustomRoles.size();) {
        const auto& role = profile.CustomRoles[i];
        const std::string name = fmt::format("custom role {} (\"{}\")", i, role ? role->Name : std::string());
        std::string fault;
        if (!role || role->Professions.empty()) fault = "is empty";
        // Only the first fault is kept for the warning. An empty profession is a fault here,
        // unlike the empty ids that DropUnknown keeps. One bad profession drops the whole role.
        for (const std::string& id : role ? role->Professions : std::vector<std::string>{})
            if (fault.empty() && (id.empty() || !HasRow("ConfigProfession", id))) fault = NoRow(id, "ConfigProfession");
        if (!fault.empty()) {
            lines.Mend(name, "Professions", fault, "the role is dropped");
            profile.CustomRoles.erase(profile.CustomRoles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The role is not null here, since a null one was given a fault above and dropped.
        lines.DropUnknown(role->ChronoWeapons, name, "ChronoWeapons", "ConfigItem");
        ++i;
    }
    // The shape toggles are the available galaxies and "random" after them; the others have four.
    auto settings = ConfigGlobalSetting::GetConfig();
    // Five available galaxies allow 0 to 5, with 5 as random. Without settings, or with no
    // available galaxy, 0 is the one value allowed.
    const int galaxies = settings ? static_cast<int>(settings->AvailableGalaxy.size()) : 0;
    MendOption(lines, profile.GalaxyShapeOption, galaxies, "GalaxyShapeOption");
    MendOption(lines, profile.GalaxySizeOption, 3, "GalaxySizeOption");
    MendOption(lines, profile.GalaxyAgeOption, 3, "GalaxyAgeOption");
    MendOption(lines, profile.GalaxyEventOption, 3, "GalaxyEventOption");
}

}  // namespace SaveCheck
