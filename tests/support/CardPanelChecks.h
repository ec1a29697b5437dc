#pragma once
// What a player reads on the cards of the card list panel: once the grid has filled, every card shows
// its picture and its tags' icons from pictures the data folder has, its description whole inside its
// box (neither cut short nor run over the profession line above it), and each of its keywords once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/Card.h"
#include "cards/UIItemCardTag.h"
#include "cards/UIPanelShowCards.h"
#include "data/TranslatedString.h"
#include "data/records/OneCard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/sdl/SdlDrawResources.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "support/UiDriver.h"

namespace testing_support {

// The card objects of the open card list once it has made every card it lists; empty when it does not.
inline std::vector<Card*> CardsInCardPanel(UiDriver& ui) {
    UIPanelShowCards* panel = UIPanelShowCards::Get();
    if (!panel || !ui.WaitVisible("PanelShowCards", 120)) return {};
    const auto made = [panel] {
        return panel->Content->gameObject()->GetComponentsInChildren<Card>(false);
    };
    if (!ui.WaitUntil([&] { return !panel->OneCards.empty() && made().size() == panel->OneCards.size(); },
                      "the card list to fill", 240))
        return {};
    ui.Frames(10);
    return made();
}

inline int Occurrences(const std::string& text, const std::string& word) {
    int count = 0;
    for (std::size_t at = text.find(word); !word.empty() && at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

inline void ExpectCardFacesRead(const std::vector<Card*>& cards) {
    for (Card* card : cards) {
        const std::string id = card->ThisOneCard ? card->ThisOneCard->ID : std::string("?");
        if (!card->IsLocked) {
            ASSERT_TRUE(UiDriver::IsVisible(card->CardImage->gameObject())) << id << " shows no picture";
            EXPECT_NE(platform::SdlDrawResources::PictureFile(card->CardImage->sprite()), "")
                << id << " names the picture " << card->CardImage->sprite();
        }
        for (UIItemCardTag* tag : card->gameObject()->GetComponentsInChildren<UIItemCardTag>(false)) {
            if (!UiDriver::IsVisible(tag->Icon->gameObject())) continue;
            EXPECT_NE(platform::SdlDrawResources::PictureFile(tag->Icon->sprite()), "")
                << id << "'s tag \"" << tag->Name->text() << "\" draws a plain box for its icon";
        }
        platform::Label* desc = card->Desc;
        const std::string text = desc->GetParsedText();
        EXPECT_LE(desc->preferredHeight(), desc->rectTransform()->rect().height + 0.5f)
            << id << "'s text runs out of its box: \"" << text << "\"";
        if (card->IsLocked) continue;
        for (const std::string& keyword : card->GetSpecialKeywords(true, false)) {
            const std::string name = TranslatedString::Get("Keyword|" + keyword + "_Name")->ToString();
            EXPECT_LE(Occurrences(text, name), 1) << id << " names " << name << " twice: \"" << text << "\"";
        }
    }
}

}  // namespace testing_support
