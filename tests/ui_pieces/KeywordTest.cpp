// Keyword names in their style tags, descriptions, and the keyword column's boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/Card.h"
#include "data/records/OneCard.h"
#include "data/KeywordManager.h"
#include "data/tables/CardTables.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Label.h"
#include "support/UiFixture.h"
#include "ui/UIKeywordBox.h"
#include "ui/UIKeywordContent.h"

using testing_support::UiFixture;

namespace {
// Supplies the bare words only. The tags that the tests expect around them are added by
// GetKeyword, as no text here contains one.
class Keywords : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A name sits under a key such as Red and its description under the same key with _Desc.
        // Heat differs from its key, so a result with Heat in it can only have come from this
        // table.
        AddTexts("KW", {{"Plain", "Plain"},
                        {"Red", "Heat"},
                        {"Styles", "Styled"},
                        {"Size", "Big"},
                        {"Plain_Desc", "A plain word."},
                        {"Red_Desc", "It burns."}});
    }
};

struct TagCase {
    const char* id;
    const char* expected;
};

TEST_F(Keywords, NamesCarryTheirTagsInOrderAndCloseThemInReverse) {
    // kw_red opens colour, size and bold, and closes bold, size and colour. Sizes come as a plain
    // number (30) or as a percentage (120%). An unknown id gives an empty string, not the id
    // itself.
    const TagCase cases[] = {
        {"kw_plain", "Plain"},
        {"kw_red", "<color=#FF0000><size=30><b>Heat</b></size></color>"},
        {"kw_styles", "<i><u><s>Styled</s></u></i>"},
        {"kw_size", "<size=120%>Big</size>"},
        {"kw_unknown", ""},
    };
    for (const TagCase& c : cases) EXPECT_EQ(KeywordManager::Instance().GetKeyword(c.id), c.expected) << c.id;
}

TEST_F(Keywords, AnUnknownDescriptionWithoutADefaultRowIsEmptyWithOneWarning) {
    auto& keywords = KeywordManager::Instance();
    EXPECT_EQ(keywords.GetKeywordDesc("kw_plain"), "A plain word.");
    // Counting starts after the successful lookup, so the total covers only the three unknown
    // ones: the first of them warns and the repeats stay quiet.
    platform::Log::ResetCounts();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(keywords.GetKeywordDesc("kw_unknown"), "");
    EXPECT_EQ(platform::Log::Count(platform::LogType::Warning), 1);
}

TEST_F(Keywords, AColumnShowsItsBoxesAtOnceAndTheDelayedOnesLater) {
    platform::Transform* panel = UIManager::Instance().GetPanel("PanelKeyword")->transform();
    auto* column =
        platform::PoolManager::Get().Spawn<UIKeywordContent>("__MainPool__", "KeywordContent", {}, {}, panel);
    ASSERT_NE(column, nullptr);
    // Ids in the first list show at once, those in the second wait for the given 0.5 s. The empty
    // id between two valid ones must not leave a gap in the boxes.
    column->ShowKeywords({"kw_plain", "", "kw_red"}, {"kw_styles"}, 0.5f, false, nullptr);
    // A copy of the list, so the boxes can still be checked after the column is hidden. Immediate
    // boxes come before delayed ones: plain, red, styles.
    auto boxes = column->Boxes();
    ASSERT_EQ(boxes.size(), 3u);  // the empty id is skipped
    EXPECT_EQ(boxes[0]->Name->text(), "Plain");
    EXPECT_EQ(boxes[1]->Name->text(), "<color=#FF0000><size=30><b>Heat</b></size></color>");
    EXPECT_EQ(boxes[1]->Desc->text(), "It burns.");
    EXPECT_EQ(boxes[0]->CG->alpha(), 1);
    EXPECT_EQ(boxes[2]->CG->alpha(), 0);
    EXPECT_EQ(column->Canvas->alpha(), 1);  // no fade of the column itself
    ui.Frames(8);                           // 0.4 s: still waiting
    EXPECT_EQ(boxes[2]->CG->alpha(), 0);
    // Eight and six frames of 0.05 s make 0.7 s, later than the 0.6 s at which the fade ends.
    ui.Frames(6);  // past 0.5 s + the 0.1 s fade
    EXPECT_FLOAT_EQ(boxes[2]->CG->alpha(), 1);

    std::vector<UIKeywordContent*> list{column};
    KeywordManager::Instance().HideKeywords(list);
    // The boxes are pooled objects of their own, so hiding the column has to return them as well.
    for (UIKeywordBox* box : boxes) EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(box->gameObject()));
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(column->gameObject()));
}

TEST_F(Keywords, NoListOpensNoColumnBesideTheUnitPanel) {
    // A null list and an empty one count the same: the result is null in both cases.
    EXPECT_EQ(KeywordManager::Instance().ShowKeywordsAsideUnitInfo(nullptr, nullptr), nullptr);
    std::vector<std::string> none;
    EXPECT_EQ(KeywordManager::Instance().ShowKeywordsAsideUnitInfo(&none, nullptr), nullptr);
    EXPECT_TRUE(KeywordManager::Instance().ShowKeywordsAsideCard({}, {}, nullptr).empty());
}
}  // namespace

namespace {
class CardKeywords : public Keywords {
protected:
    void SetUp() override {
        Keywords::SetUp();
        AddTexts("Att", {{"Scope", "Scope"}, {"Scope_Desc", "Sees far."}});
        platform::Transform* panel = UIManager::Instance().GetPanel("PanelStarNode")->transform();
        platform::RectTransform* cardRect = UIPieces::Child(panel, "Card", {200, 300});
        cardRect->SetAnchoredPosition({0, 0});
        card = cardRect->gameObject()->AddComponent<Card>();
        card->BG = UIPieces::Child(cardRect->transform(), "BG", {200, 300});
        card->ConfigLine = std::make_shared<ItemConfigCard>();
        card->ThisOneCard = std::make_shared<OneCard>();
        // The empty id beside att1 must be skipped: the left column ends up with one box, not two.
        card->ThisOneCard->Attachments = {"att1", ""};
    }
    Card* card = nullptr;
};

TEST_F(CardKeywords, ColumnsOpenAtTheCardsUpperCornersWithTheAttachmentsOnTheLeft) {
    // The result holds the keyword column first and the attachment column second. The delayed
    // kw_red does not get a column of its own.
    auto columns = KeywordManager::Instance().ShowKeywordsAsideCard({"kw_plain"}, {"kw_red"}, card);
    ASSERT_EQ(columns.size(), 2u);
    ui.Frames(6);  // placed on the frame after opening, then slid in
    platform::Rect bg = platform::RectTransform::Of(card->BG->gameObject())->GetScreenRect();
    platform::Rect keywords = ScreenRectOf(columns[0]);
    platform::Rect attachments = ScreenRectOf(columns[1]);
    EXPECT_NEAR(keywords.xMin(), bg.xMax(), 1.0f);  // pivot (0, 1) on the upper right corner
    EXPECT_NEAR(keywords.yMax(), bg.yMax(), 1.0f);
    EXPECT_NEAR(attachments.xMax(), bg.xMin(), 1.0f);  // pivot (1, 1) on the upper left corner
    EXPECT_NEAR(attachments.yMax(), bg.yMax(), 1.0f);
    ASSERT_EQ(columns[1]->Boxes().size(), 1u);
    EXPECT_EQ(columns[1]->Boxes()[0]->Name->text(), "Scope");
    KeywordManager::Instance().HideKeywords(columns);
}

TEST_F(CardKeywords, NoKeywordsOpenOnlyTheAttachmentsAndARowMayHideThem) {
    EXPECT_EQ(KeywordManager::Instance().ShowKeywordsAsideCard({}, {}, card).size(), 1u);
    card->ConfigLine->IsHideAttachmentKeywords = std::make_shared<MyBool>(true);
    EXPECT_TRUE(KeywordManager::Instance().ShowKeywordsAsideCard({}, {}, card).empty());
    // Back to null, so the last empty result can only come from the cleared attachment list and
    // not from the row.
    card->ConfigLine->IsHideAttachmentKeywords = nullptr;
    card->ThisOneCard->Attachments.clear();
    EXPECT_TRUE(KeywordManager::Instance().ShowKeywordsAsideCard({}, {}, card).empty());
}
}  // namespace
