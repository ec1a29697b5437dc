#pragma once
// Card objects on the card table of fixtures/cardobj: a card with Exhaust and a bandwidth limit
// that flips to a Nihility card, a plain flip card with a card damage multiplier, a card without
// effects or flip target, a pair of multi-flip cards, attachments that switch Exhaust or the flip
// target, and the player states s_turn (select, flip, zoom), s_noflip and s_cost.
#include <memory>
#include <string>

#include "cards/CardSideFixture.h"
#include "data/cells/PlayerOffenceProperties.h"
#include "data/tables/CardTables.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"

namespace testing_support {

class CardObjectFixture : public CardSideFixture {
protected:
    std::string DataFolder() const override { return "cardobj"; }
    void SetUp() override {
        CardSideFixture::SetUp();
        AddTexts("Keyword", {{"Exhaust", "Exhaust"},
                             {"Nihility", "Nihility"},
                             {"LimitedCurrent", "Limited"},
                             {"Block", "Block"},
                             {"CannotFlip", "Cannot flip"}});
        AddTexts("Punctuation", {{"Comma", ", "}, {"Stop", "."}});
        AddTexts("Card", {{"k_exhaust_Desc", "Deal damage"},
                          {"k_block_Desc", "Nothing happens"},
                          {"Can_Not_Flip_Card_Yet", "You cannot flip cards yet"},
                          {"Card_Is_Not_Flipable", "This card cannot be flipped"}});
        human->SubscribeEvents();
        human->ChangePlayerState("s_turn");
        human->OffenceProperties = std::make_shared<PlayerOffenceProperties>();
        human->OffenceProperties->ExtraDamage = std::make_shared<MyInt>(1);
        human->OffenceProperties->DamageMultiplier = MyFloat::From(1);
    }
    // A card object of `id` in the human hand, with the attachment in its first slot when given.
    Card* HandCard(const std::string& id, const std::string& attachment = {}) {
        auto record = OneCard::Create(id, false);
        if (!attachment.empty()) record->SetAttachment(attachment, 0);
        Card* card = CardManager::Instance().CreateCardInHandUI(human.get(), record);
        human->AddCardInHandInstantly(card, nullptr);
        return card;
    }
    static std::string Shown(const Card* card) { return card && card->ConfigLine ? card->ConfigLine->ID : ""; }
};

}  // namespace testing_support
