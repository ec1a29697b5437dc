/*
 * Feeds a small set of texts to the main menu's world and drives the real difficulty widgets
 * through clicks and the wheel. A test first edits the user data, then opens the menu, and only
 * after that uses the readers, since they go through the open menu. The readers keep nothing
 * between calls: they walk the children of the menu's containers again, so a pointer taken before
 * a list was rebuilt has to be fetched anew. Rungs and emblems share one parent, the ladder, and
 * are told apart by their component.
 */
#pragma once
// The main menu of the new-game fixture with its difficulty menu: four ladder rungs (the first and
// the last open a new profile), three visible modifiers (one on by default, one that needs an
// emblem), two hidden ones, emblems on rungs 1 and 3, and four galaxy shapes. A player's steps
// from the idle menu into the difficulty menu, and readers of what it shows.
#include <string>
#include <vector>

#include "data/tables/StarMapTables.h"
#include "frontend/UIDifficultyMenu.h"
#include "frontend/UIItemDiffGalaOption.h"
#include "frontend/UIItemDifficulty.h"
#include "frontend/UIItemEmblem.h"
#include "frontend/UIItemOptionDifficulty.h"
#include "frontend/UIPanelCreateRole.h"
#include "main_menu/MainMenuFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"

namespace difficulty_test {

using Strings = std::vector<std::string>;

// The paths of the helpers and tests start here, so a change in the menu's hierarchy is followed
// in one place.
inline const char* const kMenu = "PanelMainMenu/Content/DifficultyMenu";
// The same constant is fed in as the text for a locked rung and can be compared with what is
// shown, so the two can't drift apart.
inline const char* const kLockedNotice = "Finish the rung before";

class DifficultyFixture : public main_menu_test::MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        // A text's key is the row's id plus a suffix, as in rung_1_Name. Only the three visible
        // modifiers have texts here. The one that needs an emblem also has a DisabledDesc, shown
        // in place of its Detail while it is unavailable.
        AddTexts("Difficulty", {{"rung_1_Name", "Cadet"}, {"rung_1_Detail", "The first steps."},
                                {"rung_2_Name", "Pilot"}, {"rung_2_Detail", "Harder foes."},
                                {"rung_3_Name", "Ace"}, {"rung_3_Detail", "Much harder."},
                                {"rung_4_Name", "Legend"}, {"rung_4_Detail", "The hardest."},
                                {"opt_default_Name", "Watch"}, {"opt_default_Detail", "On unless turned off."},
                                {"opt_emblem_Name", "Iron"}, {"opt_emblem_Detail", "For the decorated."},
                                {"opt_emblem_DisabledDesc", "Needs the Alpha emblem."},
                                {"opt_plain_Name", "Swarm"}, {"opt_plain_Detail", "More foes."}});
        // emblem_off has texts too, so if it did appear it would carry a name that a test could
        // notice.
        AddTexts("Emblem", {{"emblem_a_Name", "Alpha"}, {"emblem_a_Desc", "You cleared Cadet."},
                            {"emblem_b_Name", "Beta"}, {"emblem_b_Desc", "A quiet medal."},
                            {"emblem_c_Name", "Gamma"}, {"emblem_c_Desc", "You cleared Ace."},
                            {"emblem_off_Name", "Off"}, {"emblem_off_Desc", "Never shown."}});
        AddTexts("Item", {{"item_a_Name", "Relic A"}, {"item_b_Name", "Relic B"}});
        AddTexts("Galaxy", {{"shape_1_Name", "Square"}, {"shape_1_Desc", "A square of stars."},
                            {"shape_2_Name", "Helix"}, {"shape_2_Desc", "Two arms."},
                            {"shape_3_Name", "Wide"}, {"shape_3_Desc", "A wide square."},
                            {"shape_4_Name", "Long"}, {"shape_4_Desc", "Long arms."}});
        // This joins the names in a list: Relic A and Relic B become "Relic A, Relic B".
        AddTexts("Punctuation", {{"Comma", ", "}});
        AddTexts("Menu", {{"Unlock_After_Previous_Difficulty", kLockedNotice}});
        // These go to the same table as the notice above, so both calls rely on AddTexts adding to
        // a table and not replacing it. In the two texts with {0} the value is put in its place:
        // 50 gives "50 strangelets acquired".
        AddTexts("Menu", {{"Actived", "On"}, {"Disactived", "Off"}, {"Disabled", "Unavailable"},
                          {"Emblem_Acquired", "Emblem acquired"}, {"Emblem_Claimed", "Claimed"},
                          {"X_Strangelet_Acquired", "{0} strangelets acquired"}, {"Unlock_The_X", "Unlocked: {0}"},
                          {"Galaxy_Shape_Random", "Any shape"}, {"Galaxy_Size_Huge", "Huge"},
                          {"Galaxy_Size_Small", "Small"}, {"Galaxy_Size_Tiny", "Tiny"},
                          {"Galaxy_Size_Random", "Any size"}, {"Galaxy_Size_Tiny_Desc", "A small map."},
                          {"Chapter_Locked", "Locked"}, {"Chapter_Cleared", "Cleared"}});
    }

    // From the idle menu: New game, and the difficulty menu shows.
    bool OpenDifficultyMenu() {
        if (!PassTitle() || !ui.Click(Button("BtnNewGame"))) return false;
        // A visible OK button doesn't mean that the ladder is filled, so the rungs are counted as
        // well. After true, a test can read all four.
        return ui.WaitVisible(std::string(kMenu) + "/Box/BtnOK") && ui.WaitUntil([] { return Rungs().size() == 4; }, "the ladder");
    }

    static UIDifficultyMenu* DiffMenu() { return Menu()->DifficultyMenu; }
    // The player wheels the ladder back to its first rung.
    bool ScrollLadderToStart() {
        const std::string ladder = std::string(kMenu) + "/Box/Ladder";
        // The content's x is negative while the ladder is scrolled away from its start, and half a
        // unit is allowed for rounding: -120 gets another turn of the wheel, -0.3 counts as there.
        // Forty turns are the limit, so a ladder that won't move can't hang the test.
        for (int i = 0; i < 40 && DiffMenu()->Content->anchoredPosition().x < -0.5f; ++i)
            if (!ui.Scroll(ladder, {0, 1})) return false;
        // The position is read again after two frames, so the answer tells where the ladder came
        // to rest and not where the last turn left it.
        Frames(2);
        return DiffMenu()->Content->anchoredPosition().x > -0.5f;
    }
    // Wholly inside the ladder's visible part.
    static bool IsInLadderView(const platform::Component* item) {
        // The content's parent is the visible part. Only left and right are compared, with half a
        // pixel to spare: in a view from 100 to 500 an item that begins at 99.6 is inside, one
        // that begins at 99.4 is not.
        const platform::Rect view = platform::RectTransform::Of(DiffMenu()->Content->transform()->parent())->GetScreenRect();
        const platform::Rect r = platform::RectTransform::Of(item->gameObject())->GetScreenRect();
        return r.xMin() >= view.xMin() - 0.5f && r.xMax() <= view.xMax() + 0.5f;
    }
    // Only direct children are looked at, in their order under the parent. Those without the
    // component are skipped, and whether a child is active is not asked.
    template <class T>
    static std::vector<T*> ChildrenOf(platform::Transform* parent) {
        std::vector<T*> out;
        for (int i = 0; i < parent->childCount(); ++i)
            if (auto* c = parent->GetChild(i)->gameObject()->GetComponent<T>()) out.push_back(c);
        return out;
    }
    static std::vector<UIItemDifficulty*> Rungs() { return ChildrenOf<UIItemDifficulty>(DiffMenu()->Content->transform()); }
    static std::vector<UIItemOptionDifficulty*> Modifiers() {
        return ChildrenOf<UIItemOptionDifficulty>(DiffMenu()->OptionContent->transform());
    }
    // Items without a row are passed over, and null means that no rung has this id. The two
    // finders below work the same way.
    static UIItemDifficulty* Rung(const std::string& id) {
        for (auto* r : Rungs())
            if (r->ConfigLine && r->ConfigLine->ID == id) return r;
        return nullptr;
    }
    static UIItemOptionDifficulty* Modifier(const std::string& id) {
        for (auto* m : Modifiers())
            if (m->ConfigLine && m->ConfigLine->ID == id) return m;
        return nullptr;
    }
    static UIItemEmblem* Emblem(const std::string& id) {
        for (auto* e : ChildrenOf<UIItemEmblem>(DiffMenu()->Content->transform()))
            if (e->ConfigLine && e->ConfigLine->ID == id) return e;
        return nullptr;
    }
    // What each child of the ladder stands for, in order.
    static Strings LadderOrder() {
        // Gives the ids of rungs and emblems in one list, so a test can check where an emblem
        // stands between the rungs. Children that are neither leave no entry. Each rung and emblem
        // must have its row by now.
        Strings out;
        platform::Transform* t = DiffMenu()->Content->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            auto* go = t->GetChild(i)->gameObject();
            if (auto* r = go->GetComponent<UIItemDifficulty>()) out.push_back(r->ConfigLine->ID);
            if (auto* e = go->GetComponent<UIItemEmblem>()) out.push_back(e->ConfigLine->ID);
        }
        return out;
    }
    // Returns a list and not one id, so that no selected rung, or two at once, shows up in a
    // comparison.
    static Strings SelectedRungs() {
        Strings out;
        for (auto* r : Rungs())
            if (r->Toggle->isOn()) out.push_back(r->ConfigLine->ID);
        return out;
    }
    static Strings HandOverIDs() {
        Strings ids;
        // A null row becomes "(none)" instead of being dropped, which keeps the length and the
        // positions of the handed-over list.
        for (const auto& row : UIPanelCreateRole::SelectedDifficultyList) ids.push_back(row ? row->ID : "(none)");
        return ids;
    }
};

}  // namespace difficulty_test
