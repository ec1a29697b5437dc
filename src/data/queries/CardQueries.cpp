// Row queries of cards, card types and effects, attachments, professions and rewards.
#include <algorithm>
#include <array>

#include "data/records/Profession.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/RandomInt.h"
#include "data/StringIntPair.h"
#include "data/StringRandomIntPair.h"
#include "data/StringStringArray.h"
#include "data/queries/QueryText.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "core/GameHooks.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/Random.h"
#include "save/SaveData.h"
#include "save/UserData.h"

using query_text::RandomOf;
using query_text::Table;
using query_text::Texts;

namespace {
// Matching is exact and case-sensitive. An id added here changes every keyword list below that
// filters warheads, and the array size must grow with it.
constexpr std::array<std::string_view, 8> kWarheadKeywords{
    "NormalWarhead",    "KineticWarhead",    "FlameWarhead",     "FrostWarhead",
    "LightningWarhead", "CorrosivesWarhead", "RadiationWarhead", "LightWarhead"};

// Order and duplicates are kept; only empty texts are dropped.
std::vector<std::string> NonEmptyTexts(const std::vector<MyStringPtr>& column) {
    std::vector<std::string> texts;
    for (const auto& v : column)
        if (auto t = MyString::ToText(v); !t.empty()) texts.push_back(t);
    return texts;
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// One uniformly random element of an entry's list (empty text for an empty list).
}  // namespace

// ---- cards

bool ItemConfigCard::IsCannotGet() const {
    // The row's own flag wins at once, whatever has been explored.
    if (IsCannotObtain && IsCannotObtain->Value()) return true;
    // The exploration requirement counts only inside a stage or the strategy part. The hook is
    // tested for being set before it is called, and an unset hook means the requirement does not
    // apply.
    if (!GameHooks::IsInStageOrStrategy || !GameHooks::IsInStageOrStrategy()) return false;
    const int explored = SaveData::Data ? SaveData::Data->ExploredStarNodeCount : 0;
    // Without save data the explored count is 0, so any positive requirement blocks the card. A
    // requirement of 3 blocks at 2 explored nodes and lets the card through at 3.
    return ValueOr(NeedExploration) > explored;
}

bool ItemConfigCard::IsWarheadKeyword(const std::string& id) {
    return std::find(kWarheadKeywords.begin(), kWarheadKeywords.end(), id) != kWarheadKeywords.end();
}

// Moves the warhead keywords out of the caller's list and returns them in their original order.
// The result is null, not an empty list, when there are none. From "A", "FlameWarhead", "B",
// "FrostWarhead" the caller keeps "A" and "B" and gets the other two back.
std::shared_ptr<std::vector<std::string>> ItemConfigCard::GetAndRemoveWarheadKeywords(
    std::vector<std::string>& ids) {
    std::shared_ptr<std::vector<std::string>> result;
    // Walking backwards keeps the indexes still to be visited valid after an erase. The test comes
    // before the decrement, so the unsigned index never wraps inside the body.
    for (std::size_t i = ids.size(); i-- > 0;) {
        if (!IsWarheadKeyword(ids[i])) continue;
        if (!result) result = std::make_shared<std::vector<std::string>>();
        // Inserting at the front undoes the reversed walk.
        result->insert(result->begin(), ids[i]);
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return result;
}

// Warhead keywords are removed whatever the user's setting, unlike in GetKeywordsIDs.
std::vector<std::string> ItemConfigCard::GetUnitInfoKeywordsIDs() const {
    auto ids = NonEmptyTexts(Keywords);
    std::erase_if(ids, [](const std::string& id) { return IsWarheadKeyword(id); });
    return ids;
}

std::vector<std::string> ItemConfigCard::GetKeywordsIDs() const {
    auto ids = NonEmptyTexts(Keywords);
    // Missing user data counts as the setting being off, so warhead keywords are then left out.
    const bool brief = UserData::Data && UserData::Data->IsBrieflyKeyword;
    if (!brief) std::erase_if(ids, [](const std::string& id) { return IsWarheadKeyword(id); });
    std::erase_if(ids, [](const std::string& id) { return id == "Tactics"; });
    return ids;
}

// Adds up the card's own cost and its rank's cost by resource id: 2 of one id on the card and 3 of
// it on the rank give a single pair of 5. Amounts are asked for again on each call, so a caller
// that needs one fixed cost must keep the result.
std::vector<std::shared_ptr<StringIntPair>> ItemConfigCard::GetCost() const {
    OrderedMap<int> amounts;
    auto add = [&](const std::vector<std::shared_ptr<StringRandomIntPair>>& costs) {
        for (const auto& entry : costs) {
            if (!entry) continue;
            // An entry without an amount counts as 0 but still puts its id into the result.
            amounts[MyString::ToText(entry->Str)] += entry->RndInt ? entry->RndInt->GetValue() : 0;
        }
    };
    add(Cost);
    // An unset flag counts as false, so the rank's cost is added unless the card explicitly opts
    // out. An unknown rank adds nothing.
    if (!(IsUseUniqueCost && IsUseUniqueCost->Value()))
        if (auto rank = Table<ConfigCardRank>()->GetItem(MyString::ToText(CardRank))) add(rank->Cost);
    std::vector<std::shared_ptr<StringIntPair>> result;
    for (const auto& [id, amount] : amounts) {
        auto pair = std::make_shared<StringIntPair>();
        pair->Str = MyString::From(id);
        pair->Int = MyInt::From(amount);
        result.push_back(pair);
    }
    return result;
}

// Ids come back in table order. The caller's check runs first, on every row present, so it also
// sees cards that the obtainable test then drops.
std::vector<std::string> ConfigCard::GetCardsIDsWith(
    const std::function<bool(const ItemConfigCard&)>& checkFunc, bool isIncludeCannotObtain) {
    std::vector<std::string> ids;
    for (const auto& [id, row] : Table<ConfigCard>()->GetAllItems()) {
        if (!row || !checkFunc(*row)) continue;
        if (!isIncludeCannotObtain && row->IsCannotGet()) continue;
        ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> ConfigCard::GetCardsWithinRanks(const std::vector<std::string>& ranks,
                                                         bool isIncludeCannotObtain) {
    // Capturing by reference is enough, since the check is used only until this call returns.
    return GetCardsIDsWith(
        [&](const ItemConfigCard& c) { return Contains(ranks, MyString::ToText(c.CardRank)); },
        isIncludeCannotObtain);
}

// Types are compared as written in the card row; equivalents named by TheSameAs count only if the
// caller lists them, as GetValidCardTypes does.
std::vector<std::string> ConfigCard::GetCardsWithinTypes(const std::vector<std::string>& types,
                                                         bool isIncludeCannotObtain) {
    return GetCardsIDsWith([&](const ItemConfigCard& c) { return Contains(types, MyString::ToText(c.Type)); },
                           isIncludeCannotObtain);
}

// ---- card types and effects

const std::vector<MyStringPtr>& ItemConfigCardType::GetKeywords(bool isCanMulti) const {
    // The special list is used only when it has entries, so an empty one falls back to the normal
    // keywords. The result refers to a field of this row and must not outlive it.
    return !isCanMulti && !KeywordsIfUnmulti.empty() ? KeywordsIfUnmulti : Keywords;
}

// ---- attachments

std::vector<std::string> ItemConfigAttachment::GetOriginalCardTypes() const {
    return Texts(ValidCardTypes);
}

// Extends the listed types with those declared the same as one of them. Ids added during the pass
// count for later rows: with X listed, a row Y that is the same as X is added, and then a row Z
// that is the same as Y if it comes after Y.
std::vector<std::string> ItemConfigAttachment::GetValidCardTypes() const {
    auto types = Texts(ValidCardTypes);
    for (const auto& [id, row] : Table<ConfigCardType>()->GetAllItems()) {
        const std::string same = row ? MyString::ToText(row->TheSameAs) : std::string();
        if (!same.empty() && Contains(types, same) && !Contains(types, id)) types.push_back(id);
    }
    return types;
}

namespace {
std::string CardTypeNames(const std::vector<std::string>& types) {
    std::string names;
    auto* table = Table<ConfigCardType>();
    for (std::size_t i = 0; i < types.size(); ++i) {
        // The separator depends on position alone, so a type without a row leaves an empty name
        // between its separators.
        if (i > 0) names += query_text::Pun("Comma");
        auto row = table->GetItem(types[i]);
        names += row ? query_text::Of(row->Name) : std::string();
    }
    return names;
}
}  // namespace

// Names only the types written in the row, without the equivalents that GetValidCardTypes adds. An
// empty list is shown as the common type.
std::string ItemConfigAttachment::GetDesc() const {
    const auto types = GetOriginalCardTypes();
    // The names are finished before the builder is made, so none of their lookups run while it is
    // partly filled.
    const std::string names = types.empty() ? std::string() : CardTypeNames(types);
    query_text::SharedBuilder sb;
    sb.Line(query_text::Key("Menu|Attachment_Effect_Title")).Line(query_text::Of(Desc)).Line();
    sb.Line(query_text::Key("Menu|Attachment_Target_Title"));
    if (!types.empty())
        sb.Line(names);
    else
        sb.Line(query_text::Key("Menu|Common_Type"));
    return sb.Take();
}

std::string ItemConfigAttachment::GetTarget() const {
    const auto types = GetOriginalCardTypes();
    const std::string names = types.empty() ? std::string() : CardTypeNames(types);
    query_text::SharedBuilder sb;
    sb.Line(query_text::Key("Menu|Attachment_Target_Title"));
    if (!types.empty())
        sb << names;
    else
        sb.Line(query_text::Key("Menu|Common_Type"));
    return sb.Take();
}

std::string ItemConfigAttachment::GetNameAndDesc() const {
    const auto gold = ConfigGlobalSetting::GetConfig()->ColorGold;
    // The brackets are added before the colour, so they are coloured along with the name.
    const std::string name = Util::ColoredString(gold, Util::BracketString(query_text::Of(Name)));
    const std::string desc = query_text::Of(Desc);
    query_text::SharedBuilder sb;
    sb.Line(name).Line(desc);
    return sb.Take();
}

// ---- professions and rewards

std::vector<std::string> ItemConfigProfession::GetInitCardSet() const {
    return Texts(InitialCardSet);
}

// Replaces cards of the deck in place; cards without a matching entry stay, and the deck keeps its
// size and order.
void ItemConfigProfession::MappingInitDeck(std::vector<std::string>& deck) const {
    if (InitialCardSetMapping.empty()) return;
    // Each copy of a card makes its own draw. The search goes on after a replacement, so a later
    // entry can map the new card again: with A to B followed by B to C, A ends as C, while in the
    // reverse order it ends as B.
    for (auto& card : deck)
        for (const auto& entry : InitialCardSetMapping)
            if (entry && MyString::ToText(entry->Str) == card) card = RandomOf(*entry);
}

// One base profession that lists this row's id as a next one is enough. Unknown base ids are
// passed over, and an empty list gives false.
bool ItemConfigProfession::IsNextProfession(const std::vector<std::string>& baseProfessions) const {
    auto* table = Table<ConfigProfession>();
    for (const auto& id : baseProfessions) {
        auto base = table->GetItem(id);
        if (base && Contains(Texts(base->NextProfessions), ID)) return true;
    }
    return false;
}

// Joins the primary card sets in the order of the saved professions. A card found in two sets
// appears twice, and without save data the list is empty.
std::vector<std::string> ConfigProfession::GetAllCardSetsFromPlayerProfessions(
    bool isIncludeCannotObtainCard) {
    std::vector<std::string> ids;
    if (!SaveData::Data) return ids;
    auto* cards = Table<ConfigCard>();
    for (const auto& professionID : SaveData::Data->ProfessionsList) {
        auto row = Table<ConfigProfession>()->GetItem(professionID);
        if (!row) continue;
        for (const auto& cardID : Texts(row->PrimaryCardSet)) {
            // The card table is consulted only when unobtainable cards are excluded; ids without a
            // card row are dropped in that case and kept otherwise.
            if (!isIncludeCannotObtainCard) {
                auto card = cards->GetItem(cardID);
                if (!card || card->IsCannotGet()) continue;
            }
            ids.push_back(cardID);
        }
    }
    return ids;
}
