/*
 * Builds card instances and answers queries about them by combining the card's table row with the
 * rows of its installed attachments. Create stores the id and rank first, because the slot count
 * and the free attachments depend on them. Queries look the rows up again through ConfigLine and
 * AttachmentRows, so a slot changed by SetAttachment shows in the next answer. Where both sources
 * contribute to a list, the card row's entries come first and the attachments' follow in slot
 * order. A missing card row gives empty text or no entries instead of failing.
 */
#include "data/records/OneCard.h"
#include "core/SaturatingInt.h"

#include <algorithm>

#include "core/GameHooks.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/StringIntPair.h"
#include "data/JsonStruct.h"
#include "data/TernaryBool.h"
#include "data/cells/CardOffenceProperties.h"
#include "data/cells/EnhanceCardOffenceProperties.h"
#include "data/tables/CardTables.h"
#include "platform/engine/Random.h"

namespace {
std::vector<std::string> Texts(const std::vector<MyStringPtr>& column) {
    std::vector<std::string> texts;
    for (const auto& v : column) texts.push_back(MyString::ToText(v));
    return texts;
}

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// Nets the votes of one keyword column: a set true counts +1, a set false -1, and an empty cell or
// undecided value nothing. Two attachments that turn the keyword on and one that turns it off give
// 1 + 1 - 1 = 1.
int Offset(const std::vector<std::shared_ptr<ItemConfigAttachment>>& rows,
           std::shared_ptr<TernaryBool> ItemConfigAttachment::*column) {
    int offset = 0;
    for (const auto& row : rows) {
        auto value = (*row).*column;
        if (!value) continue;
        if (auto set = value->TBool()) offset += *set ? 1 : -1;
    }
    return offset;
}
}  // namespace

std::shared_ptr<OneCard> OneCard::Create(const std::string& id, bool isAttachFreeAttachmentsIfPossible) {
    auto card = std::make_shared<OneCard>();
    card->ID = id;
    // The rank must be stored before the slots are restored, since RestoreAttachmentSlot reads it
    // through RankID. Without a row it stays empty.
    if (auto row = card->ConfigLine()) card->MyRankID = MyString::ToText(row->CardRank);
    card->RestoreAttachmentSlot(isAttachFreeAttachmentsIfPossible);
    return card;
}

// Slots are copied as they are instead of being restored, so a copy never draws new free
// attachments. Taking RankID() rather than MyRankID fixes the rank in the copy even when the
// source was falling back to its row.
std::shared_ptr<OneCard> OneCard::Clone(const OneCard& another) {
    auto card = std::make_shared<OneCard>();
    card->ID = another.ID;
    card->MyRankID = another.RankID();
    card->HealthIfUnit = another.HealthIfUnit;
    card->IsDeadLastTurnIfShip = another.IsDeadLastTurnIfShip;
    card->Attachments = another.Attachments;
    return card;
}

std::shared_ptr<ItemConfigCard> OneCard::ConfigLine() const {
    return ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem(ID);
}

std::string OneCard::RankID() const {
    if (!MyRankID.empty()) return MyRankID;
    auto row = ConfigLine();
    return row ? MyString::ToText(row->CardRank) : std::string();
}

std::string OneCard::TypeID() const {
    auto row = ConfigLine();
    return row ? MyString::ToText(row->Type) : std::string();
}

// Everything installed is dropped first, so calling this on a card in use loses its attachments.
// The early returns further down all leave the new slots in place, just empty.
void OneCard::RestoreAttachmentSlot(bool isAttachFreeAttachmentsIfPossible) {
    Attachments.clear();
    auto row = ConfigLine();
    auto rank = ConfigManager::Instance().GetConfig<ConfigCardRank>()->GetItem(RankID());
    // The card's extra slots and the rank's slots are summed: 1 and 2 give three free slots. A
    // negative sum such as -3 + 2 = -1 is raised to 0 before the cast, which would otherwise turn
    // it into a huge size.
    int slots = SaturatingInt::Add(row ? MyInt::ToIntOrZero(row->ExtraAttachmantSlotCount) : 0,
                                   rank ? MyInt::ToIntOrZero(rank->AttachmantSlotCount) : 0);
    Attachments.assign(static_cast<size_t>(std::max(0, slots)), std::string());

    // The hooks are optional, so each is tested before it is called; without them a card simply
    // gets no free attachments.
    if (!isAttachFreeAttachmentsIfPossible || !GameHooks::FreeAttachmentsOnCard) return;
    auto weights = GameHooks::FreeAttachmentsOnCard();
    if (weights.empty()) return;
    auto valid = GameHooks::MainPlayerValidAttachments ? GameHooks::MainPlayerValidAttachments() : nullptr;
    if (!valid) return;
    auto picked = Util::GetRandomWithWeights(weights);
    // The picked entry's text is the number of attachments to install; text that does not start
    // with a number reads as 0 and installs none.
    int count = picked ? std::atoi(MyString::ToText(picked->Str).c_str()) : 0;
    if (count <= 0) return;

    // An attachment is listed once per profession of the side it belongs to, which weights the pick.
    std::vector<std::string> candidates;
    const std::string type = TypeID();
    for (const auto& attachment : *valid) {
        auto types = attachment->GetValidCardTypes();
        if (std::find(types.begin(), types.end(), type) != types.end()) candidates.push_back(attachment->ID);
    }
    if (candidates.empty()) return;
    // Fills from slot 0 and stops at the slot count or the drawn count, whichever is smaller: a
    // count of 3 on a two-slot card fills two. Each slot draws independently, so the same
    // attachment can land in several. The index must stay below the list size, so this relies on
    // Range excluding its upper bound.
    for (size_t slot = 0; slot < Attachments.size() && static_cast<int>(slot) < count; ++slot)
        Attachments[slot] = candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
}

// Replaces whatever the slot held and does not check the id against the table; an unknown id
// occupies the slot but contributes no row.
void OneCard::SetAttachment(const std::string& id, int slotIndex) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(Attachments.size())) return;
    Attachments[static_cast<size_t>(slotIndex)] = id;
}

// The slot is emptied, not erased, so the other attachments keep their indices and the slot count
// stays the same.
void OneCard::RemoveAttachment(int slotIndex) {
    SetAttachment(std::string(), slotIndex);
}

bool OneCard::IsHaveAtLeastOneAttachment() const {
    return std::any_of(Attachments.begin(), Attachments.end(), [](const std::string& id) { return !id.empty(); });
}

std::vector<std::string> OneCard::GetAllAttachments() const {
    std::vector<std::string> ids;
    for (const auto& slot : Attachments)
        if (!slot.empty()) ids.push_back(slot);
    return ids;
}

// An id installed in two slots yields its row twice, so its offsets, lists and enhancements count
// twice.
std::vector<std::shared_ptr<ItemConfigAttachment>> OneCard::AttachmentRows() const {
    std::vector<std::shared_ptr<ItemConfigAttachment>> rows;
    const auto ids = GetAllAttachments();
    if (ids.empty()) return rows;
    auto table = ConfigManager::Instance().GetConfig<ConfigAttachment>();
    for (const auto& id : ids)
        if (auto row = table->GetItem(id)) rows.push_back(row);
    return rows;
}

int OneCard::GetExhaustOffset() const { return Offset(AttachmentRows(), &ItemConfigAttachment::OverrideExhaust); }
int OneCard::GetNihilityOffset() const { return Offset(AttachmentRows(), &ItemConfigAttachment::OverrideNihility); }
int OneCard::GetSacrificeOffset() const {
    return Offset(AttachmentRows(), &ItemConfigAttachment::OverrideSacrifice);
}
int OneCard::GetAnnihilationOffset() const {
    return Offset(AttachmentRows(), &ItemConfigAttachment::OverrideAnnihilation);
}

// Unlike the keyword offsets, overrides do not add up, so the walk runs backwards and stops at the
// first valid one.
std::string OneCard::GetOverrideFlipToCard() const {
    auto rows = AttachmentRows();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (Util::IsValid((*it)->OverrideFlipToCard)) return MyString::ToText((*it)->OverrideFlipToCard);
    auto row = ConfigLine();
    return row ? MyString::ToText(row->FlipToCard) : std::string();
}

// An unset stage hook counts as an ordinary stage. Rounds listed by several sources are kept as
// duplicates.
std::vector<MyIntPtr> OneCard::GetAutoDrawAtTurn() const {
    if (GameHooks::IsMineKillerStage && GameHooks::IsMineKillerStage()) return {};
    std::vector<MyIntPtr> rounds;
    if (auto row = ConfigLine()) Append(rounds, row->AutoDrawAtTurn);
    for (const auto& attachment : AttachmentRows()) Append(rounds, attachment->AddAutoDrawAtTurn);
    return rounds;
}

std::vector<std::string> OneCard::GetCardEffectsWhenCardIsDrawn() const {
    std::vector<std::string> ids;
    if (auto row = ConfigLine()) ids = Texts(row->CardEffectsWhenCardIsDrawn);
    for (const auto& attachment : AttachmentRows()) Append(ids, Texts(attachment->CardEffectsWhenCardIsDrawn));
    return ids;
}

std::vector<std::string> OneCard::GetCardEffectsWhenCardIsDiscardedManually() const {
    auto row = ConfigLine();
    return row ? Texts(row->CardEffectsWhenCardIsDiscardedManually) : std::vector<std::string>();
}

std::vector<std::string> OneCard::GetCardEffectsWhenCardIsExhausted() const {
    auto row = ConfigLine();
    return row ? Texts(row->CardEffectsWhenCardIsExhausted) : std::vector<std::string>();
}

std::vector<std::shared_ptr<StringStringArray>> OneCard::GetCardEffectsWhenCardIsInHandAndInTurnPhase() const {
    std::vector<std::shared_ptr<StringStringArray>> lists;
    if (auto row = ConfigLine()) Append(lists, row->CardEffectsWhenCardIsInHandAndInTurnPhase);
    for (const auto& attachment : AttachmentRows())
        Append(lists, attachment->CardEffectsWhenCardIsInHandAndInTurnPhase);
    return lists;
}

std::vector<std::shared_ptr<BuffAndStacks>> OneCard::GetAttachBuffsWhenCreateUnit() const {
    std::vector<std::shared_ptr<BuffAndStacks>> buffs;
    for (const auto& attachment : AttachmentRows()) Append(buffs, attachment->AttachBuffsWhenCreateUnit);
    return buffs;
}

std::vector<std::string> OneCard::GetSFEWhenCreateUnit() const {
    std::vector<std::string> ids;
    for (const auto& attachment : AttachmentRows()) Append(ids, Texts(attachment->SFEWhenCreateUnit));
    return ids;
}

// Calculate changes the object it is given, so it works on a clone; otherwise the shared table row
// would be altered for every card using it. Each attachment builds on the result of the one before
// it.
std::shared_ptr<CardOffenceProperties> OneCard::GetEnhanceOffenceProperties(
    const CardOffenceProperties& offence) const {
    auto result = offence.Clone();
    for (const auto& attachment : AttachmentRows())
        if (attachment->EnhanceOffenceProperties) attachment->EnhanceOffenceProperties->Calculate(*result);
    return result;
}

// A card without offence properties starts from an object built from an empty JsonStruct, so its
// attachments still have something to enhance.
std::shared_ptr<CardOffenceProperties> OneCard::GetEnhanceOffenceProperties() const {
    auto row = ConfigLine();
    if (row && row->OffenceProperties) return GetEnhanceOffenceProperties(*row->OffenceProperties);
    return GetEnhanceOffenceProperties(*CardOffenceProperties::__Create(JsonStruct()));
}
