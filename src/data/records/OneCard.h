#pragma once
// A card instance: what the run deck and the profile keep of one card. The cards subsystem adds
// its attachment and battle rules; here are the parts the saves and the run record use.
#include <memory>
#include <string>
#include <vector>

#include "data/MyInt.h"

class BuffAndStacks;
class Card;
class CardOffenceProperties;

class OneCard {
public:
    std::string ID;
    std::string RankID;
    // -1 while the card's unit has not been damaged.
    int HealthIfUnit = -1;
    float Efficiency = 1;
    // Set when the card's ship was removed; cleared at every round start.
    bool IsDeadLastTurnIfShip = false;
    // One entry per attachment slot of the card; an empty id is a free slot.
    std::vector<std::string> AttachmentSlots;

    // A new instance of the card row `id`: rank from the row, attachment slots restored. Free
    // attachments are not attached here yet (the attachment rules come with the cards subsystem).
    static std::shared_ptr<OneCard> Create(const std::string& id,
                                           bool isAttachFreeAttachmentsIfPossible = false);
    bool CompareID(const std::string& id) const { return id == ID; }
    // +1 or -1 per attachment that overrides the keyword.
    int GetExhaustOffset() const;
    int GetNihilityOffset() const;
    int GetSacrificeOffset() const;
    int GetAnnihilationOffset() const;
    std::vector<std::string> GetAllAttachments() const;
    // The rounds in which the card draws itself: its row's and its attachments' entries; empty for
    // a card that is never drawn automatically.
    std::vector<MyIntPtr> GetAutoDrawAtTurn() const;

    // What the card's attachments give a unit the card creates: buffs with stacks, and
    // (selector, filter, effect) id triples. The attachment rows fill these once attachments carry
    // such effects; until then they stay as set here, empty by default.
    std::vector<std::shared_ptr<BuffAndStacks>> AttachBuffsWhenCreateUnit;
    std::vector<std::string> SFEWhenCreateUnit;
    const std::vector<std::shared_ptr<BuffAndStacks>>& GetAttachBuffsWhenCreateUnit() const {
        return AttachBuffsWhenCreateUnit;
    }
    const std::vector<std::string>& GetSFEWhenCreateUnit() const { return SFEWhenCreateUnit; }
    // The card object's offence record (the row's when there is no object) cloned and changed by
    // each attachment's enhance record in attachment order. Cards code.
    std::shared_ptr<CardOffenceProperties> GetEnhanceOffenceProperties(Card* card) const;
};
