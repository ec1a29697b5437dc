// The item icon box and the profession card pieces on their own: empty slots and their titles, the
// codex opened on a slot's kind, a box without a button that never opens it, ability lists and radar
// rings, and an empty profession slot's title.
#include <gtest/gtest.h>

#include <string>

#include "core/Factory.h"
#include "frontend/UIItemProfessionAbilityDesc.h"
#include "frontend/UIProfessionContainer.h"
#include "frontend/UISelectedProfessionContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/UIFactory.h"
#include "rewards/UIPanelItems.h"
#include "role/RoleFixture.h"
#include "ui/UIRadarMap.h"

namespace {

using role_test::RoleFixture;
using role_test::Text;

// Builds single role widgets under a parent inside the open role creation panel and checks what
// they show after each change of content. Holder opens the panel when it is not showing and
// supplies the parent on which the tests create their box, card or slot. Several tests fill the
// same widget twice, so anything left over from the first content would be noticed.
class Pieces : public RoleFixture {
protected:
    platform::Transform* Holder() {
        if (!ui.IsVisible("PanelCreateRole")) Open();
        // A new parent for each call, so child indexes in a test start from zero.
        return platform::UIFactory::CreateObject("Holder", View("PanelCreateRole")->transform())->transform();
    }
};

TEST_F(Pieces, AnEmptyWeaponBoxShowsOnlyItsTitle) {
    UIItemIconBox* box = UIItemIconBox::CreateIn(Holder(), true);
    // The second argument chooses the title: true gives the primary weapon's, false the
    // secondary's. An empty id makes the slot empty but still titled.
    box->InitWithWeapon("", true);
    EXPECT_FALSE(box->IsFull());
    EXPECT_EQ(box->GetItemID(), "");
    EXPECT_EQ(box->Title->text(), Text("Menu|Primary_Weapon"));
    EXPECT_EQ(box->Name->text(), "");
    EXPECT_FALSE(box->Icon->gameObject()->activeSelf());
    EXPECT_TRUE(box->ClickText->gameObject()->activeSelf()) << "the hint of an empty slot";
    // The same box is filled again, so the icon has to come back and the hint has to go.
    box->InitWithWeapon("main_item_weapon_2", false);
    EXPECT_TRUE(box->IsFull());
    EXPECT_EQ(box->Title->text(), Text("Menu|Secondary_Weapon"));
    EXPECT_TRUE(box->Icon->gameObject()->activeSelf());
    EXPECT_FALSE(box->ClickText->gameObject()->activeSelf());
}

TEST_F(Pieces, AProfessionNoItemStandsForGivesAnEmptyBox) {
    UIItemIconBox* box = UIItemIconBox::CreateIn(Holder(), true);
    box->InitWithProfession("main_profession_4", "Slot");
    EXPECT_EQ(box->GetItemID(), "main_item_specialization_1");
    EXPECT_EQ(box->GetProfessionID(), "main_profession_4");
    // The box is full at this point. A profession without an item must clear the former ids too,
    // so GetProfessionID gives an empty string and not the id passed in.
    box->InitWithProfession("main_profession_2", "Slot");
    EXPECT_FALSE(box->IsFull());
    EXPECT_EQ(box->Title->text(), "Slot");
    EXPECT_EQ(box->GetProfessionID(), "");
}

TEST_F(Pieces, AnEmptySlotOpensTheCodexOnItsKindAndABoxWithoutButtonNever) {
    platform::Transform* holder = Holder();
    // Takes child index 0, so the box under test sits at index 1 and the check on
    // SelectingSpecIndex cannot pass on a plain zero.
    UIItemIconBox::CreateIn(holder, true)->SetEmpty("first");
    UIItemIconBox* box = UIItemIconBox::CreateIn(holder, true);
    box->SetEmpty(Text("Menu|Specialization"));
    box->ItemType = "Specialization";
    ASSERT_TRUE(ui.Click(box->gameObject()));
    UIPanelItems* codex = UIPanelItems::Get();
    ASSERT_NE(codex, nullptr);
    EXPECT_EQ(codex->ShowCertainTabType, "Specialization");
    EXPECT_EQ(codex->WillSelectItemID, "");
    EXPECT_FALSE(codex->IsShowCannotSelectProfessionItem);
    EXPECT_EQ(UIPanelCreateRole::SelectingSpecIndex, 1) << "its child index";

    codex->Hide();
    ASSERT_TRUE(ui.WaitHidden("PanelItems", 200));
    // A marker that no slot kind uses: if the click below reached the codex, this text would be
    // replaced.
    codex->ShowCertainTabType = "untouched";
    // Created without the second argument, the box has no click bound, yet IsCanClick reads true;
    // the flag alone does not tell whether a click does anything.
    UIItemIconBox* view = UIItemIconBox::CreateIn(holder);
    EXPECT_TRUE(view->IsCanClick) << "spawning sets it";
    // The result is ignored on purpose, as the driver may refuse a box that has no button. What
    // counts is that the codex stays untouched.
    ui.Click(view->gameObject());
    EXPECT_EQ(codex->ShowCertainTabType, "untouched") << "nothing is bound to a click on it";
}

TEST_F(Pieces, AProfessionCardListsItsAbilitiesOrSaysItHasNone) {
    UIProfessionContainer* card = UIProfessionContainer::Build(Holder());
    card->Init("main_profession_3");
    EXPECT_EQ(card->AbilityDescTitle->text(), Text("Menu|Ability_Title"));
    // Fatal because the next line takes child 0.
    ASSERT_EQ(card->AbilityDescContent->transform()->childCount(), 1);
    auto* line = card->AbilityDescContent->transform()->GetChild(0)->gameObject()->GetComponent<UIItemProfessionAbilityDesc>();
    EXPECT_EQ(line->Desc->text(), Text("Tech|main_tech_1_Name") + TranslatedString::Punctuation("Colon")->ToString() +
                                      Text("Tech|main_tech_1_Desc"));
    EXPECT_TRUE(card->RadarMap->gameObject()->activeSelf());
    EXPECT_TRUE(card->Portrait->gameObject()->activeSelf());
    // The same card again: the ability line of the former profession must be gone, so the count
    // falls from 1 to 0.
    card->Init("main_profession_7");
    EXPECT_EQ(card->AbilityDescTitle->text(), Text("Menu|No_Ability_Title"));
    EXPECT_EQ(card->AbilityDescContent->transform()->childCount(), 0);
    EXPECT_FALSE(card->RadarMap->gameObject()->activeSelf()) << "no radar progress";
    EXPECT_FALSE(card->Portrait->gameObject()->activeSelf()) << "no portrait";
}

TEST_F(Pieces, TheRadarDrawsAtLeastOneRing) {
    UIProfessionContainer* card = UIProfessionContainer::Build(Holder());
    auto row = ConfigManager::Instance().GetConfig<ConfigProfession>()->GetItem("main_profession_3");
    for (int circles : {0, 1, 3}) {
        // The counts 0, 1 and 3 must give 1, 1 and 3 rings. As one card is used throughout, the
        // rings of the former pass must be removed, or the last pass would show more than 3.
        row->RadarMapCircleCount = MyInt::From(circles);
        card->Init(row);
        EXPECT_EQ(card->RadarMap->CircleLineContent->transform()->childCount(), std::max(1, circles)) << circles;
    }
}

TEST_F(Pieces, AnEmptyProfessionSlotIsTitledByItsKind) {
    UISelectedProfessionContainer* slot = UISelectedProfessionContainer::Build(Holder(), "Slot");
    slot->SetEmpty("Profession");
    EXPECT_TRUE(slot->IsEmpty());
    EXPECT_EQ(slot->Title->text(), Text("Battle|Profession"));
    EXPECT_EQ(slot->GetProfessionType(), "Profession");
    slot->Init("main_profession_4");
    EXPECT_FALSE(slot->IsEmpty());
    // The kind now comes from the profession's row and replaces the one given to SetEmpty.
    EXPECT_EQ(slot->GetProfessionType(), "Specialization");
    EXPECT_EQ(slot->Name->text(), Text("Profession|main_profession_4_Name"));
}

}  // namespace
