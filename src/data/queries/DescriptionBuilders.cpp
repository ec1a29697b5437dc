// The long texts of items and structures, and structure prices.
#include <algorithm>
#include <cmath>

#include "platform/text/Format.h"

#include "data/records/ItemData.h"
#include "core/Util.h"
#include "data/CellConvert.h"
#include "core/GameHooks.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/StringIntPair.h"
#include "data/StringStringArray.h"
#include "data/queries/QueryText.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "save/UserData.h"

using query_text::Key;
using query_text::Of;
using query_text::Pun;
using query_text::Table;

namespace {
// Builds the long texts of items and structures from their table rows, and works out structure
// costs and refunds after discount. Wording comes from translation keys and from names looked up
// by id, where an id with no row gives an empty name. Finished pieces are put together in
// query_text::SharedBuilder, which wraps one global buffer and clears it both when created and
// when destroyed. Two such builders must therefore not be alive at once, and nested texts have to
// be complete before the outer builder starts. Saved experience is read from UserData, and
// structure counts come from a GameHooks callback that may be unset.
template <class TConfig>
std::string NameIn(const std::string& id) {
    auto row = Table<TConfig>()->GetItem(id);
    return row ? Of(row->Name) : std::string();
}

// The argument travels as std::any, so the type put in matters: callers here pass a std::string
// for names and an int for numbers.
std::string Formatted(std::string_view key, const std::any& arg) {
    return TranslatedString::Get(key)->ToStringFormat(std::vector<std::any>{arg});
}

// The threshold cell holds text, which is converted to an int here. It takes a reference, so
// callers skip null steps first.
int Threshold(const StringStringArray& step) {
    return CellConvert::MyChangeType<int>(std::any(MyString::ToText(step.Str)));
}

bool Approximately(float a, float b) {
    return Util::IsApproximately(a, b);
}
}  // namespace

// ---- items and relics

int ItemConfigItem::GetForceUpgradeNeedStrangelet(int nowLV) const {
    // An owned item below its first threshold pays the first price, as the codex offers it.
    const int lv = std::max(nowLV, 1);
    // Entry 0 is the price at level 1. With three prices, levels 0 and 1 give the first, level 3
    // gives the third, and level 4 falls through to -1, meaning there is no further price.
    if (!ForceUpgradeNeed.empty() && ForceUpgradeNeed.size() >= static_cast<std::size_t>(lv))
        return ValueOr(ForceUpgradeNeed[static_cast<std::size_t>(lv - 1)]);
    return -1;
}

// The rule text picks the key, and the target decides between the "any" wording and the wording
// with a name in it. An empty result means there is nothing to tell the player, while a rule not
// listed here gets the unknown-unlock text.
std::string ItemConfigItem::GetUnlockDesc() const {
    const std::string rule = MyString::ToText(Prerequisite);
    const std::string target = MyString::ToText(PrerequisiteTarget);
    // The name lookup is passed as a function so that it runs only when there is a target.
    auto either = [&](std::string_view anyKey, std::string_view xKey, auto nameOf) {
        return target.empty() ? Key(anyKey) : Formatted(xKey, std::any(nameOf(target)));
    };
    if (rule == "AcquireCard")
        return either("Menu|Acquire_Any_Card", "Menu|Acquire_Card_X", NameIn<ConfigCard>);
    if (rule == "AcquireTech")
        return either("Menu|Acquire_Any_Tech", "Menu|Acquire_Tech_X", NameIn<ConfigTech>);
    if (rule == "BuildStructure")
        return either("Menu|Build_Any_Structure", "Menu|Build_Structure_X", NameIn<ConfigStructure>);
    if (rule == "ExploreMiracle")
        return either("Menu|Explore_Any_Miracle", "Menu|Explore_Miracle_X", NameIn<ConfigUnit>);
    if (rule == "FinishGameWithProfession")
        return either("Menu|Finish_Game_With_Any_Profession", "Menu|Finish_Game_With_Profession_X",
                      NameIn<ConfigProfession>);
    if (rule == "FinishGuide") return Key("Menu|Finish_Guide");
    // The target of this rule is an amount, not an id, so it is converted to a number instead of
    // being looked up.
    if (rule == "Buy")
        return Formatted("Menu|Buy_X", std::any(CellConvert::MyChangeType<int>(std::any(target))));
    if (rule == "Locked" || rule == "Unknown" || rule == "Suit") return {};
    if (rule == "Need") return Formatted("Menu|Need_Item_X", std::any(NameIn<ConfigItem>(target)));
    if (rule == "Develop") return Key("Menu|Item_Is_Developping");
    return Key("Menu|Unknown_Unlock");
}

// Puts the "needs" prefix before the condition, except for "Develop", whose text is a full
// statement by itself. An empty condition stays empty, so no bare prefix is shown.
std::string ItemConfigItem::GetUnlockNeedAndDesc() const {
    const std::string d = GetUnlockDesc();
    if (d.empty()) return {};
    if (MyString::ToText(Prerequisite) == "Develop") return d;
    return Key("Menu|Unlock_Needs") + Pun("Colon") + d;
}

// Writes one block per effect step and reports through nextEXP the first threshold in list order
// that exp has not reached, or -1 if there is none. With thresholds 0, 100 and 300, exp 150 and a
// trigger count of 1, the first step is white, the second is reached but grey and struck out, the
// third is struck out with the locked text, and nextEXP becomes 300.
std::string ItemConfigItem::GetEffectsDesc(int exp, int& nextEXP, bool isPrimary) const {
    nextEXP = -1;
    if (ItemEffects.empty()) return {};
    const int k = ValueOr(isPrimary ? TriggerEffectCountIfPrimary : TriggerEffectCountIfSecondary);
    // A count of 0 stands for no limit; 999 lets the countdown below treat it like an ordinary
    // number.
    int rest = k == 0 ? 999 : k;
    int reached = 0;
    // Its own buffer: GetDesc calls this while the shared one holds its text.
    std::string sb;
    auto* effects = Table<ConfigItemEffect>();
    for (const auto& step : ItemEffects) {
        if (!step) continue;
        const int t = Threshold(*step);
        const bool isReached = exp >= t;
        bool acts;
        sb += Pun("Dot");
        sb += "<indent=1em>";
        if (!isReached) {
            sb += "<color=#707070FF>";
            // A locked step within the trigger count is grey but not struck out, which tells it
            // apart from a step that would not act even when reached.
            acts = rest > 0;
        } else {
            ++reached;
            acts = rest > 0;
            sb += acts ? "<color=white>" : "<color=#707070FF>";
        }
        // Only the first unreached step sets this, so the steps are expected in rising order of
        // threshold.
        if (nextEXP < 0 && !isReached) nextEXP = t;
        for (std::size_t i = 0; i < step->Array.size(); ++i) {
            auto effect = effects->GetItem(MyString::ToText(step->Array[i]));
            if (!acts) sb += "<s>";
            sb += effect ? Of(effect->Name) : std::string();
            if (!acts) sb += "</s>";
            sb += Pun("Colon");
            // A locked effect shows its name but hides its description.
            sb += !isReached ? Key("ItemEffect|Lock_Down") : (effect ? Of(effect->Desc) : std::string());
            if (i + 1 < step->Array.size()) sb += "\n";
        }
        sb += "</color></indent>\n";
        // Reached and locked steps both use up one place, but a null step was skipped above and
        // uses none.
        --rest;
    }
    sb += "\n";
    const int secondary = ValueOr(TriggerEffectCountIfSecondary);
    // Explains to the player why reached steps are struck out. With a secondary count of 1 and two
    // steps reached, the note is added with the number 1.
    if (!isPrimary && reached > secondary) {
        sb += Formatted("ItemEffect|Is_Not_Primary", std::any(secondary));
        sb += "\n\n";
    }
    return sb;
}

// An item the player does not have shows only its unlock condition, and exp and isPrimary are then
// ignored. Otherwise the order is description, effects, experience line and quote.
std::string ItemConfigItem::GetDesc(bool isHave, int exp, bool isPrimary) const {
    if (!isHave) return GetUnlockNeedAndDesc();
    const std::string desc = Of(Desc);
    int nextEXP = -1;
    const std::string effects = GetEffectsDesc(exp, nextEXP, isPrimary);
    std::string expLine;
    // nextEXP is still -1 when no step is left to reach. Otherwise the line shows the remaining
    // distance: exp 150 with a next threshold of 300 gives 150.
    if (!ItemEffects.empty())
        expLine = nextEXP < 0 ? Key("ItemEffect|Max_Level")
                              : Formatted("ItemEffect|Need_X_EXP", std::any(nextEXP - exp));
    const std::string quote =
        fmt::format("<align=right><size=0.7em><color=#404040FF>{}</color></size></align>", Of(Quote));
    query_text::SharedBuilder sb;
    sb.Line(desc).Line() << effects;
    if (!ItemEffects.empty()) sb.Line(expLine).Line();
    sb.Line(quote);
    return sb.Take();
}

// Lists the descriptions of all effects without regard to experience, so nothing is locked or
// struck out.
std::string ItemConfigItem::GetEffectsDescDefinitely() const {
    std::vector<std::string> texts;
    auto* effects = Table<ConfigItemEffect>();
    for (std::size_t s = 0; s < ItemEffects.size(); ++s) {
        if (!ItemEffects[s]) continue;
        const auto& ids = ItemEffects[s]->Array;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            auto effect = effects->GetItem(MyString::ToText(ids[i]));
            std::string text = effect ? Of(effect->Desc) : std::string();
            // Steps are separated as well as effects, so consecutive steps do not run together.
            if (s + 1 < ItemEffects.size() || i + 1 < ids.size()) text += "\n";
            texts.push_back(std::move(text));
        }
    }
    query_text::SharedBuilder sb;
    for (const auto& t : texts) sb << t;
    return sb.Take();
}

// Shows progress for the saved item with this ID, such as 150/300 after the prefix when 150 is
// held and the thresholds are 100 and 300. It is empty without save data, when the item is not
// owned, or when no threshold lies above the saved experience.
std::string ItemConfigItem::GetEXPDesc() const {
    if (ItemEffects.empty() || !UserData::Data) return {};
    const auto& items = UserData::Data->Items;
    auto it = std::find_if(items.begin(), items.end(), [&](const auto& d) { return d && d->ID == ID; });
    if (it == items.end()) return {};
    for (const auto& step : ItemEffects) {
        if (!step) continue;
        const int t = Threshold(*step);
        if (t > (*it)->EXP) return fmt::format("{}{}/{}", Key("ItemEffect|EXP_Prefix"), (*it)->EXP, t);
    }
    return {};
}

// ---- structures

namespace {
using PairList = std::vector<std::shared_ptr<StringIntPair>>;

// Creates a new pair, so changing an amount never writes into the pair held by the table row.
std::shared_ptr<StringIntPair> PairOf(const MyStringPtr& id, int amount) {
    auto pair = std::make_shared<StringIntPair>();
    pair->Str = id;
    pair->Int = MyInt::From(amount);
    return pair;
}
}  // namespace

// Callers must tell two results apart: an empty list for a structure with no cost entries, and
// nullptr when the discount is about 0 or not set. The empty check comes first, so it wins over a
// zero discount.
std::shared_ptr<PairList> ItemConfigStructure::GetCost() const {
    if (Cost.empty()) return std::make_shared<PairList>(Cost);
    // Discount is the factor that is kept, not the part taken off: 1 leaves the price as it is and
    // 0.5 halves it.
    const float discount = Discount ? Discount->Value() : 0.0f;
    if (Approximately(discount, 0)) return nullptr;
    auto result = std::make_shared<PairList>();
    const auto& reductions = ConfigGlobalSetting::GetConfig()->ReduceStructureCost;
    for (const auto& entry : Cost) {
        if (!entry) continue;
        const std::string id = MyString::ToText(entry->Str);
        // Reductions for the same id add up and come off before the factor is applied. A cost of
        // 100 with a reduction of 20 and a factor of 0.5 gives 40, whereas the other order would
        // give 30.
        int amount = ValueOr(entry->Int);
        for (const auto& r : reductions)
            if (r && MyString::ToText(r->Str) == id) amount -= ValueOr(r->Int);
        if (!Approximately(discount, 1)) amount = Util::Float2Int(static_cast<float>(amount) * discount);
        result->push_back(PairOf(entry->Str, amount));
    }
    return result;
}

// Follows the empty and nullptr results of GetCost, but the global cost reductions play no part
// here.
std::shared_ptr<PairList> ItemConfigStructure::GetDemolishRefund() const {
    if (DemolishRefund.empty()) return std::make_shared<PairList>(DemolishRefund);
    const float discount = Discount ? Discount->Value() : 0.0f;
    if (Approximately(discount, 0)) return nullptr;
    // The list is copied but its pairs are still those of the row, so callers must not change
    // them. The scaled path below creates new pairs and drops null entries.
    if (Approximately(discount, 1)) return std::make_shared<PairList>(DemolishRefund);
    auto result = std::make_shared<PairList>();
    for (const auto& entry : DemolishRefund)
        if (entry)
            result->push_back(
                PairOf(entry->Str, Util::Float2Int(static_cast<float>(ValueOr(entry->Int)) * discount)));
    return result;
}

namespace {
// Places the translated word between names only, so three ids give "A or B or C" and one id gives
// just its name.
std::string JoinNames(const std::vector<std::string>& ids, bool isOr) {
    const std::string joint = " " + Key(isOr ? "Common|Or" : "Common|And") + " ";
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += joint;
        text += NameIn<ConfigStructure>(ids[i]);
    }
    return text;
}
}  // namespace

// Names all prerequisites whatever the player has built, unlike GetPrerequisiteDesc.
std::string ItemConfigStructure::GetPurePrequisite() const {
    if (Prerequisites.empty()) return Key("Common|Nothing");
    std::vector<std::string> ids;
    for (const auto& p : Prerequisites)
        if (p) ids.push_back(MyString::ToText(p->Str));
    // A missing flag counts as "and".
    const std::string names = JoinNames(ids, IsPrerequisitesLogicOr && IsPrerequisitesLogicOr->Value());
    query_text::SharedBuilder sb;
    sb << names;
    return sb.Take();
}

// Names only the prerequisites whose current count is below the required number. The opening words
// are returned even when nothing is missing.
std::string ItemConfigStructure::GetPrerequisiteDesc(const StarNode* node) const {
    std::vector<std::string> missing;
    for (const auto& p : Prerequisites) {
        if (!p) continue;
        const std::string id = MyString::ToText(p->Str);
        // With no hook set the count is 0, so a prerequisite that needs at least one structure is
        // listed as missing.
        const int count = GameHooks::StructureCountExceptNode ? GameHooks::StructureCountExceptNode(id, node) : 0;
        if (count < ValueOr(p->Int)) missing.push_back(id);
    }
    const std::string names = JoinNames(missing, IsPrerequisitesLogicOr && IsPrerequisitesLogicOr->Value());
    const std::string opening = Key("Strategy|Prerequisite_Structures_Are");
    query_text::SharedBuilder sb;
    sb << opening << names;
    return sb.Take();
}

std::string ItemConfigStructure::GetDesc() const {
    // Must run before the builder below exists, because GetPurePrequisite uses the same shared
    // buffer and would clear it.
    const std::string p = GetPurePrequisite();
    auto type = Table<ConfigStructureType>()->GetItem(MyString::ToText(Type));
    const int need = ValueOr(NeedFinishMissionCount);
    // Every piece is turned into text before the shared builder is filled.
    const std::string pieces[] = {Key("Menu|Structures_Type_Title"),
                                  type ? Of(type->Name) : std::string(),
                                  Key("Menu|Structures_Tier_Title"),
                                  Formatted("Menu|Structures_Tier_Is_X", std::any(ValueOr(Tier))),
                                  Key("Menu|Prerequisite_Structures_Title"),
                                  Key("Menu|Structure_Desc_Title"),
                                  Of(Desc),
                                  Key("Menu|Mission_Finished_Need_Title"),
                                  need <= 0 ? Key("Menu|No_Mission_Finished_Need")
                                            : Formatted("Menu|Mission_Finished_Need_X", std::any(need))};
    query_text::SharedBuilder sb;
    sb.Line(pieces[0]).Line(pieces[1]).Line();
    sb.Line(pieces[2]).Line(pieces[3]).Line();
    // The prerequisite text is not in the array, so the title at index 4 is followed by p, and the
    // numbering goes on with the next title at 5.
    sb.Line(pieces[4]).Line(p).Line();
    sb.Line(pieces[5]).Line(pieces[6]).Line();
    sb.Line(pieces[7]).Line(pieces[8]);
    return sb.Take();
}
