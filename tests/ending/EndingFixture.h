#pragma once
// The end of a won run on the shipped tables: a fresh run of the first galaxy with two chrono
// weapons the profile owns, the summary panel and the credits built with the whole interface, and
// the log kept so a test can read the warnings. The shipped professions carry no kind yet: the
// first counts as a profession and the second as a specialization here.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "data/LocalizationManager.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/RandomInt.h"
#include "data/TranslatedString.h"
#include "data/records/ItemData.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIPanelThanks.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "rewards/UIPanelAllMissionsAccomplished.h"
#include "save/MissionRecord.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNodeManager.h"
#include "support/UiFixture.h"

namespace ending_test {

class EndingFixture : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        m_log = platform::Log::AddHandler([this](const std::string& line, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Warning) warnings.push_back(line);
        });
        bool loaded = false;
        ConfigManager::Instance().ReloadAllConfig([&] { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
        loaded = false;
        LocalizationManager::Instance().LoadLocalizationFileAsync("en_US", [&] { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
        UserData::LoadOrCreate("ending_test");
        auto* professions = ConfigManager::Instance().GetConfig<ConfigProfession>();
        professions->GetItem("main_profession_1")->Type = MyString::From("Profession");
        professions->GetItem("main_profession_2")->Type = MyString::From("Specialization");
        galaxy = ConfigManager::Instance().GetConfig<ConfigGalaxy>()->GetItem("main_galaxy_1");
        StarNodeManager::Instance().ConfigLine = galaxy;
        bool created = false;
        SaveData::Create({"main_profession_1", "main_profession_2"}, "", "Ada", "Admiral", [&] { created = true; });
        ASSERT_TRUE(RunUntil([&] { return created; }));
        SaveData::Data->GalaxyID = "main_galaxy_1";
        SaveData::Data->ChronoWeapons = {"main_item_weapon_1", "main_item_weapon_2"};
        for (const char* id : {"main_item_weapon_1", "main_item_weapon_2"}) {
            auto item = std::make_shared<ItemData>();
            item->ID = id;
            item->EXP = 0;
            UserData::Data->AddItem(item);
        }
        ASSERT_TRUE(SaveData::Save());
    }
    void TearDown() override {
        platform::Log::RemoveHandler(m_log);
        UiFixture::TearDown();
    }

    static std::shared_ptr<ItemConfigGlobalSetting> Settings() { return ConfigGlobalSetting::GetConfig(); }
    // The staged times of the summary: first delay D and row interval T.
    static void SetTimes(float delay, float interval) {
        Settings()->LevelAppearDelay = std::make_shared<MyFloat>(delay);
        Settings()->InfoAreaTimeInterval = std::make_shared<MyFloat>(interval);
    }
    // The galaxy's completion strangelets: one fixed roll per size, or none.
    void SetCompleteStrangelets(const std::vector<int>& rolls) {
        galaxy->GainStrangeletIfCompleteGalaxy.clear();
        for (int roll : rolls) {
            galaxy->GainStrangeletIfCompleteGalaxy.push_back(
                std::make_shared<RandomInt>(std::make_shared<MyInt>(roll), std::make_shared<MyInt>(roll)));
        }
    }

    static UIPanelAllMissionsAccomplished* Summary() { return UIPanelAllMissionsAccomplished::Get(); }
    static UIPanelThanks* Thanks() { return UIPanelThanks::Get(); }
    static std::string Text(const std::string& key) { return TranslatedString::Get(key)->ToString(); }
    // Opens the summary and waits until it takes clicks.
    void OpenAndPresent(std::shared_ptr<MissionRecord> record, bool isShowNext) {
        Summary()->Init(std::move(record), isShowNext);
        ASSERT_TRUE(RunUntil([] { return Summary()->IsCanContinue; }, 600)) << "the presentation never ended";
    }
    bool Warned(const std::string& part) const {
        for (const auto& line : warnings)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<ItemConfigGalaxy> galaxy;
    std::vector<std::string> warnings;
    int m_log = 0;
};

}  // namespace ending_test
