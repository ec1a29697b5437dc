// Interface objects that show a translated text or a language's picture: set when the object
// starts, not refreshed while shown, set again when a pooled object is reused.
#include <gtest/gtest.h>

#include <string>

#include "data/LocalizationImage.h"
#include "data/LocalizationManager.h"
#include "data/LocalizationText.h"
#include "data/TranslatedString.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "support/WorldFixture.h"

namespace {

class LocalizedWidgets : public testing_support::WorldFixture {
protected:
    // Replaces the store's content in memory, without any language file. Clear runs first so that
    // the language and the single category Menu with its key "Start" are all that the widgets can
    // find.
    void SetTexts(const std::string& language, const std::string& start) {
        auto& store = LocalizationManager::Instance();
        store.Clear();
        store.CurrentLanguage = language;
        LocalizationManager::CategoryEntry menu{"Menu", {}};
        menu.texts.Set("Start", start);
        store.TextDict.push_back(std::move(menu));
    }
};

TEST_F(LocalizedWidgets, TextIsSetOnStartAndAgainOnlyWhenReused) {
    SetTexts("two", "Begin [+:1|1]");
    auto* object = platform::GameObject::Create("Label");
    auto* label = object->AddComponent<platform::Label>();
    auto* text = object->AddComponent<LocalizationText>();
    // The component is given the key, not the text, and this must happen before the first frame,
    // when the label is filled. The markup is expanded on the way: 1 + 1 gives "Begin 2".
    text->TranslatedText = TranslatedString::Get("Menu|Start");
    Frame();
    EXPECT_EQ(label->text(), "Begin 2");

    SetTexts("two", "Go");
    Frame();
    EXPECT_EQ(label->text(), "Begin 2") << "shown texts are not refreshed";
    text->OnSpawned();
    EXPECT_EQ(label->text(), "Begin 2") << "a first spawn is not a reuse";
    // Only a spawn that follows a despawn reads the text again. The same key now finds "Go", and
    // the spawn also clears IsDespawned.
    text->OnDespawned();
    text->OnSpawned();
    EXPECT_EQ(label->text(), "Go");
    EXPECT_FALSE(text->IsDespawned);
}

TEST_F(LocalizedWidgets, ImageTakesTheLanguagesPictureElseTheFirst) {
    struct Case {
        const char* language;
        const char* sprite;
    };
    // The list below starts with zh_CN, so en_US proves that the picture is chosen by language and
    // not by position. fr_FR has no entry and takes the first one.
    for (const Case& c :
         {Case{"en_US", "Atlas/en.png"}, Case{"zh_CN", "Atlas/zh.png"}, Case{"fr_FR", "Atlas/zh.png"}}) {
        // The text does not matter here; the call serves to set the current language before the
        // object starts.
        SetTexts(c.language, "");
        auto* object = platform::GameObject::Create("Picture");
        auto* image = object->AddComponent<platform::Image>();
        auto* localized = object->AddComponent<LocalizationImage>();
        localized->ImageList = {{"zh_CN", "Atlas/zh.png"}, {"en_US", "Atlas/en.png"}};
        Frame();
        EXPECT_EQ(image->sprite(), c.sprite) << c.language;
    }
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
