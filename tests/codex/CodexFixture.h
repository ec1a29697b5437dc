/*
 * Each test gets its own data folder: setup copies the data there, points the application at it,
 * waits for configuration and texts to load, then edits the loaded rows and the profile in memory.
 * The helpers read and change those same shared objects, so a test first arranges what is owned,
 * then shows a tab, waits for the panel to stand and only then looks up entries. Closing waits
 * too, so a test can open the panel again from a settled state.
 */
#pragma once
// The interface on a copy of the shipped data with the fixture rows of tests/codex/fixtures/rows,
// the English texts, and a fresh profile. The shipped relics and guides are switched off so the fixture's
// own tree is the only one; the codex and the main menu are the game's own panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "data/LocalizationManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"
#include "data/records/ItemData.h"
#include "data/tables/PresentationTables.h"
#include "frontend/UIPanelQuestion.h"
#include "frontend/UIQuestion.h"
#include "platform/engine/Application.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "rewards/UIItemItem.h"
#include "rewards/UIItemItemsTab.h"
#include "rewards/UIPanelItems.h"
#include "save/UserData.h"
#include "support/DataWithRows.h"
#include "support/UiFixture.h"

namespace codex_test {

class CodexFixture : public testing_support::UiFixture {
protected:
    // The order matters: the data path is set before the configuration reloads, and the rows are
    // loaded before some are switched off. A fatal assertion in here makes GoogleTest skip the
    // test body.
    void SetUp() override {
        UiFixture::SetUp();
        const std::string source = GAME_SOURCE_DIR;
        testing_support::CopyDataWithRows(m_data.path(), source + "/gamedata/Data", source + "/tests/codex/fixtures/rows");
        platform::Application::SetDataPath(m_data.str());
        bool loaded = false;
        ConfigManager::Instance().ReloadAllConfig([&] { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
        // Both loads share this flag. Without the reset the second wait would end at once, with
        // the texts still loading.
        loaded = false;
        LocalizationManager::Instance().LoadLocalizationFileAsync("en_US", [&] { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
        AddTexts("Item", {{"fx_weapon_locked_Name", "Locked Blade"},
                          {"fx_weapon_owned_Name", "Owned Cannon"},
                          {"fx_weapon_owned_Desc", "A cannon the profile holds."},
                          {"fx_relic_a_Name", "Relic A"},
                          {"fx_relic_need_Name", "Relic Need"},
                          {"fx_relic_late_Name", "Relic Late"},
                          {"fx_relic_early_Name", "Relic Early"},
                          {"fx_relic_b_Name", "Relic B"},
                          {"fx_relic_c_Name", "Relic C"},
                          {"fx_age_a", "Age A"},
                          {"fx_age_b", "Age B"},
                          {"fx_age_c", "Age C"},
                          {"fx_year_a", "Year A"},
                          {"fx_year_b", "Year B"},
                          {"fx_year_c", "Year C"},
                          {"fx_guide_1_Name", "Guide One"},
                          {"fx_guide_1_Desc", "The first guide."},
                          {"fx_guide_2_Name", "Guide Two"},
                          {"fx_guide_2_Desc", "The second guide."},
                          {"fx_gadget_Name", "Gadget"},
                          {"fx_gadget_bound_Name", "Bound Gadget"},
                          {"fx_type_gadget", "Gadgets"}});
        AddTexts("ItemEffect", {{"fx_effect_a_Desc", "Effect A text"}, {"fx_effect_b_Desc", "Effect B text"}});
        // A search limited to position 0 is a prefix test: "fx_relic_a" gives 0 and stays active,
        // while a relic or guide without the prefix is switched off. Rows of other types are left
        // alone.
        for (const auto& [id, row] : Items()->GetAllItems())
            if (row && id.rfind("fx_", 0) != 0 && (MyString::ToText(row->Type) == "Relic" || MyString::ToText(row->Type) == "Guide"))
                row->IsActive = MyBool::From(false);
        UserData::LoadOrCreate("codex_test");
        // Emptying both lists makes ownership independent of what a profile of this name held
        // before; the two rows added next are all a test starts with.
        UserData::Data->Items.clear();
        UserData::Data->NewUnlockItems.clear();
        Own("fx_weapon_owned", 0);
        Own("fx_guide_1", 0);
    }

public:
    testing_support::UiDriver& Ui() { return ui; }

    static ConfigItem* Items() { return ConfigManager::Instance().GetConfig<ConfigItem>(); }
    static UIPanelItems* Codex() { return UIPanelItems::Get(); }
    static std::string Text(const std::string& key) { return TranslatedString::Get(key)->ToString(); }

    // This writes to the profile and dispatches no event itself, so a test whose panel is already
    // open refreshes it or sends the acquired event afterwards.
    static void Own(const std::string& id, int exp) {
        auto item = std::make_shared<ItemData>();
        item->ID = id;
        item->EXP = exp;
        UserData::Data->AddItem(item);
    }
    // The names of the tabs the player sees, in order.
    static std::vector<std::string> ShownTabs() {
        std::vector<std::string> kinds;
        for (UIItemItemsTab* tab : Codex()->GetTabs())
            if (tab->gameObject()->activeSelf()) kinds.push_back(tab->ItemType);
        return kinds;
    }
    static std::vector<std::string> EntryIDs() {
        std::vector<std::string> ids;
        for (UIItemItem* entry : Codex()->GetEntries()) ids.push_back(entry->GetItemID());
        return ids;
    }
    static UIItemItem* Entry(const std::string& id) {
        for (UIItemItem* entry : Codex()->GetEntries())
            if (entry->GetItemID() == id) return entry;
        return nullptr;
    }
    // Opens the codex and waits for it to stand.
    bool WaitShown() {
        // The wait needs a Show call before it; false means the panel did not stand within the
        // limit.
        return RunUntil([] { return Codex()->IsShow(); }, 200);
    }
    void Close() {
        Codex()->Hide();
        // A fatal assertion leaves only this function, so the calling test goes on after a
        // timeout, with the failure recorded.
        ASSERT_TRUE(RunUntil([] { return Codex()->IsHide(); }, 200));
    }
    // The open question box, or none.
    static UIQuestion* OpenQuestion() {
        UIPanelQuestion* panel = UIPanelQuestion::Get();
        if (!panel || !panel->Content) return nullptr;
        // A box that is closing can still hang in the content, so it is passed over; otherwise an
        // answered question could be taken for an open one.
        for (int i = 0; i < panel->Content->childCount(); ++i)
            if (auto* q = panel->Content->GetChild(i)->gameObject()->GetComponent<UIQuestion>(); q && !q->IsClosing())
                return q;
        return nullptr;
    }
    static std::string QuestionText() {
        UIQuestion* q = OpenQuestion();
        // No open question also gives an empty text, so a match with a non-empty expectation
        // proves that a box is open.
        return q && q->Desc ? q->Desc->text() : std::string();
    }
    void Answer(int index) {
        UIQuestion* q = OpenQuestion();
        ASSERT_NE(q, nullptr) << "no question open";
        // The index goes straight to the box's handler without pointer input, and the frames after
        // it let the answer take effect.
        q->OnClickButton(index);
        Frames(10);
    }

    // A member and not a local of SetUp, because the application's data path points into this
    // folder for the whole test.
    testing_support::TempDir m_data;
};

}  // namespace codex_test
