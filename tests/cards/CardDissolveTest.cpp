// Cards burning away and restored: each picture burns through its own dissolve material over card
// time, a picture under a mask fades instead, texts burn through their font material, the rank's
// exhaust sound plays only when asked (for the human side's exhausted cards), and clearing gives the card back its plain look.
#include <gtest/gtest.h>

#include "CardObjectFixture.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/CardTables.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/UIMaterials.h"
#include "presentation/DissolveManager.h"
#include "presentation/MainScene.h"
#include "support/SoundRecord.h"

namespace testing_support {
namespace {

constexpr const char* CutOff = "_DissolveCutoff";

class CardDissolve : public CardObjectFixture {
protected:
    void SetUp() override {
        CardObjectFixture::SetUp();
        if (MainScene* main = MainScene::Instance()) main->AddShippedCustomMaterials();
        card = HandCard("k_block");
        ASSERT_NE(card, nullptr);
        card->CardImageMask->gameObject()->AddComponent<platform::Mask>();
        card->CardImage->gameObject()->SetActive(true);
        card->RankConfigLine->CardExhaustSFX = SFXPlayer::Parse(MyString::From("sfx_card_burn"));
    }
    static float CutOffOf(const platform::Image* image) {
        const platform::Material* m = platform::UIMaterials::Find(image->material());
        return m ? m->GetFloat(CutOff) : -1;
    }
    // Steps frames until that much game time has passed.
    void RunSeconds(float seconds) {
        const float end = platform::Time::time() + seconds - 1e-4f;
        while (platform::Time::time() < end) Frame();
    }
    Card* card = nullptr;
};

TEST_F(CardDissolve, PicturesAndTextsBurnAwayOverTheTime) {
    ASSERT_NE(MainScene::Instance(), nullptr);
    ASSERT_FALSE(MainScene::Instance()->UIDissolveMatList.empty());
    int done = 0;
    DissolveManager::Instance().DissolveCard(card, 1, false, [&] { ++done; });
    EXPECT_FALSE(card->NameBG->gameObject()->activeSelf());
    // Each picture has a copy of its own, named after one of the dissolve materials.
    EXPECT_NE(card->BGImage->material(), card->OutsideFrame->material());
    EXPECT_NE(platform::UIMaterials::Find(card->BGImage->material()), nullptr);
    RunSeconds(0.5f);
    EXPECT_NEAR(CutOffOf(card->BGImage), 0.5f, 0.05f);
    EXPECT_NEAR(card->Desc->fontMaterial().GetFloat(CutOff), 0.5f, 0.05f);
    // Under the mask: a fade, not a burn.
    EXPECT_TRUE(card->CardImage->material().empty());
    EXPECT_GT(card->CardImage->color().a, 0.05f);
    EXPECT_LT(card->CardImage->color().a, 0.9f);
    EXPECT_EQ(done, 0);
    RunSeconds(0.6f);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(CutOffOf(card->BGImage), 1);
    EXPECT_FLOAT_EQ(card->Desc->fontMaterial().GetFloat(CutOff), 1);
    EXPECT_NEAR(card->CardImage->color().a, 0, 0.01f);
}

TEST_F(CardDissolve, ClearingRestoresPlateCutOffsMaskedPictureAndCategoryIcon) {
    card->CategoryIcon->SetMaterial("main_mat_holo");
    DissolveManager::Instance().DissolveCard(card, 0.5f, false, nullptr);
    RunSeconds(0.7f);
    const std::string copy = card->BGImage->material();
    DissolveManager::Instance().ClearCardDissolve(card);
    EXPECT_TRUE(card->NameBG->gameObject()->activeSelf());
    EXPECT_EQ(card->CardImage->color(), platform::Color::white());
    EXPECT_TRUE(card->CategoryIcon->material().empty()) << "back to the default interface material";
    EXPECT_TRUE(card->BGImage->material().empty()) << "the dissolve copy is dropped";
    EXPECT_EQ(platform::UIMaterials::Find(copy), nullptr);
    EXPECT_FLOAT_EQ(card->Desc->fontMaterial().GetFloat(CutOff), 0);
    EXPECT_FLOAT_EQ(card->Name->fontMaterial().GetFloat(CutOff), 0);
}

TEST_F(CardDissolve, OnlyAskedBurnsPlayTheRanksExhaustSound) {
    for (bool isPlaySFX : {false, true}) {
        ClearSoundRecords();
        DissolveManager::Instance().DissolveCard(card, 0.2f, isPlaySFX, nullptr);
        EXPECT_EQ(SoundsOn(card->gameObject()).size(), isPlaySFX ? 1u : 0u) << isPlaySFX;
        DissolveManager::Instance().ClearCardDissolve(card);
    }
}

TEST_F(CardDissolve, ExhaustedCardsOfTheOpponentBurnSilently) {
    struct Case {
        const char* Side;
        Player* Owner;
        size_t Sounds;
    };
    const Case cases[] = {{"opponent", opponent.get(), 0}, {"human", human.get(), 1}};
    for (const Case& k : cases) {
        Card* burning = HandCard("k_block");
        ClearSoundRecords();
        CardManager::Instance().ExhaustCard(k.Owner, burning, nullptr);
        EXPECT_EQ(SoundsOn(burning->gameObject()).size(), k.Sounds) << k.Side;
    }
}

}  // namespace
}  // namespace testing_support
