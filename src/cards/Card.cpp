/*
 * Holds a card's runtime state: its owner, position, keyword counters and config rows, all set up
 * by Init from a OneCard record. The keyword getters combine those counters with the record's
 * offsets. Removal is deferred: TryDespawn waits until no joined effects or holds remain before
 * passing the card to CardManager. Hooks installed during static initialisation let code that
 * works through GameHooks find a card and predict its damage.
 */
#include "cards/Card.h"

#include "core/FieldRegistry.h"
#include "core/GameHooks.h"

namespace {
// The bool exists for its initialiser, which installs the hooks as a side effect.
const bool g_hooked = [] {
    GameHooks::CardOf = [](const std::any& obj) -> const Card* {
        // any_cast matches the exact type, so Card* and const Card* need separate tests.
        if (auto* p = std::any_cast<Card*>(&obj)) return *p;
        if (auto* cp = std::any_cast<const Card*>(&obj)) return *cp;
        // The comma operator makes Of<Card>() run before RefOf; only the result of RefOf is kept.
        if (ObjectRef r = (FieldRegistry::Get().Of<Card>(), FieldRegistry::Get().RefOf(obj))) return r.As<Card>();
        return nullptr;
    };
    GameHooks::PredictCardDamage = [](const Card* card, int originalDamage) {
        return card->PredictDamage(originalDamage);
    };
    return true;
}();
}  // namespace

#include "cards/CardManager.h"
#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/PresentationTables.h"

void Card::Init(std::shared_ptr<OneCard> oneCard, Player* owner) {
    InPosition = ECardInPosition::Unknown;
    Owner = owner;
    // The record must be stored before SetCard, which reads its MyRankID.
    ThisOneCard = std::move(oneCard);
    IsReadyToDespawn = false;
    JoinedEffects.clear();
    IsExhaustStarted = false;
    if (!ThisOneCard) return;
    SetCardProperties(ThisOneCard->ID);
    SetCard(ThisOneCard->ID, false);
}

void Card::SetInPosition(ECardInPosition pos) { InPosition = pos; }

void Card::AddJoinedEffect(EffectExecuteStruct* exe) {
    if (exe) JoinedEffects.push_back(exe);
}

// Erases each entry equal to exe, then retries a removal that this effect may have been holding
// up.
void Card::RemoveJoinedEffect(EffectExecuteStruct* exe) {
    std::erase(JoinedEffects, exe);
    TryDespawn();
}

// A card marked for removal is hidden at once but stays alive while effects or holds remain. With
// two joined effects, the first RemoveJoinedEffect leaves one and returns early; the second
// empties the list and, with no holds, the card is reactivated and handed over.
void Card::TryDespawn() {
    if (!IsReadyToDespawn) return;
    gameObject()->SetActive(false);
    if (!JoinedEffects.empty() || OutOfPoolHolds > 0) return;
    gameObject()->SetActive(true);
    CardManager::Instance().ForceRemoveCard(this);
}

void Card::SetCardProperties(const std::string& id) {
    auto row = ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem(id);
    // Turns a config flag into a starting count of 1 or 0; an unknown id gives 0 for all four.
    auto counter = [&](const MyBoolPtr& flag) { return row && MyBool::ToBool(flag) ? 1 : 0; };
    ExhaustCounter = row ? counter(row->IsExhaust) : 0;
    NihilityCounter = row ? counter(row->IsNihility) : 0;
    AnnihilationCounter = row ? counter(row->IsAnnihilation) : 0;
    SacrificeCounter = row ? counter(row->IsSacrifice) : 0;
}

void Card::SetCard(const std::string& id, bool) {
    if (id.empty()) return;
    auto& config = ConfigManager::Instance();
    ConfigLine = config.GetConfig<ConfigCard>()->GetItem(id);
    if (!ConfigLine) return;
    TypeConfigLine = config.GetConfig<ConfigCardType>()->GetItem(MyString::ToText(ConfigLine->Type));
    // A rank set on the record takes precedence over the card's configured rank.
    const std::string rank = ThisOneCard && !ThisOneCard->MyRankID.empty() ? ThisOneCard->MyRankID
                                                                            : MyString::ToText(ConfigLine->CardRank);
    RankConfigLine = config.GetConfig<ConfigCardRank>()->GetItem(rank);
    ProfessionConfigLine = config.GetConfig<ConfigProfession>()->GetItem(MyString::ToText(ConfigLine->Profession));
}

// The keyword holds while the sum is above 0: a counter of 1 with an offset of -1 gives 0, so the
// card does not exhaust. The three getters below follow the same rule.
bool Card::GetIsExhaust() const { return ExhaustCounter + (ThisOneCard ? ThisOneCard->GetExhaustOffset() : 0) > 0; }
bool Card::GetIsNihility() const {
    return NihilityCounter + (ThisOneCard ? ThisOneCard->GetNihilityOffset() : 0) > 0;
}
bool Card::GetIsAnnihilation() const {
    return AnnihilationCounter + (ThisOneCard ? ThisOneCard->GetAnnihilationOffset() : 0) > 0;
}
bool Card::GetIsSacrifice() const {
    return SacrificeCounter + (ThisOneCard ? ThisOneCard->GetSacrificeOffset() : 0) > 0;
}
