#pragma once
// A card instance: which card row it is, its own rank, the attachments installed on it and what its
// unit carries between battles. Decks, piles, offers and card objects share these records by
// reference; only Clone copies one.
#include <memory>
#include <string>
#include <vector>

#include "data/MyInt.h"

class BuffAndStacks;
class Card;
class CardOffenceProperties;
class ItemConfigAttachment;
class ItemConfigCard;
class StringStringArray;

class OneCard {
public:
    std::string ID;
    // The instance's own rank; empty falls back to the row's (see RankID).
    std::string MyRankID;
    // One entry per attachment slot of the card; an empty id is a free slot.
    std::vector<std::string> Attachments;
    // -1 while the card's unit has not been damaged.
    int HealthIfUnit = -1;
    // Set when the card's ship was removed; cleared at every round start.
    bool IsDeadLastTurnIfShip = false;
    float Efficiency = 1;

    // A new instance of the card row `id`: rank from the row, slots restored, free attachments of the
    // campaign installed when asked and possible.
    static std::shared_ptr<OneCard> Create(const std::string& id, bool isAttachFreeAttachmentsIfPossible = true);
    // A copy with the effective rank and the same attachments; the copy's efficiency is 1.
    static std::shared_ptr<OneCard> Clone(const OneCard& another);
    std::shared_ptr<OneCard> Clone() const { return Clone(*this); }

    std::string RankID() const;
    std::string TypeID() const;
    std::shared_ptr<ItemConfigCard> ConfigLine() const;

    // Rebuilds the free slots from the card and rank rows, then maybe installs free attachments.
    void RestoreAttachmentSlot(bool isAttachFreeAttachmentsIfPossible);
    // Out-of-range slot indices do nothing.
    void SetAttachment(const std::string& id, int slotIndex);
    void RemoveAttachment(int slotIndex);
    const std::string& GetAttachment(int slotIndex) const { return Attachments[static_cast<size_t>(slotIndex)]; }
    bool IsHaveAtLeastOneAttachment() const;
    std::vector<std::string> GetAllAttachments() const;
    void OnAddAttachment(const std::string&) {}
    void OnRemoveAttachment(const std::string&) {}
    bool CompareID(const std::string& id) const { return id == ID; }

    // +1 or -1 per attachment that overrides the keyword.
    int GetExhaustOffset() const;
    int GetNihilityOffset() const;
    int GetSacrificeOffset() const;
    int GetAnnihilationOffset() const;
    // The highest slot's override, else the row's flip target (empty: the card does not flip).
    std::string GetOverrideFlipToCard() const;

    // The lists below are empty when nothing contributes to them.
    // The rounds in which the card draws itself: its row's and its attachments' entries; never in a
    // mine-killer stage.
    std::vector<MyIntPtr> GetAutoDrawAtTurn() const;
    std::vector<std::string> GetCardEffectsWhenCardIsDrawn() const;
    std::vector<std::string> GetCardEffectsWhenCardIsDiscardedManually() const;
    std::vector<std::string> GetCardEffectsWhenCardIsExhausted() const;
    std::vector<std::shared_ptr<StringStringArray>> GetCardEffectsWhenCardIsInHandAndInTurnPhase() const;
    // What the attachments give a unit the card creates.
    std::vector<std::shared_ptr<BuffAndStacks>> GetAttachBuffsWhenCreateUnit() const;
    std::vector<std::string> GetSFEWhenCreateUnit() const;

    // A copy of the offence properties with every attachment's enhancement applied in slot order. The
    // card form gives none for a card object without properties; the bare form starts from the row.
    std::shared_ptr<CardOffenceProperties> GetEnhanceOffenceProperties(const CardOffenceProperties& offence) const;
    std::shared_ptr<CardOffenceProperties> GetEnhanceOffenceProperties(const Card& card) const;
    std::shared_ptr<CardOffenceProperties> GetEnhanceOffenceProperties() const;

private:
    // The rows of the filled slots in slot order; ids without a row are skipped.
    std::vector<std::shared_ptr<ItemConfigAttachment>> AttachmentRows() const;
};
