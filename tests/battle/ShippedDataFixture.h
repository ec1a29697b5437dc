#pragma once
// A clean world reading the shipped data folder, with a language loaded on request.
#include <string>

#include "data/LocalizationManager.h"
#include "platform/engine/Application.h"
#include "support/WorldFixture.h"

namespace testing_support {

class ShippedDataFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    }
    void LoadLanguage(const std::string& language) {
        bool done = false;
        LocalizationManager::Instance().LoadLocalizationFileAsync(language, [&] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }
};

}  // namespace testing_support
